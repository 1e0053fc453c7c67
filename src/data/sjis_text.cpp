/*
 * Converts UTF-8 source texts to Shift-JIS through the host codec.
 */
#include "data/sjis_text.h"

#include "platform/host/text_codec.h"

std::string SjisText(std::string_view utf8) { return host::Utf8ToSjis(utf8); }
