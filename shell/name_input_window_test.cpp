/*
 * Runs the name dialog in its player, pet, baby and guild modes and checks what a save writes,
 * passes on or leaves alone. Make builds the dialog and points its links to other windows at one
 * CallLog; a test then opens a mode, sets the text with Type and calls SaveUserName. Results are
 * read from the owner's record, the stored rows, the preferences or the log. Make or MakeShell has
 * to run before a test touches owner. The last two tests cover the separator filter and the flag
 * for a name already given, both without the dialog.
 */
#include "shell/name_input_window.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui_root.h"
#include "platform/prefs.h"
#include "shell/dialog_links.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/shell_fixture.h"

namespace {

using engine::GameObject;
using platform::PlayerPrefs;
using Slot = LocalizationCustom::LocalizeType;

// Records the by-name calls the dialog makes on the scene's other windows.
class CallLog : public engine::Behaviour {
 public:
  // Entries stand in call order with the argument after one space, so one vector comparison shows
  // which method ran, how often and with what.
  std::vector<std::string> calls;
  void OpenSelect() { calls.push_back("OpenSelect"); }
  void GuildGen(const std::string& name) { calls.push_back("GuildGen " + name); }
  // Calls by name find their target through this table, so a method added to the log must be
  // listed here as well.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("OpenSelect", &CallLog::OpenSelect),
                                            engine::Method("GuildGen", &CallLog::GuildGen)});
    return &table;
  }
};

class NameTest : public ShellTest {
 protected:
  // The dialog as a scene sets it up, with its flags given, after the
  // manager's first frame (which chooses the first-run language).
  NameInputWindow* Make(bool baby = false, bool guild = false) {
    // A shell made earlier by the test is kept, with whatever the test has put in its record.
    if (!owner) {
      MakeShell();
      Step();
    }
    // Setting the language before that first frame would let the first-run choice replace English,
    // and the name lists used would change with it.
    LocalizationCustom::SetLanguage("English", Slot::Normal);
    // Held until Make returns, so the objects, links and flags are all put together within one
    // batch.
    engine::CreationBatch batch;
    GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    GameObject* go = engine::ui::CreateChild(ui, "NameInputWindow");
    dialog = go->AddComponent<NameInputWindow>();
    dialog->babyCatNameFlag = baby;
    dialog->guildNameFlag = guild;
    MessageWindow* window = dialog_widgets::Window(go, "Window", 360, 300);
    dialog->window = window;
    GameObject* body = window->window.get();
    dialog->titleText = window->titleLabel;
    // One object carries the label, the input and nameObject, so the height checked on nameObject
    // is also the height of the input.
    engine::ui::Label* field = dialog_widgets::Text(body, "Input", "", 22, 30);
    dialog->inputName = field->gameObject()->AddComponent<engine::ui::TextInput>();
    dialog->inputName->label = field;
    dialog->nameObject = field->gameObject();
    dialog->iconObject = engine::ui::CreateChild(body, "Icon");
    dialog->iconLabelObject = engine::ui::CreateChild(body, "IconLabel");
    dialog->randomObject = engine::ui::CreateChild(body, "Random");
    // Both links lead to the same log, so a call meant for one window but sent to the other still
    // shows up in a comparison.
    others = GameObject::Create("Others")->AddComponent<CallLog>();
    dialog->_initialAnimalWindow = others->gameObject();
    dialog->guildManager = others->gameObject();
    return dialog;
  }
  void Type(const std::string& text) { dialog->inputName->set_value(text); }
  std::string Typed() const { return dialog->inputName->value(); }
  bool IsOpen() const { return dialog->window->openFlag(); }
  int SavedAt() const { return savedCount; }

  NameInputWindow* dialog = nullptr;
  CallLog* others = nullptr;
  int savedCount = 0;
};

// A name made only of spaces is refused, whether they are ASCII or ideographic (E3 80 80 in
// UTF-8). One other character is enough for acceptance, and the spaces around it are then kept.
TEST_F(NameTest, BlankAndEmptyNamesAreRefusedAndTheDialogStaysOpen) {
  Make();
  owner->data.userName = "Old";
  struct Case {
    const char* name;
    const char* typed;
    bool pet;
    bool accepted;
  } cases[] = {
      {"two ideographic spaces", "\xE3\x80\x80\xE3\x80\x80", false, false},
      {"one space", " ", false, false},
      {"mixed spaces", " \xE3\x80\x80 ", true, false},
      {"empty, player", "", false, false},
      {"empty, pet", "", true, false},
      {"leading space kept", " a", false, true},
      {"a space inside", "\xE3\x80\x80x", false, true},
  };
  // The pet cases need this row: OpenCatName does not open the dialog for a pet it cannot find.
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         std::string("Mimi"));
  // The cases share one dialog. A refused case leaves it open and the next case opens it again in
  // its own mode.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.pet)
      dialog->OpenCatName(3, 0);
    else
      dialog->Open();
    Type(c.typed);
    dialog->SaveUserName();
    EXPECT_EQ(IsOpen(), !c.accepted);
    if (c.accepted) {
      // Both accepted cases are player names, so the result lands in the record's userName and not
      // in a pet's row.
      EXPECT_EQ(owner->data.userName, c.typed) << "saved as typed, no trimming";
    }
  }
}

TEST_F(NameTest, AChangedPlayerNameIsSavedAndSetsTheFlag) {
  Make();
  owner->data.userName = "Hamu";
  // Storage holds the old name before the dialog opens, so finding the new one there later proves
  // that the dialog itself saved.
  owner->Save();
  dialog->Open();
  EXPECT_EQ(Typed(), "Hamu");
  // The depth depends on the mode: -150 for the player's name, -200 for a pet's.
  EXPECT_EQ(dialog->transform().localPosition().z, -150);
  EXPECT_EQ(dialog->titleText->text(), LocalizationCustom::Get("473", Slot::Normal));
  EXPECT_EQ(dialog->inputName->defaultText, LocalizationCustom::Get("472", Slot::Normal));
  EXPECT_TRUE(dialog->iconObject->activeSelf());
  EXPECT_FALSE(dialog->randomObject->activeSelf());
  EXPECT_EQ(dialog->nameObject->transform().localPosition().y, 80);

  Type("Taro");
  dialog->SaveUserName();
  EXPECT_FALSE(IsOpen());
  // Reads the stored row and not owner->data, which would match even if the name had been changed
  // in memory only.
  EXPECT_EQ(StrRow(int(SaveData::tbl_data_str_index::userName)), "Taro") << "saved";
  EXPECT_EQ(PlayerPrefs::GetInt("AlreadyNameInputFlag"), 1);
  EXPECT_TRUE(NameInputWindow::AlreadyNameInputFlag());
}

TEST_F(NameTest, AnUnchangedNameClosesWithoutSavingOrTheFlag) {
  Make();
  owner->data.userName = "Hamu";
  owner->Save();
  dialog->Open();
  owner->data.userName = "Hamu";
  // Only the stored row gets the marker, while the record keeps "Hamu". A save would write the
  // record's name over it, so a surviving marker proves that none took place.
  access->UpdateDataStr2(int(SaveData::tbl_data_str_index::userName), "marker");
  dialog->SaveUserName();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(StrRow(int(SaveData::tbl_data_str_index::userName)), "marker") << "no save";
  // The key must be absent, not merely 0: closing with an unchanged name leaves the preference
  // untouched.
  EXPECT_FALSE(PlayerPrefs::HasKey("AlreadyNameInputFlag"));
}

TEST_F(NameTest, PetModeRenamesTheRowAndAMissingPetDoesNotOpen) {
  Make();
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         std::string("Mimi"));
  dialog->OpenCatName(3, 0);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(Typed(), "Mimi");
  EXPECT_EQ(dialog->transform().localPosition().z, -200);
  EXPECT_EQ(dialog->titleText->text(), LocalizationCustom::Get("477", Slot::Normal));
  EXPECT_EQ(dialog->inputName->defaultText, LocalizationCustom::Get("475", Slot::Normal));
  EXPECT_FALSE(dialog->iconLabelObject->activeSelf());
  Type("Momo");
  dialog->SaveUserName();
  // Fetched again after the save, so the check sees the stored pet and not the dialog's own text.
  auto row = access->GetDataItemOne(ORMAccess::CategoryType::Cat, 3, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->name, "Momo");
  EXPECT_EQ(owner->data.userName, "") << "the player's name is left";

  // Closed by hand first; otherwise the dialog would still be open from the rename and the next
  // IsOpen check would tell nothing.
  dialog->window->openFlag(false);
  dialog->OpenCatName(9, 4);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Logged("no pet 9/4"));
  // The failed lookup leaves the mode as it was. Open is what switches back to the player's name.
  EXPECT_TRUE(dialog->catNameFlag) << "the last pet's mode stands";
  dialog->Open();
  EXPECT_FALSE(dialog->catNameFlag);
}

// For a baby the save counts as finished even when the name stays "Baby": the cat selection hook
// runs once and the active scene is loaded again.
TEST_F(NameTest, ABabyInstanceReloadsTheSceneEvenWhenUnchanged) {
  int opened = 0, builds = 0;
  dialog_links::Hooks().catSelectOpen = [&] { ++opened; };
  engine::Scenes::Register("Nursery", [&] { ++builds; });
  // The record access has to outlive both scene loads, the one here and the one that the save
  // starts. The owner gets the same protection once Make has created it.
  engine::DontDestroyOnLoad(access->gameObject());
  engine::Scenes::LoadScene("Nursery");
  Step();
  // Made after the first load, so that load cannot take the new dialog away with the old scene.
  Make(true);
  engine::DontDestroyOnLoad(owner->gameObject());
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 5, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
                         std::string("Baby"));
  dialog->OpenCatName(5, 2);
  EXPECT_EQ(dialog->titleText->text(), LocalizationCustom::Get("476", Slot::Normal));
  dialog->SaveUserName();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(IsOpen());
  // Still 1 straight after the save: the reload is only requested there and happens in the
  // following frames.
  EXPECT_EQ(builds, 1);
  // After these frames only the counter and the scene name are read, since objects of the replaced
  // scene may be gone.
  Step(2);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Nursery");
  EXPECT_EQ(builds, 2) << "the scene was loaded again";
}

TEST_F(NameTest, AGuildInstancePassesTheNameOnAndSavesNothing) {
  Make(false, true);
  owner->data.userName = "Hamu";
  dialog->OpenGuildName();
  EXPECT_EQ(dialog->titleText->text(), LocalizationCustom::Get("474", Slot::Normal));
  // Guild mode starts with an empty input even though the player already has a name.
  EXPECT_EQ(Typed(), "");
  Type("Seeds");
  dialog->SaveUserName();
  // A single entry shows that the name was handed over once and that the pet choice was not
  // opened.
  EXPECT_EQ(others->calls, (std::vector<std::string>{"GuildGen Seeds"}));
  EXPECT_EQ(owner->data.userName, "Hamu");
  EXPECT_FALSE(PlayerPrefs::HasKey("AlreadyNameInputFlag"));
}

TEST_F(NameTest, TheTutorialFillsARandomNameAndOpensThePetChoiceOnce) {
  dialog_links::Hooks().cityTutorial = [] { return true; };
  Make();
  dialog->Open();
  EXPECT_FALSE(Typed().empty());
  EXPECT_FALSE(dialog->iconObject->activeSelf());
  EXPECT_TRUE(dialog->randomObject->activeSelf());
  EXPECT_EQ(dialog->nameObject->transform().localPosition().y, 0);
  // Opening during the tutorial queues one call for the end of the close animation. SaveUserName
  // only starts that close, so the log is checked after the second wait.
  ASSERT_EQ(dialog->window->closeFinishMethodList.size(), 1u);
  StepSeconds(0.5f);  // the open animation ends
  dialog->SaveUserName();
  StepSeconds(0.5f);  // the close animation ends
  EXPECT_EQ(others->calls, (std::vector<std::string>{"OpenSelect"}));
  // The queue must be empty again, or a later close would open the pet choice a second time.
  EXPECT_TRUE(dialog->window->closeFinishMethodList.empty());
}

TEST_F(NameTest, TheRandomNameNeverRepeatsTheInputAndUsesTheLanguagesLists) {
  Make();
  // A fixed seed makes the draws repeatable, so the lookups in seen do not depend on chance from
  // run to run.
  engine::Random::Seed(7);
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string before = Typed();
    dialog->ClickRandom();
    // Compared with the text just before the click only; a name may come back after a different
    // one.
    EXPECT_NE(Typed(), before);
    seen.insert(Typed());
  }
  EXPECT_TRUE(seen.contains("yummy  land")) << "the words keep their spaces";
  EXPECT_FALSE(seen.contains("ペロリンパーク"));
  for (const char* language : {"Chinese", "Taiwan"}) {
    LocalizationCustom::SetLanguage(language, Slot::Normal);
    dialog->ClickRandom();
    // Kana and Chinese characters start with a byte of 0x80 or more in UTF-8, so a lower first
    // byte shows that these languages do not draw from the Japanese list.
    EXPECT_LT(static_cast<unsigned char>(Typed()[0]), 0x80) << language;
  }
  LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
  // Emptied so that the English and Chinese draws do not count towards the limit of 100 different
  // Japanese names.
  seen.clear();
  for (int i = 0; i < 600; ++i) {
    dialog->ClickRandom();
    seen.insert(Typed());
  }
  EXPECT_TRUE(seen.contains("ペロリンパーク"));
  EXPECT_LE(seen.size(), 100u);
}

TEST_F(NameTest, CheckIllegalStripsTheBackupSeparators) {
  struct Case {
    std::string text, kept;
  } cases[] = {{"a&b_c", "abc"}, {"&&__", ""}, {"ハム_&ちゃん", "ハムちゃん"}, {"", ""}};
  // Taken by value because CheckIllegalReflect changes its argument; the table keeps its original
  // text.
  for (Case c : cases) {
    EXPECT_EQ(UIInputCheckIllegal::CheckIllegalReflect(c.text), c.kept);
    EXPECT_EQ(c.text, c.kept) << "written back";
  }
  std::optional<std::string> none;
  EXPECT_EQ(UIInputCheckIllegal::CheckIllegalReflect(none), "");

  auto* input = GameObject::Create("Comment")->AddComponent<engine::ui::TextInput>();
  auto* check = input->gameObject()->AddComponent<UIInputCheckIllegal>();
  // The filter is attached by method name as in a scene. set_value fires onChange, and
  // CheckIllegal puts the filtered text back into the same input.
  input->onChange.push_back(engine::ui::Callback(check->gameObject(), "CheckIllegal"));
  input->set_value("Ha_m&u");
  EXPECT_EQ(input->value(), "Hamu");
}

TEST_F(NameTest, AlreadyNameInputFlagFollowsThePreferenceAndARestoredName) {
  EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag()) << "no record, no preference";
  MakeShell();
  EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag()) << "a new player has no name";
  // Asking must not store an answer while it is no; a stored value would hide a name that is
  // restored later.
  EXPECT_FALSE(PlayerPrefs::HasKey(NameInputWindow::AlreadyNameInputFlag_SaveKey));

  owner->data.userName = "ハム";  // from a restored backup
  // With no preference yet, a name in the record counts as already given, and the question itself
  // stores 1.
  EXPECT_TRUE(NameInputWindow::AlreadyNameInputFlag());
  EXPECT_EQ(PlayerPrefs::GetInt("AlreadyNameInputFlag"), 1);

  // The record still holds a name here, so the false answer shows that an existing preference
  // outranks it.
  PlayerPrefs::SetInt("AlreadyNameInputFlag", 2);
  EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag()) << "only 1 counts; 2 is not replaced";
}

}  // namespace
