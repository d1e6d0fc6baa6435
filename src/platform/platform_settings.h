// The platform's own settings.
#pragma once

#include "platform/config.h"
#include "platform/http_client.h"

#include <string>

namespace gh {

inline constexpr Setting<int64_t> kHttpTimeoutSeconds{"http.timeoutSeconds", 20,
                                                      "Seconds a web request may take in all before it fails"};
inline constexpr Setting<int64_t> kHttpConnectSeconds{"http.connectTimeoutSeconds", 10,
                                                      "Seconds a web request may wait for the server to answer"};
// The shift gives 4 * 1,048,576 = 4,194,304 bytes.
inline constexpr Setting<int64_t> kHttpMaxBytes{"http.maxAnswerBytes", 4 << 20,
                                                "Largest answer in bytes that a web request accepts"};

// The local stand-ins of the phone's online services keep their files in the data folder unless told otherwise.
inline constexpr Setting<std::string> kCloudFolder{
    "cloud.folder", "", "Folder of the cloud saves, such as a synced one; empty: cloud/ in the data folder"};
inline constexpr Setting<std::string> kPicturesFolder{
    "share.folder", "", "Folder where shared pictures are kept; empty: pictures/ in the data folder"};
// The shift gives 256 * 1,024 = 262,144 bytes, the same default as
// LocalServicesOptions::recordsMaxBytes, so change the two together.
inline constexpr Setting<int64_t> kRecordsMaxBytes{
    "records.maxBytes", 256 << 10, "Largest size in bytes of each local record file before it is rolled over"};

// The table is filled by hand: a setting declared above but not added here is missing for whatever
// walks the list.
inline constexpr SettingInfo kPlatformSettings[] = {kHttpTimeoutSeconds, kHttpConnectSeconds, kHttpMaxBytes,
                                                    kCloudFolder,        kPicturesFolder,     kRecordsMaxBytes};

// The values are matched to the fields of HttpOptions by position. The first two are both seconds,
// so swapping them would still compile and would exchange the whole-request limit with the connect
// limit.
inline HttpOptions HttpOptionsFrom(const Config& config) {
  return {std::chrono::seconds(config.Get(kHttpTimeoutSeconds)), std::chrono::seconds(config.Get(kHttpConnectSeconds)),
          static_cast<std::size_t>(config.Get(kHttpMaxBytes))};
}

}  // namespace gh
