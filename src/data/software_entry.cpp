#include "data/software_entry.h"

#include "core/gh_size.h"
#include "engine/base/composite_format.h"

namespace gh {

std::string SoftwareEntry::ToString() const {
  // The third place is a value that versions no longer carry; the log keeps its column.
  return Format("id: {0} ver: {1:0.0} fValue: {2:0.##} biValue: {4} price: {3}", id, Version, 0,
                GHSize::Pretty(price, "{0:0.##}"), GHSize::Pretty(biValue, "{0:0.##}"));
}

}  // namespace gh
