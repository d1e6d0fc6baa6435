/*
 * Reads, writes and hashes files as raw bytes; failures come back as nullopt or as false with a
 * message.
 */
#include "bake/files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace gh::bake {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit of text, not of in, so it reads as an empty string and not as
  // an error.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::error_code code;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) {
      error = file.string() + ": cannot be written";
      return false;
    }
  }
  // The block above has closed the stream by now. Success clears code, so nothing
  // create_directories left in it counts here.
  std::filesystem::rename(partial, file, code);
  if (code) {
    error = file.string() + ": " + code.message();
    return false;
  }
  return true;
}

std::string HashOf(std::string_view bytes) {
  // FNV-1a, 64 bits: plenty to notice an edit, and fast enough to fingerprint every source on each run.
  uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  }
  return fmt::format("{:016x}", hash);
}

}  // namespace gh::bake
