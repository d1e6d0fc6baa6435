/*
 * Maps each identifier to a JSON file in the folder and keeps the entry there under the whole
 * identifier. Nothing is cached: every call works out the file with FileOf and reads it anew with
 * ReadEntries, and the changing calls then write the whole object back with WriteEntries. A
 * damaged file is never written over, since that would lose its other entries.
 */
#include "platform/desktop/file_tagged_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gh {

namespace fs = std::filesystem;
using Entries = nlohmann::json;

namespace {

// The file an identifier names. Only a plain file name in the data folder: an identifier never reaches elsewhere.
std::optional<fs::path> FileOf(const fs::path& folder, std::string_view id) {
  // Without a '?' find gives npos and substr takes the whole identifier; "settings.dat?tag=1"
  // gives "settings.dat".
  std::string_view name = id.substr(0, id.find('?'));
  // The length 3 is given so that the zero byte counts as one of the forbidden characters.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != name.npos) {
    return std::nullopt;
  }
  return folder / std::string(name);
}

// Nothing when the file is there but unreadable or not a JSON object.
std::optional<Entries> ReadEntries(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A missing file reads as an empty object, so the first Save can create it; one that exists but
  // won't open is reported as unreadable.
  if (!in) return fs::exists(file) ? std::nullopt : std::optional(Entries::object());
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON comes back as a discarded value.
  Entries entries = Entries::parse(text.str(), nullptr, false);
  if (entries.is_discarded() || !entries.is_object()) return std::nullopt;
  return entries;
}

std::optional<std::string> WriteEntries(const fs::path& file, const Entries& entries) {
  fs::path temporary = file;
  temporary += ".new";
  std::string text = entries.dump(1);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // A short write counts as a failure, and fsync comes before the rename so that the final name
  // doesn't come to stand for bytes not yet on disk.
  bool written =
      fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  std::error_code error;
  if (written) fs::rename(temporary, file, error);
  if (!written || error) {
    fs::remove(temporary, error);
    return "cannot write " + file.string();
  }
  return std::nullopt;
}

std::string NoFile(std::string_view id) { return "identifier " + std::string(id) + " names no file"; }

}  // namespace

// False for a damaged file too; Load tells that apart from a missing entry.
bool FileTaggedSettings::KeyExists(std::string_view id) {
  std::optional<fs::path> file = FileOf(_folder, id);
  std::optional<Entries> entries = file ? ReadEntries(*file) : std::nullopt;
  return entries && entries->contains(id);
}

TaggedRead FileTaggedSettings::Load(std::string_view id, TaggedKind kind) {
  std::optional<fs::path> file = FileOf(_folder, id);
  if (!file) return {TaggedRead::Status::Unreadable, 0, NoFile(id)};
  std::optional<Entries> entries = ReadEntries(*file);
  if (!entries) return {TaggedRead::Status::Unreadable, 0, "file " + file->string() + " is damaged"};
  auto found = entries->find(id);
  if (found == entries->end()) return {};
  if (!found->is_string()) return {TaggedRead::Status::Unreadable, 0, "entry " + std::string(id) + " is not a text"};
  return _codec.Decode(id, kind, found->get<std::string>());
}

std::optional<std::string> FileTaggedSettings::Save(std::string_view id, TaggedKind kind, int64_t value) {
  std::optional<fs::path> file = FileOf(_folder, id);
  if (!file) return NoFile(id);
  std::optional<Entries> entries = ReadEntries(*file);
  if (!entries) return "file " + file->string() + " is damaged";
  (*entries)[std::string(id)] = _codec.Encode(id, kind, value);
  return WriteEntries(*file, *entries);
}

std::optional<std::string> FileTaggedSettings::DeleteKey(std::string_view id) {
  std::optional<fs::path> file = FileOf(_folder, id);
  if (!file) return NoFile(id);
  std::optional<Entries> entries = ReadEntries(*file);
  if (!entries) return "file " + file->string() + " is damaged";
  // Zero entries erased means there was nothing to delete, which is a success and needs no
  // rewrite.
  if (!entries->erase(std::string(id))) return std::nullopt;
  return WriteEntries(*file, *entries);
}

// Leaves the original entry in place and returns the copy's name, or nothing when there is no
// entry or the write failed.
std::optional<std::string> FileTaggedSettings::KeepCopy(std::string_view id) {
  std::optional<fs::path> file = FileOf(_folder, id);
  std::optional<Entries> entries = file ? ReadEntries(*file) : std::nullopt;
  if (!entries || !entries->contains(id)) return std::nullopt;
  std::string name = UnreadableCopyName(id, [&](const std::string& name) { return entries->contains(name); });
  (*entries)[name] = (*entries)[std::string(id)];
  if (WriteEntries(*file, *entries)) return std::nullopt;
  return name;
}

}  // namespace gh
