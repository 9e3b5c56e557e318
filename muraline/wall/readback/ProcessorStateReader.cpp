/*
 * Finds the processor family of a reply handler and passes the family's frame to the matching
 * reader. The families fall into three groups, grid, 301 and compact, each with its own read
 * function. An empty result from the reader is passed on unchanged.
 */
#include "wall/readback/ProcessorStateReader.h"

#include "wall/readback/ProcessorFamilyReaders.h"

#include <utility>

namespace {

constexpr std::pair<ReplyHandlerId, ProcessorFamily> kHandlerFamilies[] = {
    {ReplyHandlerId::StateReply729, ProcessorFamily::Family729},
    {ReplyHandlerId::StateReply7Y7, ProcessorFamily::Family7Y7},
    {ReplyHandlerId::StateReply3100, ProcessorFamily::Family3100},
    {ReplyHandlerId::StateReply3150, ProcessorFamily::Family3150},
    {ReplyHandlerId::StateReply727, ProcessorFamily::Family727},
    {ReplyHandlerId::StateReply713, ProcessorFamily::Family713},
    {ReplyHandlerId::StateReply705, ProcessorFamily::Family705},
    {ReplyHandlerId::StateReply707, ProcessorFamily::Family707},
    {ReplyHandlerId::StateReply402, ProcessorFamily::Family402},
    {ReplyHandlerId::StateReply301, ProcessorFamily::Family301},
};

} // namespace

// Searches the table row by row; an id without a row gives nullopt.
std::optional<ProcessorFamily> FamilyOfHandler(ReplyHandlerId id)
{
    for (const auto& [handler, family] : kHandlerFamilies) {
        if (handler == id) {
            return family;
        }
    }
    return std::nullopt;
}

std::optional<ProcessorStateRecord> ReadProcessorState(ProcessorFamily family, ModelCode modelCode,
                                                       const DeviceType_State* model,
                                                       const ByteReader& frame)
{
    // Grid families are read by model code, the others with the model object, which may be null.
    switch (family) {
    case ProcessorFamily::Family729:
    case ProcessorFamily::Family7Y7:
    case ProcessorFamily::Family3100:
    case ProcessorFamily::Family3150:
        return ReadGridFamilyState(family, modelCode, frame);
    case ProcessorFamily::Family301:
        return ReadState301(model, frame);
    // Takes 727, 713, 705, 707 and 402. A family added to the enum also lands here unless it gets
    // its own case.
    default:
        return ReadCompactFamilyState(family, model, frame);
    }
}
