// The older way to the event-tracking service: events and parameters named by their own enumerations, sent
// directly rather than through the hub. Kept for the events of earlier versions; the game itself no longer sends any.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/singleton.h"
#include "engine/base/enum_names.h"

namespace gh {

// The values run from 0 to 31 without gaps. Events are sent by name, not by number, so renaming an
// entry in the table below changes what the service receives. A new event needs an entry there as
// well.
enum class TrackerEvent : int32_t {
  none = 0,
  CardEvent = 1,
  EmailReward = 2,
  IAPStart = 3,
  IAPSuccess = 4,
  IAPFail = 5,
  IAPCancel = 6,
  IAPDeferred = 7,
  HbSpend = 8,
  InvestUpgrade = 9,
  InvestBuy = 10,
  SoftwareBuy = 11,
  ResetGame = 12,
  HbUnboxedDay = 13,
  FreeStuff = 14,
  PushStart = 15,
  PushSuccess = 16,
  ShareStart = 17,
  ShareResult = 18,
  InviteStart = 19,
  InviteSuccess = 20,
  IAPRestoreStart = 21,
  IAPRestoreDone = 22,
  TimeTravelUnlock = 23,
  Achievement = 24,
  Reinvest = 25,
  BundleHUDOpened = 26,
  BundleOpened = 27,
  BundleBuyClicked = 28,
  OfflineDoubler = 29,
  RandomCardEvent = 30,
  ShowVideo = 31,
};
// Pairs each event with the text it is sent under, at present the enumerator's own spelling. The
// using enum line lets the entries leave out the type's name.
template <>
struct EnumTable<TrackerEvent> {
  using enum TrackerEvent;
  static constexpr std::pair<TrackerEvent, std::string_view> entries[] = {
      {none, "none"},
      {CardEvent, "CardEvent"},
      {EmailReward, "EmailReward"},
      {IAPStart, "IAPStart"},
      {IAPSuccess, "IAPSuccess"},
      {IAPFail, "IAPFail"},
      {IAPCancel, "IAPCancel"},
      {IAPDeferred, "IAPDeferred"},
      {HbSpend, "HbSpend"},
      {InvestUpgrade, "InvestUpgrade"},
      {InvestBuy, "InvestBuy"},
      {SoftwareBuy, "SoftwareBuy"},
      {ResetGame, "ResetGame"},
      {HbUnboxedDay, "HbUnboxedDay"},
      {FreeStuff, "FreeStuff"},
      {PushStart, "PushStart"},
      {PushSuccess, "PushSuccess"},
      {ShareStart, "ShareStart"},
      {ShareResult, "ShareResult"},
      {InviteStart, "InviteStart"},
      {InviteSuccess, "InviteSuccess"},
      {IAPRestoreStart, "IAPRestoreStart"},
      {IAPRestoreDone, "IAPRestoreDone"},
      {TimeTravelUnlock, "TimeTravelUnlock"},
      {Achievement, "Achievement"},
      {Reinvest, "Reinvest"},
      {BundleHUDOpened, "BundleHUDOpened"},
      {BundleOpened, "BundleOpened"},
      {BundleBuyClicked, "BundleBuyClicked"},
      {OfflineDoubler, "OfflineDoubler"},
      {RandomCardEvent, "RandomCardEvent"},
      {ShowVideo, "ShowVideo"},
  };
};

// Names the parameters of an event. The names become the keys of the parameter map, so two
// parameters must not share a text in the table below, or one would overwrite the other.
enum class TrackerParams : int32_t {
  none = 0,
  Skipped = 1,
  Choice = 2,
  Level = 3,
  Qty = 4,
  VideoViews = 5,
  BannerViews = 6,
  Amount = 7,
  Type = 8,
  Name = 9,
  Version = 10,
  ResetAt25 = 11,
  PrizeType = 12,
  Price = 13,
  Error = 14,
  ErrorCode = 15,
  Result = 16,
  CountAt25 = 17,
  Source = 18,
  Tier = 19,
  Minutes = 20,
  Era = 21,
  Total = 22,
};
// Covers every value from none to Total. The texts here are what ends up as keys in the sent JSON.
template <>
struct EnumTable<TrackerParams> {
  using enum TrackerParams;
  static constexpr std::pair<TrackerParams, std::string_view> entries[] = {
      {none, "none"},
      {Skipped, "Skipped"},
      {Choice, "Choice"},
      {Level, "Level"},
      {Qty, "Qty"},
      {VideoViews, "VideoViews"},
      {BannerViews, "BannerViews"},
      {Amount, "Amount"},
      {Type, "Type"},
      {Name, "Name"},
      {Version, "Version"},
      {ResetAt25, "ResetAt25"},
      {PrizeType, "PrizeType"},
      {Price, "Price"},
      {Error, "Error"},
      {ErrorCode, "ErrorCode"},
      {Result, "Result"},
      {CountAt25, "CountAt25"},
      {Source, "Source"},
      {Tier, "Tier"},
      {Minutes, "Minutes"},
      {Era, "Era"},
      {Total, "Total"},
  };
};

class MyTrackerOld : public Singleton<MyTrackerOld> {
 public:
  // Affects only the local log lines; events are sent either way.
  bool _EnableLogging = false;

  void Start() override;
  void OnGDPRDone();
  void LogEvent(TrackerEvent eventName);
  // One to five parameter pairs, keyed by the parameters' names in argument order.
  template <class... Rest>
  void LogEvent(TrackerEvent eventName, TrackerParams param, std::string value, Rest... rest) {
    // A std::map is sorted by key, so the parameters are sent in alphabetical order of their
    // names: Qty comes before Tier whichever is passed first.
    std::map<std::string, std::string> parameters;
    // With Level, "3", Qty, "10" after the event, the map becomes Level = "3" and Qty = "10".
    Collect(parameters, param, std::move(value), rest...);
    LogEventWithParams(eventName, parameters);
  }
  // Can be called directly with ready-made keys, which then need not be names from TrackerParams.
  void LogEventWithParams(TrackerEvent eventName, const std::map<std::string, std::string>& parameters);

 private:
  // Ends the recursion once all pairs are used up. A parameter without a value matches neither
  // overload, so an incomplete pair fails to compile.
  static void Collect(std::map<std::string, std::string>&) {}
  template <class... Rest>
  static void Collect(std::map<std::string, std::string>& into, TrackerParams param, std::string value, Rest... rest) {
    // The first pair is already split off here, so 8 remaining arguments are four more pairs, five
    // in total.
    static_assert(sizeof...(Rest) <= 8, "at most five parameter pairs");
    // A parameter given twice keeps its last value.
    into[EnumName(param)] = std::move(value);
    Collect(into, rest...);
  }
};

}  // namespace gh
