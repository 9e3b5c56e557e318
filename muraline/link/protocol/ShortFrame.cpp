/*
 * Assembles the eight-byte command frame with FrameWriter, taking byte 3 either from the caller's
 * text or from a table indexed by model code.
 */
#include "link/protocol/ShortFrame.h"

#include "link/protocol/FrameWriter.h"

#include <array>

namespace {

// Indexed by model code.
constexpr std::array<int, 11> kHelloKindCodes = {0, 5, 4, 1, 2, 3, 6, 7, 8, 9, 10};

} // namespace

std::optional<int> HelloKindCode(int modelCode)
{
    if (modelCode < 0 || modelCode >= static_cast<int>(kHelloKindCodes.size())) {
        return std::nullopt;
    }
    return kHelloKindCodes[static_cast<std::size_t>(modelCode)];
}

QString BuildShortFrame(DeviceKind kind, int modelCode, const QString& cmd, const QString& b1,
                        const QString& b3, const QString& b4)
{
    FrameWriter frame;
    frame.U8(0xE9).Hex(b1).Hex(cmd);
    std::optional<int> kindCode;
    // Only a processor's hello looks up the code: model 1 sends 5 whatever b3 holds, while model
    // 11 lies past the table and keeps b3.
    if (kind == DeviceKind::Processor &&
        cmd.compare(QLatin1String("01"), Qt::CaseInsensitive) == 0) {
        kindCode = HelloKindCode(modelCode);
    }
    if (kindCode) {
        frame.U8(*kindCode);
    } else {
        frame.Hex(b3);
    }
    frame.Hex(b4).Seal();
    return frame.FrameText();
}
