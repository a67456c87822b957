/*
 * Fills two scrolling lists from the save data in Start and then rewrites one row a frame in
 * Update. Start stores the record drag area's height before anything is resized, because
 * SizeDragArea builds both areas' heights from that one value. Record row i shows entry i of a
 * local array and trophy row i shows entry i of Trophies(), so the order of those arrays is the
 * order on the screen. The tab shown is held in recordWindowFlag, which SwitchTab alone changes,
 * called from Start or by name through GetMethods.
 */
#include "select/record_manager.h"

#include <cstdio>

#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {

using Group = RecordManager::TrophyGroup;

// Opacity of a trophy not yet earned; an earned one is drawn at 1.
constexpr float kUnlitAlpha = 0.3f;

// The fraction is cut, not rounded: 3599.9 counts as 3599, so the clock text and the hour trophies
// turn over at the same second.
int64_t WholeSeconds(double seconds) {
  return int64_t(seconds);
}

std::string Localized(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

}  // namespace

// Rows 0 to 14 are play time, 15 to 29 logins and 30 to 44 cleared stages. The table is static, so
// the pointer stays valid after the call. An entry too many does not compile, but one too few
// leaves a zeroed entry with a null title that counts as 0 hours of play.
const RecordManager::Trophy* RecordManager::Trophies() {
  static const Trophy table[kTrophyCount] = {
      {"1 hour play", Group::PlayTime, 1},
      {"3 hour play", Group::PlayTime, 3},
      {"5 hour play", Group::PlayTime, 5},
      {"7 hour play", Group::PlayTime, 7},
      {"10 hour play", Group::PlayTime, 10},
      {"15 hour play", Group::PlayTime, 15},
      {"20 hour play", Group::PlayTime, 20},
      {"30 hour play", Group::PlayTime, 30},
      {"40 hour play", Group::PlayTime, 40},
      {"50 hour play", Group::PlayTime, 50},
      {"60 hour play", Group::PlayTime, 60},
      {"75 hour play", Group::PlayTime, 75},
      {"100 hour play", Group::PlayTime, 100},
      {"150 hour play", Group::PlayTime, 150},
      {"300 hour play", Group::PlayTime, 300},
      {"3 logins", Group::Login, 3},
      {"5 logins", Group::Login, 5},
      {"10 logins", Group::Login, 10},
      {"20 logins", Group::Login, 20},
      {"30 logins", Group::Login, 30},
      {"50 logins", Group::Login, 50},
      {"100 logins", Group::Login, 100},
      {"150 logins", Group::Login, 150},
      {"200 logins", Group::Login, 200},
      {"300 logins", Group::Login, 300},
      {"400 logins", Group::Login, 400},
      {"500 logins", Group::Login, 500},
      {"600 logins", Group::Login, 600},
      {"750 logins", Group::Login, 750},
      {"1000 logins", Group::Login, 1000},
      {"3 stage clear", Group::ClearStage, 3},
      {"5 stage clear", Group::ClearStage, 5},
      {"10 stage clear", Group::ClearStage, 10},
      {"15 stage clear", Group::ClearStage, 15},
      {"20 stage clear", Group::ClearStage, 20},
      {"30 stage clear", Group::ClearStage, 30},
      {"40 stage clear", Group::ClearStage, 40},
      {"50 stage clear", Group::ClearStage, 50},
      {"60 stage clear", Group::ClearStage, 60},
      {"70 stage clear", Group::ClearStage, 70},
      {"80 stage clear", Group::ClearStage, 80},
      {"100 stage clear", Group::ClearStage, 100},
      {"110 stage clear", Group::ClearStage, 110},
      {"120 stage clear", Group::ClearStage, 120},
      {"150 stage clear", Group::ClearStage, 150},
  };
  return table;
}

// The text comes from the group and the number; the title field is not read. The last branch takes
// whatever is neither play time nor logins, so a new group needs a case of its own here.
std::string RecordManager::Caption(const Trophy& trophy) {
  const char* key = trophy.group == Group::PlayTime ? "TrophyPlayHours"
                    : trophy.group == Group::Login  ? "TrophyLogins"
                                                    : "TrophyStageClear";
  return LocalizationCustom::Format(key, LocalizationCustom::LocalizeType::Normal,
                                    {std::to_string(trophy.num)});
}

std::string RecordManager::PlayTimeText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t days = seconds / 86400;
  // For 90061 seconds days is 1, h is 25 % 24 = 1, m is 1501 % 60 = 1 and s is 1, which reads
  // "1.01:01:01".
  const int h = int(seconds / 3600 % 24), m = int(seconds / 60 % 60), s = int(seconds % 60);
  // The largest int64_t gives 15 digits of days, so the longest text takes 25 characters with its
  // terminator.
  char text[40];
  if (days >= 1)
    std::snprintf(text, sizeof text, "%lld.%02d:%02d:%02d", static_cast<long long>(days), h, m, s);
  else
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  return text;
}

// Reads the save data at each call, so the answer follows the counters as they change. Reaching
// the number exactly is enough.
bool RecordManager::Earned(const Trophy& trophy) {
  const SaveData* owner = SaveData::instance();
  if (!owner) return false;
  const SaveData::Data& d = owner->data;
  switch (trophy.group) {
    case Group::PlayTime:
      // Hours become seconds in 64 bits: the 300 hour trophy needs 1080000.
      return WholeSeconds(d.playTime) >= int64_t(trophy.num) * 3600;
    case Group::Login:
      return d.loginTotal >= trophy.num;
    case Group::ClearStage:
      // The length of the star list is what counts here; the star values in it are not looked at.
      return int64_t(d.stageStars.size()) >= trophy.num;
  }
  return false;
}

// Stretches the area downwards for its rows: a base height of 1 and a template scale of 1 give 46
// for 45 rows. It starts from the stored base and not from the current scale, so a second call
// with the same rows changes nothing. The record template's scale serves both lists.
void RecordManager::SizeDragArea(engine::GameObject* area, size_t rows) const {
  if (!area || !recordIndexOriginal) return;
  engine::Transform& t = area->transform();
  engine::Vector3 scale = t.localScale();
  scale.y =
      cameraDragColliderDefHeight + recordIndexOriginal->transform().localScale().y * float(rows);
  t.set_localScale(scale);
}

// Copies of the template under its parent, one pitch apart downwards; the
// template shows while they are made and hides after.
template <class Row>
std::vector<engine::Ref<Row>> RecordManager::MakeRows(Row* original, float height,
                                                      size_t count) const {
  std::vector<engine::Ref<Row>> rows;
  // Without a template the list stays empty, which the loops in Start and the check in Update
  // allow for.
  if (!original) return rows;
  engine::GameObject* go = original->gameObject();
  engine::Transform& t = original->transform();
  // The scene keeps the template hidden, and a copy made from a hidden template would be hidden
  // too.
  go->SetActive(true);
  for (size_t i = 0; i < count; ++i) {
    Row* row = engine::Instantiate(original, t.parent());
    engine::Vector3 p = t.localPosition();
    // Row 0 lies exactly on the template, and row 3 at a pitch of 80 lies 240 below it.
    p.y -= height * float(i);
    row->transform().set_localPosition(p);
    row->transform().set_localScale(t.localScale());
    rows.push_back(row);
  }
  go->SetActive(false);
  return rows;
}

void RecordManager::Start() {
  // Has to come before SizeDragArea, which overwrites this very scale.
  if (cameraDragCollider_record)
    cameraDragColliderDefHeight = cameraDragCollider_record->transform().localScale().y;
  // recordWindowFlag is false by default, so this call gets past the same-tab check and sets both
  // windows and both filters.
  SwitchTab("Record");

  const SaveData* owner = SaveData::instance();
  // Without save data the default counters stand in, and the rows are still made.
  const SaveData::Data empty;
  const SaveData::Data& d = owner ? owner->data : empty;
  // Play time must stay first, because Update rewrites row 0. The number of rows follows from this
  // array.
  const std::string records[][2] = {
      {Localized("RecordPlayTime"), PlayTimeText(WholeSeconds(d.playTime))},
      {Localized("RecordLogins"), std::to_string(d.loginTotal)},
      {Localized("RecordClearStage"), std::to_string(d.stageStars.size())},
      {Localized("RecordEndlessScore"), std::to_string(d.endressScore)},
  };
  recordIndexList = MakeRows(recordIndexOriginal.get(), recordIndexHeight, std::size(records));
  for (size_t i = 0; i < recordIndexList.size(); ++i) {
    RecordIndex* row = recordIndexList[i].get();
    if (row->titleText) row->titleText->set_text(records[i][0]);
    if (row->valueText) row->valueText->set_text(records[i][1]);
  }
  SizeDragArea(cameraDragCollider_record.get(), recordIndexList.size());

  trophyIndexList = MakeRows(trophyIndexOriginal.get(), trophyIndexHeight, kTrophyCount);
  for (size_t i = 0; i < trophyIndexList.size(); ++i) {
    TrophyIndex* row = trophyIndexList[i].get();
    const Trophy& trophy = Trophies()[i];
    if (row->titleText) row->titleText->set_text(Caption(trophy));
    // Decided once here; Update does not light a trophy earned later.
    if (row->trophy) row->trophy->color = {1, 1, 1, Earned(trophy) ? 1.0f : kUnlitAlpha};
  }
  SizeDragArea(cameraDragCollider_trophy.get(), trophyIndexList.size());
}

// Takes the running total from the main manager, not the saved one, so the text Start put in row 0
// is soon replaced.
void RecordManager::Update() {
  const MainManager* main = MainManager::instance();
  if (!main || recordIndexList.empty() || !recordIndexList[0]) return;
  if (const auto& value = recordIndexList[0]->valueText)
    value->set_text(PlayTimeText(WholeSeconds(main->playTimeTotal)));
}

void RecordManager::SwitchTab(const std::string& tabName) {
  // Done before the check below, so a tap on the open tab still scrolls to the top.
  if (draggableCamera) draggableCamera->transform().set_localPosition({0, 0, 0});
  if ((tabName == "Record" && recordWindowFlag) || (tabName == "Trophy" && !recordWindowFlag))
    return;
  // A name that is neither tab leaves the flag alone, and the lines below apply the current tab
  // again.
  if (tabName == "Record") recordWindowFlag = true;
  if (tabName == "Trophy") recordWindowFlag = false;
  if (recordWindow) recordWindow->SetActive(recordWindowFlag);
  if (trophyWindow) trophyWindow->SetActive(!recordWindowFlag);
  if (trophyTabFilter) trophyTabFilter->SetActive(recordWindowFlag);
  if (recordTabFilter) recordTabFilter->SetActive(!recordWindowFlag);
}

const engine::MethodTable* RecordManager::GetMethods() const {
  // Buttons find SwitchTab by this string, so it has to match the method name in their send
  // entries.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("SwitchTab", &RecordManager::SwitchTab)});
  return &table;
}
