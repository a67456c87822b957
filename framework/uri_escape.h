#pragma once
// Texts for links: URI data escaping, and the plain mail address that a
// mail link may carry unescaped.
//
//   "mailto:" + address + "?subject=" + uri_escape::EscapeDataString(subject)

#include <string>
#include <string_view>

namespace uri_escape {

// Every byte outside the unreserved set (letters, digits, "-._~") becomes
// %XX (upper-case hex) of the text's UTF-8 bytes.
std::string EscapeDataString(std::string_view text);

// A plain address: one "@", a local part of letters, digits and "._+-", and
// a domain of labels of letters, digits and "-" joined by single dots.
// Such an address needs no escaping in a link.
bool IsPlainMailAddress(std::string_view address);

}  // namespace uri_escape
