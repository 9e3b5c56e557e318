#pragma once

#include "device/ModelCode.h"

#include <QString>

// The model folder of a model of the separation family (codes 101 to 109), beside the program
// folder: "/3300", "/3500", "/3300E", "/3500E", "/3700", "/3750A", "/3750B", "/3350", "/3550".
// Empty for any other code: that model keeps its files in the program folder itself.
QString SeparationModelFolder(ModelCode code);
