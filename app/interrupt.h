#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a run the way closing the window does:
// the frame in progress finishes, the app quits and its components save.
// A signal only raises a flag; the frame loops read it between frames.
//
//   CatchInterrupts();
//   while (!Interrupted()) StepOneFrame();

// Installs the handlers for SIGINT and SIGTERM, then lets them through if
// the parent had blocked them (one sent meanwhile arrives now). Logs and
// keeps the default action when a handler cannot be installed.
void CatchInterrupts();

// Whether SIGINT or SIGTERM has arrived since CatchInterrupts.
bool Interrupted();
