// Reading, writing and fingerprinting whole files, the way every step of the baker does it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gh::bake {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Writes beside the file first and then renames, so that a stopped bake never leaves half a file behind.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);
// A fingerprint of the contents, to tell a changed source from an unchanged one.
std::string HashOf(std::string_view bytes);

}  // namespace gh::bake
