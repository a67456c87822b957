// The app-wide manager's server notices: one request per display moment,
// the choice of the first row that applies, the shared dialog, and the
// answers with their grants and one-time marks.

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/time.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "net/post.h"
#include "net/url.h"
#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {

using Attribute = MainManager::IncentiveFlag::Attribute;

// Rows of these two moments are chosen by app version instead of stages played, and when refused
// they pass on to the next moment.
constexpr int kVerCheck = int(MainManager::IncentiveParamsType::TitleVerCheck);
constexpr int kNews = int(MainManager::IncentiveParamsType::TitleNews);
constexpr int kNewsBackgroundHeight = 275, kNewsFrameHeight = 128;
// incentiveParam is 32 bits: ids 1 to 10 have a digit.
constexpr int kMaxDigitId = 10;

// 10^(id - 1); only for ids with a digit.
int64_t DigitWeight(int id) {
  // Id 1 gives 1 and id 4 gives 1000.
  int64_t p = 1;
  for (int i = 1; i < id; ++i) p *= 10;
  return p;
}

// Digit number `id` of the value (id 1 the units digit); 0 for ids without one.
int Digit(int value, int id) {
  // For the value 1010, ids 2 and 4 give 1 and id 3 gives 0, as 1010 / 100 = 10 ends in 0.
  if (id < 1 || id > kMaxDigitId) return 0;
  const int64_t p = DigitWeight(id);
  return int((int64_t(value) / p) % 10);
}

void SetHeight(engine::ui::Widget* w, int height) {
  if (w) w->SetDimensions(w->width(), height);
}

// Moves only x; the height and depth from the scene stay.
void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.x = x;
  go->transform().set_localPosition(p);
}

}  // namespace

// Records the scene's own layout, which later rows are reset to. It has to run before the first
// row is shown, because news rows change the heights and a lone button is moved to x 0.
void MainManager::InitInformationDailog() {
  if (informationDialogPositiveObject)
    positivePos = informationDialogPositiveObject->transform().localPosition();
  if (informationDialogNegativeObject)
    negativePos = informationDialogNegativeObject->transform().localPosition();
  if (informationBackground) informationBackgroundHeight = informationBackground->height();
  if (informationFrame) informationFrameHeight = informationFrame->height();
}

// Asks the server once per display moment. The end flag is set before the request goes out and is
// not cleared on failure, so repeated calls do nothing.
void MainManager::OpenInformationDialog(int dispType) {
  Debug::Log("OpenInformationDialog");
  if (dispType < 0 || dispType >= int(incentiveMessageEndFlags.size())) return;
  if (incentiveMessageEndFlags[dispType]) return;
  incentiveMessageEndFlags[dispType] = true;
  // Kept for an empty reply, which has no row to tell which moment was asked for.
  incentiveDispType = dispType;
  std::string country = Global::country;
  std::transform(country.begin(), country.end(), country.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // The reply may come after this object is gone; the Ref then gives null and the reply is
  // dropped, where a captured this would dangle.
  auto self = engine::Ref<MainManager>(this);
  JsonManager::Create(
      URL::LoadIncentiveFlgResource(),
      [self](JsonOperation& op) {
        if (MainManager* m = self.get()) m->LoadIncentiveFlagSuccess(op);
      },
      [self](JsonOperation& op) {
        if (MainManager* m = self.get()) m->LoadIncentiveFlagFailure(op);
      },
      nullptr,
      {"device_id", Global::deviceId, "country_code", country, "disp_type",
       std::to_string(dispType)})
      ->Start();
}

// Ends the chain of moments: no later one is opened from here.
void MainManager::LoadIncentiveFlagFailure(JsonOperation& op) {
  Debug::Log("LoadIncentiveFlagFailure");
  op.DebugLog();
}

void MainManager::LoadIncentiveFlagSuccess(JsonOperation& op) {
  Debug::Log("LoadIncentiveFlagSuccess");
  incentiveFlag = op.GetJson<IncentiveFlag>();
  if (!incentiveFlag || incentiveFlag->incentive_list.empty()) {
    // No usable row, so the moment that was asked for decides whether another one follows.
    CheckLatestVersion(incentiveDispType == kVerCheck, incentiveDispType == kNews);
    return;
  }
  SaveData* owner = Owner();
  // Without an owner the totals are 0: the login interval passes, as 0 divides evenly, but no row
  // that needs stages can be chosen. Version and news rows still can.
  const int loginTotal = owner ? owner->data.loginTotal : 0;
  const size_t stagesPlayed = owner ? owner->data.stageStars.size() : 0;
  const int incentiveParam = owner ? owner->data.incentiveParam : 0;
  // Until a row is chosen, ShownInformationRow finds nothing and the answer buttons have no
  // effect.
  attributeIndex = -1;
  const auto& rows = incentiveFlag->incentive_list;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Attribute& row = rows[i];
    const int d = row.dispType;
    if (row.activeFlg != 1) continue;
    bool refused = false;
    // The layout is set while the row is still being judged; a later active row sets it again.
    // ShowInformationRow reads the close button's state left here.
    if (engine::GameObject* check = informationCheckObject.get()) {
      check->SetActive(d == kNews);
      if (informationDialogCloseObject) informationDialogCloseObject->SetActive(d == kNews);
      if (d == kNews) {
        if (informationCheckSprite) informationCheckSprite->set_alpha(0);
        if (informationCheckLabel)
          informationCheckLabel->set_text(LocalizationGet("642", TextSlot::Normal) + "3");
        SetHeight(informationBackground.get(), kNewsBackgroundHeight);
        SetHeight(informationFrame.get(), kNewsFrameHeight);
        // A postponed news row is held back while the stored count is at least 1.
        if (NewsLaterDay() >= 1) refused = true;
      } else {
        SetHeight(informationBackground.get(), informationBackgroundHeight);
        SetHeight(informationFrame.get(), informationFrameHeight);
      }
    }
    // With an interval of 3 the row passes at 6 logins but not at 7. Values below 1 mean no
    // interval, and the test also keeps zero out of the division.
    if (!refused && row.intervalVolume >= 1 && loginTotal % row.intervalVolume != 0) refused = true;
    if (!refused && row.isOneTimeOnly == -1 && owner &&
        (owner->GetDialogOkIdList(row.id) || owner->GetDialogNoIdList(row.id)))
      refused = true;
    // A second one-time mark, kept as decimal digits: with incentiveParam 100 the row with id 3 is
    // refused. Ids above 10 have no digit and rely on the id lists alone.
    if (!refused && d != kVerCheck && d != kNews && row.isOneTimeOnly == -1 && row.id >= 1 &&
        Digit(incentiveParam, row.id) == 1)
      refused = true;
    if (!refused) {
      // Version and news rows apply when the app's version code is below the row's number. Other
      // rows need more stages than the number: 5 takes at least 6. The test for negatives comes
      // first, since the cast would turn them into huge values.
      const bool chosen = (d == kVerCheck || d == kNews)
                              ? row.intervalType > Post::AppVerCode
                              : row.intervalType >= 0 && size_t(row.intervalType) < stagesPlayed;
      if (chosen) {
        ShowInformationRow(int(i));
        return;
      }
    }
    // A refused version or news row opens the next moment and ends the loop; another kind of row
    // lets the search go on.
    if (!CheckLatestVersion(d == kVerCheck, d == kNews)) return;
  }
}

void MainManager::ShowInformationRow(int index) {
  const Attribute& row = incentiveFlag->incentive_list[size_t(index)];
  const bool verCheck = row.dispType == kVerCheck;
  // Exactly one of the two receivers reacts to the positive button, depending on the kind of row.
  if (positiveMessage) positiveMessage->onClickFlag = !verCheck;
  if (positiveMessageVerCheck) positiveMessageVerCheck->onClickFlag = verCheck;
  attributeIndex = index;
  if (informationDialogTitle) informationDialogTitle->set_text(row.title);
  if (informationDialog) informationDialog->text(row.message);
  engine::GameObject* positive = informationDialogPositiveObject.get();
  engine::GameObject* negative = informationDialogNegativeObject.get();
  // An earlier row may have centred one of the buttons, so both go back to their recorded places
  // first.
  if (positive) positive->transform().set_localPosition(positivePos);
  if (negative) negative->transform().set_localPosition(negativePos);
  // A button needs a text, and textCode can still hide it: 1 leaves out the negative one, 2 the
  // positive one. The one that remains is centred.
  const bool showPositive = !row.textOk.empty() && row.textCode != 2;
  const bool showNegative = !row.textNg.empty() && row.textCode != 1;
  if (!showPositive) {
    if (positive) positive->SetActive(false);
    SetX(negative, 0);
  } else {
    if (positive) positive->SetActive(true);
    if (informationDialogPositiveLabel) informationDialogPositiveLabel->set_text(row.textOk);
  }
  if (!showNegative) {
    if (negative) negative->SetActive(false);
    SetX(positive, 0);
  } else {
    if (negative) negative->SetActive(true);
    if (informationDialogNegativeLabel) informationDialogNegativeLabel->set_text(row.textNg);
  }
  // With the close button on, as for news, it takes the place of both answers.
  if (informationDialogCloseObject && informationDialogCloseObject->activeSelf()) {
    if (positive) positive->SetActive(false);
    if (negative) negative->SetActive(false);
  }
  // Tests the row's texts, not the buttons: a news row whose buttons were just hidden still opens
  // if it has an answer text.
  if ((showPositive || showNegative) && informationDialog) informationDialog->openFlag(true);
}

// Returns true when the caller may try its next row, false once the next moment was opened.
// Version leads to news and news to rating; the end flags keep the chain from going round.
bool MainManager::CheckLatestVersion(bool verCheck, bool newsCheck) {
  if (verCheck) {
    OpenInformationDialog(kNews);
    return false;
  }
  if (newsCheck) {
    OpenInformationDialog(int(IncentiveParamsType::TitleRate));
    return false;
  }
  return true;
}

void MainManager::UpdateInformationDialog() {
  // Returning at zero or below makes the timer open the dialog once, in the frame where it runs
  // out.
  if (dialogOpenTimer <= 0) return;
  dialogOpenTimer -= engine::Time::deltaTime;
  if (dialogOpenTimer <= 0 && informationDialog) informationDialog->openFlag(true);
}

// Null before a reply, when no row was chosen or when the index does not fit. The pointer leads
// into incentiveFlag and is good only until the next reply replaces it.
const MainManager::IncentiveFlag::Attribute* MainManager::ShownInformationRow() const {
  if (!incentiveFlag || attributeIndex < 0 ||
      size_t(attributeIndex) >= incentiveFlag->incentive_list.size())
    return nullptr;
  return &incentiveFlag->incentive_list[size_t(attributeIndex)];
}

void MainManager::InformationDialogPositive() {
  const Attribute* shown = ShownInformationRow();
  if (!shown) return;
  const Attribute row = *shown;  // the answer may bring a new reply
  // The mark first and stored at once, then the grant saved at once: a quit
  // in between neither loses the grant nor lets it be taken twice.
  SaveData* owner = Owner();
  if (row.isOneTimeOnly == -1 && owner) {
    owner->SaveDialogOkIdList(row.id, true);
    platform::PlayerPrefs::Save();
  }
  if (owner) {
    SaveData::Data& d = owner->data;
    if (row.id >= 1 && row.id <= kMaxDigitId) {
      const int64_t p = DigitWeight(row.id);
      // Adds the weight only while the digit is 0: for id 3, 20 becomes 120, and a second answer
      // leaves it at 120.
      if (d.incentiveParam < p || Digit(d.incentiveParam, row.id) == 0)
        d.incentiveParam = int(d.incentiveParam + p);
    }
    switch (row.incentiveType) {
      case 1:
        d.continuePoint += row.incentiveVolume;
        break;
      case 2:
        d.hammerPoint += row.incentiveVolume;
        break;
      case 3:
        d.chancePoint += row.incentiveVolume;
        break;
      case 21:
        d.diamondPoint += row.incentiveVolume;
        break;
      // An unlisted type grants nothing, but the digit set above is still saved.
      default:
        break;
    }
    owner->Save();
  }
  platform::LinkOpener::Open(row.url);
  SetNewsLater(row.dispType);
}

// Grants nothing and leaves incentiveParam alone; only one-time rows are remembered as declined,
// so others can be offered again.
void MainManager::InformationDialogNegative() {
  const Attribute* row = ShownInformationRow();
  if (!row) return;
  SaveData* owner = Owner();
  if (row->isOneTimeOnly == -1 && owner) {
    owner->SaveDialogNoIdList(row->id);
    platform::PlayerPrefs::Save();
  }
  SetNewsLater(row->dispType);
}

void MainManager::CheckNewsLater() {
  // Only flips the choice; it is stored when the row is answered.
  newsLater = !newsLater;
  if (informationCheckSprite) informationCheckSprite->set_alpha(newsLater ? 1.0f : 0.0f);
}

// Has an effect only for a news row with the box ticked; the stored 4 then makes
// LoadIncentiveFlagSuccess refuse news rows.
void MainManager::SetNewsLater(int dispType) {
  if (dispType == kNews && newsLater) {
    set_NewsLaterDay(4);
    platform::PlayerPrefs::Save();
  }
}
