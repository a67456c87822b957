#pragma once
// The kinds of fortune the fortune teller draws; the record stores one.

class FortuneTellingManager {
 public:
  enum class Type {
    None = 0,
    Money = 1,
    Work = 2,
    Love = 3,
    Study = 4,
  };
};
