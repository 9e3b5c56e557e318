#include "discovery/AnswerParser.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a discovery answer from anyone on the LAN: an answer taken has an
// identifier, and no datagram gives more header lines than it has line ends plus one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char*>(data), qsizetype(size));
    const AnswerParser::Answer answer = AnswerParser::parse(datagram);
    if (answer.fault == AnswerParser::Fault::None && answer.uuid.isEmpty()) {
        __builtin_trap();
    }
    if (answer.lines.size() > datagram.count('\n') + 1) {
        __builtin_trap();
    }
    return 0;
}
