"""The generators' seeded random source: a 64-bit linear congruential
generator, so their output never depends on the Python version."""


class Seeded:
    def __init__(self, seed):
        self.state = seed & (2 ** 64 - 1)

    def _step(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) & (2 ** 64 - 1)
        return self.state >> 33  # the high 31 bits

    def unit(self):
        """A number in [0, 1)."""
        return self._step() / 2 ** 31

    def signed(self):
        """A number in [-1, 1)."""
        return self._step() / 2 ** 30 - 1.0

    def below(self, n):
        """A whole number in [0, n)."""
        return self._step() % n
