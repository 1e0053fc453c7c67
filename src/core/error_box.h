// Messages the player must see: a box titled "エラー" with an OK button, and
// the report/trace helpers that go with it. The shell installs the handler
// that shows boxes on the main thread; without one the text goes to stderr.
#pragma once

#include <functional>
#include <string>

enum class eBoxKind { Ok, YesNo };

// Shows `text` under `caption`; returns true for OK / Yes.
using MessageBoxHandler = std::function<bool(const std::string& text, const std::string& caption, eBoxKind kind)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

bool ShowMessageBox(const std::string& text, const std::string& caption, eBoxKind kind);
void ErrorBox(const std::string& text);
void ErrorBoxF(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Report log, trace and the box.
void ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Report log and trace, no box.
void ReportErrorQuiet(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "メモリが不足しています！" and a close request.
void OutOfMemory();
