#pragma once
// The app shell's way to two platform services that have no bridge of their
// own: the install-attribution service and the offer wall.
//
//   if (phone_links::StartAttribution(key)) Debug::Log("attribution id received");

#include <string>

namespace phone_links {

// Hands the install-attribution service its developer key; true when the
// service reported an attribution id.
bool StartAttribution(const std::string& developerKey);
// Asks the offer-wall service for the player's balance.
void RequestOfferWallBalance();

}  // namespace phone_links
