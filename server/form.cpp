/*
 * Turns a form body into ordered key and value pairs and reads them back as text, as numbers or as
 * split records. One loop serves both the strict and the lenient read, cutting at "&" and "="
 * before it unescapes, so an escaped separator stays inside its value. Lookups scan the pairs from
 * the front, so the first of a repeated key wins. The UTF-8 check walks the decoded bytes, so it
 * comes after parsing.
 */
#include "server/form.h"

namespace server {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes one key or value; false when an escape is broken (strict only).
bool Unescape(std::string_view s, bool strict, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
      i += 2;
    } else if (s[i] == '%' && strict) {
      return false;
    } else {
      out += s[i];
    }
  }
  return true;
}

// The lenient read never returns nothing, which ParseFormLenient relies on when it dereferences
// the result. A trailing "&" passes even the strict read; an empty field between two "&" does not.
std::optional<Form> Parse(std::string_view body, bool strict) {
  Form pairs;
  while (!body.empty()) {
    const size_t amp = body.find('&');
    const std::string_view field = body.substr(0, amp);
    const size_t eq = field.find('=');
    std::string key, value;
    const bool ok = Unescape(field.substr(0, eq), strict, key) &&
                    (eq == std::string_view::npos || Unescape(field.substr(eq + 1), strict, value));
    if (strict && (!ok || key.empty() || eq == std::string_view::npos)) return std::nullopt;
    pairs.emplace_back(std::move(key), std::move(value));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return pairs;
}

}  // namespace

std::optional<Form> ParseForm(std::string_view body) {
  return Parse(body, true);
}

Form ParseFormLenient(std::string_view body) {
  return *Parse(body, false);
}

// The reference points into the form, or to a shared empty string, so it must not outlive the
// form.
const std::string& Value(const Form& form, std::string_view key) {
  static const std::string empty;
  for (const auto& [k, v] : form)
    if (k == key) return v;
  return empty;
}

bool Has(const Form& form, std::string_view key) {
  for (const auto& p : form)
    if (p.first == key) return true;
  return false;
}

int64_t Number(const Form& form, std::string_view key) {
  const std::string& text = Value(form, key);
  int64_t out = 0;
  for (char c : text) {
    if (c < '0' || c > '9') throw BadNumber(std::string(key) + " is no number");
    // Tested before multiplying, so nothing overflows: after 922337203685477580 a 7 still fits,
    // while an 8 lowers the bound to 922337203685477579 and throws.
    if (out > (INT64_MAX - (c - '0')) / 10) throw BadNumber(std::string(key) + " is too large");
    out = out * 10 + (c - '0');
  }
  return out;
}

namespace {

// The length of the UTF-8 sequence at `s`, or 0 when it is not one (an
// overlong form, a surrogate, beyond U+10FFFF, cut short, or a NUL).
size_t Utf8Length(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto tail = [&](size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
  // Reads the first byte unchecked, so the text must not be empty; the loop in PlainText sees to
  // that.
  const unsigned char c = b(0);
  if (c == 0) return 0;
  if (c < 0x80) return 1;
  // Leads C0 and C1 fall through to 0, as they could only begin overlong forms.
  if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!tail(1) || !tail(2)) return 0;
    if (c == 0xE0 && b(1) < 0xA0) return 0;  // overlong
    if (c == 0xED && b(1) > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!tail(1) || !tail(2) || !tail(3)) return 0;
    if (c == 0xF0 && b(1) < 0x90) return 0;  // overlong
    if (c == 0xF4 && b(1) > 0x8F) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

bool PlainText(std::string_view s) {
  while (!s.empty()) {
    const size_t n = Utf8Length(s);
    if (n == 0) return false;
    s.remove_prefix(n);
  }
  return true;
}

}  // namespace

bool PlainText(const Form& form) {
  for (const auto& [k, v] : form)
    if (!PlainText(k) || !PlainText(v)) return false;
  return true;
}

std::vector<std::string> SplitText(const std::string& text, char separator) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  // The first piece exists before any separator is seen, so "1&" gives "1" and "".
  out.emplace_back();
  for (char c : text) {
    if (c == separator)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

}  // namespace server
