#pragma once

#include <QString>

struct ProcessorTailRecord;

// The colour spaces and per-input brightness of a state reply's tail into the model's
// "Setting.ini" (file), section "Source_Tree_Info <input>": "Colorspace", and "Brightness_0"
// (1 when R, G and B are equal), "RBrightness_0" to "BBrightness_0", "Contrast_0" 1 and
// "RContrast_0" to "BContrast_0" 128, whatever contrast the device holds. One write of the file;
// a failed write is logged. Nothing without a file or without such values.
void WriteInputSettings(const ProcessorTailRecord& tail, const QString& file);
