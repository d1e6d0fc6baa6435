#include "scene/build.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace gh {
namespace {

Color Face(Button& button) { return button.node().Find("Face")->Get<Box>()->colour(); }

// A disabled button shows grey; painted while disabled, it keeps the new colours for when it is enabled again.
TEST(Build, ADisabledButtonLooksGreyAndComesBackInItsOwnColours) {
  Scene scene;
  scene.StartUp();
  Button& button = AddButton(scene.root(), "Buy", {.caption = "BUY", .colours = theme::kBlueButton});
  button.SetEnabled(false);
  EXPECT_EQ(Face(button), theme::kGrey);
  PaintButton(button, theme::kRedButton);
  EXPECT_EQ(Face(button), theme::kGrey);
  button.SetEnabled(true);
  EXPECT_EQ(Face(button), theme::kRed);

  // A face recoloured by hand while enabled is what comes back.
  button.node().Find("Face")->Get<Box>()->SetColour(theme::kOrange);
  button.SetEnabled(false);
  button.SetEnabled(true);
  EXPECT_EQ(Face(button), theme::kOrange);
}

// A button whose face has no outline is a tint that takes taps: it keeps its look when disabled.
TEST(Build, ATintThatTakesTapsKeepsItsLookWhenDisabled) {
  Scene scene;
  scene.StartUp();
  Button& tint = AddButton(scene.root(), "Tint", {.size = {4000, 4000}});
  Box& face = *tint.node().Find("Face")->Get<Box>();
  face.SetColour(theme::kDim);
  face.outline_width = 0;
  tint.SetEnabled(false);
  EXPECT_EQ(Face(tint), theme::kDim);
  tint.SetEnabled(true);
  EXPECT_EQ(Face(tint), theme::kDim);
}

}  // namespace
}  // namespace gh
