#pragma once

#include "models/ModelCodes.h"

// The values the hello answer (E9 <size> 01 <model> <variant>) carries.
namespace HelloAnswer {

// The model byte of the separation family.
inline constexpr int kSeparationFamily = 0xA0;
// The size byte of a device that answers from its boot loader.
inline constexpr int kBootModeCode = 0xFF;

// Bytes of a device export: (code + 1) × 2 MiB for codes 0 to 7; 2 MiB for any other code.
int TransferSize(int sizeCode);

// The separation model that the variant byte names; 105 for a variant not in the table.
ModelCode SeparationModelCode(int variant);

// The models whose variant byte switches the echo function and the adapter check.
bool HasVariantRule(ModelCode code);

} // namespace HelloAnswer
