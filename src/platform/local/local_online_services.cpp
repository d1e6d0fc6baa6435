/*
 * Plays the online services on one machine, keeping their state in JSON, save and record files
 * under the folders named in the options. The constructor builds one object per service, each with
 * a reference back to the host, and publishes plain pointers to them in services_. Most calls with
 * a callback hand their work to Later, and Poll runs the queued answers, so failing() is judged
 * when the answer is given, not when it is asked for. Without a data folder In yields an empty
 * path, WriteJson does nothing, and the JSON state lasts only as long as the object.
 */
#include "platform/local/local_online_services.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/clock.h"

namespace gh {

namespace fs = std::filesystem;
using nlohmann::json;

// ---- Files ----

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  // Binary mode keeps the bytes exactly as stored. An empty file gives an empty string, while one
  // that cannot be opened gives nothing, so callers can tell the two apart.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes go to a neighbour first, "a.save.part" for "a.save", and are then renamed over the
// target. A write that breaks off halfway leaves the old file as it was.
bool WriteFileAtomically(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  fs::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Buffered bytes may fail only when they reach the disk, so they are pushed out before the
    // stream is tested; otherwise a full disk could go unnoticed until after the rename.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, path, error);
  if (error) fs::remove(temporary, error);
  return !error;
}

// Keeps the file within maxBytes_ by starting a new one when the next line and its newline would
// not fit. With a limit of 100, a file of 90 bytes and a line of 12 make 103, so "x.jsonl" becomes
// "x.old.jsonl", replacing the previous old file. An empty file takes a line of any length, and if
// the rename fails the line is still appended to the current file.
bool JsonLinesFile::Append(const std::string& line) {
  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  const std::uintmax_t size = fs::exists(path_, error) ? fs::file_size(path_, error) : 0;
  if (!error && size > 0 && size + line.size() + 1 > maxBytes_) {
    fs::path old = path_;
    old.replace_extension(".old.jsonl");
    fs::rename(path_, old, error);
  }
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  if (!out) return false;
  out << line << '\n';
  return bool(out);
}

// The name becomes part of a file name, so dots and slashes are refused: "slot-1" passes,
// "../slot" and "a.b" do not. The length limit leaves room for the extensions added to it.
bool IsSafeSavedGameName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

namespace {

// A missing file, broken JSON and a top level that is not an object all give an empty object, so
// callers can index the result by key. The false argument makes the parser return a discarded
// value instead of throwing.
json ReadJson(const fs::path& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return json::object();
  json parsed = json::parse(*text, nullptr, false);
  return parsed.is_object() ? parsed : json::object();
}

bool WriteJson(const fs::path& path, const json& value) {
  return !path.empty() && WriteFileAtomically(path, value.dump(2) + "\n");
}

std::string RandomHex(std::mt19937_64& random, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < digits; ++i) out += kHex[random() % 16];
  return out;
}

// An empty folder must stay empty: joined with a name it would become a relative path, and files
// would land in the working directory.
fs::path In(const fs::path& folder, std::string_view name) { return folder.empty() ? fs::path() : folder / name; }

}  // namespace

// ---- Game services: one local player ----

class LocalOnlineServices::GameServices : public GameServicesApi {
 public:
  explicit GameServices(LocalOnlineServices& host) : host_(host), path_(In(host.options().dataFolder, "profile.json")) {
    profile_ = ReadJson(path_);
    // A new id lives only in memory until the first successful sign-in writes the profile, so a
    // player who never signs in gets another id on the next start.
    if (!profile_.contains("id")) profile_["id"] = "local-" + RandomHex(host.random(), 12);
    // Indexing a missing key adds a null, so one type test covers both a missing and a mistyped
    // entry. The getters below rely on these defaults and do not check again.
    if (!profile_["name"].is_string()) profile_["name"] = "You";
    if (!profile_["scores"].is_object()) profile_["scores"] = json::object();
    if (!profile_["achievements"].is_object()) profile_["achievements"] = json::object();
  }

  void SignIn(std::function<void(bool)> done) override {
    host_.Later([this, done] {
      signedIn_ = !host_.failing();
      if (signedIn_) WriteJson(path_, profile_);
      if (done) done(signedIn_);
    });
  }
  // Takes effect at once, while reports wait for Poll. A score reported earlier in the same frame
  // is therefore refused, because its answer reads signedIn_ only when it runs.
  void SignOut() override { signedIn_ = false; }
  bool IsSignedIn() const override { return signedIn_; }
  std::string UserName() const override { return profile_["name"].get<std::string>(); }
  std::string UserId() const override { return profile_["id"].get<std::string>(); }

  void ReportScore(const std::string& boardId, int64_t score, std::function<void(bool)> done) override {
    host_.Later([this, boardId, score, done] {
      const bool ok = signedIn_ && !host_.failing() && !boardId.empty();
      if (ok) {
        json& best = profile_["scores"][boardId];
        // A board seen for the first time holds null, so its first score is stored even when it is
        // zero or negative. After that only a higher one replaces it: with 500 stored, 300 changes
        // nothing, yet the caller is still told true.
        if (!best.is_number_integer() || best.get<int64_t>() < score) {
          best = score;
          WriteJson(path_, profile_);
        }
      }
      if (done) done(ok);
    });
  }

  void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override {
    host_.Later([this, achievementId, percent, done] {
      const bool ok = signedIn_ && !host_.failing() && !achievementId.empty();
      if (ok) {
        json& stored = profile_["achievements"][achievementId];
        // Progress never goes back, except that 0 resets (the developer's reset).
        if (percent <= 0 || !stored.is_number() || stored.get<double>() < percent) {
          // Values outside the range are pulled to its ends: 130 is stored as 100 and -5 as 0.
          stored = std::clamp(percent, 0.0, 100.0);
          WriteJson(path_, profile_);
        }
      }
      if (done) done(ok);
    });
  }

  void LoadAchievements(std::function<void(std::optional<std::vector<ServiceAchievement>>)> done) override {
    host_.Later([this, done] {
      // Nothing means the service failed, whereas an empty list means there is no progress yet.
      // Unlike the reporting calls, the loading calls do not test done, so the caller must pass
      // one.
      if (!signedIn_ || host_.failing()) return done(std::nullopt);
      std::vector<ServiceAchievement> list;
      for (const auto& [id, percent] : profile_["achievements"].items())
        if (percent.is_number()) list.push_back({id, percent.get<double>() >= 100, percent.get<double>()});
      done(std::move(list));
    });
  }

  void LoadScores(const std::string& boardId, int maxRows,
                  std::function<void(std::optional<std::vector<ServiceScore>>)> done) override {
    host_.Later([this, boardId, maxRows, done] {
      if (!signedIn_ || host_.failing()) return done(std::nullopt);
      std::vector<ServiceScore> list;
      // Looking up an unknown board adds a null entry to the profile in memory; the integer test
      // below passes over it and the list stays empty.
      const json& best = profile_["scores"][boardId];
      if (best.is_number_integer() && maxRows > 0) {
        const int64_t value = best.get<int64_t>();
        // The single local player is always first, so the list holds at most one row, with rank 1
        // whatever maxRows allows.
        list.push_back({UserId(), boardId, 1, value, std::to_string(value)});
      }
      done(std::move(list));
    });
  }

  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::optional<std::vector<ServiceUser>>)> done) override {
    host_.Later([this, ids, done] {
      if (!signedIn_ || host_.failing()) return done(std::nullopt);
      std::vector<ServiceUser> users;
      // Only the player's own id is known. Others are left out without an error, so the answer can
      // be shorter than the list of ids, and callers must match users by id, not by position.
      for (const std::string& id : ids)
        if (id == UserId()) users.push_back({id, UserName()});
      done(std::move(users));
    });
  }

  std::string FriendsNetworkName() const override { return "your local profile"; }

 private:
  LocalOnlineServices& host_;
  fs::path path_;
  json profile_;
  bool signedIn_ = false;
};

// ---- Saved games: one file per name in the cloud folder ----

class LocalOnlineServices::SavedGames : public SavedGamesApi {
 public:
  explicit SavedGames(LocalOnlineServices& host) : host_(host) {
    folder_ = host.options().cloudFolder;
    // The configured cloud folder wins, then "cloud" inside the data folder. With neither, folder_
    // stays empty and listing, opening and committing answer StorageError.
    if (folder_.empty()) folder_ = In(host.options().dataFolder, "cloud");
  }

  void FetchAll(std::function<void(ServiceStatus, std::vector<SavedGameInfo>)> done) override {
    host_.Later([this, done] {
      std::vector<SavedGameInfo> list;
      if (host_.failing() || folder_.empty()) return done(ServiceStatus::StorageError, list);
      std::error_code error;
      // No folder yet: nothing has been saved. A folder that cannot be read is a failure, not an empty list.
      if (!fs::exists(folder_, error) && !error) return done(ServiceStatus::Success, list);
      fs::directory_iterator entries(folder_, error);
      if (error) return done(ServiceStatus::StorageError, list);
      for (const auto& entry : entries) {
        const fs::path& path = entry.path();
        // Bodies decide what is listed. Descriptions end in ".json" and half-written files in
        // ".part", so both are passed over here.
        if (path.extension() != kBody) continue;
        const std::string name = path.stem().string();
        // A file such as "a.b.save" is skipped because its name "a.b" would be refused by Open,
        // Read and Delete.
        if (!IsSafeSavedGameName(name)) continue;
        if (std::optional<SavedGameInfo> info = Info(name)) list.push_back(*info);
      }
      // A folder lists in no set order; the platform lists by name.
      std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
      done(ServiceStatus::Success, std::move(list));
    });
  }

  // Opening a name that has no files succeeds with a record holding only that name, and creates
  // nothing. Read is the call that answers NotFound.
  void Open(const std::string& fileName, std::function<void(ServiceStatus, SavedGameInfo)> done) override {
    host_.Later([this, fileName, done] {
      if (!IsSafeSavedGameName(fileName)) return done(ServiceStatus::BadName, {});
      if (host_.failing() || folder_.empty()) return done(ServiceStatus::StorageError, {});
      // One copy per name in the folder: there is no conflict to resolve.
      done(ServiceStatus::Success, Info(fileName).value_or(SavedGameInfo{.fileName = fileName}));
    });
  }

  void Read(const std::string& fileName, std::function<void(ServiceStatus, std::string)> done) override {
    host_.Later([this, fileName, done] {
      if (!IsSafeSavedGameName(fileName)) return done(ServiceStatus::BadName, {});
      if (host_.failing()) return done(ServiceStatus::StorageError, {});
      std::optional<std::string> body = ReadWholeFile(Body(fileName));
      if (!body) return done(ServiceStatus::NotFound, {});
      done(ServiceStatus::Success, std::move(*body));
    });
  }

  // Replaces any save of the same name and stamps it with the host's clock. If the second write
  // reports failure, the answer is StorageError although the new body is already in place.
  void Commit(const std::string& fileName, const std::string& bytes, const std::string& description,
              double playedSeconds, std::function<void(ServiceStatus)> done) override {
    host_.Later([this, fileName, bytes, description, playedSeconds, done] {
      if (!IsSafeSavedGameName(fileName)) return done(ServiceStatus::BadName);
      if (host_.failing() || folder_.empty()) return done(ServiceStatus::StorageError);
      // Whole seconds since 1970 are stored, the unit Info uses to rebuild the time; change both
      // together or old descriptions will be misread.
      const auto now = std::chrono::floor<std::chrono::seconds>(host_.clock().UtcNow());
      json meta{
          {"description", description}, {"playedSeconds", playedSeconds}, {"modified", now.time_since_epoch().count()}};
      // The body first: a description never names a body that is not there.
      if (!WriteFileAtomically(Body(fileName), bytes) || !WriteJson(Meta(fileName), meta))
        return done(ServiceStatus::StorageError);
      done(ServiceStatus::Success);
    });
  }

  void Delete(const std::string& fileName, std::function<void(ServiceStatus)> done) override {
    host_.Later([this, fileName, done] {
      if (!IsSafeSavedGameName(fileName)) return done(ServiceStatus::BadName);
      if (host_.failing()) return done(ServiceStatus::StorageError);
      std::error_code error;
      // remove returns false without an error when the file was not there, which separates
      // NotFound from a real failure. The description is removed afterwards and its result is
      // ignored, since a save put there by hand has none.
      if (!fs::remove(Body(fileName), error))
        return done(error ? ServiceStatus::StorageError : ServiceStatus::NotFound);
      fs::remove(Meta(fileName), error);
      done(ServiceStatus::Success);
    });
  }

 private:
  static constexpr const char* kBody = ".save";
  fs::path Body(const std::string& name) const { return folder_ / (name + kBody); }
  fs::path Meta(const std::string& name) const { return folder_ / (name + ".json"); }

  // Builds the record from the description, field by field, leaving defaults where one is missing
  // or mistyped. The stored time wins over the file's own, so a body replaced by hand keeps the
  // old time while its description stays.
  std::optional<SavedGameInfo> Info(const std::string& name) const {
    SavedGameInfo info{.fileName = name};
    json meta = ReadJson(Meta(name));
    if (meta["description"].is_string()) info.description = meta["description"].get<std::string>();
    if (meta["playedSeconds"].is_number()) info.playedSeconds = meta["playedSeconds"].get<double>();
    if (meta["modified"].is_number_integer()) {
      info.modified = ServiceTime(std::chrono::seconds(meta["modified"].get<int64_t>()));
    } else {
      // A file put there by hand: its own time.
      std::error_code error;
      auto written = fs::last_write_time(Body(name), error);
      if (error) return std::nullopt;
      // The file clock may count from another starting point than the system clock, so only the
      // difference is carried over: a file written 60 seconds ago gives -60 seconds, which is then
      // added to the system's now.
      const auto since = written - fs::file_time_type::clock::now();
      info.modified = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() + since);
    }
    return info;
  }

  LocalOnlineServices& host_;
  fs::path folder_;
};

// ---- The account backend: accounts by device id ----

class LocalOnlineServices::Account : public AccountBackendApi {
 public:
  explicit Account(LocalOnlineServices& host) : host_(host), path_(In(host.options().dataFolder, "account.json")) {
    state_ = ReadJson(path_);
    if (!state_["deviceId"].is_string()) {
      // The id is written at once, before any login, because accounts are filed under it; a
      // different id on the next start would lead to a different account.
      state_["deviceId"] = RandomHex(host.random(), 16);
      WriteJson(path_, state_);
    }
    if (!state_["accounts"].is_object()) state_["accounts"] = json::object();
  }

  std::string DeviceId() const override { return state_["deviceId"].get<std::string>(); }

  // Each device id has its own account in the one file. An unknown id is created or refused
  // depending on createAccount, and a refused login leaves the previously chosen account current.
  void LoginWithDeviceId(const std::string& deviceId, bool createAccount, std::function<void(const AccountLogin&)> ok,
                         Failed failed) override {
    host_.Later([this, deviceId, createAccount, ok, failed] {
      if (host_.failing()) return Fail(failed, "The account service cannot be reached");
      json& accounts = state_["accounts"];
      if (!accounts.contains(deviceId)) {
        if (!createAccount) return Fail(failed, "AccountNotFound");
        accounts[deviceId] = {{"id", RandomHex(host_.random(), 16)}, {"data", json::object()}};
        WriteJson(path_, state_);
      }
      // The later calls work on the account chosen here. It is not saved, so every start needs a
      // login before names or data can be used.
      current_ = deviceId;
      const json& account = accounts[deviceId];
      AccountLogin login{.accountId = account["id"].get<std::string>()};
      login.displayName = account.contains("displayName") ? account["displayName"].get<std::string>() : "";
      if (ok) ok(login);
    });
  }

  void SetDisplayName(const std::string& name, std::function<void()> ok, Failed failed) override {
    host_.Later([this, name, ok, failed] {
      if (host_.failing() || current_.empty()) return Fail(failed, "NotLoggedIn");
      state_["accounts"][current_]["displayName"] = name;
      WriteJson(path_, state_);
      if (ok) ok();
    });
  }

  void GetUserData(const std::vector<std::string>& keys,
                   std::function<void(const std::map<std::string, std::string>&)> ok, Failed failed) override {
    host_.Later([this, keys, ok, failed] {
      if (host_.failing() || current_.empty()) return Fail(failed, "NotLoggedIn");
      std::map<std::string, std::string> found;
      const json& data = state_["accounts"][current_]["data"];
      // Keys that are missing or hold something other than text are left out of the answer rather
      // than returned empty.
      for (const std::string& key : keys)
        if (data.contains(key) && data[key].is_string()) found[key] = data[key].get<std::string>();
      if (ok) ok(found);
    });
  }

  void UpdateUserData(const std::map<std::string, std::optional<std::string>>& values, std::function<void()> ok,
                      Failed failed) override {
    host_.Later([this, values, ok, failed] {
      if (host_.failing() || current_.empty()) return Fail(failed, "NotLoggedIn");
      json& data = state_["accounts"][current_]["data"];
      // An entry without a value deletes its key, and keys not mentioned stay as they are: {a:
      // "1", b: nothing} sets a and removes b. The file is written once, after all the changes.
      for (const auto& [key, value] : values) {
        if (value)
          data[key] = *value;
        else
          data.erase(key);
      }
      WriteJson(path_, state_);
      if (ok) ok();
    });
  }

 private:
  static void Fail(const Failed& failed, const std::string& error) {
    if (failed) failed(error);
  }
  LocalOnlineServices& host_;
  fs::path path_;
  json state_;
  std::string current_;
};

// ---- Records: bounded JSON-lines files ----

class LocalOnlineServices::Records : public RecordsApi {
 public:
  explicit Records(LocalOnlineServices& host) : host_(host) {}
  // Writes at once rather than through Later, and drops the record when there is no data folder.
  // The stream becomes the file name, and jsonObject must hold no line breaks, because one line is
  // one record.
  void Append(std::string_view stream, const std::string& jsonObject) override {
    const fs::path folder = In(host_.options().dataFolder, "records");
    if (folder.empty()) return;
    JsonLinesFile(folder / (std::string(stream) + ".jsonl"), host_.options().recordsMaxBytes).Append(jsonObject);
  }

 private:
  LocalOnlineServices& host_;
};

// ---- Push: a token per data folder, tags and the subscription kept beside it ----

class LocalOnlineServices::Push : public PushServiceApi {
 public:
  explicit Push(LocalOnlineServices& host) : host_(host), path_(In(host.options().dataFolder, "push.json")) {
    state_ = ReadJson(path_);
    if (!state_["tags"].is_object()) state_["tags"] = json::object();
  }
  void Init(const std::string& appId) override { appId_ = appId; }
  void GetIds(std::function<void(const std::string&, const std::string&)> done) override {
    host_.Later([this, done] {
      // Two empty strings stand for "no ids", either because the host is failing or because Init
      // has not given an app id.
      if (host_.failing() || appId_.empty()) return done("", "");
      // Both ids are made on first demand and stored together, so later calls and later starts on
      // the same data folder return the same pair.
      if (!state_["token"].is_string()) {
        state_["player"] = RandomHex(host_.random(), 12);
        state_["token"] = RandomHex(host_.random(), 64);
        Store();
      }
      done(state_["player"].get<std::string>(), state_["token"].get<std::string>());
    });
  }
  void GetTags(std::function<void(const std::map<std::string, std::string>&)> done) override {
    host_.Later([this, done] {
      std::map<std::string, std::string> tags;
      for (const auto& [name, value] : state_["tags"].items())
        if (value.is_string()) tags[name] = value.get<std::string>();
      done(tags);
    });
  }
  void SendTag(const std::string& name, const std::string& value) override {
    // The default for a missing tag is the empty string, so comparing alone would mistake a new
    // tag with an empty value for one already stored; contains tells them apart.
    if (state_["tags"].value(name, std::string()) == value && state_["tags"].contains(name)) return;
    state_["tags"][name] = value;
    Store();
  }
  void DeleteTag(const std::string& name) override {
    if (state_["tags"].erase(name) > 0) Store();
  }
  void SetSubscription(bool subscribed) override {
    // The same pattern as for tags: true is the default, so a first explicit true is still written
    // down.
    if (state_.value("subscribed", true) == subscribed && state_.contains("subscribed")) return;
    state_["subscribed"] = subscribed;
    Store();
  }

 private:
  void Store() { WriteJson(path_, state_); }
  LocalOnlineServices& host_;
  fs::path path_;
  json state_;
  std::string appId_;
};

// ---- Reminders: the pending ones in a file, rewritten only when they change ----

class LocalOnlineServices::Notifications : public LocalNotificationsApi {
 public:
  explicit Notifications(LocalOnlineServices& host) : host_(host) {}

  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) override {
    channels_[id] = {name, description};
  }

  // The list replaces all pending reminders; it is not added to them. An empty list clears them.
  // Nothing is read back from the file at start, so the first list that is not empty is always
  // written.
  void Reschedule(const std::vector<LocalNotification>& notifications) override {
    // When the lists count as the same, pending_ keeps its old times, so drift is measured from
    // the last written list. Two shifts of 10 minutes make 20, and the second one causes a
    // rewrite.
    if (Same(notifications)) return;
    pending_ = notifications;
    json list = json::array();
    for (const LocalNotification& n : pending_)
      list.push_back({{"title", n.title},
                      {"text", n.text},
                      {"channel", n.channel},
                      {"smallIcon", n.smallIcon},
                      {"largeIcon", n.largeIcon},
                      {"fireAt", n.fireAt.time_since_epoch().count()}});
    WriteJson(In(host_.options().dataFolder, "reminders.json"), list);
    // The pointer is fetched on each call because the host fills in services_ only after this
    // object has been constructed.
    if (RecordsApi* records = host_.services().records)
      records->Append("reminders", json{{"pending", int(pending_.size())}}.dump());
  }

 private:
  // A reminder a day or a month ahead that comes a few minutes later is the same reminder.
  static constexpr std::chrono::seconds kSlack{15 * 60};
  // Compares by position, so the same reminders in another order count as a change.
  bool Same(const std::vector<LocalNotification>& next) const {
    if (next.size() != pending_.size()) return false;
    for (size_t i = 0; i < next.size(); ++i) {
      const LocalNotification& a = next[i];
      const LocalNotification& b = pending_[i];
      if (a.title != b.title || a.text != b.text || a.channel != b.channel) return false;
      // Both directions are tested, since the difference is signed. Exactly 15 minutes is still
      // the same reminder; one second more is not.
      if (a.fireAt - b.fireAt > kSlack || b.fireAt - a.fireAt > kSlack) return false;
    }
    return true;
  }
  LocalOnlineServices& host_;
  std::map<std::string, std::pair<std::string, std::string>> channels_;
  std::vector<LocalNotification> pending_;
};

// ---- Share sheet: the picture is kept in the pictures folder ----

class LocalOnlineServices::Share : public ShareSheetApi {
 public:
  explicit Share(LocalOnlineServices& host) : host_(host) {}
  // Answers directly, without waiting for Poll. The second part of the result is the kept
  // picture's path on success and the reason on failure.
  Result SharePicture(const std::string& pngPath) override {
    if (host_.failing()) return {false, "The share sheet is not available"};
    fs::path folder = host_.options().picturesFolder;
    if (folder.empty()) folder = In(host_.options().dataFolder, "pictures");
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path target = folder / fs::path(pngPath).filename();
    // Copying and then deleting also works when the two folders are on different file systems,
    // where a rename would fail. The original is deleted only after the copy has succeeded, and an
    // earlier picture of the same name is replaced.
    fs::copy_file(pngPath, target, fs::copy_options::overwrite_existing, error);
    if (error) return {false, error.message()};
    fs::remove(pngPath, error);
    return {true, target.string()};
  }
  std::string TemporaryFolder() const override {
    fs::path folder = In(host_.options().dataFolder, "cache");
    if (folder.empty()) folder = fs::temp_directory_path();
    std::error_code error;
    fs::create_directories(folder, error);
    return folder.string();
  }

 private:
  LocalOnlineServices& host_;
};

// ---- The social network: one player with no friends; what would leave the device is kept as records ----

class LocalOnlineServices::SocialNetwork : public SocialNetworkApi {
 public:
  explicit SocialNetwork(LocalOnlineServices& host) : host_(host) {}

  // done is called whether or not the start succeeded, so the caller has to ask IsInitialized for
  // the outcome.
  void Init(std::function<void()> done) override {
    host_.Later([this, done] {
      initialized_ = !host_.failing();
      if (done) done();
    });
  }
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return loggedIn_; }

  void ActivateApp() override { Record({{"call", "activateApp"}}); }
  void LogAppEvent(const std::string& name, std::optional<float> value, const Parameters& parameters) override {
    json line{{"call", "appEvent"}, {"name", name}, {"parameters", Object(parameters)}};
    // The key is left out when there is no value, which keeps a record without one distinct from a
    // record of zero.
    if (value) line["value"] = *value;
    Record(std::move(line));
  }
  void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) override {
    Record({{"call", "purchase"}, {"amount", amount}, {"currency", currency}, {"parameters", Object(parameters)}});
  }

  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(std::optional<SocialLoginResult>)> done) override {
    host_.Later([this, permissions, done] {
      SocialLoginResult result;
      if (host_.failing() || !initialized_) {
        result.error = "The social network cannot be reached";
      } else {
        // Every permission asked for is granted. On failure loggedIn_ keeps its earlier value and
        // the reason goes into error; the callback still receives a result.
        loggedIn_ = true;
        result.grantedPermissions = permissions;
      }
      done(std::move(result));
    });
  }

  void AppRequest(const SocialAppRequest& request,
                  std::function<void(std::optional<SocialRequestResult>)> done) override {
    // A call carries the login it was made with.
    host_.Later([this, request, done, loggedIn = loggedIn_] {
      SocialRequestResult result;
      // loggedIn is the copy taken at the call, so a LogOut before the answer does not fail this
      // request. The game services differ: they read signedIn_ when they answer.
      if (host_.failing() || !loggedIn) {
        result.error = host_.failing() ? "The social network cannot be reached" : "NotLoggedIn";
        return done(std::move(result));
      }
      // Nobody to pick from a filter: the player has no friends here. Named recipients get the request.
      for (const std::string& id : request.to)
        if (std::find(request.excludeIds.begin(), request.excludeIds.end(), id) == request.excludeIds.end())
          result.recipients.push_back(id);
      // With recipients a and b and b excluded, only a remains. A request with nobody left still
      // succeeds and gets an id, which appears in both the raw result and the record.
      const std::string id = RandomHex(host_.random(), 16);
      result.rawResult = json{{"request", id}, {"to", result.recipients}}.dump();
      Record({{"call", "appRequest"},
              {"request", id},
              {"message", request.message},
              {"title", request.title},
              {"filters", request.filters},
              {"exclude", request.excludeIds},
              {"to", result.recipients}});
      done(std::move(result));
    });
  }

  void Graph(const std::string& path, const std::string& method,
             std::function<void(std::optional<SocialGraphResult>)> done) override {
    host_.Later([this, path, method, done, loggedIn = loggedIn_] {
      SocialGraphResult result;
      if (host_.failing() || !loggedIn) {
        result.error = host_.failing() ? "The social network cannot be reached" : "NotLoggedIn";
      } else if (path == "me/invitable_friends" && method == "GET") {
        result.rawResult = json{{"data", json::array()}}.dump();
      } else if (path == "me/permissions" && method == "DELETE") {
        result.rawResult = json{{"success", true}}.dump();
        Record({{"call", "removePermissions"}});
      } else {
        // Path and method must match exactly, so a path with a query added ends up here, as does
        // "me/permissions" with GET.
        result.error = "Unsupported graph call " + method + " " + path;
      }
      done(std::move(result));
    });
  }

  void LogOut() override { loggedIn_ = false; }

 private:
  static json Object(const Parameters& parameters) {
    // Starting from an explicit object makes an empty parameter list come out as {} instead of
    // null.
    json object = json::object();
    for (const auto& [key, value] : parameters) object[key] = value;
    return object;
  }
  void Record(json line) {
    // Events logged before Init has succeeded are dropped, not held back for later.
    if (!initialized_) return;
    if (RecordsApi* records = host_.services().records) records->Append("social", line.dump());
  }
  LocalOnlineServices& host_;
  bool initialized_ = false;
  bool loggedIn_ = false;
};

// ---- The bundle ----

LocalOnlineServices::LocalOnlineServices(const Clock& clock, LocalServicesOptions options)
    : clock_(clock), options_(std::move(options)), random_(std::random_device{}()) {
  // The services read the host's options and random source in their constructors, which works
  // because the initializer list has already set both.
  gameServices_ = std::make_unique<GameServices>(*this);
  savedGames_ = std::make_unique<SavedGames>(*this);
  account_ = std::make_unique<Account>(*this);
  push_ = std::make_unique<Push>(*this);
  notifications_ = std::make_unique<Notifications>(*this);
  share_ = std::make_unique<Share>(*this);
  records_ = std::make_unique<Records>(*this);
  social_ = std::make_unique<SocialNetwork>(*this);
  // These are plain pointers into the objects owned above, and poll captures this. The host must
  // therefore stay at one address and outlive every user of the bundle. capture is null here, so
  // callers have to test it before use.
  services_ = {.gameServices = gameServices_.get(),
               .savedGames = savedGames_.get(),
               .account = account_.get(),
               .push = push_.get(),
               .notifications = notifications_.get(),
               .share = share_.get(),
               .capture = nullptr,
               .records = records_.get(),
               .social = social_.get(),
               .poll = [this] { Poll(); }};
}

// Defined here, where the nested service classes are complete, because destroying the owning
// pointers needs their full definitions.
LocalOnlineServices::~LocalOnlineServices() = default;

void LocalOnlineServices::Poll() {
  // Only what was asked before this frame; answers that ask again wait for the next one.
  std::deque<std::function<void()>> due;
  // Swapping leaves queue_ empty before the first answer runs. Walking queue_ itself would break
  // as soon as an answer queued another call, since adding to a deque invalidates its iterators.
  due.swap(queue_);
  for (auto& answer : due) answer();
}

}  // namespace gh
