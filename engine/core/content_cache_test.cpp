// A cache of parsed content: parsed once per distinct content, never
// answering for other bytes, emptied by the fixture's drop.

#include "engine/core/content_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"

namespace {

TEST(ContentCacheTest, ParsesAgainOnlyWhenTheBytesDifferOrTheCachesAreDropped) {
  engine::ContentCache<std::string> cache;
  int parses = 0;
  auto upper = [&parses](std::string_view b) {
    ++parses;
    std::string out(b);
    for (char& c : out) c = char(c - 'a' + 'A');
    return out;
  };
  struct Step {
    const char* bytes;
    bool drop;  // DropContentCaches() before the call
    const char* value;
    int parses;
  };
  const Step steps[] = {
      {"abc", false, "ABC", 1}, {"abc", false, "ABC", 1},  // the same bytes: no parse
      {"abd", false, "ABD", 2},                            // the same length, one byte else
      {"ab", false, "AB", 3},                              // a prefix of the last
      {"abc", false, "ABC", 4},                            // only the last content is kept
      {"abc", true, "ABC", 5},  {"", false, "", 6},       {"", false, "", 6},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.bytes);
    if (s.drop) engine::DropContentCaches();
    EXPECT_EQ(cache.Get(s.bytes, upper), s.value);
    EXPECT_EQ(parses, s.parses);
  }
}

TEST(ContentCacheTest, AnEngineResetKeepsTheCache) {
  engine::ContentCache<int> cache;
  int parses = 0;
  auto count = [&parses](std::string_view b) {
    ++parses;
    return int(b.size());
  };
  EXPECT_EQ(cache.Get("four", count), 4);
  engine::Engine::Reset();
  EXPECT_EQ(cache.Get("four", count), 4);
  EXPECT_EQ(parses, 1);
}

}  // namespace
