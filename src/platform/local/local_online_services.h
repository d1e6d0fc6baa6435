// The phone's online services, done locally so that the whole game works with no network: one local game-services
// profile (best scores, achievements, display name), cloud saves as files in a folder that the player may point at a
// synced one, a local account backend, push and reminders and every outgoing record as size-bounded JSON-lines
// files in the data folder, a share sheet that keeps the picture in a folder, and a social network of one player:
// logged out until asked, with no friends, whose events and invitations are kept as records. Every answer comes on
// a later frame, from Poll, and each service can be told to fail, as a real one may.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/online_services.h"

namespace gh {

class Clock;

struct LocalServicesOptions {
  std::filesystem::path dataFolder;   // empty: nothing is kept on disk
  std::filesystem::path cloudFolder;  // empty: cloud/ in the data folder
  std::filesystem::path picturesFolder;
  std::uintmax_t recordsMaxBytes = 256 << 10;
};

// One JSON object per line, appended; past its bound the file becomes <name>.old.jsonl and a new one starts.
class JsonLinesFile {
 public:
  JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}
  bool Append(const std::string& line);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
};

// Writes a whole file at once: a reader finds the old content or the new one, never a part.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Whether a saved game's name is one that can only name a file inside the cloud folder.
bool IsSafeSavedGameName(std::string_view name);

class LocalOnlineServices {
 public:
  LocalOnlineServices(const Clock& clock, LocalServicesOptions options);
  ~LocalOnlineServices();

  // What the game holds; capture is filled in by whoever draws the frames.
  OnlineServices& services() { return services_; }
  void SetCapture(ScreenCaptureApi* capture) { services_.capture = capture; }

  // Delivers the answers that are due (those queued before this frame).
  void Poll();
  // From now on every call answers as a failure (no sign-in, storage errors, no login).
  void SetFailing(bool failing) { failing_ = failing; }
  bool failing() const { return failing_; }

  const LocalServicesOptions& options() const { return options_; }
  const Clock& clock() const { return clock_; }
  std::mt19937_64& random() { return random_; }

  // An answer on the next frame.
  void Later(std::function<void()> answer) { queue_.push_back(std::move(answer)); }

  class Profile;
  class GameServices;
  class SavedGames;
  class Account;
  class Push;
  class Notifications;
  class Share;
  class Records;
  class SocialNetwork;

 private:
  const Clock& clock_;
  LocalServicesOptions options_;
  bool failing_ = false;
  std::mt19937_64 random_;
  std::deque<std::function<void()>> queue_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<SavedGames> savedGames_;
  std::unique_ptr<Account> account_;
  std::unique_ptr<Push> push_;
  std::unique_ptr<Notifications> notifications_;
  std::unique_ptr<Share> share_;
  std::unique_ptr<Records> records_;
  std::unique_ptr<SocialNetwork> social_;
  OnlineServices services_;
};

}  // namespace gh
