// The words of the analytics reports. The adapters send the values' names, so the names are part of what goes out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/enum_names.h"

namespace gh {

// The kinds of report, as the adapters name them.
enum class QuorvelEventType : int32_t {
  Loading = 0,
  Tutorial = 1,
  Investment = 2,
  Dorozevo = 3,
  Achievement = 4,
  Reinvest = 5,
  Time_Travel = 6,
  Task = 7,
  Drone = 8,
  Ad_Interact = 9,
  // The hub's OnIAPSuccess has no kind of its own in this list; only the verified purchase does.
  IAP_Verified = 10,
  // The hub's sink and source events have the same argument types, so the arguments do not say
  // which one was raised, and a handler attached to the wrong one still compiles.
  Resource_Sink = 11,
  Resource_Source = 12,
  Push_Notification = 13,
  Screen_Visit = 14,
  // The hub raises one store event, whose QuorvelStoreAction argument says open or click; as kinds
  // of report the two are separate.
  Store_Open = 15,
  Store_Click = 16,
  FTUE = 17
};
template <>
struct EnumTable<QuorvelEventType> {
  // The texts are typed by hand, not derived from the enumerators. Renaming Time_Travel alone
  // would leave its old text in place, and a new enumerator without a row compiles but has no text
  // here. The other tables in this header follow the same form.
  static constexpr std::pair<QuorvelEventType, std::string_view> entries[] = {
      {QuorvelEventType::Loading, "Loading"},
      {QuorvelEventType::Tutorial, "Tutorial"},
      {QuorvelEventType::Investment, "Investment"},
      {QuorvelEventType::Dorozevo, "Dorozevo"},
      {QuorvelEventType::Achievement, "Achievement"},
      {QuorvelEventType::Reinvest, "Reinvest"},
      {QuorvelEventType::Time_Travel, "Time_Travel"},
      {QuorvelEventType::Task, "Task"},
      {QuorvelEventType::Drone, "Drone"},
      {QuorvelEventType::Ad_Interact, "Ad_Interact"},
      {QuorvelEventType::IAP_Verified, "IAP_Verified"},
      {QuorvelEventType::Resource_Sink, "Resource_Sink"},
      {QuorvelEventType::Resource_Source, "Resource_Source"},
      {QuorvelEventType::Push_Notification, "Push_Notification"},
      {QuorvelEventType::Screen_Visit, "Screen_Visit"},
      {QuorvelEventType::Store_Open, "Store_Open"},
      {QuorvelEventType::Store_Click, "Store_Click"},
      {QuorvelEventType::FTUE, "FTUE"},
  };
};

// The report parameters' names.
enum class QuorvelPropertyName : int32_t {
  Count = 0,
  Currency_Amount = 1,
  Currency_Name = 2,
  Era = 3,
  From_Era = 4,
  Item_Amount = 5,
  Item_Name = 6,
  Name = 7,
  Price = 8,
  Purchase_Source = 9,
  Reward_Amount = 10,
  Reward_Type = 11,
  Source = 12,
  State = 13,
  Step = 14,
  Tier = 15,
  Time = 16,
  Time_Offline = 17,
  To_Era = 18,
  Version = 19,
  // The names up to 19 run alphabetically and those from here on do not. Each number is explicit,
  // so position has no effect on a value; the next free one is 25.
  Item_Id = 20,
  Item_Type = 21,
  Level = 22,
  Type = 23,
  ID = 24
};
template <>
struct EnumTable<QuorvelPropertyName> {
  // The uneven case, Item_Id beside ID, is part of the text. A receiver that matches names exactly
  // would take a tidied spelling for a different parameter.
  static constexpr std::pair<QuorvelPropertyName, std::string_view> entries[] = {
      {QuorvelPropertyName::Count, "Count"},
      {QuorvelPropertyName::Currency_Amount, "Currency_Amount"},
      {QuorvelPropertyName::Currency_Name, "Currency_Name"},
      {QuorvelPropertyName::Era, "Era"},
      {QuorvelPropertyName::From_Era, "From_Era"},
      {QuorvelPropertyName::Item_Amount, "Item_Amount"},
      {QuorvelPropertyName::Item_Name, "Item_Name"},
      {QuorvelPropertyName::Name, "Name"},
      {QuorvelPropertyName::Price, "Price"},
      {QuorvelPropertyName::Purchase_Source, "Purchase_Source"},
      {QuorvelPropertyName::Reward_Amount, "Reward_Amount"},
      {QuorvelPropertyName::Reward_Type, "Reward_Type"},
      {QuorvelPropertyName::Source, "Source"},
      {QuorvelPropertyName::State, "State"},
      {QuorvelPropertyName::Step, "Step"},
      {QuorvelPropertyName::Tier, "Tier"},
      {QuorvelPropertyName::Time, "Time"},
      {QuorvelPropertyName::Time_Offline, "Time_Offline"},
      {QuorvelPropertyName::To_Era, "To_Era"},
      {QuorvelPropertyName::Version, "Version"},
      {QuorvelPropertyName::Item_Id, "Item_Id"},
      {QuorvelPropertyName::Item_Type, "Item_Type"},
      {QuorvelPropertyName::Level, "Level"},
      {QuorvelPropertyName::Type, "Type"},
      {QuorvelPropertyName::ID, "ID"},
  };
};

// LoadingTimeTracker sets isLoading on Start and clears it on any other value, so a third state
// added here would count as the end of loading there.
enum class QuorvelLoadingState : int32_t { Start = 0, End = 1 };
template <>
struct EnumTable<QuorvelLoadingState> {
  static constexpr std::pair<QuorvelLoadingState, std::string_view> entries[] = {
      {QuorvelLoadingState::Start, "Start"},
      {QuorvelLoadingState::End, "End"},
  };
};

// The first-time-user steps; the numbers are sparse and are sent as they are.
enum class QuorvelFTUEStep : int32_t {
  Accept_Gdpr = 0,
  Bitcoin_Disclaimer = 5,
  Popup_Welcome = 10,
  Avatar_Save = 15,
  CloudSave_Skip = 17,
  SpeechBubble1 = 20,
  Popup_TapQuickly = 25,
  Mine_50_Btc = 30,
  Buy_1st_Investment = 35,
  Mine_200_Btc = 40,
  Buy_1st_Dorozevo = 50,
  // Declaration order and numeric order agree from the first step to this one. A step placed
  // between Buy_1st_Dorozevo and Complete has 51 to 99 to choose from without breaking that.
  Complete = 100
};
template <>
struct EnumTable<QuorvelFTUEStep> {
  // A step's value is not its position in this table: Avatar_Save is 15 but sits at index 3. Rows
  // must be found by comparing the value, since entries[15] would be past the end of the 12 rows.
  static constexpr std::pair<QuorvelFTUEStep, std::string_view> entries[] = {
      {QuorvelFTUEStep::Accept_Gdpr, "Accept_Gdpr"},
      {QuorvelFTUEStep::Bitcoin_Disclaimer, "Bitcoin_Disclaimer"},
      {QuorvelFTUEStep::Popup_Welcome, "Popup_Welcome"},
      {QuorvelFTUEStep::Avatar_Save, "Avatar_Save"},
      {QuorvelFTUEStep::CloudSave_Skip, "CloudSave_Skip"},
      {QuorvelFTUEStep::SpeechBubble1, "SpeechBubble1"},
      {QuorvelFTUEStep::Popup_TapQuickly, "Popup_TapQuickly"},
      {QuorvelFTUEStep::Mine_50_Btc, "Mine_50_Btc"},
      {QuorvelFTUEStep::Buy_1st_Investment, "Buy_1st_Investment"},
      {QuorvelFTUEStep::Mine_200_Btc, "Mine_200_Btc"},
      {QuorvelFTUEStep::Buy_1st_Dorozevo, "Buy_1st_Dorozevo"},
      {QuorvelFTUEStep::Complete, "Complete"},
  };
};

// TrackAchievement sends one of these together with a tier, so one achievement name can appear in
// several reports and it takes both to tell them apart.
enum class QuorvelAchievementState : int32_t { step = 0, complete = 1, collected = 2 };
template <>
struct EnumTable<QuorvelAchievementState> {
  static constexpr std::pair<QuorvelAchievementState, std::string_view> entries[] = {
      {QuorvelAchievementState::step, "step"},
      {QuorvelAchievementState::complete, "complete"},
      {QuorvelAchievementState::collected, "collected"},
  };
};

// Shared by the task, drone and ad reports, so a change to a name here shows in all three.
enum class QuorvelRewardType : int32_t {
  DoubleOffline = 0,
  EventItem = 1,
  Veriduvi = 2,
  TapBuff = 3,
  CoinBlast = 4,
  PassiveBuff = 5,
  // The value for no reward is 6, not 0. A zero-initialised QuorvelRewardType means DoubleOffline,
  // so a report without a reward has to pass none explicitly.
  none = 6
};
template <>
struct EnumTable<QuorvelRewardType> {
  static constexpr std::pair<QuorvelRewardType, std::string_view> entries[] = {
      {QuorvelRewardType::DoubleOffline, "DoubleOffline"},
      {QuorvelRewardType::EventItem, "EventItem"},
      {QuorvelRewardType::Veriduvi, "Veriduvi"},
      {QuorvelRewardType::TapBuff, "TapBuff"},
      {QuorvelRewardType::CoinBlast, "CoinBlast"},
      {QuorvelRewardType::PassiveBuff, "PassiveBuff"},
      {QuorvelRewardType::none, "none"},
  };
};

// Names the currency in both ResourceSink and ResourceSource, with the amount passed beside it as
// a float.
enum class QuorvelResourceName : int32_t { Bitcoins = 0, Deraravuv = 1 };
template <>
struct EnumTable<QuorvelResourceName> {
  static constexpr std::pair<QuorvelResourceName, std::string_view> entries[] = {
      {QuorvelResourceName::Bitcoins, "Bitcoins"},
      {QuorvelResourceName::Deraravuv, "Deraravuv"},
  };
};

// Goes out with a message id that PushNotification lets the caller omit.
enum class QuorvelPushNotificationEvent : int32_t { enable = 0, click = 1 };
template <>
struct EnumTable<QuorvelPushNotificationEvent> {
  static constexpr std::pair<QuorvelPushNotificationEvent, std::string_view> entries[] = {
      {QuorvelPushNotificationEvent::enable, "enable"},
      {QuorvelPushNotificationEvent::click, "click"},
  };
};

// The text deraravuv is lower case here, while QuorvelResourceName spells it Deraravuv; a
// comparison of the two texts has to allow for that.
enum class QuorvelStore : int32_t { deraravuv = 0, supercharge = 1, pets = 2, character = 3, bundle = 4 };
template <>
struct EnumTable<QuorvelStore> {
  static constexpr std::pair<QuorvelStore, std::string_view> entries[] = {
      {QuorvelStore::deraravuv, "deraravuv"}, {QuorvelStore::supercharge, "supercharge"}, {QuorvelStore::pets, "pets"},
      {QuorvelStore::character, "character"}, {QuorvelStore::bundle, "bundle"},
  };
};

// Passed with the store and an optional item id in a single call to Store, so opening a store and
// then clicking in it takes two calls.
enum class QuorvelStoreAction : int32_t { open = 0, click = 1 };
template <>
struct EnumTable<QuorvelStoreAction> {
  static constexpr std::pair<QuorvelStoreAction, std::string_view> entries[] = {
      {QuorvelStoreAction::open, "open"},
      {QuorvelStoreAction::click, "click"},
  };
};

// The video-ad placements, shared with the ad facade.
enum class MyAdLocation : int32_t { emailReward = 0, cardEvent = 1, global = 2, offlineDouble = 3, adBoost = 4 };
// There is no value for an unknown placement: a zero-initialised MyAdLocation reads as
// emailReward, so the caller has to set the real one.
template <>
struct EnumTable<MyAdLocation> {
  static constexpr std::pair<MyAdLocation, std::string_view> entries[] = {
      {MyAdLocation::emailReward, "emailReward"}, {MyAdLocation::cardEvent, "cardEvent"},
      {MyAdLocation::global, "global"},           {MyAdLocation::offlineDouble, "offlineDouble"},
      {MyAdLocation::adBoost, "adBoost"},
  };
};

// TrackAdInteract carries a single state, so an ad that is offered, started and completed needs
// three calls, with 0, 2 and 3.
enum class MyAdState : int32_t { offered = 0, declined = 1, started = 2, completed = 3, interrupted = 4, failed = 5 };
template <>
struct EnumTable<MyAdState> {
  static constexpr std::pair<MyAdState, std::string_view> entries[] = {
      {MyAdState::offered, "offered"},     {MyAdState::declined, "declined"},       {MyAdState::started, "started"},
      {MyAdState::completed, "completed"}, {MyAdState::interrupted, "interrupted"}, {MyAdState::failed, "failed"},
  };
};

// Attribution events; nothing in the game sends them.
enum class MyAttributionEvent : int32_t {
  none = 0,
  CompletedTutorial = 1,
  AchievedLevel = 2,
  ShareResult = 3,
  SocialNetInvited = 4
};
template <>
struct EnumTable<MyAttributionEvent> {
  static constexpr std::pair<MyAttributionEvent, std::string_view> entries[] = {
      {MyAttributionEvent::none, "none"},
      {MyAttributionEvent::CompletedTutorial, "CompletedTutorial"},
      {MyAttributionEvent::AchievedLevel, "AchievedLevel"},
      {MyAttributionEvent::ShareResult, "ShareResult"},
      {MyAttributionEvent::SocialNetInvited, "SocialNetInvited"},
  };
};

// A report's extra values, in the order they were added; every handler of one report gets the same map.
struct AnalyticsValue {
  // The type of the argument picks the alternative: under C++20 rules a string literal becomes a
  // std::string, an int an int64_t and a float a double. An unsigned 64-bit value fits none
  // without narrowing and needs a cast. A default-made value holds an empty string, the first
  // alternative. AnalyticsDataMap is a plain vector of such values, so adding a key twice keeps
  // both entries.
  std::variant<std::string, int64_t, double, bool> value;
};
using AnalyticsDataMap = std::vector<std::pair<std::string, AnalyticsValue>>;

// The purchase service's description of a product: its store id, its price as a decimal text and the currency's
// ISO code.
struct PurchaseProduct {
  // The key that IAPSuccess hands to skuOfProduct; when the mapping does not know it, the purchase
  // is not reported.
  std::string id;
  // Counts in the currency below and must be parsed before any arithmetic. A price of 4.99 with
  // EUR is therefore not the usdPrice that IAPVerified takes.
  std::string price;
  std::string currency;
};

}  // namespace gh
