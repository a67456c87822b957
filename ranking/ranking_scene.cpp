/*
 * Builds the leaderboard's objects under a UI root and fills the reference fields of a
 * RankingManager with the pieces it drives later. BuildRankingWindow lays out tabs, list, own-rank
 * line and message inside the window body, and takes its hidden template row from BuildRankingRow.
 * Buttons reach their component by method name, so the compiler does not notice when a method is
 * renamed. Positions are local to the parent, with y growing upwards. BuildCageStrokeRanking
 * reuses the same window without the map button.
 */
#include "ranking/ranking_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "ranking/ranking_index.h"
#include "ranking/ranking_widgets.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::CreateChild;
using engine::ui::Label;

constexpr int kDepth = 120;
constexpr int kWidth = 430, kHeight = 700;
// The list spans y 190 down to -210 in the body, so its centre is -10. The edge markers, the
// message and the own-rank line are placed from these two values and move with them.
constexpr float kListTop = 190, kListHeight = 400;
const Color kInk{0.25f, 0.15f, 0.08f, 1};

using ranking_widgets::At;
// Looks in the Button slot of the table, also for numeric keys such as 802, so a caption must have
// its entry there.
std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}
// The label starts empty; its text is written when the row or the window is filled.
Label* Text(GameObject* parent, const std::string& name, int size, int depth, Vector3 p,
            Color color = kInk) {
  Label* label = dialog_widgets::Text(parent, name, "", size, depth, color);
  At(label->gameObject(), p);
  return label;
}
// The default depth is 126, under the period captions at 127 and the covers at 129.
GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   int h, Vector3 p, GameObject* target, const std::string& method,
                   const std::string& param = "", Color color = {0.55f, 0.33f, 0.2f, 1},
                   int depth = kDepth + 6) {
  return ranking_widgets::Button(parent, name, caption, w, h, p, target, method, param, color,
                                 depth);
}
// A grey cover over a tab or period caption that is not chosen.
GameObject* Cover(GameObject* parent, const std::string& name, int w, int h, Vector3 p) {
  auto* box = engine::ui::SolidBox(parent, name, {0.3f, 0.3f, 0.3f, 0.45f}, w, h);
  box->depth = kDepth + 9;
  return At(box->gameObject(), p);
}

}  // namespace

// Children are placed around the row's centre. The back is 390 wide, so x runs from -195 to 195;
// the visit button, 56 wide at 165, ends at 193. The back is 82 high against a row pitch of 90,
// which leaves a gap of 8.
RankingIndex* BuildRankingRow(GameObject* parent, int depth) {
  const int d = depth;
  GameObject* go = CreateChild(parent, "Index");
  auto* row = go->AddComponent<RankingIndex>();
  engine::ui::SolidBox(go, "Back", {1, 0.97f, 0.9f, 1}, kWidth - 40, 82)->depth = d;
  row->rank = Text(go, "Rank", 24, d + 1, {-162, 0, 0});
  // This sprite matters beyond the template: a rank without an icon leaves the sprite alone, so a
  // fresh row then shows this one.
  row->animalIcon = dialog_widgets::Sprite(go, "AnimalIcon", "chara_1_1", 52, 52, d + 1);
  At(row->animalIcon->gameObject(), {-108, 0, 0});
  row->playerName = Text(go, "PlayerName", 20, d + 1, {-20, 16, 0});
  row->date = Text(go, "Date", 12, d + 1, {-30, -20, 0}, {0.5f, 0.4f, 0.3f, 1});
  row->countrySprite = dialog_widgets::Sprite(go, "CountrySprite", "JP", 30, 20, d + 1);
  At(row->countrySprite->gameObject(), {48, -20, 0});
  row->country = Text(go, "Country", 12, d + 1, {52, -36, 0});
  row->country->gameObject()->SetActive(false);
  row->point = Text(go, "Point", 22, d + 1, {125, 16, 0}, {0.8f, 0.3f, 0.5f, 1});
  row->stage = Text(go, "Stage", 13, d + 1, {102, -20, 0});
  // The target is the row object, not the manager, because Visit belongs to the row component.
  row->visitButton = Button(go, "VisitButton", Caption("SocialVisit"), 56, 26, {165, -20, 0}, go,
                            "Visit", "", {0.3f, 0.6f, 0.3f, 1}, d + 3);
  return row;
}

RankingManager* BuildRankingWindow(GameObject* uiRoot, bool mapButton) {
  MessageWindow* window = dialog_widgets::Window(uiRoot, "RankingWindow", kWidth, kHeight, kDepth);
  GameObject* body = window->window.get();
  window->titleLabel->set_text(Caption("RankingTitle"));
  // The component sits on its own object beside the window, not inside it, so hiding the body
  // leaves it active.
  GameObject* content = CreateChild(uiRoot, "RankingManager");
  auto* manager = content->AddComponent<RankingManager>();
  manager->messageWindowPanel = window;
  manager->offsetObject = body;
  GameObject* self = content;

  // The tabs and their covers.
  constexpr float tabY = kHeight / 2.0f - 75;
  Button(body, "StarTab", Caption("802"), 130, 40, {-70, tabY, 0}, self, "SwitchTab", "Star");
  Button(body, "WorldTab", Caption("RankingWorld"), 130, 40, {70, tabY, 0}, self, "SwitchTab",
         "World");
  manager->starFilter = Cover(body, "StarFilter", 130, 40, {-70, tabY, 0});
  manager->worldFilter = Cover(body, "WorldFilter", 130, 40, {70, tabY, 0});
  // The window starts on the star tab, in line with starRankingFlag being true, so only the world
  // tab stays covered.
  manager->starFilter->SetActive(false);

  // The world tab's periods: the day's list is the one asked for.
  GameObject* periods = At(CreateChild(body, "Period"), {0, tabY - 45, 0});
  const char* captions[] = {"All", "Today", "Yesterday"};
  const char* captionKeys[] = {"RankingAll", "RankingToday", "RankingYesterday"};
  // The three arrays share one index: i = 1 gives x = 0, the Today caption and todayFilter.
  // Reordering one of them alone would put a cover field on the wrong period.
  engine::Ref<GameObject>* covers[] = {&manager->allFillter, &manager->todayFilter,
                                       &manager->yesterdayFilter};
  for (int i = 0; i < 3; ++i) {
    const float x = float(i - 1) * 120;
    At(dialog_widgets::Text(periods, captions[i], Caption(captionKeys[i]), 18, kDepth + 7, kInk)
           ->gameObject(),
       {x, 0, 0});
    *covers[i] = Cover(periods, std::string(captions[i]) + "Filter", 110, 30, {x, 0, 0});
  }
  // Lies at x = 0 beneath the Today caption drawn above, which is why it has no caption of its
  // own.
  Button(periods, "TodayButton", "", 110, 30, {0, 0, 0}, self, "StartTab", "",
         {0.9f, 0.85f, 0.7f, 1});
  // The periods and the stroke captions below share the place y = 230, so both start hidden and
  // should not be shown together.
  periods->SetActive(false);
  manager->periodGameobject = periods;

  // The clipped list, its rows and the two markers beyond its edges.
  auto* panel = ranking_widgets::ClippedList(body, {0, kListTop - kListHeight / 2, 0}, kWidth - 20,
                                             int(kListHeight), kDepth + 2);
  GameObject* list = panel->gameObject();
  manager->panel = panel;
  GameObject* rows = CreateChild(list, "IndexList");
  manager->indexListObject = rows;
  RankingIndex* original = BuildRankingRow(rows, kDepth + 3);
  // In list coordinates the clip's top edge is at 200, so the centre at 155 leaves half a 90 pitch
  // above it. Visible rows are laid out from this place.
  At(original->gameObject(), {0, kListHeight / 2 - 45, 0});
  original->gameObject()->SetActive(false);
  manager->indexOriginal = original;
  // The markers hang on the body, not on the list, so they stay put while the panel scrolls. At y
  // 280 and -300 they are one row pitch beyond the clip edges, where a row centred on them is
  // wholly out of sight.
  manager->limitTop = At(CreateChild(body, "LimitTop"), {0, kListTop + 90, 0});
  manager->limitBottom = At(CreateChild(body, "LimitBottom"), {0, kListTop - kListHeight - 90, 0});

  // The own rank and score, the refresh note.
  constexpr float selfY = kListTop - kListHeight - 35;
  GameObject* selfRank = At(CreateChild(body, "SelfRank"), {0, selfY, 0});
  engine::ui::SolidBox(selfRank, "Back", {1, 0.9f, 0.95f, 1}, kWidth - 40, 50)->depth = kDepth + 2;
  manager->selfRankLabel = Text(selfRank, "SelfRankLabel", 22, kDepth + 3, {-40, 0, 0});
  At(dialog_widgets::Sprite(selfRank, "Star", "ranking_star", 26, 26, kDepth + 3)->gameObject(),
     {120, 0, 0});
  manager->selfScoreLabel = Text(selfRank, "SelfScoreLabel", 22, kDepth + 3, {165, 0, 0});
  selfRank->SetActive(false);
  manager->selfRankGameObject = selfRank;
  manager->reloadLabel = Text(body, "ReloadLabel", 16, kDepth + 3, {0, selfY - 40, 0});

  // The stroke list's date and type captions.
  GameObject* stroke = At(CreateChild(body, "StrokeRankingButton"), {0, tabY - 45, 0});
  manager->prevLabel = Text(stroke, "PrevLabel", 18, kDepth + 7, {-140, 0, 0});
  manager->strokeTypeLabel = Text(stroke, "StrokeTypeLabel", 18, kDepth + 7, {0, 0, 0});
  manager->nextLabel = Text(stroke, "NextLabel", 18, kDepth + 7, {140, 0, 0});
  stroke->SetActive(false);
  manager->strokeRankingButton = stroke;

  Button(body, "CloseButton", Caption("15"), 140, 46, {0, -kHeight / 2.0f + 36, 0},
         window->gameObject(), "Close");

  // The status message over the list; its filter keeps touches off the
  // window while a list loads.
  GameObject* message = At(CreateChild(body, "Message"), {0, kListTop - kListHeight / 2, 0});
  engine::ui::SolidBox(message, "Back", {1, 1, 1, 0.92f}, 260, 70)->depth = kDepth + 20;
  manager->messageText = Text(message, "MessageText", 24, kDepth + 21, {0, 0, 0});
  manager->messageWindow = message;
  // As a child of the message the filter disappears with it, yet it can be switched off alone,
  // which leaves the window usable behind an error text.
  manager->touchFillter = dialog_widgets::Filter(message, "TouchFillter", kDepth + 19, 0);

  if (!mapButton) return manager;
  // The leaderboard's button on the map, under the windows and under the
  // bar's event button.
  Button(uiRoot, "RankingButton", Caption("RankingTitle"), 120, 44, {-158, 150, 0}, self,
         "SetRanking", "", {0.85f, 0.45f, 0.6f, 1}, 20);
  return manager;
}

void BuildCageStrokeRanking(GameObject* uiRoot) {
  Header* bar = uiRoot->GetComponentInChildren<Header>(true);
  // Checked before anything is built, so a scene without the bar or its button gets no window that
  // nothing could open.
  if (!bar || !bar->strokeRankingButton) return;
  RankingManager* manager = BuildRankingWindow(uiRoot, false);
  // The message carries the list kind as one text parameter, unlike the C++ LoadRanking with its
  // three flags.
  TouchMessage::SendOnlyTo(bar->strokeRankingButton.get(), manager->gameObject(), "LoadRanking",
                           "Stroke");
}
