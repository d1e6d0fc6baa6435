/*
 * Checks that IsWebAddress takes only http and https addresses that name a host and hold no blanks
 * or line breaks.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

TEST(DeviceTest, OnlyWebAddressesOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://glimmerhoard.example/terms", true},
      {"HTTP://glimmerhoard.example", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"glimmerhoard.example", false},
      {"https://", false},
      {"https:///path", false},
      {"https://a.example/ --new-window", false},
      {"https://a.example/\n", false},
      {"mailto:team@glimmerhoard.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.opens) << c.url;
}

}  // namespace
}  // namespace gh
