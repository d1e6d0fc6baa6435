/*
 * Translates the controller's notices, each a name and a detail string, into calls on the reward
 * e-mails and the news ticker. Each of the two is asked in turn and answers whether the name was
 * one of its own. A known name counts as heard even when its receiver doesn't exist yet, in which
 * case nothing else happens.
 */
#include "scene/events_hear.h"

#include <charconv>
#include <string>

#include "core/panel_main.h"
#include "data/game_db.h"
#include "events/email_rewards.h"
#include "events/news_ticker.h"

namespace gh {

namespace {

// The names are compared in full and with their case. The result says whether the name was known,
// not whether anything was done: with no EmailRewards the four names still give true.
bool EmailHear(std::string_view what, std::string_view detail) {
  EmailRewards* email = EmailRewards::InstanceIfAny();
  if (what == "EmailRewards.Init") {
    if (email) email->Init();
  } else if (what == "EmailRewards.OnEraChange") {
    if (email) email->OnEraChange();
  } else if (what == "EmailRewards.SpawnQueueShare") {
    // The customiser asks after a second regardless of the hour; a room item's pop-in after three, once an hour.
    const bool fromCustomiser = detail == "1";
    // A detail of "1" asks with 1 second and true; anything else, an empty detail included, with 3
    // seconds and false.
    if (email) email->SpawnQueueShare(fromCustomiser ? 1.f : 3.f, fromCustomiser);
  } else if (what == "EmailRewards.ClearNewsLookedUp") {
    if (email) email->ClearNewsLookedUp();
  } else {
    return false;
  }
  return true;
}

bool TickerHear(std::string_view what, std::string_view detail) {
  NewsTicker* ticker = NewsTicker::InstanceIfAny();
  // Notices that need an entry or the version look it up here, so they are dropped when either the
  // ticker or the main panel is missing.
  PanelMain* main = PanelMain::InstanceIfAny();
  if (what == "NewsTicker.WelcomeBack") {
    if (ticker) ticker->WelcomeBack();
  } else if (what == "NewsTicker.OnNewInvestment") {
    // The detail is the investment's name. The loop doesn't stop at a match, so names should be
    // unique; an unknown name reports nothing but is still heard.
    if (ticker && main)
      for (const InvestmentEntry& ie : main->gameDB()._dbInvestments)
        if (ie.name == detail) ticker->OnNewInvestment(ie);
  } else if (what == "NewsTicker.OnNewSoftware") {
    // The detail isn't used: the version is read from the main panel at the moment of the notice,
    // so it must be updated before the notice is sent.
    if (ticker && main) ticker->OnNewSoftware(main->_softwareVersion);
  } else if (what == "NewsTicker.OnNewUnlock") {
    int rowID = 0;
    // Reads the leading digits without throwing: "12" gives 12. With no number at the front rowID
    // stays 0, and then only an entry whose rowID is 0 could match.
    std::from_chars(detail.data(), detail.data() + detail.size(), rowID);
    if (ticker && main)
      for (const UpgradeEntry& ue : main->gameDB()._dbUpgrade)
        if (ue.rowID == rowID) ticker->OnNewUnlock(ue);
  } else if (what == "NewsTicker.OnResetGame") {
    if (ticker) ticker->OnResetGame(std::string(detail));
  } else if (what == "NewsTicker.OnEraChange") {
    if (ticker) ticker->OnEraChange(std::string(detail));
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool EventsHear(std::string_view what, std::string_view detail) {
  // The ticker is asked only when the e-mails didn't know the name; false means that neither did.
  return EmailHear(what, detail) || TickerHear(what, detail);
}

}  // namespace gh
