/*
 * Talks to the account service through callbacks, looking the service up anew for each call
 * because the host may not offer one. Start leads to TryLogin, and a successful answer fills
 * LoginResult, the one piece of state that BackendId, the display name update and the data key
 * calls depend on. A call made before that answer logs a warning and sends nothing. Reads, writes
 * and deletes name their entry by the text of the BackendKeys enumerator and hand the service's
 * answer on to the caller's callbacks.
 */
#include "services/backend_account_manager.h"

#include "core/d.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"

namespace gh {

// Null when there is no host, no online services or no account service, so callers test the result
// before using it.
AccountBackendApi* BackendAccountManager::Backend() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host && host->online() ? host->online()->account : nullptr;
}

// "Player" also stands for a name that is not known yet, and UpdateDisplayName refuses to send it.
std::string BackendAccountManager::CharName() {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? main->neighbours().CharName() : "Player";
}

std::string BackendAccountManager::BackendId() {
  const BackendAccountManager* self = InstanceIfAny();
  return self && self->LoginResult ? self->LoginResult->accountId : std::string();
}

void BackendAccountManager::Start() { TryLogin(); }

std::string BackendAccountManager::GetDeviceId() const {
  AccountBackendApi* backend = Backend();
  return backend ? backend->DeviceId() : std::string();
}

void BackendAccountManager::TryLogin() {
  AccountBackendApi* backend = Backend();
  if (!backend) return;
  // The answer may come after this object is gone; the handle then tests false and the answer is
  // dropped.
  Handle<BackendAccountManager> self(this);
  backend->LoginWithDeviceId(
      GetDeviceId(), true,
      [self](const AccountLogin& result) {
        if (self) self->OnLoginSuccess(result);
      },
      [self](const std::string& error) {
        if (self) self->OnLoginFailure(error);
      });
}

void BackendAccountManager::OnLoginSuccess(const AccountLogin& result) {
  LoginResult = result;
  // An account without a display name counts as having an empty one, so it differs from any real
  // character name and gets updated below.
  const std::string displayName = result.displayName.value_or("");
  D::LogD("Backend: OnLoginSuccess - Id: {0} DisplayName: {1}", result.accountId, displayName);
  if (displayName != CharName()) UpdateDisplayName();
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->CrashReportResetUserData();
}

// LoginResult keeps its value and no new attempt is scheduled here.
void BackendAccountManager::OnLoginFailure(const std::string& error) {
  D::LogW("Backend: OnLoginFailure = {0}", error);
}

void BackendAccountManager::UpdateDisplayName() {
  AccountBackendApi* backend = Backend();
  if (!IsLoggedIn() || !backend) {
    D::LogW("Backend: Not Logged In");
    return;
  }
  const std::string name = CharName();
  if (name == "Player") return;
  backend->SetDisplayName(
      name, [name] { D::LogD("Backend: DisplayName updated to {0}", name); },
      [](const std::string& error) { D::LogW("Backend: UpdateDisplayName error - {0}", error); });
}

// Without a login neither callback runs; result and error are called for answers of the backend
// only, and either may be empty.
void BackendAccountManager::GetUserDataKey(BackendKeys key, DataResult result, Failed error) {
  AccountBackendApi* backend = Backend();
  if (!IsLoggedIn() || !backend) {
    D::LogW("Backend: Not Logged In");
    return;
  }
  // This text is the key the backend stores under, so changing it in the enum table would address
  // a different entry.
  const std::string name = EnumName(key);
  backend->GetUserData(
      {name},
      [name, result](const std::map<std::string, std::string>& entries) {
        std::string pretty;
        for (const auto& [k, v] : entries) pretty += k + " : " + v + "\n";
        D::Log("Backend: GetUserDataKey({0}) success - {1}", name, pretty);
        if (result) result(entries);
      },
      [name, error](const std::string& message) {
        D::LogW("Backend: GetUserDataKey({0}) error - {1}", name, message);
        if (error) error(message);
      });
}

void BackendAccountManager::UpdateUserDataKey(BackendKeys key, std::optional<std::string> value, Done result,
                                              Failed error) {
  AccountBackendApi* backend = Backend();
  if (!IsLoggedIn() || !backend) {
    D::LogW("Backend: Not Logged In");
    return;
  }
  const std::string name = EnumName(key);
  backend->UpdateUserData(
      {{name, std::move(value)}},
      [name, result] {
        D::Log("Backend: UpdateUserDataKey({0}) success", name);
        if (result) result();
      },
      [name, error](const std::string& message) {
        D::LogW("Backend: UpdateUserDataKey({0}) error - {1}", name, message);
        if (error) error(message);
      });
}

void BackendAccountManager::DeleteUserDataKey(BackendKeys key, Done result, Failed error) {
  UpdateUserDataKey(key, std::nullopt, std::move(result), std::move(error));
}

}  // namespace gh
