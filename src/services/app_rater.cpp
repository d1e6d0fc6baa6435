/*
 * Decides when to ask for a rating and leads each answer to the store page or to the feedback
 * form. StartRatingCheck applies the limits and opens the first popup; OnRatingAnswer branches on
 * the button, and a written text goes through StartFeedback and SubmitFeedback to the form or to a
 * local record. The limits live in saved settings, one flag for the day and one version for the
 * last answer, so they outlast a restart. Popups and delays call back later, so each step looks up
 * the panel and the host again and copes with their absence.
 */
#include "services/app_rater.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "goals/tasks/task_system.h"
#include "platform/device.h"
#include "platform/online_services.h"
#include "platform/platform.h"
#include "presentation/popup_window.h"

namespace gh {

namespace {

// Major and minor of a version text; 1.0 when it does not read as one.
std::array<int, 2> MajorMinor(std::string_view text) {
  // Up to four numbers separated by dots are accepted, and the first two are returned: "2.13.4"
  // gives 2 and 13. "2", "2.", "1.2b" and a text with five numbers all give 1.0.
  std::array<int, 4> parts{};
  int count = 0;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end && count < 4) {
    int value = 0;
    auto [next, error] = std::from_chars(at, end, value);
    // Covers a part that is not a number, one too large for an int and a negative one.
    if (error != std::errc() || value < 0) return {1, 0};
    parts[size_t(count++)] = value;
    at = next;
    if (at == end) break;
    if (*at != '.') return {1, 0};
    ++at;
    if (at == end) return {1, 0};
  }
  if (count < 2 || at != end) return {1, 0};
  return {parts[0], parts[1]};
}

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

}  // namespace

// Compares numbers, not text, so 1.9 is older than 1.10. A change in the third part, 1.4.2 to
// 1.4.3, does not count as newer.
bool AppRater::IsNewerMajorMinor(std::string_view saved, std::string_view app) {
  const auto [savedMajor, savedMinor] = MajorMinor(saved);
  const auto [appMajor, appMinor] = MajorMinor(app);
  return savedMajor < appMajor || (savedMajor == appMajor && savedMinor < appMinor);
}

void AppRater::Start() { debugLogging = D::InEditor(); }

// bForce skips the three limits below, but a forced prompt still sets the flag for the day.
void AppRater::StartRatingCheck(bool bForce) {
  PanelMain* main = Main();
  const TaskSystem* tasks = TaskSystem::InstanceIfAny();
  // Without a task system this is -1, which fails the test below, so an unforced check ends there.
  // The first value that passes is 7.
  const int highest = tasks ? tasks->_highestTaskCompleted : -1;
  if (!bForce && highest <= 6) {
    if (debugLogging) D::LogD("AppRater: skipping _highestTaskCompleted < 7 is {0}", highest);
    return;
  }
  // The default of 1.0 means that a player who never answered is first asked from version 1.1 on,
  // unless the check is forced.
  const std::string saved = MySettings::Load(SaveKeys::reviewVersionPromptNew, "1.0");
  const std::string app = main ? main->_bundleVersion : "1.0";
  const bool askedToday = MySettings::Load(SaveKeys::reviewPromptToday, false);
  const int lastCode = MySettings::Load(SaveKeys::reviewBuildPrompt, 0);
  if (debugLogging)
    D::LogD("AppRater: askedToday: {1} lastReviewPrompt: {0} lastBundleCode: {2} bundleVersion={3} bundleCode={4}",
            saved, askedToday, lastCode, app, main ? main->_bundleCode : 0);
  if (!bForce && !IsNewerMajorMinor(saved, app)) {
    if (debugLogging) D::LogD("AppRater: already prompted this major/minor or higher: {0} >= {1}", saved, app);
    return;
  }
  if (!bForce && askedToday) {
    if (debugLogging) D::LogD("AppRater: already asked today: {0}", askedToday);
    return;
  }
  // Saved before the popup opens, so closing the game without an answer still counts as having
  // been asked today.
  DontAskAgainToday();
  if (main) main->EventEnsureTime(20);
  PopupWindow::Show(PopupWindowStyle::Rating, "", "What do you think about\nGlimmerhoard?", "", "MEH", "", "LOVE IT!",
                    PopupAction(*this, [this](int button, std::string) { OnRatingAnswer(button); }));
}

void AppRater::OnRatingAnswer(int button) {
  if (PanelMain* main = Main()) main->EventEnsureTime(20);
  // Button 4 leaves the version unmarked: the question can return for this same version once the
  // flag for the day is cleared.
  if (button == 4) return;
  DontAskAgainThisVersion();
  // Buttons count from the left, empty ones included: MEH is 1, LOVE IT! is 3, and the SURE! of
  // the popups that follow is 2.
  if (button == 3) {
    PopupWindow::Show(PopupWindowStyle::Main, "[X]", "Great! Could you leave\nus a nice review?\n\nIt really helps.",
                      "", "", "SURE!", "", PopupAction(*this, [this](int answer, std::string) {
                        if (answer == 2) scene().Delay(*this, 0.5f, [this] { OpenReviewPage(); });
                      }));
  } else if (button == 1) {
    PopupWindow::Show(PopupWindowStyle::Main, "[X]", "Could you tell us how\nwe could improve?", "", "", "SURE!", "",
                      PopupAction(*this, [this](int answer, std::string) {
                        // Waits for the end of the frame, so the input popup is not opened from
                        // inside the callback of the popup being answered.
                        if (answer == 2) scene().AtEndOfFrame(*this, [this] { StartFeedback(); });
                      }));
  }
}

// The flag carries no date. It stays set until this is called, so the limit of once a day depends
// on the caller's timing.
void AppRater::ResetTodayPrompt() { MySettings::Save(SaveKeys::reviewPromptToday, false); }

void AppRater::DontAskAgainToday() { MySettings::Save(SaveKeys::reviewPromptToday, true); }

void AppRater::DontAskAgainThisVersion() {
  const PanelMain* main = Main();
  MySettings::Save(SaveKeys::reviewVersionPromptNew, std::string_view(main ? main->_bundleVersion : "1.0"));
  MySettings::Save(SaveKeys::reviewBuildPrompt, main ? main->_bundleCode : 0);
}

void AppRater::OpenReviewPage() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host) return;
  const std::string store = host->config().Get(kStoreHost);
  if (store.empty()) {
    D::LogD("AppRater: no store page is set");
    return;
  }
  if (const PanelMain* main = Main())
    host->platform().device().OpenUrl(store + "/store/apps/details?id=" + main->_bundleID);
}

void AppRater::StartFeedback() {
  PopupWindow::Show(PopupWindowStyle::Input, "FEEDBACK", kPrefill, "", "", "SUBMIT", "",
                    PopupAction(*this, [this](int button, std::string text) {
                      if (button != 2) return;
                      // Only what the player wrote is sent.
                      std::string_view trimmed = text;
                      // The cast is needed because isspace is undefined for negative char values,
                      // which the bytes of non-ASCII text can be.
                      while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front())))
                        trimmed.remove_prefix(1);
                      while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
                        trimmed.remove_suffix(1);
                      // The trimmed view serves this test: a text of blanks, or the prefill with
                      // spaces around it, ends here. SubmitFeedback receives the text as typed.
                      if (trimmed.empty() || trimmed == kPrefill) return;
                      SubmitFeedback(text);
                    }));
}

HttpRequest::FormFields AppRater::FeedbackFields(const std::string& feedback) const {
  const PanelMain* main = Main();
  PlatformHost* host = PlatformHost::InstanceIfAny();
  DeviceInfo info = host ? host->platform().device().Info() : DeviceInfo{};
  std::string deviceId;
  if (host && host->online() && host->online()->account) deviceId = host->online()->account->DeviceId();
  return {{"entry.931643323", feedback},
          {"entry.1054560271",
           (main ? main->_bundleVersion : std::string("1.0")) + "." + std::to_string(main ? main->_bundleCode : 0)},
          {"entry.208626514", info.operatingSystem},
          {"entry.1309049013", info.model},
          {"entry.119091990", deviceId}};
}

void AppRater::SubmitFeedback(const std::string& feedback) {
  D::LogD("AppRater SubmitFeedback: {0}", feedback);
  PanelMain* main = Main();
  if (main) main->EventEnsureTime(10);
  // The thanks come before the sending, so the player does not wait for the network or learn of a
  // failed attempt.
  PopupWindow::ShowMsg(PopupWindowStyle::Main, "", "Thank you for your feedback!");
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host) return;
  HttpRequest::FormFields fields = FeedbackFields(feedback);
  const std::string formHost = host->config().Get(kFormHost);
  const std::string formId = host->config().Get(kFormId);
  if (formHost.empty() || formId.empty() || !IsWebAddress(formHost)) {
    // No form: the feedback stays on this device.
    if (host->online() && host->online()->records) {
      // The ordered object keeps the fields in the order of FeedbackFields, one JSON object for
      // each feedback.
      nlohmann::ordered_json line = nlohmann::ordered_json::object();
      for (const auto& [key, value] : fields) line[key] = value;
      host->online()->records->Append("feedback", line.dump());
    }
    return;
  }
  const std::string address = formHost + "/forms/d/" + formId + "/formResponse";
  if (main) main->RunSequence(WWWSendFeedbackCR(std::move(fields), address));
}

// Both parameters are taken by value, since the sequence goes on after SubmitFeedback has returned
// and its locals are gone. Failed posts are repeated without a limit, 10 seconds after each
// answer, until one succeeds or the host is gone.
Sequence AppRater::WWWSendFeedbackCR(HttpRequest::FormFields fields, std::string address) {
  for (;;) {
    PlatformHost* host = PlatformHost::InstanceIfAny();
    if (!host) co_return;
    // Shared between the callback and the waiting sequence, so a response that arrives after the
    // sequence has ended still has somewhere to go. Each attempt gets a new one, because an old
    // value would end the wait at once.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    host->platform().http().PostForm(address, fields, [answer](const HttpResponse& response) { *answer = response; });
    co_await Until([answer] { return answer->has_value(); });
    if ((*answer)->Succeeded()) {
      D::LogD("WWWSendFeedbackCR - Success");
      co_return;
    }
    D::LogD("WWWSendFeedbackCR - Error: {0}",
            (*answer)->error.empty() ? std::to_string((*answer)->status) : (*answer)->error);
    co_await Seconds(10);
  }
}

}  // namespace gh
