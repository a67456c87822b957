#pragma once
// A window of the app shell as the account windows use it: open, close and
// whether it shows. The shared message window implements it; the scene that
// wires a window to a screen owns both.

class ShellWindow {
 public:
  virtual ~ShellWindow() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};
