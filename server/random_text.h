#pragma once
// Unguessable texts from the system's random source (OpenSSL).

#include <string>

namespace server {

std::string RandomHex(int bytes);
std::string RandomDigits(int count);
// SHA-256 in hex: how a secret is kept, never the secret itself.
std::string Sha256Hex(const std::string& text);

}  // namespace server
