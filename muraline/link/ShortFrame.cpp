/*
 * Builds a short frame as hex text, in the order E9, b1, command, byte 3, b4, and maps model codes
 * to the kind codes that a hello carries.
 */
#include "ShortFrame.h"

#include "HexText.h"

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
    QString byte3 = b3;
    // Only a processor's command 01 has byte 3 replaced: model 1 maps to 5, so 05 is sent whatever
    // b3 says. A model code outside 0 to 10 keeps the caller's b3.
    if (kind == DeviceKind::Processor &&
        cmd.compare(QLatin1String("01"), Qt::CaseInsensitive) == 0) {
        if (const std::optional<int> code = HelloKindCode(modelCode)) {
            byte3 = IntToHex(static_cast<unsigned>(*code), 1);
        }
    }
    const QString text = QStringLiteral("E9") + b1 + cmd + byte3 + b4;
    return CompleteFrame(text);
}
