/*
 * Checks the static helpers of Quorvel against fixed inputs: time and numeral texts, the time
 * pattern, screen size, the internet check, string reversal, JSON field lookup and node cloning.
 * Several tests walk a table and stream the input into the failure message. The internet check
 * binds a scene first and captures stderr to read the logged line. Cloning is a template run over
 * small fakes, so it needs no real scene.
 */
#include "core/quorvel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"

#include <nlohmann/json.hpp>

#include "core/d.h"
#include "fake_clock.h"

namespace gh {
namespace {

// The 24.0 makes this work in double, and the parts add up with their signs: Span(0, 0, -2, -5)
// gives -120 - 5 = -125 seconds.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
  return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

TEST(Quorvel, TimeSpanTexts) {
  using Text = std::string (*)(TimeSpan);
  const struct {
    // A plain function pointer lets three formatters share one table. Two of them fold days into
    // hours, as the countdown turns 1 day 2 hours into 26h.
    Text helper;
    TimeSpan span;
    const char* text;
  } cases[] = {
      {Quorvel::TimeSpanString, Span(0, 0, 0, 59), "59s"},
      {Quorvel::TimeSpanString, Span(0, 0, 1, 30), "1m 30s"},
      {Quorvel::TimeSpanString, Span(0, 0, 1, 0), "1 mins"},
      {Quorvel::TimeSpanString, Span(0, 0, 2, 0), "2 mins"},
      {Quorvel::TimeSpanString, Span(0, 1, 0, 5), "1h 0m 5s"},
      {Quorvel::TimeSpanString, Span(1, 2, 0, 0), "1d 2h 0m 0s"},
      {Quorvel::TimeSpanString, TimeSpan(), "0s"},
      {Quorvel::TimeSpanString, Span(0, 0, 0, -5), "-5s"},
      {Quorvel::TimeSpanString, Span(0, 0, -2, -5), "-5s"},  // negative minutes are not "at least 1"
      {Quorvel::TimeSpanStringHoursMinutes, Span(0, 0, 30, 0), "0h 30m"},
      {Quorvel::TimeSpanStringHoursMinutes, Span(0, 2, 5, 0), "2h 5m"},
      {Quorvel::TimeSpanStringHoursMinutes, Span(0, 25, 10, 0), "25h 10m"},
      {Quorvel::TimeSpanStringHoursMinutes, Span(0, 3, 0, 0), "3h 0m"},
      {Quorvel::TimeSpanStringHoursMinutes, TimeSpan(), "0 mins"},
      {Quorvel::TimeSpanStringCountdown, Span(1, 2, 3, 4), "26h 03m 04s"},
      {Quorvel::TimeSpanStringCountdown, Span(0, 0, 0, 5), "00h 00m 05s"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.helper(c.span), c.text) << c.text;
}

TEST(Quorvel, RomanNumerals) {
  // Zero has no numeral and gives an empty text, and 4000 simply repeats M, while a negative value
  // throws.
  const std::pair<int, const char*> cases[] = {{0, ""},    {4, "IV"},         {9, "IX"},           {14, "XIV"},
                                               {40, "XL"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"}};
  for (const auto& [value, numeral] : cases) EXPECT_EQ(Quorvel::ToRomanNumeral(value), numeral) << value;
  EXPECT_THROW(Quorvel::ToRomanNumeral(-1), std::out_of_range);
}

TEST(Quorvel, TimePatternFollowsTheSystemLanguage) {
  for (const char* english : {"en", "en_US", "en-GB", "English"})
    EXPECT_EQ(Quorvel::GetTimePattern(english), "h:mm tt");
  // The three-letter eng must not count as English, so matching on the first two letters alone
  // would be wrong.
  for (const char* other : {"de", "fr_FR", "eng", ""}) EXPECT_EQ(Quorvel::GetTimePattern(other), "HH:mm");
}

TEST(Quorvel, ScreenInches) {
  float dpi = 0;
  // The diagonal is the square root of 1080² + 1920², about 2202.9 pixels, and 2202.9 / 480 =
  // 4.589 inches. dpi is an output that reports the density used.
  EXPECT_NEAR(Quorvel::ScreenInches({.width = 1080, .height = 1920, .dpi = 480}, false, dpi), 4.589f, 0.001f);
  EXPECT_EQ(dpi, 480);
  // Densities too low or too high to believe are replaced by 120, which the caller sees through
  // dpi.
  for (float unlikely : {0.f, 24.9f, 1000.5f}) {
    Quorvel::ScreenInches({.width = 1080, .height = 1920, .dpi = unlikely}, false, dpi);
    EXPECT_EQ(dpi, 120) << unlikely;
  }
  // With the flag set, the given 480 is ignored and 91.79 is used; sides of 300 and 400 give a
  // diagonal of 500.
  EXPECT_NEAR(Quorvel::ScreenInches({.width = 300, .height = 400, .dpi = 480}, true, dpi), 500 / 91.79f, 1e-4f);
  EXPECT_EQ(dpi, 91.79f);
}

TEST(Quorvel, InternetReachable) {
  FakeClock clock;
  Scene scene;
  Scene::Bind bind(scene);
  scene.root().AddChild("Log").Add<D>(clock, false);
  const InternetState online{.consentGiven = true, .networkReachable = true};
  EXPECT_TRUE(Quorvel::InternetReachable(online));
  EXPECT_FALSE(Quorvel::InternetReachable({.consentGiven = false, .networkReachable = true}));
  EXPECT_FALSE(Quorvel::InternetReachable({.consentGiven = true, .networkReachable = false}));
  // debugNoInternet has no effect until debugMenu is set as well.
  EXPECT_TRUE(Quorvel::InternetReachable({.consentGiven = true, .networkReachable = true, .debugNoInternet = true}));

  testing::internal::CaptureStderr();
  EXPECT_FALSE(Quorvel::InternetReachable(
      {.consentGiven = true, .networkReachable = true, .debugNoInternet = true, .debugMenu = true}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[12:00:00] Quorvel InternetReachable = false (Simulated)\n");
}

TEST(Quorvel, ReverseStringKeepsCharactersWhole) {
  EXPECT_EQ(Quorvel::ReverseString("abc"), "cba");
  // In UTF-8 ä takes two bytes and € three, so reversing byte by byte would break both.
  EXPECT_EQ(Quorvel::ReverseString("Bär€"), "€räB");
  EXPECT_EQ(Quorvel::ReverseString(""), "");
  EXPECT_EQ(Quorvel::ReverseString(std::nullopt), std::nullopt);
}

TEST(Quorvel, GetFieldFallsBackToTheDefault) {
  // A missing key, a JSON null and a null table all give the type's default, but a value of the
  // wrong type throws.
  const nlohmann::json table = {{"count", 3}, {"name", "ore"}, {"none", nullptr}};
  EXPECT_EQ(Quorvel::GetField<int>(&table, "count"), 3);
  EXPECT_EQ(Quorvel::GetField<std::string>(&table, "name"), "ore");
  EXPECT_EQ(Quorvel::GetField<int>(&table, "missing"), 0);
  EXPECT_EQ(Quorvel::GetField<std::string>(&table, "none"), "");
  EXPECT_EQ(Quorvel::GetField<int>(nullptr, "count"), 0);
  EXPECT_THROW(Quorvel::GetField<int>(&table, "name"), nlohmann::json::type_error);
}

// Just enough of a scene tree to copy a node.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};
struct FakeNode {
  // Scale starts at 2 so that the clone's reset to 1 shows up in the test.
  Vec3 position, scale{2, 2, 2};
  const FakeNode* parent = nullptr;
  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 p) { position = p; }
  void SetLocalScale(Vec3 s) { scale = s; }
  // Like the real tree, attaching keeps the world position and so changes the local one.
  void SetParent(const FakeNode& p) {
    parent = &p;
    position.x -= p.position.x;
  }
};
struct FakeScene {
  std::vector<std::unique_ptr<FakeNode>> nodes;
  // Nodes are held by pointer, so the returned reference stays valid when the vector grows.
  FakeNode& Instantiate(const FakeNode& original) { return *nodes.emplace_back(std::make_unique<FakeNode>(original)); }
};

TEST(Quorvel, ProperCloneKeepsTheLocalPositionUnderTheNewParent) {
  FakeScene scene;
  const FakeNode original{.position = {5, 6, 7}};
  FakeNode parent{.position = {100, 0, 0}};
  // Attaching turns x from 5 into 5 - 100 = -95, so the local position has to be written after
  // SetParent to end at 5 again.
  FakeNode& copy = Quorvel::ProperClone(scene, original, parent);
  EXPECT_EQ(copy.parent, &parent);
  EXPECT_EQ(copy.position, (Vec3{5, 6, 7}));
  EXPECT_EQ(copy.scale, (Vec3{1, 1, 1}));
  EXPECT_NE(&copy, &original);
}

}  // namespace
}  // namespace gh
