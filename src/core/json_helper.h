// JSON for arrays, which the serializer takes only inside an object: the array travels as the member "Items" of an
// object. Element types convert through the JSON library's to_json and from_json; the library itself is included only
// by the source files that use these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gh {

class JsonHelper {
 public:
  // {"Items":[...]}, indented by four blanks when prettyPrint.
  template <class T, class Json = nlohmann::json>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Json wrapper = Json::object();
    wrapper["Items"] = array;
    return wrapper.dump(prettyPrint ? 4 : -1);
  }

  // The "Items" of such an object; throws the JSON library's errors for anything else.
  template <class T, class Json = nlohmann::json>
  static std::vector<T> FromJson(std::string_view json) {
    return Json::parse(json).at("Items").template get<std::vector<T>>();
  }
};

}  // namespace gh
