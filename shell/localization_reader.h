#pragma once
// Reads the localisation table's bytes: comma-separated rows with quoted
// cells, lines ended by CR or LF alone, "\n" written as a backslash and n.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalizationReader {
 public:
  explicit LocalizationReader(std::string_view bytes) : bytes_(bytes) {}

  // The next row's cells; nothing at the end of the data or inside an
  // unfinished quoted cell. An empty row (a lone opening quote) ends reading.
  std::optional<std::vector<std::string>> ReadRow();
  // The next line; with `skipControl`, bytes below 32 are skipped first.
  std::optional<std::string> ReadLine(bool skipControl);

 private:
  std::optional<std::string_view> NextLine(bool skipControl);
  // Where the first `c` at or after `at` is (the size when none). Found once
  // and kept while reading has not passed it, so each byte is searched once.
  static constexpr size_t kUnknown = size_t(-1);
  size_t Next(char c, size_t at, size_t& kept);
  std::string_view bytes_;
  size_t offset_ = 0;
  std::string line_;  // the row's lines, read into one buffer kept between rows
  size_t cellsBefore_ = 0;
  size_t lf_ = kUnknown, cr_ = kUnknown;
};

// Each backslash followed by "n" becomes a line feed.
std::string ExpandLineBreaks(std::string_view s);
