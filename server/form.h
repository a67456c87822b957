#pragma once
// Form posts as the game sends them: "a=1&b=x%20y+z", decoded into their
// pairs in order.
//
//   auto form = server::ParseForm(body);   // nothing when malformed
//   server::Value(*form, "device_id");

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using Form = std::vector<std::pair<std::string, std::string>>;

// Every field "key=value" with a key, and every "%" followed by two hex
// digits; otherwise nothing.
std::optional<Form> ParseForm(std::string_view body);
// The same, keeping what a strict read refuses as it stands.
Form ParseFormLenient(std::string_view body);

// The first value of the key, or "".
const std::string& Value(const Form& form, std::string_view key);
bool Has(const Form& form, std::string_view key);

// A number the client sent: no field or "" is 0; otherwise decimal digits
// up to int64's largest. Anything else (a sign, a fraction, an overflow)
// throws BadNumber, which the request answers with 400.
struct BadNumber : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};
int64_t Number(const Form& form, std::string_view key);

// Whether every key and value is UTF-8 text without a NUL.
bool PlainText(const Form& form);

// The pieces of a joined record text ("a_b&c_d"), empty pieces kept; none
// for an empty text.
std::vector<std::string> SplitText(const std::string& text, char separator);

}  // namespace server
