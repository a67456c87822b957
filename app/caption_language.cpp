/*
 * Scans a caption once, from left to right, and stops at the first run of characters foreign to
 * the screen's language. The language name decides which scripts count as foreign, then colour
 * codes and addresses are taken out of the text. Latin letters gather into a word, which is judged
 * against the allowed table when another character or the end of the text closes it; Japanese
 * characters are judged on the spot and returned as a whole run.
 */
#include "app/caption_language.h"

#include <algorithm>
#include <array>
#include <regex>

#include "engine/core/utf8.h"
#include "engine/ui/color_codes.h"

namespace {

constexpr std::array kAllowed = {
    LatinWord{"OK", "the dialogs' and the prize wheel's confirm button"},
    LatinWord{"Lv", "the level labels of recipes, cooks and pets (\"Lv.\" and a number)"},
    LatinWord{"Gmail", "the support form's account field and its description"},
    LatinWord{"No", "the pets' names (\"ハムスター No.16\")"},
    LatinWord{"L", "the puzzle help's bomb shapes (\"L字\")"},
    LatinWord{"T", "the puzzle help's bomb shapes (\"T字\")"},
    LatinWord{"MAX", "the friendship level at its top (\"なかよし度MAX\")"},
    LatinWord{"x", "the level-up window's reward count (\"x \" and a number)"},
};

bool IsLatinLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'Ａ' && c <= U'Ｚ') ||
         (c >= U'ａ' && c <= U'ｚ');
}

bool IsKana(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

bool IsJapanese(char32_t c) {
  return IsKana(c) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0x3000 && c <= 0x303F);
}

// The whole word must match, case included: "Lv" passes, while "LV" or a full-width "ＯＫ" does not.
bool Allowed(std::string_view word) {
  return std::any_of(kAllowed.begin(), kAllowed.end(),
                     [&](const LatinWord& w) { return w.word == word; });
}

}  // namespace

std::span<const LatinWord> AllowedLatinWords() {
  return kAllowed;
}

std::optional<std::string> ForeignWord(std::string_view text, std::string_view language) {
  const bool latinScreen = language == "English";
  // Of the Japanese characters, Chinese and Taiwan screens reject only kana, since kanji are
  // shared with Chinese; an English screen rejects kanji and Japanese punctuation too.
  const bool kanaForeign = latinScreen || language == "Chinese" || language == "Taiwan";
  const bool latinForeign = !latinScreen && (language == "Japanese" || kanaForeign);
  if (!latinScreen && !latinForeign) return std::nullopt;
  // Addresses are no words: the support form's example mail, a link.
  static const std::regex kAddress(R"(https?://\S+|[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+)");
  // The space left in place of an address keeps the words on either side from joining into one.
  const std::string plain =
      std::regex_replace(engine::ui::StripColorCodes(text), kAddress, std::string(" "));
  std::string word;     // the Latin word being read
  bool single = false;  // the word is one letter
  auto latinWordForeign = [&] { return latinForeign && !word.empty() && !Allowed(word); };
  for (size_t at = 0; at < plain.size();) {
    const size_t start = at;
    const char32_t c = engine::utf8::Next(plain, at);
    if (IsLatinLetter(c)) {
      // True at the first letter and false from the second on, so on a Japanese screen "x3" passes
      // but "ab3" returns "ab".
      single = word.empty();
      word.append(plain, start, at - start);
      continue;
    }
    // One letter joined to a number is a count or a code ("x3", "R100001").
    const bool code = single && !word.empty() && c >= U'0' && c <= U'9';
    // Judged before the character that closed it, so a foreign Latin word directly ahead of kana
    // is the one returned.
    if (!code && latinWordForeign()) return word;
    word.clear();
    const bool foreign = latinScreen ? IsJapanese(c) : kanaForeign && IsKana(c);
    if (foreign) {
      // The run of such characters, for the finding's line.
      size_t end = at;
      for (size_t next = at; next < plain.size();) {
        const char32_t d = engine::utf8::Next(plain, next);
        if (!(latinScreen ? IsJapanese(d) : IsKana(d))) break;
        end = next;
      }
      return plain.substr(start, end - start);
    }
  }
  if (latinWordForeign()) return word;
  return std::nullopt;
}
