#pragma once
// The one reader of the date-times server replies carry, written
// "yyyy-MM-dd HH:mm:ss".
//
//   std::optional<engine::DateTime> t = ParseReplyDateTime(reply.nowTime);

#include <optional>
#include <string_view>

#include "engine/core/clock.h"

// Nothing for a text of another form or an impossible date or time.
std::optional<engine::DateTime> ParseReplyDateTime(std::string_view text);
