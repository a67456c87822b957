#pragma once
// NameInputWindow: the naming dialog. One component names the player, a
// pet, a newly born baby pet or a new guild; the mode comes from the
// instance's scene flags (baby pet, guild) and from the operation that
// opens it (Open for the player, OpenCatName for a pet).
//
//   nameInputWindow->Open();             // the player's name
//   nameInputWindow->OpenCatName(3, 7);  // the pet of kind 3, identity 7
//
// The OK button calls SaveUserName; empty and blank names are refused
// silently and the dialog stays open.

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"
#include "shell/message_window.h"

class NameInputWindow : public engine::Behaviour {
 public:
  // Preference: 1 once the player has named themself.
  static constexpr const char* AlreadyNameInputFlag_SaveKey = "AlreadyNameInputFlag";

  using WordList = std::array<const char*, 10>;
  // The random player name's two word lists per language (spaces belong to
  // the words).
  static constexpr WordList name1Jp{"ハムハム", "ハムスター", "ハム",     "はむはむ", "ひまわり",
                                    "ペロリン", "ハムちゃん", "もふもふ", "わくわく", "はむ"};
  static constexpr WordList name2Jp{"のお家", "ひろば",     "広場",   "のおにわ", "村",
                                    "ランド", "レストラン", "パーク", "ライフ",   "らいふ"};
  static constexpr WordList name1En{"cute",   "ham", "kawaii", "love", "eat",
                                    "hamham", "Ham", "yummy ", "cute", "wonder"};
  static constexpr WordList name2En{" life", " park", " room", " Park", " cute",
                                    " love", " home", " land", " Land", " farm"};

  // ---- scene data
  engine::Ref<engine::ui::TextInput> inputName;
  engine::Ref<MessageWindow> window;
  engine::Ref<engine::ui::Label> titleText;
  bool babyCatNameFlag = false;
  bool guildNameFlag = false;
  engine::Ref<engine::GameObject> guildManager;  // receives "GuildGen" with the name
  engine::Ref<engine::GameObject> catHelpManager;
  engine::Ref<engine::GameObject> iconObject;
  engine::Ref<engine::GameObject> iconLabelObject;
  engine::Ref<engine::GameObject> nameObject;
  engine::Ref<engine::GameObject> randomObject;
  engine::Ref<engine::GameObject> _initialAnimalWindow;  // receives "OpenSelect"
  engine::Ref<engine::ui::SpriteWidget> favoriteIcon;

  // ---- working state
  bool catNameFlag = false;
  int catNo = -1;
  int identityNo = -1;
  std::string nameWork;

  // Whether the player has named themself. A player whose record already
  // holds a name (a restored backup, say) gets the flag stored first.
  static bool AlreadyNameInputFlag();

  // The player's name.
  void Open();
  // The name of the pet of kind `catNo` and identity `identityNo`; a pet
  // without an owned-item row is logged and the dialog stays closed.
  void OpenCatName(int catNo, int identityNo);
  void OpenGuildName();
  // The OK button.
  void SaveUserName();
  // A random player name from the word lists, never the text in the input.
  void ClickRandom();
  // The close-finish step of the town tutorial: the first-pet choice, once.
  void Tutorial();
  // The input's placeholder and the title for the mode.
  void SetText();

  // True when the text has no character, or only spaces (U+0020, U+3000).
  static bool IsBlank(const std::string& text);

  void Awake() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  std::string InputText() const;
  void SetInputText(const std::string& text);
};

// Strips the two characters that the status backup uses as separators from
// a text input on every change, and from pet names before they are joined.
class UIInputCheckIllegal : public engine::Behaviour {
 public:
  static constexpr std::array<char, 2> IllegalList{'&', '_'};

  // Bound to a text input's change event: sets the input's value back
  // without the separators.
  void CheckIllegal();
  // The text without the separators, also written back into `text`.
  static std::string CheckIllegalReflect(std::string& text);
  static std::string CheckIllegalReflect(std::optional<std::string>& text);

  const engine::MethodTable* GetMethods() const override;
};
