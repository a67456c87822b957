#pragma once
// The kinds of fortune the fortune teller draws; the record stores one. The
// fortune teller of the town names it FortuneTellingManager::Type.

enum class FortuneTellingType {
  None = 0,
  Money = 1,
  Work = 2,
  Love = 3,
  Study = 4,
};
