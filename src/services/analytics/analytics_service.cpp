/*
 * Turns analytics calls into lines of JSON in the host's records. Send writes a line, the
 * converters give values their text or JSON form, and the last two functions read play statistics
 * from the main panel.
 */
#include "services/analytics/analytics_service.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/panel_main.h"
#include "core/platform_host.h"
#include "platform/online_services.h"

namespace gh::analytics {

// The call is dropped silently when the host, its online services or the records are absent. The
// service and call keys come first, and a content key with either name would replace that value.
void Send(std::string_view service, std::string_view call, nlohmann::ordered_json content) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host || !host->online() || !host->online()->records) return;
  nlohmann::ordered_json line{{"service", service}, {"call", call}};
  for (auto& [key, value] : content.items()) line[key] = value;
  host->online()->records->Append("analytics", line.dump());
}

namespace {
template <class T>
std::string General(T value, int digits) {
  std::array<char, 40> buffer{};
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}
}  // namespace

// Seven significant digits hide binary noise, so 0.1f gives 0.1. Larger values switch to an
// exponent: 12345678 gives 1.234568e+07.
std::string FloatText(float value) { return General(value, 7); }
std::string DoubleText(double value) { return General(value, 15); }

// One decimal stays even when it is zero: 3 gives 3.0, and 1.96 rounds to 2.0.
std::string VersionText(float version) {
  std::array<char, 40> buffer{};
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), double(version), std::chars_format::fixed, 1);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0.0");
}

std::string ValueText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // bool needs its own branch, because std::to_string would turn true into 1.
        if constexpr (std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "True" : "False";
        else if constexpr (std::is_same_v<T, double>)
          return DoubleText(v);
        else
          return std::to_string(v);
      },
      value.value);
}

nlohmann::ordered_json ParamsJson(const AnalyticsParams& params) {
  // Starting from an explicit object makes empty params give {} instead of null.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) out[key] = value;
  return out;
}

nlohmann::ordered_json DataJson(const AnalyticsDataMap& data) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // Values keep their own JSON type, so true stays a boolean here, while ValueText gives the text
  // True.
  for (const auto& [key, value] : data) std::visit([&out, &k = key](const auto& v) { out[k] = v; }, value.value);
  return out;
}

// Gives 0 when there is no main panel.
double TimePlayed() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  return main ? main->_StatTimeOnlinePlayed : 0.0;
}

bool HasReinvested() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  return main && main->_StatReinvests > 0;
}

}  // namespace gh::analytics
