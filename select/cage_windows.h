#pragma once
// The house's share of the windows of this folder: its out-of-lives dialog
// (held by the top bar) and its notice window of achievement rewards. The
// shell builds the house and cannot reach up here, so the builder joins it
// through the shell's hook.
//
//   RegisterCageWindows();   // with the scenes, after every engine reset

// Registers the builder the shell calls when it builds "Cage".
void RegisterCageWindows();
