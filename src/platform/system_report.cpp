/*
 * Reports the operating system name and release to the report log.
 */
#include "platform/system_report.h"

#include <sys/utsname.h>

#include "core/log.h"

void WriteStartReport() {
    struct utsname u;
    if (uname(&u) == 0) ReportLog("OS : %s %s", u.sysname, u.release);
}

void WriteDisplayReport() {}
