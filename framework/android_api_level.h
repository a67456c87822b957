#pragma once
// The Android SDK level, read once from "android.os.Build$VERSION"; below 26
// the game's hosts are reached by "http", else by "https".

class AndroidApiLevel {
 public:
  static int androidVersion;  // 999 until a read succeeds
  static bool isInitialized;

  // Reads the level; an error is logged and the next call tries again.
  static void Initialize();
  static bool IsOlder();
};
