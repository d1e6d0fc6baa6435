/*
 * Exercises small helpers for text, containers, random choice, Unix time, Base64, transforms and
 * JSON. Each random test owns one generator with a fixed seed, so its results depend on the order
 * of the draws within that test. The transform, widget and prize types are local ones: the helpers
 * have to work from the functions a type offers, not from an engine class.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <ranges>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json_helper.h"
#include "core/my_boolean_extensions.h"
#include "core/my_dictionary_extensions.h"
#include "core/my_list_extensions.h"
#include "core/my_scene_object_extensions.h"
#include "core/my_string_extensions.h"
#include "core/proportion_value.h"
#include "core/quorvel_extensions.h"
#include "core/unix_time_calculator.h"

namespace gh {
namespace {

TEST(MyStringExtensions, ShortenByCharacters) {
  EXPECT_EQ(MyStringExtensions::Ellipsis("Hello", 3), "Hel...");
  EXPECT_EQ(MyStringExtensions::Ellipsis("Hello", 5), "Hello");
  EXPECT_EQ(MyStringExtensions::Ellipsis("Hello", 9), "Hello");
  EXPECT_EQ(MyStringExtensions::Truncate("Hello", 3), "Hel");
  EXPECT_EQ(MyStringExtensions::Truncate("Hello", 0), "");
  // Lengths count characters, not bytes. The ü takes two bytes in UTF-8, so a cut after two bytes
  // would split it.
  EXPECT_EQ(MyStringExtensions::Truncate("Jürgen", 2), "Jü");
  EXPECT_EQ(MyStringExtensions::Ellipsis("€€€", 2), "€€...");
  EXPECT_THROW(MyStringExtensions::Truncate("Hello", -1), std::out_of_range);
}

TEST(PrettyStrings, ListsDictionariesAndSwitches) {
  EXPECT_EQ(MyListExtensions::ToPrettyString(std::vector<std::string>{"a", "b"}), "{ 'a'  'b' }");
  EXPECT_EQ(MyListExtensions::ToPrettyString(std::vector<int>{}), "{}");
  const std::map<std::string, double> dict{{"gold", 1.5}, {"ore", 2}};
  EXPECT_EQ(MyDictionaryExtensions::ToPrettyString(&dict), "{ gold=1.5  ore=2 }");
  // The map type is spelled out because nullptr gives the compiler nothing to deduce it from.
  EXPECT_EQ((MyDictionaryExtensions::ToPrettyString<std::map<int, int>>(nullptr)), "{ null }");
  EXPECT_EQ(MyBooleanExtensions::ToYesNoString(true), "Yes");
  EXPECT_EQ(MyBooleanExtensions::ToYesNoString(false), "No");
}

TEST(MyListExtensions, RandomPicksAndShuffles) {
  std::mt19937 random(3);
  const std::vector<int> list{1, 2, 3, 4, 5, 6};
  std::set<int> picked;
  // With six values and 200 even draws, the chance of missing a given one is (5/6)^200, about
  // 1.5e-16.
  for (int draw = 0; draw < 200; ++draw) picked.insert(MyListExtensions::PickRandom(list, random));
  EXPECT_EQ(picked, std::set<int>(list.begin(), list.end()));
  EXPECT_THROW(MyListExtensions::PickRandom(std::vector<int>{}, random), std::out_of_range);

  std::vector<int> shuffled = list;
  MyListExtensions::Shuffle(shuffled, random);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
  // A shuffle may leave the order as it was, once in 720 for six values, so this line leans on the
  // seed and on the draws made above.
  EXPECT_NE(shuffled, list);
}

TEST(MyDictionaryExtensions, RandomKeysAndValuesNeverEnd) {
  std::mt19937 random(5);
  const std::map<std::string, int> dict{{"a", 1}, {"b", 2}, {"c", 3}};
  std::set<std::string> keys;
  // The range has no end of its own; without take(100) the loop would not stop.
  for (const std::string& key : MyDictionaryExtensions::RandomKeys(dict, random) | std::views::take(100)) {
    keys.insert(key);
  }
  EXPECT_EQ(keys, (std::set<std::string>{"a", "b", "c"}));
  std::set<int> values;
  for (int value : MyDictionaryExtensions::RandomValues(dict, random) | std::views::take(100)) values.insert(value);
  EXPECT_EQ(values, (std::set<int>{1, 2, 3}));
  EXPECT_THROW(MyDictionaryExtensions::RandomKeys(std::map<int, int>{}, random).begin(), std::out_of_range);
}

TEST(ProportionValue, ChoosesByCumulativeShare) {
  std::mt19937 random(11);
  const std::vector<ProportionValue<char>> choices{ProportionValue<char>::Create(0.7, 'a'),
                                                   ProportionValue<char>::Create(0.3, 'b')};
  std::map<char, int> counts;
  // For 10,000 draws at 0.7 the standard deviation is about 46, so a tolerance of 300 is more than
  // six of them.
  for (int draw = 0; draw < 10000; ++draw) ++counts[ProportionValue<char>::ChooseByRandom(choices, random)];
  EXPECT_NEAR(counts['a'], 7000, 300);
  EXPECT_NEAR(counts['b'], 3000, 300);

  // The only share is 0, so no draw can land on an entry. That must throw rather than fall back to
  // the last one.
  const std::vector<ProportionValue<char>> short_{ProportionValue<char>::Create(0.0, 'a')};
  EXPECT_THROW(ProportionValue<char>::ChooseByRandom(short_, random), std::logic_error);
}

TEST(UnixTimeCalculator, WholeSecondsBothWays) {
  const DateTime secondDay = DateTime::FromCivil(1970, 1, 2);
  EXPECT_EQ(UnixTimeCalculator::ToUnixTime(secondDay), 86400);
  EXPECT_EQ(UnixTimeCalculator::FromUnixTime(86400), secondDay);
  EXPECT_EQ(UnixTimeCalculator::ToUnixTime(secondDay + TimeSpan::FromSeconds(0.9)), 86400);
  // This moment is -0.5 s from the epoch; rounding down would give -1.
  EXPECT_EQ(UnixTimeCalculator::ToUnixTime(DateTime::FromCivil(1969, 12, 31, 23, 59, 59) + TimeSpan::FromSeconds(0.5)),
            0);  // truncated toward zero
  // The year 2100 is past what 32 bits of seconds can hold, so the result stops at the maximum
  // instead of wrapping to a negative time.
  EXPECT_EQ(UnixTimeCalculator::ToUnixTime(DateTime::FromCivil(2100, 1, 1)), INT32_MAX);
}

TEST(QuorvelExtensions, Base64OfUtf8Text) {
  // The ä is the two bytes C3 A4, so the text has four bytes: six Base64 digits and two padding
  // signs.
  EXPECT_EQ(QuorvelExtensions::Base64Encode("Bär"), "QsOkcg==");
  EXPECT_EQ(QuorvelExtensions::Base64Encode(""), "");
  EXPECT_EQ(QuorvelExtensions::Base64Decode("QsOkcg=="), "Bär");
  EXPECT_EQ(QuorvelExtensions::Base64Decode("QsOk\ncg=="), "Bär");
  // In turn: missing padding, text after the padding, and a character outside the alphabet. Only
  // the line break above is skipped.
  for (const char* bad : {"QsOkcg", "QsOkcg==x", "Qs*kcg=="}) {
    EXPECT_THROW(QuorvelExtensions::Base64Decode(bad), std::invalid_argument) << bad;
  }
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};
struct FakeTransform {
  Vec3 position{1, 2, 3}, angles{0, 0, 45};
  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 p) { position = p; }
  Vec3 LocalEulerAngles() const { return angles; }
  void SetLocalEulerAngles(Vec3 a) { angles = a; }
};

TEST(QuorvelExtensions, MoveAndFlipTransforms) {
  FakeTransform t;
  // The last argument chooses between setting (false) and adding (true): x becomes 5, y becomes 2
  // + 5 = 7.
  QuorvelExtensions::SetLocalX(t, 5, false);
  QuorvelExtensions::SetLocalY(t, 5, true);
  EXPECT_EQ(t.position, (Vec3{5, 7, 3}));
  QuorvelExtensions::SetLocalXY(t, 1, 1, true);
  EXPECT_EQ(t.position, (Vec3{6, 8, 3}));
  QuorvelExtensions::SetLocalXY(t, 0, 0, false);
  EXPECT_EQ(t.position, (Vec3{0, 0, 3}));

  // The result tells the new state, not whether anything changed: the first call turns the y angle
  // to 180 and answers true, the second turns it back to 0 and answers false.
  EXPECT_TRUE(QuorvelExtensions::FlipHorizontal(t));
  EXPECT_TRUE(QuorvelExtensions::IsFlippedHorizontal(t));
  EXPECT_FALSE(QuorvelExtensions::IsFlippedVertical(t));
  EXPECT_FALSE(QuorvelExtensions::FlipHorizontal(t));
  t.angles.x = 90;  // anything but exactly 180 flips to 180
  EXPECT_TRUE(QuorvelExtensions::FlipVertical(t));
  EXPECT_EQ(t.angles, (Vec3{180, 0, 45}));
}

struct Widget {
  bool active = false;
};
// Must stay in the same namespace as Widget: MySetActive is compiled from a header that comes
// earlier and finds this overload only through its argument's type.
void SetActive(Widget& widget, bool active) { widget.active = active; }

TEST(MySceneObjectExtensions, ActivatesThroughTheToolkit) {
  Widget widget;
  MySceneObjectExtensions::MySetActive(widget, true);
  EXPECT_TRUE(widget.active);
}

struct Prize {
  std::string name;
  int amount = 0;
  bool operator==(const Prize&) const = default;
};
// The JSON library finds this pair by argument type too, so both belong in the namespace of Prize.
void to_json(nlohmann::json& json, const Prize& prize) { json = {{"name", prize.name}, {"amount", prize.amount}}; }
void from_json(const nlohmann::json& json, Prize& prize) {
  json.at("name").get_to(prize.name);
  json.at("amount").get_to(prize.amount);
}

TEST(JsonHelper, ArraysTravelAsItems) {
  const std::vector<Prize> prizes{{"gold", 5}, {"gem", 1}};
  const std::string json = JsonHelper::ToJson(prizes);
  // The library sorts object keys, which puts amount before name although to_json lists name
  // first.
  EXPECT_EQ(json, R"({"Items":[{"amount":5,"name":"gold"},{"amount":1,"name":"gem"}]})");
  EXPECT_EQ(JsonHelper::FromJson<Prize>(json), prizes);
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1}, true), "{\n    \"Items\": [\n        1\n    ]\n}");
  EXPECT_THROW(JsonHelper::FromJson<int>(R"({"Things":[]})"), nlohmann::json::out_of_range);
}

}  // namespace
}  // namespace gh
