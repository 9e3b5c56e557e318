/*
 * Builds error records in jansson's own layout, so that callers read them like those of the
 * parser.
 */
#include "ErrorRecord.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace zrjson {

void SetErrorSource(json_error_t* error, const char* source)
{
    const char* shown = source != nullptr ? source : "";
    const std::size_t length = std::strlen(shown);
    if (length < JSON_ERROR_SOURCE_LENGTH) {
        std::memcpy(error->source, shown, length + 1);
        return;
    }
    // The end of a path names the file; keep it and mark the cut.
    const std::size_t kept = JSON_ERROR_SOURCE_LENGTH - 4;
    // With jansson's limit of 80, kept is 76: three dots, 76 characters and the terminator fill
    // the field.
    std::memcpy(error->source, "...", 3);
    std::memcpy(error->source + 3, shown + length - kept, kept + 1);
}

void SetError(json_error_t* error, const char* source, enum json_error_code code,
              const char* format, ...)
{
    error->line = -1;
    error->column = -1;
    error->position = -1;
    SetErrorSource(error, source);
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(error->text, JSON_ERROR_TEXT_LENGTH - 1, format, arguments);
    va_end(arguments);
    // The last byte of the text carries the code, so vsnprintf is given one byte less and its
    // terminator stays before it.
    error->text[JSON_ERROR_TEXT_LENGTH - 1] = static_cast<char>(code);
}

} // namespace zrjson
