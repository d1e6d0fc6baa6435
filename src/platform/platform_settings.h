// The platform's own settings.
#pragma once

#include "platform/config.h"
#include "platform/http_client.h"

namespace gh {

inline constexpr Setting<int64_t> kHttpTimeoutSeconds{"http.timeoutSeconds", 20,
                                                      "Seconds a web request may take in all before it fails"};
inline constexpr Setting<int64_t> kHttpConnectSeconds{"http.connectTimeoutSeconds", 10,
                                                      "Seconds a web request may wait for the server to answer"};
inline constexpr Setting<int64_t> kHttpMaxBytes{"http.maxAnswerBytes", 4 << 20,
                                                "Largest answer in bytes that a web request accepts"};

inline constexpr SettingInfo kPlatformSettings[] = {kHttpTimeoutSeconds, kHttpConnectSeconds, kHttpMaxBytes};

inline HttpOptions HttpOptionsFrom(const Config& config) {
  return {std::chrono::seconds(config.Get(kHttpTimeoutSeconds)), std::chrono::seconds(config.Get(kHttpConnectSeconds)),
          static_cast<std::size_t>(config.Get(kHttpMaxBytes))};
}

}  // namespace gh
