#pragma once
// Whether a caption is in the screen's language: Latin words on a Japanese
// or Chinese screen, Japanese on an English one. Numbers, signs ("×", "+",
// "%"), currency, one letter joined to a number (the count "x3", the code
// "R100001") and the few Latin words the game itself shows in every
// language (one table, each with where it shows) pass.
//
//   if (auto word = ForeignWord(label->text(), "Japanese")) Report(*word);

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct LatinWord {
  std::string_view word;   // as shown, case included
  std::string_view where;  // the screen or feature that shows it in every language
};

// The Latin words allowed on a screen of any language.
std::span<const LatinWord> AllowedLatinWords();

// The first word of `text` (colour codes left out) that is not in
// `language` ("Japanese", "English", "Chinese", "Taiwan"); nothing when the
// whole text is, or for a language not named here.
std::optional<std::string> ForeignWord(std::string_view text, std::string_view language);
