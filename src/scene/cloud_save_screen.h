// The Cloud Save app's page: the last save and the save button, and the list of cloud files with restore and delete.
#pragma once

namespace gh {

class Node;

void BuildCloudSaveScreen(Node& ui);

}  // namespace gh
