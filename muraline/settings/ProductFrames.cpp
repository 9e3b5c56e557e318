/*
 * Computes backup-row codes and builds the model-name frame, refusing a name that is too long
 * before any encoding starts.
 */
#include "settings/ProductFrames.h"

#include "link/protocol/Gb2312.h"
#include "link/protocol/HexText.h"
#include "link/protocol/OneByteLengthFrame.h"

#include <QList>

namespace ProductFrames {

namespace {

// A code point above FFFF does not fit char16_t; cutting it down would encode a different
// character.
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

BuiltFrame ProductNameFrame(const QString& name)
{
    // UCS-4 counts a surrogate pair as one character, so the limit applies to characters, not
    // UTF-16 units.
    const QList<uint> characters = (name.isEmpty() ? QStringLiteral("XXXXX") : name).toUcs4();
    if (characters.size() > kNameLimit) {
        return BuiltFrame::Refused(QStringLiteral("PModelLengthLimitText"),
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
