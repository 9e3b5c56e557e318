#pragma once

#include <jansson.h>

#include <cstdio>

namespace zrjson {

// Writes the value's text to an open stream and flushes it; 0 or -1.
int DumpToStream(const json_t* value, std::FILE* stream);

// Writes the value's text as the whole content of the file at path; 0 or -1. A regular file (or
// a new one) is written beside the target and renamed over it, so that a failed or interrupted
// dump leaves the former content; the former file's permissions are kept. Devices, pipes and
// files in folders that cannot take a new file are written in place.
int DumpToPath(const json_t* value, const char* path);

} // namespace zrjson
