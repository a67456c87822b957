// Validates the authored stage tables: the normal table in the assets and
// the five built-in event tables.

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "testing/engine_fixture.h"

namespace {

using O = StageData::DataOffset;
using Table = StageData::Table;

// Splits UTF-8 into code points, each kept as its bytes; nothing on bad input.
std::optional<std::vector<std::string>> CodePoints(std::string_view s) {
  // Works on whole characters because one board cell is one code, whether it takes one byte or
  // several.
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: an arrow starting with 0xE2 has 0xE2 >> 4 = 14, so
    // 3 bytes. A stray continuation byte such as 0x86 matches no case and gives 0.
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // The length is checked before the bytes after the lead are read, so a text cut off inside a
    // character is rejected without reading past its end.
    if (n == 0 || i + n > s.size()) return std::nullopt;
    for (size_t k = 1; k < n; ++k) {
      // Continuation bytes lie in 0x80 to 0xBF, where the top two bits are 10.
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return std::nullopt;
    }
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::set<std::string> Codes(std::string_view ascii, std::initializer_list<const char*> others) {
  std::set<std::string> codes;
  // The first list may hold single-byte characters only, as it is split byte by byte; longer ones
  // go in the second list as whole strings.
  for (char c : ascii) codes.insert(std::string(1, c));
  for (const char* o : others) codes.insert(o);
  return codes;
}

// Every code the board understands.
const std::set<std::string>& BoardCodes() {
  static const std::set<std::string> codes = Codes(
      "0123456789abcdefghijklmnopqrstuvwxyz !#$%&*=([",
      {"←",  "↑",  "→",  "↓",  "■",  "□",  "◆",  "◇",  "▲",  "△",  "▼",  "▽",  "①",  "②",  "③",
       "④",  "⑤",  "⑥",  "⑦",  "⑧",  "し", "シ", "ク", "く", "す", "ス", "扉", "鍵", "り", "リ",
       "一", "二", "三", "四", "回", "障", "堅", "鎖", "石", "岩", "種", "色", "芽", "花"});
  return codes;
}

// The codes the built-in event boards keep to.
const std::set<std::string>& EventCodes() {
  static const std::set<std::string> codes =
      Codes("012345678abcdefghxyz!#$%&", {"←", "→", "③", "⑤", "■", "□", "▲", "△", "▼"});
  return codes;
}

// Reads a field as a number and fails the test unless the whole text is digits with an optional
// minus. An empty field is reported and counts as 0, so the caller can go on.
int Num(const Table& t, int stage, O o) {
  const std::string s = StageData::Field(t, stage, o);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  EXPECT_TRUE(ec == std::errc() && end == s.data() + s.size()) << "stage " << stage + 1 << " " << s;
  return v;
}

// Both ends are included.
struct Range {
  int lo, hi;
};

// Checks the rules every record keeps; returns the board's code points.
std::vector<std::string> CheckRecord(const Table& t, int s, const std::set<std::string>& codes,
                                     const std::string& where) {
  SCOPED_TRACE(where + " stage " + std::to_string(s + 1));
  // The results are dropped on purpose: the call itself checks that the 16 fields before the board
  // are numbers.
  for (int k = 0; k < 16; ++k) Num(t, s, O(k));
  // A stage is limited by moves or by time, never both and never neither: 0 moves needs a positive
  // time, and any moves need a time that is not positive.
  EXPECT_EQ(Num(t, s, O::TouchTotal) == 0, Num(t, s, O::TimeTotal) > 0);
  EXPECT_LT(Num(t, s, O::Star1), Num(t, s, O::Star2));
  EXPECT_LE(Num(t, s, O::ScoreTotal), Num(t, s, O::Star1));
  // A goal in any of the three kinds needs at least one such block allowed on the board.
  if (Num(t, s, O::ClearBlockA) + Num(t, s, O::ClearBlockB) + Num(t, s, O::ClearBlockC) > 0) {
    EXPECT_GE(Num(t, s, O::ClearBlockExistTotal), 1);
  }
  for (int k = 10; k <= 15; ++k) EXPECT_EQ(Num(t, s, O(k)), 0);
  auto board = CodePoints(StageData::Field(t, s, O::Blocks));
  if (!board) {
    ADD_FAILURE() << "board is not UTF-8";
    return {};
  }
  // Counts cells, not bytes; a board with arrows is longer than 99 bytes.
  EXPECT_EQ(board->size(), 99u);
  for (const auto& code : *board) EXPECT_TRUE(codes.count(code)) << "unknown code '" << code << "'";
  // The expectation above does not stop the function, so the size is tested again before cells are
  // read by index.
  if (board->size() == 99) {
    for (int c = 0; c < 9; ++c) EXPECT_EQ((*board)[size_t(c)], "g");
  }
  return *board;
}

bool BottomWalls(const std::vector<std::string>& board) {
  // Also catches the empty board CheckRecord returns for bad UTF-8, which would otherwise be read
  // out of bounds.
  if (board.size() != 99) return false;
  // Cells 90 to 98 are the eleventh and last row.
  for (int c = 90; c < 99; ++c) {
    if (board[size_t(c)] != "g") return false;
  }
  return true;
}

// Takes a stage index from 0 but reports it from 1, as the stage file counts.
void ExpectWithin(const Table& t, int s, O o, Range r) {
  const int v = Num(t, s, o);
  EXPECT_GE(v, r.lo) << "stage " << s + 1 << " field " << int(o);
  EXPECT_LE(v, r.hi) << "stage " << s + 1 << " field " << int(o);
}

class StageTablesTest : public testkit::EngineTest {};

TEST_F(StageTablesTest, NormalTableHasFourHundredValidStages) {
  const Table& t = StageData::data();
  // Has to stop the test: past the end Field gives the default record, and the checks below would
  // judge that instead of the table.
  ASSERT_EQ(t.size(), 400u * 17);
  for (int s = 0; s < 400; ++s) {
    auto board = CheckRecord(t, s, BoardCodes(), "normal");
    EXPECT_TRUE(BottomWalls(board)) << "stage " << s + 1;
    ExpectWithin(t, s, O::BlockColorTotal, {3, 5});
    // Moves and time are ranged only when set, since 0 means that the other one limits the stage.
    if (Num(t, s, O::TouchTotal) > 0) ExpectWithin(t, s, O::TouchTotal, {10, 69});
    if (Num(t, s, O::TimeTotal) > 0) ExpectWithin(t, s, O::TimeTotal, {40, 150});
    // The lesson layouts' score goals are small: their lessons come first.
    const bool lesson = std::set<int>{1, 3, 4, 5, 6, 10, 34}.count(s + 1) > 0;
    if (Num(t, s, O::ScoreTotal) > 0)
      ExpectWithin(t, s, O::ScoreTotal, {lesson ? 900 : 4500, lesson ? 1500 : 55000});
    ExpectWithin(t, s, O::Star1, {5700, 220000});
    ExpectWithin(t, s, O::Star2, {10000, 337000});
    ExpectWithin(t, s, O::ClearBlockExistTotal, {0, 4});
    ExpectWithin(t, s, O::ClearBlockA, {0, 2});
    ExpectWithin(t, s, O::ClearBlockB, {0, 1});
    ExpectWithin(t, s, O::ClearBlockC, {0, 1});
  }
}

TEST_F(StageTablesTest, NormalTableIntroducesCodesAlongTheStages) {
  const Table& t = StageData::data();
  std::set<std::string> seen;
  std::vector<int> firstUse;
  for (int s = 0; s < StageData::StageCount(t); ++s) {
    // value_or gives the vector by value, so the loop keeps it alive after the optional is gone. A
    // board that is not UTF-8 adds no codes here.
    for (const auto& code :
         CodePoints(StageData::Field(t, s, O::Blocks)).value_or(std::vector<std::string>{})) {
      // The insert succeeds just once per code, so firstUse holds one stage number per code, in
      // rising order.
      if (seen.insert(code).second) firstUse.push_back(s + 1);
    }
  }
  // Most codes appear on the map, a few at a time.
  EXPECT_GE(seen.size(), 80u);
  // Guards the reads of firstUse[2] and back() below.
  ASSERT_GE(firstUse.size(), 10u);
  // Three different codes must be in use by stage 3, and the newest one must wait until stage 300
  // or later.
  EXPECT_LE(firstUse[2], 3);
  EXPECT_GE(firstUse.back(), 300);
}

// What one event table must look like. The sets hold stage numbers counted from 1, and the ranges
// are the exact lowest and highest values found, not just limits.
struct EventRules {
  const Table* table;
  int stages;
  Range colours, moves;
  int movesStages;
  std::set<int> timed;
  Range time;
  std::set<int> scored;
  Range score, star1, star2;
  std::set<int> clear;
  Range exist, a;
};

const std::vector<EventRules>& Rules() {
  // The entries follow data0 to data4, since the test names a table by its position here. In each,
  // the stages with moves and the timed ones add up to the total, as 27 + 3 = 30 for the first.
  static const std::vector<EventRules> rules = {
      {&Event1StageData::data0,
       30,
       {3, 5},
       {11, 47},
       27,
       {2, 5, 22},
       {60, 100},
       {2, 5, 22},
       {6000, 55000},
       {7000, 220000},
       {10000, 337000},
       {3, 9, 11, 12, 14, 18, 21, 23, 29},
       {1, 3},
       {1, 2}},
      {&Event1StageData::data1,
       50,
       {4, 5},
       {10, 69},
       45,
       {2, 3, 13, 26, 44},
       {40, 110},
       {2, 3, 5, 13, 22, 23, 26, 39, 44},
       {4500, 45000},
       {6500, 70000},
       {10000, 100000},
       {4, 8, 9, 15, 18, 20, 21, 24, 33},
       {2, 3},
       {1, 1}},
      {&Event1StageData::data2,
       50,
       {4, 5},
       {13, 47},
       44,
       {2, 5, 24, 40, 46, 49},
       {50, 150},
       {2, 5, 19, 24, 27, 40, 46, 49},
       {6000, 48000},
       {8000, 58000},
       {15000, 89000},
       {3, 11, 16, 28, 29, 31, 35, 37, 43, 44},
       {1, 4},
       {1, 1}},
      {&Event1StageData::data3,
       50,
       {4, 5},
       {13, 69},
       48,
       {2, 47},
       {40, 58},
       {2, 8, 35, 36, 39, 47},
       {4500, 45000},
       {8000, 60000},
       {17000, 84000},
       {3, 4, 14, 22, 24, 25, 27, 29, 33, 34, 41},
       {1, 3},
       {1, 2}},
      {&Event1StageData::data4,
       50,
       {3, 5},
       {11, 60},
       45,
       {1, 2, 19, 35, 46},
       {50, 100},
       {1, 2, 19, 35, 46},
       {6000, 55000},
       {5700, 220000},
       {10000, 337000},
       {4, 7, 8, 25, 29, 34, 36, 37},
       {1, 3},
       {1, 1}},
  };
  return rules;
}

// Low and high of one field over a set of stages.
Range Span(const Table& t, O o, const std::vector<int>& stages) {
  // Starts inverted so that the first stage sets both ends. With no stages it stays inverted and
  // cannot match a sensible range.
  Range r{1 << 30, -(1 << 30)};
  for (int s : stages) {
    // The list counts stages from 1 and Num from 0.
    r.lo = std::min(r.lo, Num(t, s - 1, o));
    r.hi = std::max(r.hi, Num(t, s - 1, o));
  }
  return r;
}

// Stricter than ExpectWithin: the extremes must really occur, so narrowing a table's values fails
// as much as widening them.
void ExpectSpan(const Table& t, O o, const std::vector<int>& stages, Range want) {
  Range got = Span(t, o, stages);
  EXPECT_EQ(got.lo, want.lo) << "field " << int(o);
  EXPECT_EQ(got.hi, want.hi) << "field " << int(o);
}

TEST_F(StageTablesTest, EventTablesKeepTheirRangesAndRules) {
  int partialBottoms = 0;
  for (size_t ti = 0; ti < Rules().size(); ++ti) {
    const EventRules& r = Rules()[ti];
    const Table& t = *r.table;
    SCOPED_TRACE("data" + std::to_string(ti));
    // Stops at the first table of the wrong size, because stages past its end would read as the
    // default record.
    ASSERT_EQ(t.size(), size_t(r.stages) * 17);
    std::vector<int> all, moved, timed, scored, clear;
    for (int s = 1; s <= r.stages; ++s) {
      auto board = CheckRecord(t, s - 1, EventCodes(), "data" + std::to_string(ti));
      // Counted over all five tables together; the last check allows exactly one board with a gap
      // in its bottom row.
      if (!BottomWalls(board)) ++partialBottoms;
      // Stages are collected from 1 to match the sets in the rules, and each goes into exactly one
      // of moved and timed.
      all.push_back(s);
      (Num(t, s - 1, O::TouchTotal) > 0 ? moved : timed).push_back(s);
      if (Num(t, s - 1, O::ScoreTotal) > 0) scored.push_back(s);
      const int blocks = Num(t, s - 1, O::ClearBlockA) + Num(t, s - 1, O::ClearBlockB) +
                         Num(t, s - 1, O::ClearBlockC);
      if (blocks > 0) clear.push_back(s);
      // Holds both ways here: without a goal the number allowed on the board must be 0 too, which
      // CheckRecord does not demand.
      EXPECT_EQ(blocks > 0, Num(t, s - 1, O::ClearBlockExistTotal) > 0) << "stage " << s;
      if (blocks > 0) {
        // The low end is 0, not r.a.lo, because a stage may ask only for the other kinds.
        ExpectWithin(t, s - 1, O::ClearBlockA, {0, r.a.hi});
        ExpectWithin(t, s - 1, O::ClearBlockB, {0, 1});
        ExpectWithin(t, s - 1, O::ClearBlockC, {0, 1});
      }
    }
    EXPECT_EQ(int(moved.size()), r.movesStages);
    // The lists become sets so they can be compared with the rules; a mismatch shows which stages
    // moved.
    EXPECT_EQ(std::set<int>(timed.begin(), timed.end()), r.timed);
    EXPECT_EQ(std::set<int>(scored.begin(), scored.end()), r.scored);
    EXPECT_EQ(std::set<int>(clear.begin(), clear.end()), r.clear);
    ExpectSpan(t, O::BlockColorTotal, all, r.colours);
    ExpectSpan(t, O::TouchTotal, moved, r.moves);
    ExpectSpan(t, O::TimeTotal, timed, r.time);
    ExpectSpan(t, O::ScoreTotal, scored, r.score);
    ExpectSpan(t, O::Star1, all, r.star1);
    ExpectSpan(t, O::Star2, all, r.star2);
    ExpectSpan(t, O::ClearBlockExistTotal, clear, r.exist);
    std::vector<int> withA;
    // Stages whose goal has none of kind A are left out, or their 0 would pull the low end below
    // the expected 1.
    for (int s : clear) {
      if (Num(t, s - 1, O::ClearBlockA) > 0) withA.push_back(s);
    }
    ExpectSpan(t, O::ClearBlockA, withA, r.a);
  }
  EXPECT_EQ(partialBottoms, 1);
}

Table Record(const Table& t, int stage) {
  // Stage 2 covers texts 17 to 33.
  return Table(t.begin() + (stage - 1) * 17, t.begin() + stage * 17);
}

// A record from its first six fields, ten "0" and the board.
Table Given(std::string_view head, std::string board) {
  Table r = StageData::SplitFields(head);
  // Growing from 6 to 16 adds the ten zeros and leaves the given fields alone; the board then
  // lands at index 16.
  r.resize(16, "0");
  r.push_back(std::move(board));
  return r;
}

TEST_F(StageTablesTest, EventTablesHoldTheGivenRecordsAndShareNineteen) {
  const Table d0s1 = Given("5,21,0,15000,24000,0",
                           "gggggggggg0000000gg0333330gg2121212g31212121300000000003330333000g"
                           "000g00000000000g0000000gggggggggg");
  const Table d0s2 = Given("5,0,6000,7000,10000,60",
                           "ggggggggggg00000gg300030003303333303300333003300000003000000000g00"
                           "03000ggg03330ggggg000gggggggggggg");
  const Table d1s1 = Given("5,24,0,10700,22900,0",
                           "ggggggggg000000000011111110030030030030030030g3003003g030030030030"
                           "030030111111111000000000ggggggggg");
  EXPECT_EQ(Record(Event1StageData::data0, 1), d0s1);
  EXPECT_EQ(Record(Event1StageData::data0, 2), d0s2);
  EXPECT_EQ(Record(Event1StageData::data1, 1), d1s1);
  // Some records are shared between tables on purpose: data3 opens with the first stage of data0,
  // and data4 with its second.
  EXPECT_EQ(Record(Event1StageData::data3, 1), d0s1);
  EXPECT_EQ(Record(Event1StageData::data4, 1), d0s2);
  EXPECT_EQ(Record(Event1StageData::data3, 2), Record(Event1StageData::data1, 2));

  std::set<Table> distinct;
  for (const EventRules& r : Rules()) {
    std::set<Table> own;
    for (int s = 1; s <= r.stages; ++s) {
      // The insert fails on a repeat, so a table may share a stage with another table but not hold
      // it twice.
      EXPECT_TRUE(own.insert(Record(*r.table, s)).second) << "repeated in one table: " << s;
      distinct.insert(Record(*r.table, s));
    }
  }
  // The tables hold 30 + 4 * 50 = 230 records, and 230 - 211 leaves the 19 shared ones.
  EXPECT_EQ(distinct.size(), 211u);
}

TEST_F(StageTablesTest, TutorialStagesHoldWhatTheirLessonsShow) {
  // Takes the stage number as players count it, while Get counts from 0.
  auto board = [](int stage) { return StageData::Get(stage - 1, O::Blocks); };
  auto count = [&](int stage, std::string_view codes) {
    int n = 0;
    // Going byte by byte is fine for these codes: an ASCII byte never occurs inside a longer UTF-8
    // character.
    for (char ch : board(stage)) n += codes.find(ch) != std::string_view::npos;
    return n;
  };
  EXPECT_GT(count(2, "12"), 0);  // plates
  EXPECT_GT(count(7, "a"), 0);   // ingredients on the board and as a goal
  // Index 6 is stage 7, the same stage as the line above.
  EXPECT_GT(std::stoi(StageData::Get(6, O::ClearBlockA)), 0);
  // Row 6, columns 3 to 5, so bytes 57 to 59. This and the next check index bytes, which equals
  // cells only while the codes before them are ASCII.
  EXPECT_EQ(board(10).substr(6 * 9 + 3, 3), "333");  // obstacles under the taught run
  EXPECT_EQ(board(34).substr(9 + 5, 2), "66");       // locks in the taught run
  // The special-block lesson swaps the two line blocks of its layout.
  const auto& six = StageData::tutorialStageData[4];
  // Cell 6 * 9 + 4 = 58 and the one right above it, 49, are the pair to be swapped.
  EXPECT_EQ(six.FirstColor[6 * 9 + 4], 7);
  EXPECT_EQ(six.FirstColor[5 * 9 + 4], 8);
  // The stage's own board must hold plain zeros at both cells of the pair.
  EXPECT_EQ(board(6)[6 * 9 + 4], '0');
  EXPECT_EQ(board(6)[5 * 9 + 4], '0');
}

}  // namespace
