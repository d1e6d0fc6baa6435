// The plain name of a type, as log lines name classes ("PanelMain", not "gh::PanelMain").
#pragma once

#include <string>
#include <typeinfo>

namespace gh {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace gh
