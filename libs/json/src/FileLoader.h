#pragma once

#include <jansson.h>

namespace zrjson {

// Loads the JSON file at path. A UTF-8 byte-order mark is skipped; text that starts with a UTF-16
// mark is refused. On failure returns NULL with the error record filled (error may be NULL).
json_t* LoadFile(const char* path, json_error_t* error);

} // namespace zrjson
