#pragma once
// The collection wheel's price, as the catalogue reads it when it is built.
// The wheel itself comes with its screens.

class CollectionRoulette {
 public:
  static int RoulettePrice() { return 300; }
};
