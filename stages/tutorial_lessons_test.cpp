// Plays the taught swaps of the tutorial lessons on a small model of the
// board (runs, the four specials, obstacles and locks, falling through walls
// and the refill queue), to show that every taught swap makes its run on the
// boards shipped for these stages.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "stages/stage_data.h"
#include "testing/engine_fixture.h"

namespace {

// A cleared LineX takes its row, a LineY its column and a Bomb the 3 by 3 square around it. A
// Hinder breaks when a neighbour is cleared, a Lock opens into a Normal piece of the same colour,
// and a Wall stays for good.
enum class K { Wall, Normal, LineX, LineY, Rainbow, Bomb, Hinder, Lock, Empty };

struct Pos {
  int r, c;
  // The defaulted comparison gives the order that std::set and std::map need, and the equality
  // that std::find needs.
  auto operator<=>(const Pos&) const = default;
};

struct Cell {
  K k = K::Normal;
  int colour = -1;  // -1 matches nothing
};

class LessonBoard {
 public:
  // Both inputs are read row by row, 9 cells to a row, so the layout needs at least 99 colours and
  // codes at least 99 characters of one byte each. Without a NextColor the queue is empty and
  // every refill gets a colour of its own.
  LessonBoard(const StageData::TutorialStageData& layout, const std::string& codes)
      : queue_(layout.NextColor.value_or(std::vector<int>{})) {
    for (int r = 0; r < 11; ++r) {
      for (int c = 0; c < 9; ++c) {
        const int v = layout.FirstColor[size_t(r * 9 + c)];
        Cell& cell = at({r, c});
        switch (codes[size_t(r * 9 + c)]) {
          case 'g':
            cell = {K::Wall, -1};
            break;
          case '3':
            cell = {K::Hinder, -1};
            break;
          case '6':
            cell = {K::Lock, v};
            break;
          default:
            // Four layout values stand for ready-made specials, and the line and bomb pieces get a
            // fixed colour with which they can join runs. Other values are plain colours.
            cell = v == 7    ? Cell{K::LineY, 0}
                   : v == 8  ? Cell{K::LineX, 1}
                   : v == 10 ? Cell{K::Rainbow, -1}
                   : v == 11 ? Cell{K::Bomb, 2}
                             : Cell{K::Normal, v};
        }
      }
    }
  }

  // Row-major index without a bounds check: {4, 5} is cell 41. Callers that step to neighbours
  // test the range first.
  Cell& at(Pos p) { return grid_[size_t(p.r * 9 + p.c)]; }
  const Cell& at(Pos p) const { return grid_[size_t(p.r * 9 + p.c)]; }

  bool HasRun() const { return !Runs(true).empty() || !Runs(false).empty(); }

  // Plays one swap to the end of its chain; false when it is refused.
  bool Swap(Pos a, Pos b) {
    // Walls, obstacles, locks and empty cells refuse the swap before anything changes. Whether a
    // and b are neighbours is not checked, so that is up to the caller.
    if (!Swappable(at(a)) || !Swappable(at(b))) return false;
    std::swap(at(a), at(b));
    const K ka = at(a).k, kb = at(b).k;
    if (ka == K::Rainbow || kb == K::Rainbow) {
      // The pieces have already changed places, so the colour is read from the cell that does not
      // hold the rainbow. With two rainbows it is -1, which matches nothing, and just the two
      // swapped cells are cleared.
      const int colour = (ka == K::Rainbow ? at(b) : at(a)).colour;
      std::set<Pos> cells{a, b};
      ForEach([&](Pos p) {
        if (Matches(p, colour)) cells.insert(p);
      });
      Release(cells, {});
      Settle(std::nullopt);
      return true;
    }
    if (Special(ka) && Special(kb)) {
      std::set<Pos> cells;
      // Two line or bomb pieces clear the row and column through a, whatever their kinds. Release
      // then sets off the specials among those cells as well.
      for (int i = 0; i < 11; ++i) cells.insert({i, a.c});
      for (int i = 0; i < 9; ++i) cells.insert({a.r, i});
      Release(cells, {});
      Settle(std::nullopt);
      return true;
    }
    {
      std::set<Pos> inRuns;
      for (bool rows : {true, false}) {
        for (const auto& run : Runs(rows)) inRuns.insert(run.begin(), run.end());
      }
      // A plain swap has to put a or b into a run; otherwise the pieces go back and the board is
      // as before.
      if (!inRuns.count(a) && !inRuns.count(b)) {
        std::swap(at(a), at(b));
        return false;
      }
    }
    Settle(std::make_pair(a, b));
    return true;
  }

 private:
  // The three sets differ on purpose: a lock joins runs but can't be swapped or fall, while a
  // rainbow can be swapped and falls but joins no run.
  static bool Swappable(const Cell& c) {
    return c.k == K::Normal || Special(c.k) || c.k == K::Rainbow;
  }
  static bool Special(K k) { return k == K::LineX || k == K::LineY || k == K::Bomb; }
  static bool InRuns(K k) { return k == K::Normal || k == K::Lock || Special(k); }
  static bool Falls(K k) { return k == K::Normal || Special(k) || k == K::Rainbow; }

  template <class F>
  void ForEach(F f) const {
    for (int r = 0; r < 11; ++r) {
      for (int c = 0; c < 9; ++c) f(Pos{r, c});
    }
  }
  bool Matches(Pos p, int colour) const {
    // The range test has to come before at(p), since callers pass cells beyond the edge.
    return p.r >= 0 && p.r < 11 && p.c >= 0 && p.c < 9 && InRuns(at(p).k) && colour >= 0 &&
           at(p).colour == colour;
  }

  std::vector<std::vector<Pos>> Runs(bool rows) const {
    std::vector<std::vector<Pos>> runs;
    const int lines = rows ? 11 : 9, length = rows ? 9 : 11;
    for (int l = 0; l < lines; ++l) {
      for (int i = 0; i < length;) {
        auto pos = [&](int k) { return rows ? Pos{l, k} : Pos{k, l}; };
        // Extends e as far as the colour holds, then goes on after it, so runs on one line never
        // overlap. Colours 2 2 2 5 5 give one run from 0 to 2, and the scan resumes at 3.
        int e = i;
        while (e + 1 < length && InRuns(at(pos(i)).k) && Matches(pos(e + 1), at(pos(i)).colour))
          ++e;
        if (e - i + 1 >= 3) {
          std::vector<Pos> run;
          for (int k = i; k <= e; ++k) run.push_back(pos(k));
          runs.push_back(run);
        }
        i = e + 1;
      }
    }
    return runs;
  }

  // Judges until the board is still; the first judge may place specials.
  void Settle(std::optional<std::pair<Pos, Pos>> move) {
    // Release refills the board before the next test, so a chain can go on; the guard ends it
    // after 50 rounds at the latest.
    for (int guard = 0; guard < 50 && HasRun(); ++guard) {
      const auto rowRuns = Runs(true), colRuns = Runs(false);
      std::set<Pos> inRows, cells;
      for (const auto& run : rowRuns) inRows.insert(run.begin(), run.end());
      std::map<Pos, Cell> specials;
      for (const auto& run : colRuns) {
        for (Pos p : run) {
          // A cell in both a row run and a column run becomes a bomb. This holds in every round,
          // unlike the line and rainbow pieces below, which need the player's move.
          if (inRows.count(p)) specials[p] = {K::Bomb, at(p).colour};
        }
      }
      for (bool rows : {true, false}) {
        for (const auto& run : rows ? rowRuns : colRuns) {
          cells.insert(run.begin(), run.end());
          bool crossed = false;
          for (Pos p : run) crossed |= specials.count(p) > 0;
          if (run.size() < 4 || crossed || !move) continue;
          // The new special goes to the swapped cell that lies in the run; if both do, the second
          // one wins.
          Pos place = run.front();
          for (Pos p : {move->first, move->second}) {
            if (std::find(run.begin(), run.end(), p) != run.end()) place = p;
          }
          // Four in a row make a column clearer, four in a column a row clearer, and five or more
          // a rainbow.
          const K kind = run.size() >= 5 ? K::Rainbow : rows ? K::LineY : K::LineX;
          specials[place] = {kind, kind == K::Rainbow ? -1 : at(place).colour};
        }
      }
      Release(cells, specials);
      move.reset();
    }
  }

  void Release(std::set<Pos> cells, const std::map<Pos, Cell>& specials) {
    std::vector<Pos> work(cells.begin(), cells.end());
    while (!work.empty()) {
      const Pos p = work.back();
      work.pop_back();
      // A cell about to receive a new special doesn't set off the piece it held.
      if (specials.count(p)) continue;
      std::vector<Pos> hit;
      const K k = at(p).k;
      if (k == K::LineY) {
        for (int r = 0; r < 11; ++r) hit.push_back({r, p.c});
      } else if (k == K::LineX) {
        for (int c = 0; c < 9; ++c) hit.push_back({p.r, c});
      } else if (k == K::Bomb) {
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) hit.push_back({p.r + dr, p.c + dc});
        }
      }
      for (Pos q : hit) {
        if (q.r < 0 || q.r >= 11 || q.c < 0 || q.c >= 9) continue;
        // Walls are skipped but don't stop a blast. The insert test queues a cell once, so
        // specials that hit each other can't loop.
        if (at(q).k == K::Wall || at(q).k == K::Empty || !cells.insert(q).second) continue;
        work.push_back(q);
      }
    }
    // Kept apart from cells while that set is being walked; otherwise an obstacle broken by its
    // neighbour could break the next one in turn. Locks that open do no damage.
    std::set<Pos> damaged;
    for (Pos p : cells) {
      if (at(p).k == K::Lock) continue;
      for (Pos q : {Pos{p.r - 1, p.c}, Pos{p.r + 1, p.c}, Pos{p.r, p.c - 1}, Pos{p.r, p.c + 1}}) {
        if (q.r >= 0 && q.r < 11 && q.c >= 0 && q.c < 9 && at(q).k == K::Hinder) damaged.insert(q);
      }
    }
    cells.insert(damaged.begin(), damaged.end());
    for (Pos p : cells) {
      Cell& cell = at(p);
      if (auto s = specials.find(p); s != specials.end()) {
        cell = s->second;
      } else if (cell.k == K::Lock) {
        cell.k = K::Normal;
      } else if (cell.k != K::Wall) {
        cell = {K::Empty, -1};
      }
    }
    Fall();
  }

  int NextColour(int c) {
    if (size_t(c) < queue_.size() && queue_[size_t(c)] != 9) {
      const int v = queue_[size_t(c)];
      queue_[size_t(c)] = 9;
      // Moves the rest of the column up one row, 9 marking a used slot. A column of 3, 1, 9
      // returns 3 and becomes 1, 9, 9.
      for (size_t r = 1; r < queue_.size() / 9; ++r) {
        int& below = queue_[r * 9 + size_t(c)];
        if (below != 9) std::swap(queue_[(r - 1) * 9 + size_t(c)], below);
      }
      return v;
    }
    return unique_++;  // a random colour: matches nothing here
  }

  // Contents fall through walls; a column is refilled from the top.
  void Fall() {
    for (int c = 0; c < 9; ++c) {
      // Makes one move at a time and starts again from the bottom. With rows 0 and 1 empty, the
      // first queued piece enters at row 0, drops to row 1, and the second follows, so earlier
      // entries end up lower.
      for (bool moved = true; moved;) {
        moved = false;
        for (int r = 10; r >= 0 && !moved; --r) {
          if (at({r, c}).k != K::Empty) continue;
          int y = r - 1;
          while (y >= 0 && at({y, c}).k == K::Wall) --y;
          if (y < 0) {
            at({r, c}) = {K::Normal, NextColour(c)};
            // When the nearest cell above that is no wall holds an obstacle or a lock, neither
            // branch applies and the hole stays empty.
            moved = true;
          } else if (Falls(at({y, c}).k)) {
            at({r, c}) = at({y, c});
            at({y, c}) = {K::Empty, -1};
            moved = true;
          }
        }
      }
    }
  }

  std::vector<Cell> grid_ = std::vector<Cell>(99);
  std::vector<int> queue_;
  int unique_ = 100;
};

class TutorialLessonsTest : public testkit::EngineTest {
 protected:
  // Stages count from 1 here, while StageData::Get takes an index from 0.
  LessonBoard Board(int stage) {
    const int index = StageData::InitTutorialStageData(stage);
    EXPECT_GE(index, 0);
    return LessonBoard(StageData::tutorialStageData[size_t(index)],
                       StageData::Get(stage - 1, StageData::DataOffset::Blocks));
  }
};

TEST_F(TutorialLessonsTest, EveryTaughtSwapMakesItsRun) {
  const struct {
    int stage;
    int colours;  // the layout's colours
    std::vector<std::pair<Pos, Pos>> swaps;
  } lessons[] = {
      {1, 4, {{{4, 5}, {5, 5}}}},
      {3, 4, {{{5, 7}, {6, 7}}, {{7, 7}, {7, 8}}, {{6, 1}, {6, 2}}, {{8, 2}, {8, 3}}}},
      {4, 5, {{{5, 3}, {5, 4}}, {{5, 4}, {6, 4}}}},
      {5, 5, {{{4, 4}, {5, 4}}, {{4, 4}, {5, 4}}}},
      {6, 5, {{{6, 4}, {5, 4}}}},
      {10, 5, {{{4, 4}, {5, 4}}}},
      {34, 5, {{{1, 7}, {2, 7}}}},
  };
  for (const auto& lesson : lessons) {
    EXPECT_EQ(StageData::Get(lesson.stage - 1, StageData::DataOffset::BlockColorTotal),
              std::to_string(lesson.colours));
    LessonBoard board = Board(lesson.stage);
    // A run already standing would be cleared along with the first swap and blur what that swap
    // did.
    EXPECT_FALSE(board.HasRun()) << "stage " << lesson.stage;
    // The swaps share one board, each starting from what the last one left. Stage 5 repeats its
    // swap: the first makes the rainbow at (5, 4), the second uses it.
    for (size_t i = 0; i < lesson.swaps.size(); ++i) {
      EXPECT_TRUE(board.Swap(lesson.swaps[i].first, lesson.swaps[i].second))
          << "stage " << lesson.stage << " step " << i + 1;
    }
  }
}

TEST_F(TutorialLessonsTest, LessonsMakeTheBlocksTheyTeach) {
  LessonBoard four = Board(3);
  four.Swap({5, 7}, {6, 7});
  EXPECT_EQ(four.at({6, 7}).k, K::LineY);
  four.Swap({7, 7}, {7, 8});
  four.Swap({6, 1}, {6, 2});
  EXPECT_EQ(four.at({8, 2}).k, K::LineX);  // made at (6, 2), fallen to the bottom

  LessonBoard bomb = Board(4);
  bomb.Swap({5, 3}, {5, 4});
  EXPECT_EQ(bomb.at({5, 4}).k, K::Bomb);

  LessonBoard five = Board(5);
  five.Swap({4, 4}, {5, 4});
  EXPECT_EQ(five.at({5, 4}).k, K::Rainbow);

  LessonBoard obstacles = Board(10);
  obstacles.Swap({4, 4}, {5, 4});
  for (int c : {3, 4, 5}) EXPECT_NE(obstacles.at({6, c}).k, K::Hinder) << c;
  // This obstacle has to survive: damage doesn't pass on from an obstacle broken beside it.
  EXPECT_EQ(obstacles.at({6, 2}).k, K::Hinder);

  LessonBoard locks = Board(34);
  // Confirms the lock is there first, so that Normal after the swap proves it was opened.
  EXPECT_EQ(locks.at({1, 5}).k, K::Lock);
  locks.Swap({1, 7}, {2, 7});
  EXPECT_EQ(locks.at({1, 5}).k, K::Normal);
  EXPECT_EQ(locks.at({1, 6}).k, K::Normal);
}

}  // namespace
