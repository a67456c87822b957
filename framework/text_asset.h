#pragma once
// A text file shipped with the game, loaded by resource path; its bytes are
// the file's bytes (pictures are kept as image bytes in some).

#include <string>

#include "engine/core/object.h"

class TextAsset : public engine::Object {
 public:
  TextAsset() = default;
  TextAsset(std::string name, std::string content) : text(std::move(content)) {
    name_ = std::move(name);
  }
  const std::string& bytes() const { return text; }

  std::string text;
};
