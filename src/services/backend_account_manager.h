// The player-account backend's client. When the scene starts it logs in with the device's id, creating the account
// on first use (the one online step that needs no consent: the login is made on the device's own account service);
// it keeps the account's display name equal to the character's name, publishes the account id for the Settings page
// and the crash reports, and reads, writes and deletes the per-player data keys.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/singleton.h"
#include "engine/base/enum_names.h"
#include "platform/online_services.h"

namespace gh {

enum class BackendKeys : int32_t { temp_award_iap = 0 };
template <>
struct EnumTable<BackendKeys> {
  static constexpr std::pair<BackendKeys, std::string_view> entries[] = {
      {BackendKeys::temp_award_iap, "temp_award_iap"}};
};

class BackendAccountManager : public Singleton<BackendAccountManager> {
 public:
  using DataResult = std::function<void(const std::map<std::string, std::string>&)>;
  using Done = std::function<void()>;
  using Failed = std::function<void(const std::string&)>;

  // The account id of the last successful login; empty until then.
  static std::string BackendId();
  std::optional<AccountLogin> LoginResult;

  void Start() override;
  void TryLogin();
  std::string GetDeviceId() const;
  void OnLoginSuccess(const AccountLogin& result);
  void OnLoginFailure(const std::string& error);
  void UpdateDisplayName();
  void GetUserDataKey(BackendKeys key, DataResult result, Failed error);
  void UpdateUserDataKey(BackendKeys key, std::optional<std::string> value, Done result, Failed error);
  // Removes the key on the backend: an update with no value, not an empty text.
  void DeleteUserDataKey(BackendKeys key, Done result, Failed error);
  bool IsLoggedIn() const { return LoginResult.has_value(); }

 private:
  static AccountBackendApi* Backend();
  static std::string CharName();
};

}  // namespace gh
