/*
 * Splits table bytes into lines and lines into rows of cells. ReadRow pulls lines from NextLine,
 * expands written line breaks into one buffer and scans it for commas and quotes, pulling further
 * lines while a quoted cell is open. The read position moves forward only, which is what lets Next
 * reuse the line ends it has found. The reader holds a view, so the bytes must outlive it.
 */
#include "shell/localization_reader.h"

#include <algorithm>
#include <cstring>

namespace {
// The cell's text with each doubled quote as one.
std::string Unquote(std::string_view s) {
  size_t at = s.find('"');
  if (at == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  // Copies up to and including a quote, then steps over its twin: a""b gives a", then b.
  for (; at != std::string_view::npos; at = s.find('"', from)) {
    out.append(s.substr(from, at + 1 - from));
    from = at + 1 < s.size() && s[at + 1] == '"' ? at + 2 : at + 1;
  }
  if (from < s.size()) out.append(s.substr(from));
  return out;
}

// Appends s to out with each backslash followed by "n" as a line feed.
void AppendExpanded(std::string& out, std::string_view s) {
  size_t from = 0;
  for (size_t at; (at = s.find("\\n", from)) != std::string_view::npos; from = at + 2) {
    out.append(s.substr(from, at - from)).push_back('\n');
  }
  out.append(s.substr(from));
}
}  // namespace

std::string ExpandLineBreaks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  AppendExpanded(out, s);
  return out;
}

// A kept position at or after `at` is still the nearest one, as reading never goes back. When none
// is left the size is kept, so a table without CR is searched for it once. `at` must not exceed
// the size.
size_t LocalizationReader::Next(char c, size_t at, size_t& kept) {
  if (kept != kUnknown && kept >= at) return kept;
  const void* found = std::memchr(bytes_.data() + at, c, bytes_.size() - at);
  kept = found ? size_t(static_cast<const char*>(found) - bytes_.data()) : bytes_.size();
  return kept;
}

std::optional<std::string_view> LocalizationReader::NextLine(bool skipControl) {
  const char* bytes = bytes_.data();
  const size_t size = bytes_.size();
  size_t at = offset_;
  if (skipControl) {
    while (at < size && static_cast<unsigned char>(bytes[at]) < 32) ++at;
  }
  offset_ = at;
  if (at >= size) return std::nullopt;
  const size_t end = std::min(Next('\n', at, lf_), Next('\r', at, cr_));
  // Steps over one end byte, so CR LF leaves an empty line behind it.
  offset_ = end < size ? end + 1 : end;
  return bytes_.substr(at, end - at);
}

std::optional<std::string> LocalizationReader::ReadLine(bool skipControl) {
  if (auto line = NextLine(skipControl)) return std::string(*line);
  return std::nullopt;
}

std::optional<std::vector<std::string>> LocalizationReader::ReadRow() {
  std::vector<std::string> cells;
  cells.reserve(cellsBefore_);  // rows mostly have as many cells as the one before
  std::string& line = line_;    // kept between rows
  bool inQuotes = false;
  size_t start = 0;
  for (;;) {
    // Control bytes are skipped between rows, which drops blank lines, but kept inside quotes,
    // where they belong to the cell.
    std::optional<std::string_view> next = NextLine(!inQuotes);
    if (!next) return std::nullopt;
    if (inQuotes) {
      line += '\n';
    } else {
      line.clear();
      start = 0;
    }
    AppendExpanded(line, *next);
    // Taken anew for each line, since appending may move the buffer; `start` is an index and stays
    // valid.
    const std::string_view text = line;
    const char* chars = text.data();
    const size_t size = text.size();
    for (size_t i = start; i < size; ++i) {
      // Only commas and quotes matter, and inside quotes only quotes.
      if (inQuotes) {
        const void* quote = std::memchr(chars + i, '"', size - i);
        if (!quote) break;
        i = size_t(static_cast<const char*>(quote) - chars);
      } else {
        while (i < size && chars[i] != ',' && chars[i] != '"') ++i;
        if (i == size) break;
      }
      if (chars[i] == ',') {
        cells.emplace_back(text.substr(start, i - start));
        start = i + 1;
      } else if (!inQuotes) {
        start = i + 1;
        inQuotes = true;
      } else if (i + 1 >= size) {
        cells.push_back(Unquote(text.substr(start, i - start)));
        cellsBefore_ = cells.size();
        return cells;
      } else if (chars[i + 1] != '"') {
        cells.push_back(Unquote(text.substr(start, i - start)));
        inQuotes = false;
        if (chars[i + 1] == ',') {
          ++i;
          start = i + 1;
        }
      } else {
        ++i;
      }
    }
    // What remains is an open quoted cell, which needs the next line, or the last plain cell.
    // After a final comma nothing remains, so a,b, gives two cells.
    if (start < line.size()) {
      if (inQuotes) continue;
      cells.emplace_back(std::string_view(line).substr(start));
    }
    cellsBefore_ = cells.size();
    return cells;
  }
}
