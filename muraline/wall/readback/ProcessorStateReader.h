#pragma once

#include "device/ModelCode.h"
#include "link/replies/ReplyHandlerId.h"
#include "wall/readback/ProcessorStateRecord.h"

#include <optional>

class ByteReader;
class DeviceType_State;

// The processor families, each with its own layout of the state reply (EA 05).
enum class ProcessorFamily
{
    Family729,
    Family7Y7,
    Family3100,
    Family3150,
    Family727,
    Family713,
    Family705,
    Family707,
    Family402,
    Family301,
};

// The family whose state reply a handler of the dispatcher reads; none for other handlers.
std::optional<ProcessorFamily> FamilyOfHandler(ReplyHandlerId id);

// Reads a state reply of the family for the model code; model (which may be null) numbers the
// inputs of the families whose replies carry source codes and maps inputs to the ports whose
// part flags they share. Empty, with a log line (category muraline.link), when the frame is
// shorter than its counts (windows, rows, columns, pictures) say or its grid has more cells
// than the layout holds: such a reply changes nothing. Bytes after what the counts name are
// ignored.
std::optional<ProcessorStateRecord> ReadProcessorState(ProcessorFamily family, ModelCode modelCode,
                                                       const DeviceType_State* model,
                                                       const ByteReader& frame);
