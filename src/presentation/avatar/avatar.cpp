/*
 * Draws the player's character from layered sprites, lets the customiser change it and stores the
 * look. The state is a set of variant and colour numbers plus Gender: SetTypeFrames turns a
 * variant into sprite names, SetColors paints palette entries, and SetGender redoes both. Edits
 * change state and picture at once, so SaveChanges writes the state out, while Click_Cancel loads
 * the stored values and redraws. SetUpCharacter must run before Start, since it seeds the random
 * picks and creates the fallback that Around returns. Rules let AvatarV1 share this code.
 */
#include "presentation/avatar/avatar.h"

#include <algorithm>

#include "core/coin_spawn_collider.h"
#include "core/d.h"
#include "core/game_vars.h"
#include "core/iap_source.h"
#include "core/my_list_extensions.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "presentation/animation/custom_frame_animation.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/atlas_manager.h"
#include "presentation/sound_manager.h"

namespace gh {

namespace {

// The values of a new character, and the ones the gender control puts back.
constexpr int kDefaultSkin = 1, kDefaultHairColor = 4, kDefaultMaleShirtColor = 42, kDefaultFemaleShirtColor = 44;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Steps over 0 .. count-1 of a palette, wrapping round.
int WrapIndex(int value, int count) { return count <= 0 ? 0 : ((value % count) + count) % count; }

// An index outside the palette gives white instead of a read past the end, so an empty palette
// paints everything white.
Color PaletteAt(const std::vector<Color>& palette, int index) {
  return index >= 0 && index < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(index)] : kWhite;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Cuts blanks from the two ends only. Text made of nothing but blanks comes out empty, which
// SaveChanges then replaces with "Player".
std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

// Compares the ranges directly, so the result doesn't depend on the locale and bytes outside ASCII
// are refused.
bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

Avatar::Avatar() : Avatar(Rules{}) {}

// The lists hold variant numbers, counted from 1 like _HairType and _ShirtType. Both ForHats lists
// need at least one entry, because putting on a hat draws a random style from them when the
// current hair isn't listed.
Avatar::Avatar(const Rules& rules)
    : _MaleHairForHats{2, 6, 7, 8},
      _FemaleHairForHats{3, 4, 5, 6, 7},
      _MaleShirtNoColor{7, 8, 9, 10, 11, 12, 13},
      _FemaleShirtNoColor{7, 8, 9, 10, 11, 12, 13},
      _FemaleHairExtra{8},
      _rules(rules) {}

Avatar::~Avatar() = default;

// Gives callers a reference in either case: the neighbours of the PanelMain, or the character's
// own set when there is none. That set exists only after SetUpCharacter has run.
PanelMainNeighbours& Avatar::Around() const {
  if (PanelMain* main = PanelMain::InstanceIfAny()) return main->neighbours();
  return *_alone;
}

// Static, so other code can ask without holding the character; with no character in the scene the
// answer is none.
CharacterTypingSpeed Avatar::CurrentTypingSpeed() {
  Avatar* avatar = InstanceIfAny();
  return avatar ? avatar->_CurrentCharacterTypingSpeed : CharacterTypingSpeed::none;
}

// ---- Scene start ----

void Avatar::Setup() {
  Singleton::Setup();
  SetUpCharacter();
}

void Avatar::SetUpCharacter() {
  _alone = std::make_unique<PanelMainNeighbours>();
  // Without a PlatformHost the seed stays fixed, so the random looks and lines repeat from run to
  // run.
  uint64_t seed = 11;
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) seed = host->platform().clock().RandomSeed();
  _rng.seed(static_cast<std::mt19937::result_type>(seed ^ 0xa7a7));
  if (_AvatarCustomizer) _AvatarCustomizer->SetShown(false);
  for (Sprite* naked : {_NakedWoman.get(), _NakedMan.get()})
    if (naked) naked->node().SetShown(false);
  EnableSteps();
}

// The colours get their new-character values first, because LoadAvatar passes the current values
// to the settings as second arguments. SetGender follows with false, so it draws the loaded look
// instead of resetting it.
void Avatar::Start() {
  _FacialHairColor = kDefaultHairColor;
  _HairColor = kDefaultHairColor;
  _SkinColor = kDefaultSkin;
  _ShirtColor = kDefaultMaleShirtColor;
  LoadAvatar();
  SetGender(Gender, false);
  CharacterTypingSetSpeed(CharacterTypingSpeed::idle);
  // Only the input field changes here; CharName stays as loaded until SaveChanges reads the field.
  if (GameVars::Switches().DebugMode && _LabelCharName) _LabelCharName->SetValue("Tester");
}

// Fills the state but draws nothing, so callers follow it with SetGender. A new part of the look
// needs a line here, one in SaveChanges and a range in ClampLoadedLook.
void Avatar::LoadAvatar() {
  CharName = MySettings::Load(SaveKeys::charName, std::string_view(CharName));
  if (_LabelCharName) _LabelCharName->SetValue(CharName);
  _SkinColor = MySettings::Load(SaveKeys::charSkinColor, _SkinColor);
  _HairColor = MySettings::Load(SaveKeys::charHairColor, _HairColor);
  _ShirtColor = MySettings::Load(SaveKeys::charShirtColor, _ShirtColor);
  _HairType = MySettings::Load(SaveKeys::charHairType, _HairType);
  _ShirtType = MySettings::Load(SaveKeys::charShirtType, _ShirtType);
  _FacialHairType = MySettings::Load(SaveKeys::charFacialHairType, _FacialHairType);
  _FacialHairColor = MySettings::Load(SaveKeys::charFacialHairColor, _FacialHairColor);
  _HatType = MySettings::Load(SaveKeys::charHatType, _HatType);
  _MaskType = MySettings::Load(SaveKeys::charMaskType, _MaskType);
  _GlassesType = MySettings::Load(SaveKeys::charGlassesType, _GlassesType);
  Gender = static_cast<AvatarGender>(MySettings::Load(SaveKeys::charGender, static_cast<int>(Gender)));
  ClampLoadedLook();
}

// A value from another version of the game, or edited by hand, would draw a missing sprite or read past a palette:
// it loads as the value of a new character instead.
void Avatar::ClampLoadedLook() {
  // Both bounds are inclusive. A value outside them is replaced by the fallback, not moved to the
  // nearest bound: with bounds 1 to 8 and fallback 1, a 9 becomes 1.
  auto keep = [](int& value, int lo, int hi, int fallback) {
    if (value < lo || value > hi) value = fallback;
  };
  // Gender is settled first, because the limits for hair and shirts below depend on it.
  if (Gender != AvatarGender::male && Gender != AvatarGender::female) Gender = AvatarGender::male;
  const bool male = Gender == AvatarGender::male;
  auto palette = [&](int& value, const std::vector<Color>& colours, int fallback) {
    // An empty palette would make the upper bound -1 and reject every index, so the value is left
    // alone.
    if (!colours.empty()) keep(value, 0, static_cast<int>(colours.size()) - 1, fallback);
  };
  palette(_SkinColor, ColorsSkin, kDefaultSkin);
  palette(_HairColor, ColorsHair, kDefaultHairColor);
  palette(_FacialHairColor, ColorsHair, kDefaultHairColor);
  palette(_ShirtColor, ColorsShirt, kDefaultMaleShirtColor);
  // Hair and shirts start at 1 because there is always one; the parts after them may be 0, which
  // means not worn.
  keep(_HairType, 1, male ? _MaleHairTypes : _FemaleHairTypes, 1);
  keep(_ShirtType, 1, male ? _MaleShirtTypes : _FemaleShirtTypes, 1);
  keep(_FacialHairType, 0, _FacialHairTypes, 0);
  keep(_HatType, 0, _HatTypes, 0);
  keep(_MaskType, 0, _rules.maskTypes, 0);
  keep(_GlassesType, 0, _GlassesTypes, 0);
}

// ---- Gender and sprites ----

std::string Avatar::GenderName(std::string name, std::string_view toGender) {
  auto replace = [&name](std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is never itself searched
    // again.
    for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
      name.replace(at, from.size(), to);
  };
  if (toGender == "Male") {
    replace("Female", "Male");
  } else if (name.find("Female") == std::string::npos) {
    replace("Male", "Female");
  }
  return name;
}

// Applies a gender to the whole character. With bSetDefaults, hair, skin, shirt and facial hair go
// back to a new character's values, while hat, glasses and mask are kept.
void Avatar::SetGender(AvatarGender gender, bool bSetDefaults) {
  Gender = gender;
  const bool male = gender == AvatarGender::male;
  if (_FacialHairChooser) _FacialHairChooser->SetShown(male);
  // The active limits are switched along with the gender, since the hair and shirt controls and
  // Click_Random read them.
  _HairTypes = male ? _MaleHairTypes : _FemaleHairTypes;
  _ShirtTypes = male ? _MaleShirtTypes : _FemaleShirtTypes;
  if (_sprHairFast) _sprHairFast->node().SetPosition(Vec2{-3, male ? 2.f : 3.f} * roomUnit);
  if (bSetDefaults) {
    _HairColor = kDefaultHairColor;
    _SkinColor = kDefaultSkin;
    _ShirtColor = male ? kDefaultMaleShirtColor : kDefaultFemaleShirtColor;
    _HairType = 1;
    _ShirtType = 1;
    _FacialHairType = 0;
  }
  const std::string from = _genderString;
  // Must be set before the SetTypeFrames calls below, which build the hair, shirt and facial hair
  // names from it.
  _genderString = male ? "Male" : "Female";
  // Hands and body have no variant number, so this renaming is the only step that moves them to
  // the other gender.
  for (AvatarGroup& group : Avatars)
    for (Sprite* renderer : {group.Hair.get(), group.Hands.get(), group.Body.get(), group.Shirt.get()})
      if (renderer) SetGenderFrames(*renderer, from, _genderString);
  // The order decides conflicts. Hat and glasses come before the mask, so a stored hat or pair of
  // glasses takes off a stored mask. Hair is last because a hat may just have replaced the style:
  // a male reset to hair 1 with a hat on gets 2, 6, 7 or 8.
  for (AvatarItemType type : {AvatarItemType::Shirt, AvatarItemType::FacialHair, AvatarItemType::Hat,
                              AvatarItemType::Glasses, AvatarItemType::Mask, AvatarItemType::Hair})
    SetTypeFrames(type);
}

void Avatar::SetGenderFrames(Sprite& spr, std::string_view, std::string_view toGender) {
  // A cleared widget is skipped, since an empty name would only be looked up in vain.
  if (!spr.sprite_name().empty()) ShowSprite(spr, GenderName(spr.sprite_name(), toGender), true);
  if (FrameListAnimation* animation = FramesOf(spr.node()))
    for (CustomFrameAttributes& frame : animation->Frames) frame.spriteName = GenderName(frame.spriteName, toGender);
}

// The rules decide which of the two animation classes is looked for; callers must expect null for
// a node without that kind.
FrameListAnimation* Avatar::FramesOf(Node& node) const {
  if (_rules.olderAnimations) return node.Get<CustomFrameAnimation>();
  return node.Get<CustomFrameAnimationV2>();
}

// Single point through which character sprites are set by name. With clearEmptyVariant off, the
// visible argument is overruled and the name is always shown.
void Avatar::ShowSprite(Sprite& sprite, const std::string& name, bool visible) const {
  visible = visible || !_rules.clearEmptyVariant;
  if (!_rules.atlasLookup) {
    sprite.SetSprite(visible ? name : std::string());
    return;
  }
  AtlasManager* atlases = AtlasManager::Instance();
  // Without an atlas manager the widget is emptied even when it should be visible, and keeps the
  // atlas it had.
  if (!visible || !atlases) {
    sprite.SetSprite(atlases ? atlases->AtlasName(AtlasType::Avatar) : sprite.atlas(), std::string());
    return;
  }
  // A name the atlas lacks gives a null sprite, so the widget ends up empty instead of keeping the
  // previous variant.
  atlases->Show(sprite, AtlasType::Avatar, atlases->GetSprite(AtlasType::Avatar, name));
}

// Returns a pointer to member, so SetTypeFrames can pick the matching widget in each group with
// one expression.
Handle<Sprite> Avatar::AvatarGroup::*Avatar::RendererOf(AvatarItemType type) const {
  switch (type) {
    case AvatarItemType::Hair:
      return &AvatarGroup::Hair;
    case AvatarItemType::Shirt:
      return &AvatarGroup::Shirt;
    case AvatarItemType::FacialHair:
      return &AvatarGroup::FacialHair;
    case AvatarItemType::Hat:
      return &AvatarGroup::Hat;
    case AvatarItemType::Glasses:
      return &AvatarGroup::Glasses;
    case AvatarItemType::Mask:
      return &AvatarGroup::Mask;
  }
  return &AvatarGroup::Hair;
}

// Returns the stored number itself, so that StepVariant can change it in place. An unlisted type
// falls back to hair, as in RendererOf.
int& Avatar::VariantRef(AvatarItemType type) {
  switch (type) {
    case AvatarItemType::Hair:
      return _HairType;
    case AvatarItemType::Shirt:
      return _ShirtType;
    case AvatarItemType::FacialHair:
      return _FacialHairType;
    case AvatarItemType::Hat:
      return _HatType;
    case AvatarItemType::Glasses:
      return _GlassesType;
    case AvatarItemType::Mask:
      return _MaskType;
  }
  return _HairType;
}

// The const_cast only shares the switch above; the number is copied out and nothing is written.
int Avatar::VariantOf(AvatarItemType type) const { return const_cast<Avatar*>(this)->VariantRef(type); }

// Redraws one part from its current number in every group and then settles what it excludes.
// Callers change the number first and call this afterwards.
void Avatar::SetTypeFrames(AvatarItemType itemType) {
  const int n = VariantRef(itemType);
  // Hat, glasses and mask names carry no gender and a two-digit number, the others a gender and a
  // plain number. With the type names Hat and Hair, variant 5 gives CharHat05 and a male variant 3
  // gives CharMaleHair3.
  const bool numbered =
      itemType == AvatarItemType::Hat || itemType == AvatarItemType::Glasses || itemType == AvatarItemType::Mask;
  const std::string base = numbered ? Format("Char{0}{2}{1:D2}", "", n, EnumName(itemType))
                                    : Format("Char{0}{2}{1}", _genderString, n, EnumName(itemType));
  // With the list in use, the extra layer shows only for a female wearing a listed style, here 8.
  // With it off, the layer shows for every style.
  const bool extra = !_rules.extraHairByList || (Gender == AvatarGender::female && Contains(_FemaleHairExtra, n));
  auto show = [this](Sprite& renderer, const std::string& name, bool visible) { ShowSprite(renderer, name, visible); };
  auto framesTo = [](FrameListAnimation& animation, const std::string& name, std::string_view suffix) {
    // The Idle mark is read from the old frame name before it is overwritten, so idle frames stay
    // idle: CharFemaleHair8 with the extra suffix becomes CharFemaleHair8Idle-Extra.
    for (CustomFrameAttributes& frame : animation.Frames)
      frame.spriteName =
          name + (frame.spriteName.find("Idle") != std::string::npos ? "Idle" : "") + std::string(suffix);
  };
  for (AvatarGroup& group : Avatars) {
    Sprite* renderer = (group.*RendererOf(itemType)).get();
    if (!renderer) continue;
    // The fast typing pose is recognised by the name now on the widget, so this must be read
    // before the new name is set.
    const bool fast = renderer->sprite_name().find("Fast") != std::string::npos;
    const std::string shown = base + (fast ? "Fast" : "");
    show(*renderer, shown, n != 0);
    Sprite* hairExtra = itemType == AvatarItemType::Hair ? group.HairExtra.get() : nullptr;
    if (hairExtra) show(*hairExtra, shown + "-Extra", extra);
    if (FrameListAnimation* animation = FramesOf(renderer->node())) {
      if (auto* current = dynamic_cast<CustomFrameAnimationV2*>(animation)) current->SetSprite = n > 0;
      framesTo(*animation, base, "");
      // Replaces the plain name set above with the frame the animation is on, which may be an Idle
      // one.
      show(*renderer, animation->GetCurrentSpriteName(), n != 0);
    }
    if (hairExtra)
      if (FrameListAnimation* animation = FramesOf(hairExtra->node())) {
        if (auto* current = dynamic_cast<CustomFrameAnimationV2*>(animation)) current->SetSprite = extra;
        if (extra) {
          framesTo(*animation, base, "-Extra");
          show(*hairExtra, animation->GetCurrentSpriteName(), true);
        }
      }
  }
  const bool male = Gender == AvatarGender::male;
  // Parts that can't be worn together are resolved here by nested calls. The losing part is set to
  // 0 before its call, and a part at 0 removes nothing further, so the nesting ends.
  switch (itemType) {
    case AvatarItemType::Hair:
      // Bald styles are painted in the skin colour, so SetColors has to run whenever the hair
      // changes.
      isBald = (male && n == 6) || (!male && n == 5);
      SetColors();
      break;
    case AvatarItemType::Hat:
      if (n >= 1) {
        const std::vector<int>& allowed = male ? _MaleHairForHats : _FemaleHairForHats;
        // Hair that fits under the hat is kept. A male with style 3 gets a random pick from 2, 6,
        // 7 and 8, and one with style 7 keeps it.
        if (!Contains(allowed, _HairType)) {
          _HairType = MyListExtensions::PickRandom(allowed, _rng);
          SetTypeFrames(AvatarItemType::Hair);
        }
        if (_MaskType >= 1) {
          _MaskType = 0;
          SetTypeFrames(AvatarItemType::Mask);
        }
      }
      break;
    case AvatarItemType::Glasses:
      if (n >= 1 && _MaskType >= 1) {
        _MaskType = 0;
        SetTypeFrames(AvatarItemType::Mask);
      }
      break;
    case AvatarItemType::Mask:
      if (n >= 1) {
        if (_HatType >= 1) {
          _HatType = 0;
          SetTypeFrames(AvatarItemType::Hat);
        }
        if (_GlassesType >= 1) {
          _GlassesType = 0;
          SetTypeFrames(AvatarItemType::Glasses);
        }
      }
      break;
    default:
      break;
  }
}

// Repaints every group from the current colour numbers and isBald, so both must be up to date
// before the call.
void Avatar::SetColors() {
  ColorShirt = PaletteAt(ColorsShirt, _ShirtColor);
  ColorBody = PaletteAt(ColorsSkin, _SkinColor);
  ColorHair = PaletteAt(ColorsHair, _HairColor);
  ColorFacialHair = PaletteAt(ColorsHair, _FacialHairColor);
  for (AvatarGroup& group : Avatars) {
    if (group.Hair) group.Hair->SetColour(isBald ? ColorBody : ColorHair);
    if (group.Hands) group.Hands->SetColour(ColorBody);
    if (group.Body) group.Body->SetColour(ColorBody);
    if (group.Shirt) group.Shirt->SetColour(ColorShirt);
    if (group.FacialHair) group.FacialHair->SetColour(ColorFacialHair);
  }
}

void Avatar::CheckShirtColor() {
  const std::vector<int>& noColour = Gender == AvatarGender::male ? _MaleShirtNoColor : _FemaleShirtNoColor;
  if (Contains(noColour, _ShirtType)) {
    // Remembers the colour only on the first step onto an uncoloured shirt. Going from shirt 6 to
    // 7 with colour 42 stores 42, going on to 8 leaves it stored, and returning to 6 restores it
    // and resets the memory to -1.
    if (_ShirtColor != kShirtNoColor) _PriorShirtColor = _ShirtColor;
    _ShirtColor = kShirtNoColor;
  } else if (_PriorShirtColor >= 0) {
    _ShirtColor = _PriorShirtColor;
    _PriorShirtColor = -1;
  }
  SetColors();
}

// ---- The customiser's controls ----

void Avatar::StepVariant(int& value, int delta, int lo, int hi) {
  value += delta;
  if (value < lo) value = hi;
  if (value > hi) value = lo;
}

// Zero counts as a step to the left. With a hat on and at least 6 styles, a male going right from
// style 2 passes 3, 4 and 5 and stops at 6.
void Avatar::HairClicked(int direction) {
  const std::vector<int>& allowed = Gender == AvatarGender::male ? _MaleHairForHats : _FemaleHairForHats;
  const bool hat = _HatType >= 1;
  // With a hat on, the step repeats until a style that fits under it; the guard only matters for a broken list.
  for (int guard = 0; guard <= _HairTypes; ++guard) {
    if (direction <= 0) {
      if (--_HairType <= 0) _HairType = _HairTypes;
    } else {
      if (++_HairType > _HairTypes) _HairType = 1;
    }
    if (!hat || Contains(allowed, _HairType)) break;
  }
  SetTypeFrames(AvatarItemType::Hair);
}

// Serves all the customiser's arrows and tells them apart by node name, so renaming a node in the
// scene sends it to the popup at the end.
void Avatar::Avatar_Adjust(Node& go) {
  const std::string& name = go.name();
  const int skins = static_cast<int>(ColorsSkin.size()), hairs = static_cast<int>(ColorsHair.size()),
            shirts = static_cast<int>(ColorsShirt.size());
  auto colour = [this](int& index, int delta, int count) {
    // With 5 colours, a step of -1 from 0 gives ((-1 % 5) + 5) % 5 = 4; the extra addition is
    // needed because % keeps the minus sign.
    index = WrapIndex(index + delta, count);
    SetColors();
  };
  auto variant = [this](AvatarItemType type, int delta, int lo, int hi) {
    StepVariant(VariantRef(type), delta, lo, hi);
    SetTypeFrames(type);
  };
  if (name == "HairLeft" || name == "HairRight") {
    HairClicked(name == "HairLeft" ? -1 : 1);
  } else if (name == "HairUp" || name == "HairDown") {
    // A bald head is painted in the skin colour, so stepping the hair colour would change nothing
    // visible.
    if (!isBald) colour(_HairColor, name == "HairUp" ? -1 : 1, hairs);
  } else if (name == "ShirtLeft" || name == "ShirtRight") {
    variant(AvatarItemType::Shirt, name == "ShirtLeft" ? -1 : 1, 1, _ShirtTypes);
    // Needs the new shirt number, so it follows the variant step; it swaps the colour out or back
    // in.
    CheckShirtColor();
  } else if (name == "ShirtUp" || name == "ShirtDown") {
    colour(_ShirtColor, name == "ShirtUp" ? -1 : 1, shirts);
  } else if (name == "FaceLeft" || name == "FaceRight") {
    variant(AvatarItemType::FacialHair, name == "FaceLeft" ? -1 : 1, 0, _FacialHairTypes);
  } else if (name == "FaceUp" || name == "FaceDown") {
    colour(_FacialHairColor, name == "FaceUp" ? -1 : 1, hairs);
  } else if (name == "HatLeft" || name == "HatRight") {
    variant(AvatarItemType::Hat, name == "HatLeft" ? -1 : 1, 0, _HatTypes);
  } else if (name == "GlassesLeft" || name == "GlassesRight") {
    variant(AvatarItemType::Glasses, name == "GlassesLeft" ? -1 : 1, 0, _GlassesTypes);
  } else if (name == "MaskLeft" || name == "MaskRight") {
    variant(AvatarItemType::Mask, name == "MaskLeft" ? -1 : 1, 0, _rules.maskTypes);
  } else if (name == "SkinLeft" || name == "SkinRight") {
    colour(_SkinColor, name == "SkinLeft" ? -1 : 1, skins);
  } else if (name == "Gender") {
    const AvatarGender to = Gender == AvatarGender::male ? AvatarGender::female : AvatarGender::male;
    SetGender(to, true);
    const char* icon = to == AvatarGender::male ? "Avatar-GenderM" : "Avatar-GenderF";
    if (_rules.genderIconFollows) {
      if (Sprite* sprite = go.Get<Sprite>()) sprite->SetSprite(icon);
      // The icon may sit on the button itself or on a child named Icon, so both are updated.
      if (Node* face = go.Find("Icon"))
        if (Sprite* sprite = face->Get<Sprite>()) sprite->SetSprite(icon);
    }
  } else {
    D::LogD("Clicked: {0}", name);
    Around().ShowPopup({.style = "Phone", .title = "DEBUG", .text = "Not yet implemented.", .button2 = "OK"});
  }
}

void Avatar::Click_Random() {
  auto draw = [this](int lo, int hiExclusive) {
    // An empty range gives its lower end, because the distribution requires its lower bound not to
    // exceed the upper one. Palettes too short for the subtractions below therefore give index 0.
    return hiExclusive <= lo ? lo : std::uniform_int_distribution<int>(lo, hiExclusive - 1)(_rng);
  };
  // The upper end is exclusive, so the last 5 skin colours and the last 14 hair colours are never
  // drawn.
  _SkinColor = draw(0, static_cast<int>(ColorsSkin.size()) - 5);
  _HairColor = draw(0, static_cast<int>(ColorsHair.size()) - 14);
  _ShirtColor = draw(0, static_cast<int>(ColorsShirt.size()));
  _HairType = draw(1, _HairTypes + 1);
  _ShirtType = draw(1, _ShirtTypes + 1);
  _FacialHairColor = _HairColor;
  if (Gender == AvatarGender::male) {
    // One chance in two of facial hair, then a style from 1 to 6. Other genders skip the block and
    // keep their number.
    _FacialHairType = draw(0, 2) == 1 ? draw(1, 7) : 0;
    SetTypeFrames(AvatarItemType::FacialHair);
  }
  SetTypeFrames(AvatarItemType::Shirt);
  // A mask is drawn one time in five, and a hat only when no mask was. Glasses are drawn
  // independently and are applied before the mask below, so if both come up the glasses take the
  // mask off.
  _MaskType = draw(0, 5) == 1 ? draw(1, 16) : 0;
  _HatType = draw(0, 2) == 1 && _MaskType == 0 ? draw(1, 28) : 0;
  _GlassesType = draw(0, 2) == 1 ? draw(1, 13) : 0;
  // Hair comes last because the hat may have replaced the style drawn above.
  for (AvatarItemType type : {AvatarItemType::Hat, AvatarItemType::Glasses, AvatarItemType::Mask, AvatarItemType::Hair})
    SetTypeFrames(type);
  CheckShirtColor();
}

// Returns the character to accept it and 0 to refuse it. Letters and digits always pass, a space
// may not touch another space or an apostrophe, and only one apostrophe is allowed. Empty text
// counts as following a space, so neither can come first. Typing a space at the end of "Ann"
// passes, a second one is refused.
char Avatar::OnValidateName(std::string_view text, int pos, char ch) const {
  auto at = [&text](int i) { return text[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(text.size()) - 1))]; };
  const char before = text.empty() ? ' ' : at(pos);
  const char after = text.empty() ? '\n' : at(pos + 1);
  if (IsAsciiAlnum(ch)) return ch;
  if (ch == ' ') return before != ' ' && before != '\'' && after != ' ' && after != '\'' ? ch : 0;
  if (ch == '\'')
    return before != ' ' && before != '\'' && after != '\'' && text.find('\'') == std::string_view::npos ? ch : 0;
  return 0;
}

// Keeps ASCII letters and digits and drops the rest: "Jo 9!" becomes "Jo9".
std::string Avatar::GetNonNumericData(std::string_view input) {
  std::string kept;
  for (char c : input)
    if (IsAsciiAlnum(c)) kept += c;
  return kept;
}

// ---- Saving and the customiser's life ----

void Avatar::Click_Save() {
  // The customiser was opened without a charge, so the look is stored at once with no question.
  if (!_bChargeToSave) {
    SaveChanges();
    return;
  }
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->VeriduviCheck(GameVars::HbCostAvatarChange, true, IAPSource::CharCustomize)) return;
  Around().ShowPopup({.style = "Phone",
                      .title = "[X]Save Changes?",
                      .text = Format("Cost: {0} Hb", GameVars::HbCostAvatarChange),
                      .button2 = "SAVE!",
                      .callback = [self = Handle<Avatar>(this)](int button, const std::string&) {
                        if (self && button == 2) self->PayAndSave();
                      }});
}

void Avatar::PayAndSave() {
  PanelMain* main = PanelMain::InstanceIfAny();
  Node* origin = ButtonSave ? &ButtonSave->node() : nullptr;
  // If the payment is refused, nothing is stored and the customiser stays open.
  if (!main ||
      !main->DeraravuVpend(PanelMain::DeraravuVpendType::AvatarChange, GameVars::HbCostAvatarChange, true, origin))
    return;
  SaveChanges();
  static constexpr const char* kLines[] = {"I look great!", "I look amazing!", "I look awesome!"};
  Around().Say(kLines[std::uniform_int_distribution<int>(0, 2)(_rng)], true);
  // The delayed call checks its handle for the same reason as the popup callback.
  scene().Delay(*this, 1, [self = Handle<Avatar>(this)] {
    if (self) self->Around().Notify("EmailRewards.SpawnQueueShare", "1");
  });
}

void Avatar::SaveChanges() {
  // Kept so that the account is renamed only when the cleaned name really differs.
  const std::string previous = CharName;
  CharName = Trim(_LabelCharName ? _LabelCharName->value() : CharName);
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->CrashReportResetUserData();
  // A name is never stored empty. The field then gets the final text, so "  Ann " is shown as
  // "Ann".
  if (CharName.empty()) CharName = "Player";
  if (_LabelCharName) _LabelCharName->SetValue(CharName);
  if (_rules.renamesAccount && CharName != previous)
    Around().Notify("BackendAccountManager.UpdateDisplayName", CharName);
  MySettings::Save(SaveKeys::charName, std::string_view(CharName));
  MySettings::Save(SaveKeys::charSkinColor, _SkinColor);
  MySettings::Save(SaveKeys::charHairColor, _HairColor);
  MySettings::Save(SaveKeys::charShirtColor, _ShirtColor);
  MySettings::Save(SaveKeys::charHairType, _HairType);
  MySettings::Save(SaveKeys::charShirtType, _ShirtType);
  MySettings::Save(SaveKeys::charFacialHairType, _FacialHairType);
  MySettings::Save(SaveKeys::charFacialHairColor, _FacialHairColor);
  MySettings::Save(SaveKeys::charHatType, _HatType);
  MySettings::Save(SaveKeys::charMaskType, _MaskType);
  MySettings::Save(SaveKeys::charGlassesType, _GlassesType);
  MySettings::Save(SaveKeys::charGender, static_cast<int>(Gender));
  CloseCustomizer();
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->OnAvatarCustomizeFinish();
}

// The edits already sit in the live state, so undoing them means loading the stored values.
// SetGender then redraws, as loading alone leaves the edited sprites in place.
void Avatar::Click_Cancel() {
  LoadAvatar();
  SetGender(Gender, false);
  CloseCustomizer();
}

// The same reload as cancelling, but it leaves the customiser open or closed as it is.
void Avatar::ReloadAvatar() {
  LoadAvatar();
  SetGender(Gender, false);
}

bool Avatar::BlockingWindowShown() const {
  PanelMainNeighbours& around = Around();
  return around.PopupVisible() || around.RandomEventVisible() || around.OfflinePopupVisible();
}

// Hidden children get no slot, so this has to run after a button is shown or hidden.
void Avatar::LayOutButtons() {
  if (!ButtonGrid) return;
  std::vector<Node*> shown;
  for (auto& child : ButtonGrid->children())
    if (child->shown_self()) shown.push_back(child.get());
  constexpr float kSpacing = 160;
  // Centres the row on 0: two buttons stand at -80 and 80, three at -160, 0 and 160.
  const float left = -kSpacing * static_cast<float>(shown.size() - 1) / 2;
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->SetPosition({left + kSpacing * static_cast<float>(i), 0});
}

// Opens the customiser and clears the screen around it. bCharge decides whether saving costs Hb
// and whether Cancel is offered. If a window blocks it, it returns before anything has changed.
void Avatar::StartCustomizer(bool bSkipWindowCheck, bool bCharge) {
  if (!bSkipWindowCheck && BlockingWindowShown()) return;
  PanelMainNeighbours& around = Around();
  _bChargeToSave = bCharge;
  if (ButtonCancel) ButtonCancel->node().SetShown(bCharge);
  LayOutButtons();
  around.Notify("SpeechBubble.CloseWindow");
  around.BoxSetVisible(false);
  isCustomizerOpen = true;
  around.ClosePhone();
  StartSequence(TurnOffButtonCR());
  if (_AvatarCustomizer) _AvatarCustomizer->SetShown(true);
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->StatusLabelsHideOrEnd(true);
  around.Notify("BundleIcon.VisibleForEvent", "false");
  const bool firstPlay = PanelMain::InstanceIfAny() && PanelMain::InstanceIfAny()->_isFirstPlay;
  // Exactly one of the two save labels is shown, depending on whether this is the first play.
  if (_SaveLabelNewPlayer) _SaveLabelNewPlayer->SetShown(firstPlay);
  if (_SaveLabel) _SaveLabel->SetShown(!firstPlay);
}

// Hides the HUD only after four ends of frame, not within the call that opens the customiser.
Sequence Avatar::TurnOffButtonCR() {
  for (int i = 0; i < 4; ++i) co_await EndOfFrame();
  Around().ShowHUD(false);
}

// Undoes what StartCustomizer hid: the box, the status labels, the bundle icon and the HUD. The
// HUD stays off while the tutorial is unfinished.
void Avatar::CloseCustomizer() {
  PanelMainNeighbours& around = Around();
  isCustomizerOpen = false;
  if (_AvatarCustomizer) _AvatarCustomizer->SetShown(false);
  around.Notify("AchievementSystem.OnPhoneClose");
  around.BoxSetVisible(true);
  if (around.TutorialDone()) around.ShowHUD(true);
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->StatusLabelsHideOrEnd(false);
  around.Notify("BundleIcon.VisibleForEvent", "true");
}

// ---- Typing and touches ----

void Avatar::CharacterTypingSetSpeed(CharacterTypingSpeed cts) {
  // Setting the same speed again must not restart the typing sound or reset the animations.
  if (cts == _CurrentCharacterTypingSpeed) return;
  _CurrentCharacterTypingSpeed = cts;
  auto rigs = [this](bool idle, bool normal, bool fast) {
    if (_CharIdle) _CharIdle->SetShown(idle);
    if (_CharTypeNormal) _CharTypeNormal->SetShown(normal);
    if (_CharTypeFast) _CharTypeFast->SetShown(fast);
  };
  switch (cts) {
    case CharacterTypingSpeed::fast:
      rigs(false, false, true);
      // The other typing sound is stopped before the new one starts, so the two don't overlap.
      SoundManager::StopSound(SoundName::TypingNormal);
      SoundManager::PlaySound(SoundName::TypingFast, 1, 1);
      break;
    case CharacterTypingSpeed::normal:
      rigs(false, true, false);
      SoundManager::StopSound(SoundName::TypingFast);
      SoundManager::PlaySound(SoundName::TypingNormal, 1, 1);
      break;
    case CharacterTypingSpeed::idle:
      rigs(true, false, false);
      SoundManager::StopSound(SoundName::TypingFast);
      SoundManager::StopSound(SoundName::TypingNormal);
      break;
    case CharacterTypingSpeed::none:
      rigs(false, false, false);
      break;
  }
  std::vector<CustomFrameAnimationV2*> animations;
  node().GetInChildren(animations, true);
  for (CustomFrameAnimationV2* animation : animations) animation->Reset();
}

void Avatar::Step(float) {
  if (!_Collider) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  // The collider is off until the idle timer passes the threshold, so it stays out of the way of
  // quick tapping. Without a PanelMain it is always on.
  _Collider->SetEnabled(!main || main->_timeIdleTimer > GameVars::MinTimeIgnoreFastTaps);
}

void Avatar::OnPress(bool isDown, int finger) {
  PanelMainNeighbours& around = Around();
  // The comment is requested before the window check, so a press counts for it even while a popup
  // is up. Releases don't.
  if (isDown) around.Notify("SpeechBubble.CharClickComment");
  if (BlockingWindowShown()) return;
  // Presses and releases are both passed on, so touching the character also works as touching the
  // coin area behind it.
  if (CoinSpawnCollider* area = CoinSpawnCollider::InstanceIfAny()) area->OnPress(isDown, finger);
}

// ---- The first generation ----

AvatarV1::AvatarV1()
    : Avatar(Rules{.atlasLookup = false,
                   .clearEmptyVariant = false,
                   .extraHairByList = false,
                   .maskTypes = _MaskTypesV1,
                   .genderIconFollows = false,
                   .renamesAccount = false,
                   .olderAnimations = true}) {}

// Looks for this class itself, as the inherited lookup serves the current character.
AvatarV1* AvatarV1::InstanceIfAny() { return FindInstance<AvatarV1>(); }

void AvatarV1::Setup() {
  // One of its own kind per scene, beside the current character.
  if (scene().Find<AvatarV1>() != this) {
    node().Destroy();
    return;
  }
  SetUpCharacter();
}

}  // namespace gh
