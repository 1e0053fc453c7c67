/*
 * Shows messages for the player through a handler the shell installs, falling back to stderr, and
 * combines them with the report log and the trace. Formatted messages pass through a 1024-byte
 * buffer, where vsnprintf cuts longer texts and keeps the terminator.
 */
#include "core/error_box.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "core/close_request.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "text/sjis_text.h"

namespace {

std::mutex g_mutex;
MessageBoxHandler g_handler;

// Messages are formatted into 1 KB; longer texts are cut there.
std::string Format1K(const char* format, va_list args) {
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, format, args);
    return buf;
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_handler = std::move(handler);
}

bool ShowMessageBox(const std::string& text, const std::string& caption, eBoxKind kind) {
    MessageBoxHandler handler;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The handler is copied under the lock and called outside it, so it may install a new
        // handler without deadlocking.
        handler = g_handler;
    }
    std::string utf8Text = ToUtf8Lenient(text), utf8Caption = ToUtf8Lenient(caption);
    if (handler) return handler(utf8Text, utf8Caption, kind);
    std::fprintf(stderr, "[%s] %s\n", utf8Caption.c_str(), utf8Text.c_str());
    // Without a handler, an OK box counts as acknowledged and a Yes/No box as No.
    return kind == eBoxKind::Ok;
}

void ErrorBox(const std::string& text) { ShowMessageBox(text, "エラー", eBoxKind::Ok); }

void ErrorBoxF(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format1K(format, args);
    va_end(args);
    ErrorBox(text);
}

void ReportError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format1K(format, args);
    va_end(args);
    ReportLogText(text);
    TraceLog("%s", text.c_str());
    ErrorBox(text);
}

void ReportErrorQuiet(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format1K(format, args);
    va_end(args);
    ReportLogText(text);
    TraceLog("%s", text.c_str());
}

void OutOfMemory() {
    // The box is shown before the fatal mark and the close request.
    ErrorBox("メモリが不足しています！");
    MarkFatalError();
    PostCloseRequest();
}
