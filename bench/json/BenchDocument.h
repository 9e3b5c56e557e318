#pragma once

#include <cstddef>
#include <string>

// The JSON text of a document of device records of at least minimumBytes: nested objects and
// arrays, keys out of order, escapes, UTF-8 and \u texts, integers, reals, booleans and nulls.
std::string MakeBenchDocument(std::size_t minimumBytes);
