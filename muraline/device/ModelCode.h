#pragma once

#include <cstdint>

// The number under which the console stores and compares the selected model ("Device_Model").
// Codes 0 to 36 name processor models with a model class (16 to 19, 31 and 32 are unused);
// 101 to 109 name the separation family, which has no model object. The model table
// (models/ModelCodes.h) says what each code means.
using ModelCode = std::int32_t;

// The model the view starts with, and the one every hello model byte above 33 names.
inline constexpr ModelCode kStartModelCode = 9;

// Stands for "no model code": the one model class that no path creates has none.
inline constexpr ModelCode kNoModelCode = -1;
