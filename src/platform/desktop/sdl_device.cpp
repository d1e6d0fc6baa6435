/*
 * Answers each question afresh from system files, system calls or SDL and keeps no state. What
 * can't be found out leaves a default or an empty text instead of an error.
 */
#include "platform/desktop/sdl_device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/log.h"

namespace gh {

namespace {

// A file that is missing or can't be read gives an empty text, which Info turns into "Unknown" for
// the model.
std::string FirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string OsRelease() {
  std::ifstream file("/etc/os-release");
  std::string line;
  while (std::getline(file, line)) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    // 12 is the length of "PRETTY_NAME=". The size test below keeps a lone quote from counting as
    // both the opening and the closing one.
    std::string value = line.substr(12);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

}  // namespace

DeviceInfo SdlDevice::Info() const {
  DeviceInfo info;
  info.model = FirstLine("/sys/class/dmi/id/product_name");
  if (info.model.empty()) info.model = "Unknown";
  char host[256] = {};
  // One byte less than the array is offered, so the last zero stays and ends even a name that was
  // cut short.
  if (gethostname(host, sizeof host - 1) == 0) info.deviceName = host;
  utsname system{};
  if (uname(&system) == 0) info.operatingSystem = std::string(system.sysname) + " " + system.release;
  if (std::string release = OsRelease(); !release.empty()) info.operatingSystem += " (" + release + ")";
  SDL_DisplayMode mode{};
  // The screen fields keep their defaults when SDL's video part was not started.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
    info.screenWidth = mode.w;
    info.screenHeight = mode.h;
    float diagonal = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0) info.dpi = diagonal;
  }
  info.language = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      info.language = locales[0].language;
      // Language "pt" with country "BR" gives "pt-BR"; without a country it stays "pt".
      if (locales[0].country) info.language += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
  }
  return info;
}

// From 0 to 1, so 57 percent gives 0.57, or -1 when there is no battery or its charge is unknown.
float SdlDevice::BatteryLevel() const {
  int percent = -1;
  SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0) return -1;
  return static_cast<float>(percent) / 100.0f;
}

bool SdlDevice::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    WriteLog(LogLevel::Warning, "Device: refused to open an address that is not a web page");
    return false;
  }
  // SDL hands the address to the desktop's opener as one argument, never through a shell.
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string SdlDevice::GetClipboard() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL allocated the text, so it is freed here once copied.
  SDL_free(text);
  return copy;
}

void SdlDevice::SetClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

}  // namespace gh
