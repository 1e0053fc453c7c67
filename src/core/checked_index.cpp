/*
 * Turns an out-of-range index into an "err" line in both the trace and the report log, a fatal
 * exit status and a close request.
 */
#include "core/checked_index.h"

#include "core/close_request.h"
#include "core/exit_status.h"
#include "core/log.h"

void ReportIndexError(char kind, long long index, long long count, long long elementSize) {
    std::string text = FormatText("err %c[%lld] ( %lld , %lld )", kind, index, count, elementSize);
    TraceLog("%s", text.c_str());
    ReportLogText(text);
    MarkFatalError();
    PostCloseRequest();
}
