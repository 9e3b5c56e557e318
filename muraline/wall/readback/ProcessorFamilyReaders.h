#pragma once

#include "device/ModelCode.h"
#include "wall/readback/ProcessorStateReader.h"

#include <optional>

// The readers behind ReadProcessorState, by the shape of their window entries.

// 729, 7Y7, 3100 and 3150: a header with the grid's column widths and row heights, entries with
// a 9-byte head.
std::optional<ProcessorStateRecord> ReadGridFamilyState(ProcessorFamily family, ModelCode modelCode,
                                                        const ByteReader& frame);

// 727, 713, 705, 707 and 402: a fixed header, entries with a 4-byte head.
std::optional<ProcessorStateRecord> ReadCompactFamilyState(ProcessorFamily family,
                                                           const DeviceType_State* model,
                                                           const ByteReader& frame);

// 301: one fixed reply of at most one window.
std::optional<ProcessorStateRecord> ReadState301(const DeviceType_State* model,
                                                 const ByteReader& frame);
