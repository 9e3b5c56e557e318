#pragma once

#include <jansson.h>

#include <cstddef>

namespace zrjson {

// Every dump indents by 4, sorts the keys and accepts any value at the top level.
constexpr std::size_t kDumpFlags = JSON_INDENT(4) | JSON_SORT_KEYS | JSON_ENCODE_ANY;
static_assert(kDumpFlags == 0x284);

// Loading keeps jansson's defaults: an object or array at the top level, nothing but white space
// after it, and the last of repeated keys wins.
constexpr std::size_t kLoadFlags = 0;

} // namespace zrjson
