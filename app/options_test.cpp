/*
 * Feeds argument lists to ParseOptions and compares the options, or the exact error text, with
 * what is expected. The parsing tests go through Parse, which builds an argv from a list of
 * strings; a refused list gives no options and leaves its message in the caller's string. Upper
 * limits on stages are tested apart, through StagesOutOfRange, because the parser is not told how
 * many stages the world has. Two tests skip parsing and check the seed and frame time that the
 * runner derives from its inputs.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/runner.h"

namespace {

// Takes the list by value: argv needs writable characters, and this copy lives until ParseOptions
// has returned. The pointer list has no closing null, so argc alone marks its end.
std::optional<AppOptions> Parse(std::vector<std::string> args, std::string& error) {
  // The program name fills argv[0]. It goes in before the pointers are taken, since the insertion
  // moves the strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "pelorin");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseOptions(int(argv.size()), argv.data(), error);
}

TEST(AppOptionsTest, ParsesEveryOptionOfTheTable) {
  std::string error;
  // Two values here carry their own separators. "mail@home@0" splits at the last @, giving the
  // name "mail@home" and frame 0. "GuildGenNameInput=Pelo=ri@ n@600" ends its name at the first =
  // and starts its frame after the last @, so the text keeps "Pelo=ri@ n", with its =, @ and
  // space.
  auto o = Parse({"--headless",
                  "--frames",
                  "600",
                  "--seed",
                  "7",
                  "--scene",
                  "UiSample",
                  "--screenshot",
                  "ui.png",
                  "--data-dir",
                  "/tmp/d",
                  "--stage",
                  "291",
                  "--tap",
                  "GearButton@30",
                  "--tap",
                  "mail@home@0",
                  "--replies",
                  "demo",
                  "--stars",
                  "3,2,1",
                  "--pets",
                  "1,10,24",
                  "--scale",
                  "2",
                  "--art-names",
                  "names.txt",
                  "--record",
                  "tutorial=21",
                  "--record",
                  "diamondPoint=-3",
                  "--drag",
                  "Map/Picture:0,-300@40",
                  "--type",
                  "GuildGenNameInput=Pelo=ri@ n@600",
                  "--installed",
                  "twitter",
                  "--installed",
                  "line"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_FALSE(o->help);
  EXPECT_EQ(o->frames, 600);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->scene, "UiSample");
  EXPECT_EQ(o->screenshot, "ui.png");
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->stage, 291);
  // --tap and --type fill one list in the order of the arguments. It is not sorted by frame: 30,
  // 0, 600 stays as given.
  EXPECT_EQ(o->taps,
            (std::vector<TapAt>{
                {"GearButton", 30}, {"mail@home", 0}, {"GuildGenNameInput", 600, "Pelo=ri@ n"}}));
  EXPECT_EQ(o->drags, (std::vector<DragAt>{{"Map/Picture", 0, -300, 40}}));
  EXPECT_EQ(o->replies, "demo");
  EXPECT_EQ(o->installed, (std::vector<std::string>{"twitter", "line"}));
  EXPECT_EQ(o->stars, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(o->pets, (std::vector<int>{1, 10, 24}));
  EXPECT_EQ(o->scale, 2);
  EXPECT_EQ(o->artNames, "names.txt");
  // The parser has already turned the field names into row numbers, and a negative value such as
  // -3 is accepted.
  EXPECT_EQ(o->record, (std::vector<RecordValue>{{93, 21}, {12, -3}}));  // rows 93 and 12
  // An empty command line is valid and leaves the defaults, with the seed unset rather than 0, so
  // that StartSeed can tell the two apart.
  o = Parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->scale, 1);
  EXPECT_FALSE(o->seed.has_value());
  EXPECT_EQ(o->scene, "Start");
  EXPECT_FALSE(o->drawEveryFrame);
  o = Parse({"--headless", "--draw-every-frame"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->drawEveryFrame);
  EXPECT_FALSE(o->fastForward);
  o = Parse({"--headless", "--fast-forward"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->fastForward);
}

TEST(AppOptionsTest, HelpListsEveryOptionOfTheTable) {
  std::string error;
  auto o = Parse({"--help"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->help);
  std::string help = HelpText();
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test.
  EXPECT_EQ(help.rfind("usage: pelorin", 0), 0u);
  // Walks the live table, so a new option is covered without touching this test. For --frames the
  // text sought is "\n  --frames N ": the newline and indent tie it to the start of a line, and
  // the closing space stops a longer name or value that merely begins alike from matching.
  for (const AppOption& option : AppOptionTable()) {
    std::string line = "\n  ";
    line.append(option.name);
    if (!option.value.empty()) line.append(" ").append(option.value);
    EXPECT_NE(help.find(line.append(" ")), std::string::npos) << line;
    EXPECT_NE(help.find(option.help), std::string::npos) << line;
  }
}

// Compares whole messages, so a change of wording in the option table has to be made here as well.
TEST(AppOptionsTest, BadArgumentsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A value beginning with a dash is still taken as the value: "--frames" "-1" fails on its
  // number, not as an unknown argument. So the -1 that stands for "until quit" in AppOptions can't
  // be given by hand; it comes from leaving --frames out. The lists refuse an empty item ("3,,2"),
  // and the object names may not be empty ("@5", ":0,5@3", "=Pelo@5").
  const Case cases[] = {
      {{"--what"}, "unknown argument \"--what\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-1"}, "--frames needs a whole number of frames, not \"-1\""},
      {{"--frames", "12x"}, "--frames needs a whole number of frames, not \"12x\""},
      {{"--seed", "seven"}, "--seed needs a whole number, not \"seven\""},
      {{"--stage", "0"}, "--stage needs a stage number from 1, not \"0\""},
      {{"--stars", "3,,2"}, "--stars needs stars from 1 to 3 separated by commas, not \"3,,2\""},
      {{"--stars", "4"}, "--stars needs stars from 1 to 3 separated by commas, not \"4\""},
      {{"--stars", "2,0"}, "--stars needs stars from 1 to 3 separated by commas, not \"2,0\""},
      {{"--pets", "1,0"}, "--pets needs pet kinds from 1 separated by commas, not \"1,0\""},
      {{"--pets", "2,,3"}, "--pets needs pet kinds from 1 separated by commas, not \"2,,3\""},
      {{"--tap", "GearButton"},
       "--tap needs NAME@FRAME with a frame number from 0, not \"GearButton\""},
      {{"--tap", "@5"}, "--tap needs NAME@FRAME with a frame number from 0, not \"@5\""},
      {{"--tap", "Gear@-1"}, "--tap needs NAME@FRAME with a frame number from 0, not \"Gear@-1\""},
      {{"--tap", "Gear@x"}, "--tap needs NAME@FRAME with a frame number from 0, not \"Gear@x\""},
      {{"--drag", "Map:0,-300"},
       "--drag needs NAME:DX,DY@FRAME with a frame number from 0, not \"Map:0,-300\""},
      {{"--drag", ":0,5@3"},
       "--drag needs NAME:DX,DY@FRAME with a frame number from 0, not \":0,5@3\""},
      {{"--drag", "Map:0@3"},
       "--drag needs NAME:DX,DY@FRAME with a frame number from 0, not \"Map:0@3\""},
      {{"--drag", "Map:0,1@-2"},
       "--drag needs NAME:DX,DY@FRAME with a frame number from 0, not \"Map:0,1@-2\""},
      {{"--type", "Name@5"},
       "--type needs NAME=TEXT@FRAME with a frame number from 0, not \"Name@5\""},
      {{"--type", "=Pelo@5"},
       "--type needs NAME=TEXT@FRAME with a frame number from 0, not \"=Pelo@5\""},
      {{"--type", "Name=Pelo"},
       "--type needs NAME=TEXT@FRAME with a frame number from 0, not \"Name=Pelo\""},
      {{"--type", "Name=Pelo@-2"},
       "--type needs NAME=TEXT@FRAME with a frame number from 0, not \"Name=Pelo@-2\""},
      {{"--scale", "0.5"}, "--scale needs a number from 1 to 4, not \"0.5\""},
      {{"--scale", "5"}, "--scale needs a number from 1 to 4, not \"5\""},
      {{"--scale", "2x"}, "--scale needs a number from 1 to 4, not \"2x\""},
      {{"--record", "tutorial"},
       "--record needs NAME=VALUE with an integer field of the record and a whole number, not "
       "\"tutorial\""},
      {{"--record", "tutorail=21"},
       "--record needs NAME=VALUE with an integer field of the record and a whole number, not "
       "\"tutorail=21\""},
      {{"--record", "userName=3"},
       "--record needs NAME=VALUE with an integer field of the record and a whole number, not "
       "\"userName=3\""},
      {{"--record", "tutorial=x"},
       "--record needs NAME=VALUE with an integer field of the record and a whole number, not "
       "\"tutorial=x\""},
  };
  // Each case starts with an empty message, so text left by the case before can't make it pass.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

// The third argument stands for the clock. Two different readings per mode show whether it reaches
// the seed: 111 and 222 give the same headless seed but two window seeds.
TEST(AppOptionsTest, OnlyTheWindowSeedsFromTheClock) {
  AppOptions none;
  AppOptions seeded;
  seeded.seed = 7;
  EXPECT_EQ(StartSeed(none, false, 111), kHeadlessSeed);  // headless: the same run every time
  EXPECT_EQ(StartSeed(none, false, 222), kHeadlessSeed);
  EXPECT_EQ(StartSeed(none, true, 111), 111u);  // the window: each launch differs
  EXPECT_EQ(StartSeed(none, true, 222), 222u);
  EXPECT_EQ(StartSeed(seeded, true, 111), 7u);  // --seed wins everywhere
  EXPECT_EQ(StartSeed(seeded, false, 111), 7u);
}

// A rate of 0 or below falls back to 60 frames a second, which also keeps the division away from
// zero.
TEST(AppOptionsTest, DesktopFramesFollowTheTargetFrameRate) {
  const struct {
    int rate;
    double seconds;
  } cases[] = {{60, 1.0 / 60}, {30, 1.0 / 30}, {120, 1.0 / 120}, {-1, 1.0 / 60}, {0, 1.0 / 60}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(DesktopFrameSeconds(c.rate), c.seconds) << c.rate;
}

}  // namespace

namespace {

// Steps stay in the order of the arguments, not of their frames: 1400, 30, 1 below. "4,5:5,5@30"
// reads as row 4, column 5 to row 5, column 5 at frame 30.
TEST(AppOptionsTest, SwapStepsAreRepeatableAndChecked) {
  std::string error;
  auto o = Parse({"--swap", "4,5:5,5@30", "--swap", "0,8:0,7@1"}, error);
  ASSERT_TRUE(o) << error;
  ASSERT_EQ(o->swaps.size(), 2u);
  EXPECT_EQ(o->swaps[0].fromRow, 4);
  EXPECT_EQ(o->swaps[0].fromColumn, 5);
  EXPECT_EQ(o->swaps[0].toRow, 5);
  EXPECT_EQ(o->swaps[0].toColumn, 5);
  EXPECT_EQ(o->swaps[0].frame, 30);
  EXPECT_EQ(o->swaps[1].toColumn, 7);
  EXPECT_FALSE(o->swaps[0].hint);
  // The board's hint move at a frame, among the cell steps in order.
  o = Parse({"--swap", "hint@1400", "--swap", "4,5:5,5@30", "--swap", "hint@1"}, error);
  ASSERT_TRUE(o) << error;
  ASSERT_EQ(o->swaps.size(), 3u);
  // The comparison covers all fields, so it also demands that a hint step leave its four cell
  // numbers at 0.
  EXPECT_EQ(o->swaps[0], (SwapStep{.frame = 1400, .hint = true}));
  EXPECT_FALSE(o->swaps[1].hint);
  EXPECT_EQ(o->swaps[2], (SwapStep{.frame = 1, .hint = true}));
  // Swap frames count from 1, unlike those of taps and drags, so "@0" is refused in both forms.
  // The word hint must match exactly, case included, and nothing may follow the frame number.
  for (const char* bad :
       {"4,5:5,5", "4,5@30", "4:5,5@30", "4,5:5,5@0", "-1,5:5,5@3", "4,5:5,x@3", "4,5:5,5@3x",
        "hint", "hint@0", "hint@", "hint@x", "hints@3", "Hint@3", "hint:4,5@3", "@3"}) {
    EXPECT_FALSE(Parse({"--swap", bad}, error)) << bad;
    // Looks only for the start of the message, as the rest quotes the bad text.
    EXPECT_NE(error.find("--swap needs R,C:R,C@FRAME or hint@FRAME"), std::string::npos) << bad;
  }
}

}  // namespace

namespace {

// The bounds are checked in two steps. Parsing refuses a stage below 1 but accepts 401, which is
// why the cases assert a successful parse first; StagesOutOfRange then compares it with the count
// it is handed, 400 here.
TEST(AppOptionsTest, StagesBeyondTheNormalWorldAreOutOfRange) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> error;
  };
  // 400 is the last stage allowed and 401 the first refused. No error is expected when neither
  // option is given.
  const Case cases[] = {
      {{"--stage", "400"}, std::nullopt},
      {{"--stage", "401"}, "--stage needs a stage number from 1 to 400, not \"401\""},
      {{"--stage", "500"}, "--stage needs a stage number from 1 to 400, not \"500\""},
      {{"--stars", "3,3"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = Parse(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(StagesOutOfRange(*o, 400), c.error);
  }
  std::string error;
  // For --stars the length of the list counts, not its values: three entries need three stages,
  // and this world has 2.
  auto o = Parse({"--stars", "1,2,3"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(StagesOutOfRange(*o, 2), "--stars gives 3 stages stars; the world has 2");
}

}  // namespace
