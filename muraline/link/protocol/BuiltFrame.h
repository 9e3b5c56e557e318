#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The result of a frame builder that can refuse: either the frame text to send, or the
// [MessageText] key (and its one insert) of the reason it was not built. A refused frame is never
// sent; the caller shows the reason with LanguageText::LangMessageBox(MB_ICONWARNING, refusalKey,
// refusalInsert) and sends nothing. A frame that is neither built nor refused (an empty text, for
// instance for a device kind that has no such frame) is simply not sent.
struct BuiltFrame
{
    QString text;
    QString refusalKey;
    QString refusalInsert;

    bool IsRefused() const { return !refusalKey.isEmpty(); }

    static BuiltFrame Frame(QString frameText) { return {std::move(frameText), {}, {}}; }
    static BuiltFrame Refused(QString key, QString insert = QString())
    {
        return {QString(), std::move(key), std::move(insert)};
    }
};

// The frames a builder made from a file, to go one per acknowledgement, or the [MessageText] key
// (and its one insert) of the reason it made none. A refused list is empty.
struct BuiltFrameList
{
    QList<QByteArray> frames;
    QString refusalKey;
    QString refusalInsert;

    bool IsRefused() const { return !refusalKey.isEmpty(); }

    static BuiltFrameList Frames(QList<QByteArray> built) { return {std::move(built), {}, {}}; }
    static BuiltFrameList Refused(QString key, QString insert = QString())
    {
        return {{}, std::move(key), std::move(insert)};
    }
};

// Refusal keys of the frame builders.
// A one-byte length or count of the frame cannot describe what the wall holds (too many cells,
// groups or windows for the device's form).
inline const QString kFrameOverflowText = QStringLiteral("FrameOverflowText");
// A window starts left of or above the wall, or has a negative size: the device's fields are
// unsigned.
inline const QString kFrameNegativeText = QStringLiteral("FrameNegativeText");
// A stored screen command line (its number is the insert) holds characters that are not
// hexadecimal digits.
inline const QString kScreenLineHexText = QStringLiteral("ScreenLineHexText");
// An upgrade file (its path is the insert) cannot be read.
inline const QString kUpgradeFileReadText = QStringLiteral("UpgradeFileReadText");
// A file (its path is the insert) is longer than the block fields of its frames can number.
inline const QString kTransferFileSizeText = QStringLiteral("TransferFileSizeText");
// A file's name (the insert) and length do not fit the 128 bytes of the header block.
inline const QString kTransferFileNameText = QStringLiteral("TransferFileNameText");
