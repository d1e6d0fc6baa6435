// The player's character at the desk. It idles, types at two speeds while the player taps (each rig with its own
// sound), and a tap on it mines like any tap. It also owns the customiser, where the player steps through numbered
// variants (hair, shirt, facial hair, hat, glasses, mask) and palettes (skin, hair, shirt), switches gender, names
// the character or draws a random look, and then saves or cancels. The look lives in twelve save keys and is drawn
// from the avatar atlas by names built from the item type and the variant number.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace gh {

class Button;
class FrameListAnimation;
class PanelMainNeighbours;
class Sprite;
class TextInput;
class Widget;

enum class AvatarGender : int { male = 0, female = 1 };
enum class AvatarItemType : int { Hair = 0, Shirt = 1, FacialHair = 2, Hat = 3, Glasses = 4, Mask = 5 };
enum class CharacterTypingSpeed : int { none = 0, idle = 1, normal = 2, fast = 3 };

template <>
struct EnumTable<AvatarItemType> {
  static constexpr std::pair<AvatarItemType, std::string_view> entries[] = {
      {AvatarItemType::Hair, "Hair"}, {AvatarItemType::Shirt, "Shirt"},     {AvatarItemType::FacialHair, "FacialHair"},
      {AvatarItemType::Hat, "Hat"},   {AvatarItemType::Glasses, "Glasses"}, {AvatarItemType::Mask, "Mask"}};
};

class Avatar : public Singleton<Avatar> {
 public:
  // One drawing of the character: its sprite widgets. Hat, glasses, the extra hair layer and the mask may be absent.
  struct AvatarGroup {
    Handle<Sprite> Hair, Hands, Body, Shirt, FacialHair, Hat, Glasses, HairExtra, Mask;
  };

  static constexpr int _MaleHairTypes = 11, _MaleShirtTypes = 13, _FemaleHairTypes = 9, _FemaleShirtTypes = 13;
  static constexpr int _FacialHairTypes = 6, _HatTypes = 27, _MaskTypes = 15, _GlassesTypes = 12;
  // Shirts drawn in their own colours are worn with this palette entry (white).
  static constexpr int kShirtNoColor = 45;

  Avatar();
  ~Avatar() override;

  // ---- Entry points ----
  void StartCustomizer(bool bSkipWindowCheck, bool bCharge);
  void CloseCustomizer();
  void ReloadAvatar();
  void CharacterTypingSetSpeed(CharacterTypingSpeed cts);
  // The rig now shown; none before the character has been set up.
  static CharacterTypingSpeed CurrentTypingSpeed();

  // ---- Handlers of the customiser and of the character ----
  void Avatar_Adjust(Node& go);
  void Click_Random();
  void Click_Save();
  void Click_Cancel();
  void OnPress(bool isDown, int finger = 0);
  // The name field's filter: the character to insert, or 0 to refuse it.
  char OnValidateName(std::string_view text, int pos, char ch) const;
  static std::string GetNonNumericData(std::string_view input);

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  // ---- Internal steps, public for the screens and tests ----
  void LoadAvatar();
  void SetGender(AvatarGender gender, bool bSetDefaults);
  void SetGenderFrames(Sprite& spr, std::string_view fromGender, std::string_view toGender);
  void SetTypeFrames(AvatarItemType itemType);
  void SetColors();
  void CheckShirtColor();
  void HairClicked(int direction);
  void SaveChanges();
  Sequence TurnOffButtonCR();
  // A sprite name converted to a gender word; re-applying the current gender never changes it.
  static std::string GenderName(std::string name, std::string_view toGender);
  int VariantOf(AvatarItemType type) const;

  // ---- Scene objects, set by the screens ----
  Handle<Node> ButtonGrid;
  Handle<Button> ButtonCancel, ButtonRandom, ButtonSave;
  Handle<Node> _CharIdle, _CharTypeNormal, _CharTypeFast;
  Handle<Sprite> _sprHairFast;
  Handle<TextInput> _LabelCharName;
  Handle<Node> _AvatarCustomizer;
  Handle<Node> _SaveLabel, _SaveLabelNewPlayer;
  Handle<Node> _HatChooser, _GlassesChooser, _FacialHairChooser;
  // The character's touch area: switched off while the player taps fast, so taps reach the mining area behind it.
  Handle<Widget> _Collider;
  Handle<Sprite> _NakedMan, _NakedWoman;
  std::vector<AvatarGroup> Avatars;
  // Positions are in interface units; the fast rig's hair stands a little back from the head.
  float roomUnit = 4;

  Color ColorHair, ColorShirt, ColorBody, ColorFacialHair;
  std::vector<Color> ColorsHair, ColorsShirt, ColorsSkin;

  AvatarGender Gender = AvatarGender::male;
  std::string CharName = "Player";
  int _HairColor = 4, _SkinColor = 1, _ShirtColor = 42, _FacialHairColor = 4;
  int _PriorShirtColor = -1;
  int _HairTypes = _MaleHairTypes, _ShirtTypes = _MaleShirtTypes;
  int _HairType = 1, _ShirtType = 1, _FacialHairType = 0, _HatType = 0, _GlassesType = 0, _MaskType = 0;
  std::vector<int> _MaleHairForHats, _FemaleHairForHats, _MaleShirtNoColor, _FemaleShirtNoColor, _FemaleHairExtra;
  std::string _genderString = "Female";
  bool isBald = false;
  bool isCustomizerOpen = false;
  bool _bChargeToSave = false;
  CharacterTypingSpeed _CurrentCharacterTypingSpeed = CharacterTypingSpeed::none;

 protected:
  // How a generation of the character draws itself; the defaults are this one's.
  struct Rules {
    bool atlasLookup = true;        // names are looked up in the avatar atlas, or set on the widgets as they stand
    bool clearEmptyVariant = true;  // variant 0 clears its sprite, or shows its built name (CharHat00)
    bool extraHairByList = true;    // only the listed female styles wear the extra hair layer, or every style does
    int maskTypes = _MaskTypes;
    bool genderIconFollows = true;  // the gender control shows the gender chosen
    bool renamesAccount = true;     // a new name is sent to the account back end
    bool olderAnimations = false;   // the rigs animate with CustomFrameAnimation rather than its successor
  };
  explicit Avatar(const Rules& rules);
  // The set-up after the check that this is the scene's one character.
  void SetUpCharacter();

 private:
  FrameListAnimation* FramesOf(Node& node) const;
  void ShowSprite(Sprite& sprite, const std::string& name, bool visible) const;
  PanelMainNeighbours& Around() const;
  bool BlockingWindowShown() const;
  void PayAndSave();
  void ClampLoadedLook();
  void LayOutButtons();
  void StepVariant(int& value, int delta, int lo, int hi);
  int& VariantRef(AvatarItemType type);
  Handle<Sprite> AvatarGroup::*RendererOf(AvatarItemType type) const;
  const Rules _rules;
  std::unique_ptr<PanelMainNeighbours> _alone;
  std::mt19937 _rng;
};

// The first generation of the character, kept beside the current one: the same look, keys and customiser, with
// sprite names set on the widgets as they stand, an empty variant drawn by its own name, the extra hair layer on every
// style, eleven masks, a gender control that keeps its icon, and a name that stays on this device.
using AvatarGenderV1 = AvatarGender;
using AvatarItemTypeV1 = AvatarItemType;
using CharacterTypingSpeedV1 = CharacterTypingSpeed;

class AvatarV1 : public Avatar {
 public:
  static constexpr int _MaskTypesV1 = 11;

  AvatarV1();
  static AvatarV1* InstanceIfAny();
  void Setup() override;
};

}  // namespace gh
