/*
 * Builds the log's time prefix, each part padded to two digits: "[09:05:07] ".
 */
#include "core/d.h"

namespace gh {

std::string D::Get24TimeString() {
  const D* self = InstanceIfAny();
  if (!self) return {};
  const DateTime now = self->clock_.Now();
  return Format("[{0:D2}:{1:D2}:{2:D2}] ", now.Hour(), now.Minute(), now.Second());
}

}  // namespace gh
