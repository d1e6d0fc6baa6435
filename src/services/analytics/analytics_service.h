// What the three analytics adapters hand their services, and the text forms they share. Each service takes one call
// per event; here a call is one JSON line of the "analytics" records, naming the service, the kind of call and its
// content, so that nothing leaves the machine unless a service is set up to send it on.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/quorvel_analytics_types.h"

namespace gh {

// Parameters that keep the order in which they were added.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

namespace analytics {

// One call to a service ("tracker", "gameflow", "engine", "socialnet"): its kind and its content.
void Send(std::string_view service, std::string_view call, nlohmann::ordered_json content);

// Text forms: a float with up to 7 significant digits, a double with up to 15, the version with one decimal.
std::string FloatText(float value);
std::string DoubleText(double value);
std::string VersionText(float version);
// A data map's value as text, the empty text for an empty one.
std::string ValueText(const AnalyticsValue& value);
nlohmann::ordered_json ParamsJson(const AnalyticsParams& params);
nlohmann::ordered_json DataJson(const AnalyticsDataMap& data);
// The total online play time in seconds.
double TimePlayed();
// Whether the player has made a reinvest that earned the bonus: the purchase reports then stop.
bool HasReinvested();

}  // namespace analytics
}  // namespace gh
