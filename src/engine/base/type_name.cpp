/*
 * Demangles a type's name through the C++ ABI and keeps what follows the last "::"; if demangling
 * fails, the raw name is used.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace gh {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates this buffer with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace gh
