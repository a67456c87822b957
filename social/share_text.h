#pragma once
// The share texts of the invitation and the screenshot: text keys 273 and
// 274, the registered id after key 275 (when there is one), the store
// links and the game's hashtag; and the share's action log.
//
//   platform::ShareSheet::Open(share_text::Text(id, StoreLinks::IOS()), path);
//   share_text::SendShareLog("105");

#include <string>

namespace share_text {

inline constexpr const char* kTag = "#pelorin_game";

std::string Line1();  // text key 273
std::string Line2();  // text key 274
std::string Line3();  // text key 275

// The iOS link is left out when empty; so is the id line.
std::string Text(const std::string& registeredId, const std::string& iosLink);

// Posts "/history/insertUserAction" with the balances and the Normal
// world's stars, without callbacks.
void SendShareLog(const char* category);

}  // namespace share_text
