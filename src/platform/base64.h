// Standard Base64 with padding, as the save keeps its 64-bit values in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

std::string Base64Encode(std::span<const uint8_t> bytes);
// Nothing when text is not valid Base64. Line breaks and blanks are skipped.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace gh
