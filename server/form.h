#pragma once
// Form posts as the game sends them: "a=1&b=x%20y+z", decoded into their
// pairs in order.
//
//   auto form = server::ParseForm(body);   // nothing when malformed
//   server::Value(*form, "device_id");

#include <optional>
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

// The pieces of a joined record text ("a_b&c_d"), empty pieces kept; none
// for an empty text.
std::vector<std::string> SplitText(const std::string& text, char separator);

}  // namespace server
