// The process exit code: 0 for a normal close (Escape, the window's close
// button, the end of a headless run), non-zero once a fatal error was seen.
#pragma once

void MarkFatalError();
int ExitStatus();
void ResetExitStatus();
