#pragma once

#include "device/ModelCode.h"

// Which of the ribbon categories 15 to 18 a separation model shows: 101, 102, 106, 108 and 109
// give 17, 103 gives 16, 107 gives 18, every other code 15.
int SeparationCategory(ModelCode code);
