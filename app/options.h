#pragma once
// Command line of the pelorin binary.

#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
  bool headless = false;
  int frames = -1;  // -1: until quit
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string scene = "Start";
  std::string screenshot;
};

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
