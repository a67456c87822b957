#include "shell/localization_reader.h"

namespace {
std::string Unquote(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  for (size_t at; (at = s.find('"', from)) != std::string_view::npos;) {
    out.append(s.substr(from, at + 1 - from));
    from = at + 1 < s.size() && s[at + 1] == '"' ? at + 2 : at + 1;
  }
  if (from < s.size()) out.append(s.substr(from));
  return out;
}
}  // namespace

std::string ExpandLineBreaks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  for (size_t at; (at = s.find("\\n", from)) != std::string_view::npos; from = at + 2) {
    out.append(s.substr(from, at - from)).push_back('\n');
  }
  out.append(s.substr(from));
  return out;
}

std::optional<std::string> LocalizationReader::ReadLine(bool skipControl) {
  if (skipControl) {
    while (offset_ < bytes_.size() && static_cast<unsigned char>(bytes_[offset_]) < 32) ++offset_;
  }
  if (offset_ >= bytes_.size()) return std::nullopt;
  size_t end = offset_;
  while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
  std::string line(bytes_.substr(offset_, end - offset_));
  offset_ = end < bytes_.size() ? end + 1 : end;
  return line;
}

std::optional<std::vector<std::string>> LocalizationReader::ReadRow() {
  std::vector<std::string> cells;
  std::string line;
  bool inQuotes = false;
  size_t start = 0;
  for (;;) {
    std::optional<std::string> next = ReadLine(!inQuotes);
    if (!next) return std::nullopt;
    if (inQuotes) {
      line += '\n' + ExpandLineBreaks(*next);
    } else {
      line = ExpandLineBreaks(*next);
      start = 0;
    }
    for (size_t i = start; i < line.size(); ++i) {
      const char ch = line[i];
      if (ch == ',') {
        if (!inQuotes) {
          cells.push_back(line.substr(start, i - start));
          start = i + 1;
        }
      } else if (ch == '"') {
        if (!inQuotes) {
          start = i + 1;
          inQuotes = true;
        } else if (i + 1 >= line.size()) {
          cells.push_back(Unquote(std::string_view(line).substr(start, i - start)));
          return cells;
        } else if (line[i + 1] != '"') {
          cells.push_back(Unquote(std::string_view(line).substr(start, i - start)));
          inQuotes = false;
          if (line[i + 1] == ',') {
            ++i;
            start = i + 1;
          }
        } else {
          ++i;
        }
      }
    }
    if (start < line.size()) {
      if (inQuotes) continue;
      cells.push_back(line.substr(start));
    }
    return cells;
  }
}
