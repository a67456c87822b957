// A label's text laid out again without touching the heap: a new text no
// longer than the last one reuses the kept buffers. This program counts
// every operator new, so it is a program of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/counting_allocator.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const TextLine& l : lines) {
    std::string s;
    for (const TextRun& r : l.runs) s += r.text + "|";
    out.push_back(s);
  }
  return out;
}

class TextAllocTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = UiRoot::Create();
  }
  Label* Make(Label::Overflow overflow, int width, bool encoding) {
    auto* label = AddChild<Label>(root->gameObject(), "Label");
    label->overflowMethod = overflow;
    label->supportEncoding = encoding;
    label->fontSize = 20;
    if (overflow == Label::Overflow::ClampContent) label->SetDimensions(width, 200);
    return label;
  }
  UiRoot* root = nullptr;
};

TEST_F(TextAllocTest, ARelaidLabelAllocatesNothingAndMatchesAFreshOne) {
  struct Case {
    const char* name;
    Label::Overflow overflow;
    int width;
    bool encoding;
    int maxLines;
    // The first text also brings every glyph of the later ones into the
    // font's cache; each later one is laid out with the heap counted.
    std::vector<const char*> texts;
  };
  using O = Label::Overflow;
  const Case cases[] = {
      {"timer", O::ResizeFreely, 0, true, 0, {"0123456789:", "1:00", "0:59", "0:58"}},
      {"wrapped colours",
       O::ClampContent,
       60,
       true,
       0,
       {"[FF0000]ab cd[-] ef [00FF00]gh[-] ij", "[00FF00]gh ef[-] cd ab ij", "ab cd", "[FF0000]a"}},
      {"Japanese", O::ClampContent, 40, true, 0, {"あいうえおかき", "きかおえういあ", "あい"}},
      {"codes as text", O::ResizeFreely, 0, false, 0, {"[FF0000]ab\ncd", "[00FF00]cd\nab", "[0]"}},
      {"line limit", O::ClampContent, 30, true, 2, {"abcdefghi", "ihgfedcba", "ab"}},
  };
  for (const Case& c : cases) {
    Label* label = Make(c.overflow, c.width, c.encoding);
    label->maxLineCount = c.maxLines;
    label->set_text(c.texts[0]);
    label->printedSize();
    for (size_t i = 1; i < c.texts.size(); ++i) {
      const uint64_t before = bench::Allocations();
      label->set_text(c.texts[i]);
      const Vector2 size = label->printedSize();
      EXPECT_EQ(bench::Allocations() - before, 0u) << c.name << " / " << c.texts[i];
      // Nothing of the earlier text is left in the kept lines.
      Label* fresh = Make(c.overflow, c.width, c.encoding);
      fresh->maxLineCount = c.maxLines;
      fresh->set_text(c.texts[i]);
      EXPECT_EQ(Texts(label->Lines()), Texts(fresh->Lines())) << c.name << " / " << c.texts[i];
      EXPECT_EQ(size, fresh->printedSize()) << c.name << " / " << c.texts[i];
    }
  }
}

}  // namespace
}  // namespace engine::ui
