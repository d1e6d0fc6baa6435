// What the Settings, Stats, Help and debug apps ask of features that live elsewhere: the owners of the e-mail,
// notification and box switches, the account back end and the Upgrades app. This base answers as a game whose
// owners only read their saved switch at start-up: it reads and writes the owners' saved keys, so a switch the
// player sets is kept. The scene puts in the one that reaches the real owners, and tests one that records.
#pragma once

#include <memory>
#include <string>

namespace gh {

class AppNeighbours {
 public:
  virtual ~AppNeighbours() = default;

  // Task e-mails (their owner flips, saves and forgets the pending e-mail).
  virtual bool TaskEmailsEnabled() const;
  virtual void ToggleTaskEmails();
  // Reminder notifications.
  virtual bool NotificationsEnabled() const;
  virtual void SetNotificationsEnabled(bool enable);
  virtual bool PushTokenKnown() const { return false; }
  // Drone boxes that open by themselves.
  virtual bool BoxAutoOpen() const;
  virtual void SetBoxAutoOpen(bool on);
  // The player's id at the account back end; empty before the first login.
  virtual std::string BackendId() const { return {}; }
  // Whether the Upgrades app has been built (the developer's level setter needs its rows).
  virtual bool UpgradesAppExists() const { return false; }
};

// Holds an app's neighbours: the base until the scene or a test puts in others. Never null.
class HasAppNeighbours {
 public:
  HasAppNeighbours() : _appNeighbours(std::make_shared<AppNeighbours>()) {}
  void SetAppNeighbours(std::shared_ptr<AppNeighbours> neighbours) {
    if (neighbours) _appNeighbours = std::move(neighbours);
  }
  AppNeighbours& appNeighbours() const { return *_appNeighbours; }

 private:
  std::shared_ptr<AppNeighbours> _appNeighbours;
};

}  // namespace gh
