/*
 * Searches the descriptor blocks of an EDID for the display's name and returns it as trimmed text.
 */
#include "DdcBus.h"

QString EdidDisplayName(QByteArrayView edid)
{
    constexpr qsizetype kFirstDescriptor = 54;
    constexpr qsizetype kDescriptorBytes = 18;
    constexpr qsizetype kDescriptors = 4;
    constexpr qsizetype kTextStart = 5;
    // The blocks start at 54, 72, 90 and 108; a shorter array ends the search at the first
    // incomplete one.
    for (qsizetype d = 0; d < kDescriptors; ++d) {
        const qsizetype at = kFirstDescriptor + d * kDescriptorBytes;
        if (edid.size() < at + kDescriptorBytes) {
            break;
        }
        const QByteArrayView descriptor = edid.sliced(at, kDescriptorBytes);
        if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[2] != 0 ||
            static_cast<unsigned char>(descriptor[3]) != 0xFC) {
            continue;
        }
        QByteArrayView text = descriptor.sliced(kTextStart);
        // Without a line feed, all 13 remaining bytes are the name.
        const qsizetype end = text.indexOf('\n');
        if (end >= 0) {
            text = text.first(end);
        }
        return QString::fromLatin1(text).trimmed();
    }
    return QString();
}
