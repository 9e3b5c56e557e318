#include "settings/ProductFrames.h"

#include "link/protocol/Gb2312.h"
#include "link/protocol/HexText.h"
#include "link/protocol/OneByteLengthFrame.h"
#include "link/protocol/ShortFrame.h"

#include <QList>

namespace ProductFrames {

namespace {

QString ByteText(int value)
{
    return IntToHex(static_cast<unsigned>(value) & 0xFFU, 1);
}

std::uint16_t NameCharCode(uint character)
{
    return character > 0xFFFF ? 0xFFFF : EncodeGb2312Char(static_cast<char16_t>(character));
}

} // namespace

int BackupCode(int index, int row, int noBackup)
{
    if (index == 0) {
        return noBackup;
    }
    return index <= row ? index - 1 : index;
}

QString BackupFrame(DeviceKind kind, ModelCode code, int input, int backupCode)
{
    return BuildShortFrame(kind, code, QStringLiteral("08"), QStringLiteral("01"), ByteText(input),
                           ByteText(backupCode));
}

QString ModeEffectFrame(DeviceKind kind, ModelCode code, std::uint8_t effectByte, int sixtieths)
{
    return BuildShortFrame(kind, code, QStringLiteral("06"), QStringLiteral("02"),
                           ByteText(effectByte), ByteText(sixtieths));
}

QString ProductTypeFrame(DeviceKind kind, ModelCode code, bool firstType)
{
    const QString type = firstType ? QStringLiteral("88") : QStringLiteral("99");
    return BuildShortFrame(kind, code, QStringLiteral("FA"), QStringLiteral("00"), type, type);
}

BuiltFrame ProductNameFrame(const QString& name)
{
    const QList<uint> characters = (name.isEmpty() ? QStringLiteral("XXXXX") : name).toUcs4();
    if (characters.size() > kNameLimit) {
        return BuiltFrame::Refused(QStringLiteral("ProductNameLengthText"),
                                   QString::number(kNameLimit));
    }
    QString data;
    for (const uint character : characters) {
        data += IntToHex(NameCharCode(character), 2);
    }
    return BuiltFrame::Frame(
        BuildOneByteLengthFrame(1, QStringLiteral("FB"), data).value_or(QString()));
}

} // namespace ProductFrames
