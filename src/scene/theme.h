// The one look of every screen: the palette, the type and the proportions of the chunky buttons, cards and bars.
#pragma once

#include "engine/base/math.h"
#include "engine/text/text_style.h"

namespace gh::theme {

// Palette.
inline constexpr Color kInk = Color::Rgb(0x2b2140);         // outlines, dark text
inline constexpr Color kNight = Color::Rgb(0x1d162e);       // ticker bar
inline constexpr Color kPlum = Color::Rgb(0x443763);        // HUD panels
inline constexpr Color kLilac = Color::Rgb(0xcfc6ea);       // secondary text on dark
inline constexpr Color kCream = Color::Rgb(0xfff8e8);       // light text, paper
inline constexpr Color kParchment = Color::Rgb(0xf6e9cd);   // phone screen
inline constexpr Color kCardShadow = Color::Rgb(0xd9cdb4);  // under cards
inline constexpr Color kGold = Color::Rgb(0xffc94d);
inline constexpr Color kButter = Color::Rgb(0xffe08a);  // the balance
inline constexpr Color kGreen = Color::Rgb(0x5bbf6a);
inline constexpr Color kGreenLip = Color::Rgb(0x35894d);
inline constexpr Color kGreenText = Color::Rgb(0x2c8a4a);
inline constexpr Color kRed = Color::Rgb(0xf2564f);
inline constexpr Color kRedLip = Color::Rgb(0xc23b45);
inline constexpr Color kBlue = Color::Rgb(0x4aa8f0);
inline constexpr Color kBlueLip = Color::Rgb(0x2f7fc4);
inline constexpr Color kOrange = Color::Rgb(0xffb238);
inline constexpr Color kOrangeLip = Color::Rgb(0xd0862a);
inline constexpr Color kViolet = Color::Rgb(0xa78bfa);
inline constexpr Color kVioletLip = Color::Rgb(0x7c5fd6);
inline constexpr Color kGrey = Color::Rgb(0xb9c0d0);  // disabled, unaffordable
inline constexpr Color kGreyLip = Color::Rgb(0x8b94aa);
inline constexpr Color kSlate = Color::Rgb(0x6b7394);  // muted text on light
inline constexpr Color kMist = Color::Rgb(0xebedf3);   // progress track
inline constexpr Color kPhoneBody = Color::Rgb(0x393e5c);
inline constexpr Color kBackdrop = Color::Rgb(0x2b2140);          // behind everything, and the bars beyond 720 units
inline constexpr Color kDim = Color{0.11f, 0.08f, 0.18f, 0.55f};  // behind a modal window
inline constexpr Color kAmberText = Color::Rgb(0xb3690e);         // gold words on a light ground
inline constexpr Color kMint = Color::Rgb(0x8ee59b);              // green words on a dark ground

// The texts' inline colours are bright, for a dark ground. A dark label (on a light ground) shows each as a darker
// colour of the same meaning; a light label (on a dark ground) softens the harshest. See TagColoursFor.
inline constexpr TagColour kTagsOnLight[] = {
    {0x00ff00, kGreenText}, {0xffff00, kAmberText}, {0xfee551, kAmberText}, {0xffc94d, kAmberText}, {0xffffff, kInk},
    {0xcccccc, kSlate},     {0xaaaaaa, kSlate},     {0x595959, kSlate},     {0x034665, kBlueLip},   {0xff0000, kRedLip},
};
inline constexpr TagColour kTagsOnDark[] = {
    {0x00ff00, kMint}, {0xffff00, kButter}, {0xcccccc, kLilac}, {0xaaaaaa, kLilac}, {0x595959, kLilac},
};
// The tag colours for a label of that colour: dark ink reads on a light ground, light ink on a dark one.
constexpr std::span<const TagColour> TagColoursFor(Color ink) {
  return 0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b < 0.5f ? std::span<const TagColour>(kTagsOnLight)
                                                                    : std::span<const TagColour>(kTagsOnDark);
}

// Type, in interface units.
inline constexpr TextStyle kTitle{
    .weight = FontWeight::Bold, .size = 30, .color = kCream, .outlineColor = kInk, .outlineWidth = 3};
inline constexpr TextStyle kHeading{.weight = FontWeight::Bold, .size = 22, .color = kInk};
inline constexpr TextStyle kBody{.weight = FontWeight::Bold, .size = 19, .color = kInk};
inline constexpr TextStyle kSmall{.weight = FontWeight::Bold, .size = 15, .color = kSlate};
inline constexpr TextStyle kCaption{
    .weight = FontWeight::Bold, .size = 22, .color = kCream, .outlineColor = kInk, .outlineWidth = 2.5f, .maxLines = 1};
// The name at the head of a list row: one line, left-aligned.
inline constexpr TextStyle kRowName{
    .weight = FontWeight::Bold, .size = 20, .color = kInk, .align = TextAlign::Left, .maxLines = 1};
inline constexpr TextStyle kLink{.weight = FontWeight::Bold, .size = 17, .color = kBlueLip};

// Proportions.
inline constexpr float kButtonHeight = 56;  // at least 44, as every control
inline constexpr float kButtonRadius = 16;
inline constexpr float kButtonLip = 5;
inline constexpr float kCardRadius = 18;
inline constexpr float kOutline = 2.5f;

// A button's colours.
struct ButtonColours {
  Color face, lip;
};
inline constexpr ButtonColours kGreenButton{kGreen, kGreenLip};
inline constexpr ButtonColours kRedButton{kRed, kRedLip};
inline constexpr ButtonColours kBlueButton{kBlue, kBlueLip};
inline constexpr ButtonColours kOrangeButton{kOrange, kOrangeLip};
inline constexpr ButtonColours kVioletButton{kViolet, kVioletLip};
inline constexpr ButtonColours kGreyButton{kGrey, kGreyLip};

}  // namespace gh::theme
