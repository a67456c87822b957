#pragma once
// Board tests of moves: boards painted from ASCII pictures, a receiver that
// records the hook lists, and the pointer driven through injected input.
//
// Picture characters, one per cell, rows from the top:
//   '0'..'4'  a plain block of that colour
//   '.'       a plain block of a filler colour (1 to 4, never a run)
//   'H' Hinder, 'E' Enemy2, 'L' Lock of colour 0, 'W' Wall, '_' Empty (a hole),
//   'S' Stone, 'K' LockDoorKey, 'B' Bomb of colour 0, 'T' RestTouchTimeBomb3
//   of colour 2, 'M' RestTouchEnemy, 'I' Enemy1.
// Rows not given are filler.

#include <string>
#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "engine/input/input.h"

// Records what the board's hook lists sent, in order.
class HookRecorder : public engine::Behaviour {
 public:
  std::vector<std::pair<std::string, std::string>> calls;

  void Swap(const std::string& t) { calls.emplace_back("Swap", t); }
  void Judge(const std::string& t) { calls.emplace_back("Judge", t); }
  void Combo(const std::string& t) { calls.emplace_back("Combo", t); }
  void Bomb(const std::string& t) { calls.emplace_back("Bomb", t); }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls) n += c.first == name;
    return n;
  }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("Swap", &HookRecorder::Swap), engine::Method("Judge", &HookRecorder::Judge),
         engine::Method("Combo", &HookRecorder::Combo),
         engine::Method("Bomb", &HookRecorder::Bomb)});
    return &table;
  }
};

class MovesTest : public BoardTest {
 protected:
  static int Filler(int x, int y) { return 1 + (x + 2 * (y % 2)) % 4; }

  // A plain board painted from `rows`, the hooks wired to `hooks`.
  BlockManager* Board(const std::vector<std::string>& rows) {
    BlockManager* b = Build(Fill(""));
    Paint(b, rows);
    auto* go = engine::GameObject::Create("Hooks");
    hooks = go->AddComponent<HookRecorder>();
    b->swapSuccessCallMethodList.emplace_back(go, "Swap", "s");
    b->judgeTimingCallMethodList.emplace_back(go, "Judge", "j");
    b->comboFinishCallMethodList.emplace_back(go, "Combo", "c");
    b->restTouchTimeBombCallMethodList.emplace_back(go, "Bomb", "own text");
    b->judgeFlag = false;
    return b;
  }

  static void Paint(BlockManager* b, const std::vector<std::string>& rows) {
    for (int y = 0; y < b->blockTotalY; ++y)
      for (int x = 0; x < b->blockTotalX; ++x) {
        const char ch = y < int(rows.size()) && x < int(rows[size_t(y)].size())
                            ? rows[size_t(y)][size_t(x)]
                            : '.';
        Block* cell = At(b, x, y);
        cell->SetType(int(Type::Normal));
        int color = Filler(x, y);
        int kind = int(Type::Normal);
        if (ch >= '0' && ch <= '4') color = ch - '0';
        switch (ch) {
          case 'H':
            kind = int(Type::Hinder);
            break;
          case 'E':
            kind = int(Type::Enemy2);
            break;
          case 'L':
            kind = int(Type::Lock), color = 0;
            break;
          case 'W':
            kind = int(Type::Wall);
            break;
          case '_':
            kind = int(Type::Empty);
            break;
          case 'S':
            kind = int(Type::Stone);
            break;
          case 'K':
            kind = int(Type::LockDoorKey);
            break;
          case 'B':
            kind = int(Type::Bomb), color = 0;
            break;
          case 'T':
            kind = int(Type::RestTouchTimeBomb3), color = 2;
            break;
          case 'M':
            kind = int(Type::RestTouchEnemy);
            break;
          case 'I':
            kind = int(Type::Enemy1);
            break;
          default:
            break;
        }
        cell->ChangeBlockColor(color);
        if (kind != int(Type::Normal)) cell->SetType(kind);
      }
  }

  // The colours (digits) and kinds (letters of the picture) of the board now.
  static std::vector<std::string> Picture(BlockManager* b) {
    std::vector<std::string> out;
    for (int y = 0; y < b->blockTotalY; ++y) {
      std::string row;
      for (int x = 0; x < b->blockTotalX; ++x) {
        const Block* c = At(b, x, y);
        char ch = char('0' + c->blockColor);
        if (c->type == int(Type::Empty)) ch = '_';
        if (c->type == int(Type::Wall)) ch = 'W';
        if (c->type == int(Type::Lock)) ch = 'L';
        if (c->type == int(Type::Hinder)) ch = 'H';
        row += ch;
      }
      out.push_back(row);
    }
    return out;
  }

  // The screen position of a cell's centre.
  static engine::Vector2 ScreenOf(BlockManager* b, const Block* cell) {
    const engine::Vector3 p = b->eyeCamera->WorldToScreenPoint(cell->transform().position());
    return {p.x, p.y};
  }
  static void PointerTo(engine::Vector2 p) { engine::InputDevice::MouseMove(p); }
  static void Press(bool down) { engine::InputDevice::MouseButton(0, down); }

  // Frames until the board has settled and its combo end has run.
  void Settle(BlockManager* b, float limit = 10) {
    for (float t = 0; t < limit; t += engine::Engine::kFixedStep) {
      Step();
      if (b->CheckFree(false) && b->comboCount == 0 && !b->judgeFlag) return;
    }
  }

  // What an accepted player swap leaves for the combo end.
  static void AfterMove(BlockManager* b) {
    b->userSwapFlag = b->lineFlag = b->blackHoleFlag = true;
    b->comboCount = 1;
  }
  // A player swap through the pointer: press on `from`, drag onto `to`.
  void DragMove(BlockManager* b, Block* from, Block* to) {
    PointerTo(ScreenOf(b, from));
    Press(true);
    Step();
    PointerTo(ScreenOf(b, to));
    Step();
    Press(false);
    Step();
  }

  // A fresh engine and fixture for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  HookRecorder* hooks = nullptr;
};
