// The analytics hub: every part of the game reports what the player did here, and the analytics adapters listen.
// Reports are raised as events in the order the adapters subscribed; with no adapter they go nowhere.
#pragma once

#include <cstdint>
#include <utility>

#include "core/singleton.h"
#include "engine/base/enum_names.h"
#include "engine/scene/event.h"

namespace gh {

// The first-time-user steps, in the order a new player meets them.
enum class QuorvelFTUEStep : int32_t {
  Accept_Gdpr,
  Bitcoin_Disclaimer,
  Popup_Welcome,
  Avatar_Save,
  CloudSave_Skip,
  SpeechBubble1,
  Mine_50_Btc,
  Buy_1st_Investment,
  Mine_200_Btc,
  Buy_1st_Dorozevo,
  Complete,
};

template <>
struct EnumTable<QuorvelFTUEStep> {
  static constexpr std::pair<QuorvelFTUEStep, std::string_view> entries[] = {
      {QuorvelFTUEStep::Accept_Gdpr, "Accept_Gdpr"},
      {QuorvelFTUEStep::Bitcoin_Disclaimer, "Bitcoin_Disclaimer"},
      {QuorvelFTUEStep::Popup_Welcome, "Popup_Welcome"},
      {QuorvelFTUEStep::Avatar_Save, "Avatar_Save"},
      {QuorvelFTUEStep::CloudSave_Skip, "CloudSave_Skip"},
      {QuorvelFTUEStep::SpeechBubble1, "SpeechBubble1"},
      {QuorvelFTUEStep::Mine_50_Btc, "Mine_50_Btc"},
      {QuorvelFTUEStep::Buy_1st_Investment, "Buy_1st_Investment"},
      {QuorvelFTUEStep::Mine_200_Btc, "Mine_200_Btc"},
      {QuorvelFTUEStep::Buy_1st_Dorozevo, "Buy_1st_Dorozevo"},
      {QuorvelFTUEStep::Complete, "Complete"},
  };
};

class QuorvelAnalytics : public Singleton<QuorvelAnalytics> {
 public:
  void Start() override;

  // Consent was given: the adapters start their services.
  Event<> OnGDPRDone;
  Event<QuorvelFTUEStep> OnTutorial;

  static void CompleteTutorialStep(QuorvelFTUEStep step);
  void LocalOnGDPRDone();
};

}  // namespace gh
