#pragma once

#include <jansson.h>

namespace zrjson {

// Fills a jansson error record for a failure that jansson itself did not see: no line, column or
// position, the source named, and the text with its code as jansson stores them.
void SetError(json_error_t* error, const char* source, enum json_error_code code,
              const char* format, ...) __attribute__((format(printf, 4, 5)));

// Names the source of a record that jansson filled, shortened from the front as jansson does when
// it is too long.
void SetErrorSource(json_error_t* error, const char* source);

} // namespace zrjson
