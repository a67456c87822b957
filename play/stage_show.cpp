/*
 * Assembles the talk panel, the mascot and the combo banner in code and wires their references to
 * the widgets they drive. The talk line is built once as a hidden template, which TalkEvent copies
 * for each line, and the banner starts transparent. Only the talk is given the board. The sample
 * scene builds and initialises the board before the talk opens on it.
 */
#include "play/stage_show.h"

#include "board/board_scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"
#include "engine/ui/ui_root.h"
#include "play/dog.h"
#include "play/effect.h"
#include "play/talk_event.h"

namespace {
using engine::ui::AddChild;
using engine::ui::CreateChild;

// The talk's parts use 40 to 43: balloon, face, text, then the OK picture. The banner's depth is
// 35, below all of them.
constexpr int kTalkDepth = 40;

engine::ui::SpriteWidget* Picture(engine::GameObject* parent, const std::string& name,
                                  const std::string& sprite, int w, int h, int depth) {
  auto* s = AddChild<engine::ui::SpriteWidget>(parent, name);
  s->set_spriteName(sprite);
  s->SetDimensions(w, h);
  s->depth = depth;
  return s;
}

TalkEvent* BuildTalk(engine::GameObject* parent, BlockManager* board) {
  auto* talk = AddChild<TalkEvent>(parent, "TalkEvent");
  talk->stageBoard = board;
  auto* line = AddChild<TalkEventIndex>(talk->gameObject(), "TalkEventIndex");
  line->transform().set_localPosition({-40, 300, 0});
  Picture(line->gameObject(), "Balloon", "talk_balloon", 500, 110, kTalkDepth);
  line->faceSprite = Picture(line->gameObject(), "Face", "chara_user", 96, 96, kTalkDepth + 1);
  line->faceSprite->transform().set_localPosition({-190, 0, 0});
  line->talkLabel = AddChild<engine::ui::Label>(line->gameObject(), "Talk");
  line->talkLabel->fontSize = 22;
  line->talkLabel->depth = kTalkDepth + 2;
  line->talkLabel->color = {0.2f, 0.15f, 0.1f, 1};
  line->talkLabel->SetDimensions(340, 100);
  line->talkLabel->transform().set_localPosition({40, 0, 0});
  auto* ok = Picture(line->gameObject(), "OK", "talk_ok", 56, 40, kTalkDepth + 3);
  ok->transform().set_localPosition({220, -40, 0});
  ok->gameObject()->AddComponent<engine::ui::Button>();
  line->okButton = ok->gameObject()->AddComponent<TouchMessage>();
  // The tap is sent by method name, so "Next" must match the entry in TalkEvent's method table.
  line->okButton->sendObjects.emplace_back(talk->gameObject(), "Next", "");
  // Template and panel both start hidden: TalkEvent::Open shows the panel, CreateIndex shows each
  // copy.
  line->gameObject()->SetActive(false);
  talk->indexOriginal = line;
  talk->gameObject()->SetActive(false);
  return talk;
}

Effect* BuildBanner(engine::GameObject* parent) {
  auto* effect = AddChild<Effect>(parent, "Effect");
  effect->transform().set_localPosition({0, 200, 0});
  effect->sprite = Picture(effect->gameObject(), "Banner", "", 360, 120, 35);
  effect->sprite->set_alpha(0);
  effect->effectLevel = {{2, "combo_1"}, {4, "combo_2"}, {7, "combo_3"}, {10, "combo_4"}};
  // After the grow-in the banner fades out.
  auto* fade = effect->sprite->gameObject()->AddComponent<engine::ui::ColorTweener>();
  // Both ends are white, so only the alpha changes. The fade ends DELAY + 0.8 s after it starts,
  // and it is disabled below so that it doesn't run as soon as it is built.
  fade->from = engine::Color::white();
  fade->to = {1, 1, 1, 0};
  fade->duration = 0.8f;
  fade->delay = Effect::DELAY;
  fade->set_enabled(false);
  effect->color = fade;
  return effect;
}
}  // namespace

StageShow BuildStageShow(engine::GameObject* parent, BlockManager* board) {
  StageShow show;
  show.effect = BuildBanner(parent);
  show.dog = BuildDog(parent, {220, -420, 0}, 120, 30);
  show.talkEvent = BuildTalk(parent, board);
  return show;
}

void RegisterStageShowScenes() {
  engine::Scenes::Register(kTalkSampleSceneName, [] {
    engine::ui::UiRoot* root = engine::ui::UiRoot::Create("UI Root", 1280);
    BlockManager* board = BuildBoard(root->gameObject());
    board->Init();
    // False picks the talk before the stage; where the stage has none, Open finishes at once and
    // turns the board back on.
    BuildStageShow(root->gameObject(), board).talkEvent->Open(false);
  });
}
