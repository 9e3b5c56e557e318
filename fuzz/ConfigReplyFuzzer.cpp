#include "setup/ConfigReplyAssembler.h"

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes, as a serially attached device would send them to the communication
// dialog, to the reply assembler: every answer it decodes carries a baud index of the table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ConfigReplyAssembler assembler;
    for (std::size_t i = 0; i < size; ++i) {
        const std::optional<ConfigReply> reply = assembler.OnByte(data[i]);
        if (reply && reply->kind == ConfigReply::Kind::BaudRate &&
            (reply->baudIndex < 0 || reply->baudIndex > 7)) {
            __builtin_trap();
        }
    }
    return 0;
}
