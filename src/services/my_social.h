// Sharing a picture of the room. The phone build hands the picture to the system share sheet; here the picture is
// written as a PNG file and the player is told where it lies. The scene gives the capture, which draws the frame as
// the window shows it.
#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace gh {

class MySocial : public Singleton<MySocial> {
 public:
  enum class ShareRoomSource : int { Social = 0, Email = 1, Stats = 2, News = 3, Reinvest = 4, QVNews = 5, SBSale = 6 };
  using Done = std::function<void(int)>;

  // Writes the frame to a PNG file of that name in the temporary folder; answers the full path, or "" on failure
  // with the reason in error.
  std::function<std::string(const std::string& fileName, std::string& error)> capture;

  // The room prompt, then the share; done hears 1 when the picture was shared and 0 otherwise.
  static void ShareRoom(ShareRoomSource source, Done done);
  // The share without the prompt.
  static void ShareScreen(ShareRoomSource source, Done done);

 private:
  Sequence ShareScreenshotCR(ShareRoomSource source, Done done);
};

}  // namespace gh
