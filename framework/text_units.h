#pragma once
// Counting and cutting UTF-8 texts in the units the game's rules count:
// UTF-16 code units (lengths and positions of player texts) or code points.
// The codec is engine/core/utf8.h: each invalid UTF-8 subpart reads as one
// U+FFFD; a cut through a surrogate pair leaves U+FFFD for the lone half.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text that may be absent, as the game's texts may be.
using NullableText = std::optional<std::string>;

int Utf16Length(std::string_view utf8);
int CodePointLength(std::string_view utf8);
// `count` UTF-16 units from unit `start` (0-based), clamped to the text.
std::string Utf16Substr(std::string_view utf8, int start, int count = -1);
