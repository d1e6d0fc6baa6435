// What the surprises hear from the controller: the e-mails and the news ticker answer its notices here.
#pragma once

#include <string_view>

namespace gh {

// True when the notice was one of theirs.
bool EventsHear(std::string_view what, std::string_view detail);

}  // namespace gh
