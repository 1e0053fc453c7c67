// The machine's description in the report log: operating system, processor,
// memory and disk at start, the display once the drawing layer runs.
#pragma once

void WriteStartReport();
void WriteDisplayReport();
