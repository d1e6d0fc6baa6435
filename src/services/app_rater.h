// The rating prompt and the feedback form: at most once a day and once per new major or minor version, an
// established player is asked what they think of the game. One who loves it is sent to the store page; one who does
// not may write to us. Feedback is posted to the form when its address is set and kept in a local file otherwise;
// an empty or untouched text sends nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/scene/sequence.h"
#include "platform/config.h"
#include "platform/http_client.h"

namespace gh {

class AppRater : public Singleton<AppRater> {
 public:
  static constexpr Setting<std::string> kFormHost{"feedback.formHost", "",
                                                  "Host of the feedback form service, as https://forms.example.org"};
  static constexpr Setting<std::string> kFormId{"feedback.formId", "", "The feedback form's id"};
  static constexpr Setting<std::string> kStoreHost{"links.storeHost", "",
                                                   "Host of the app store, as https://store.example.org"};
  static constexpr const char* kPrefill = "<Enter Feedback Here>";

  bool debugLogging = false;

  void Start() override;
  void StartRatingCheck(bool bForce);
  void ResetTodayPrompt();
  void DontAskAgainToday();
  void DontAskAgainThisVersion();
  void OpenReviewPage();
  void StartFeedback();
  void SubmitFeedback(const std::string& feedback);
  // Whether the saved version asks again for this app version: only a higher major, or the same major and a higher
  // minor. A text that does not read as a version counts as 1.0.
  static bool IsNewerMajorMinor(std::string_view saved, std::string_view app);
  // The five fields of the form.
  HttpRequest::FormFields FeedbackFields(const std::string& feedback) const;

 private:
  Sequence WWWSendFeedbackCR(HttpRequest::FormFields fields, std::string address);
  void OnRatingAnswer(int button);
};

// The doorway for the platform's own in-app review; there is none on this device.
class NativeReviewRequest {
 public:
  static void RequestReview() {}
};

}  // namespace gh
