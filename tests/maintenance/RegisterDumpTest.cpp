/*
 * Checks the text built from a register table and the file saved from it. One table with five
 * marked registers is dumped once, read first as raw bytes for its encoding and then as lines for
 * addresses and values, and the same bytes are then expected in the file.
 */
#include "maintenance/RegisterDump.h"

#include "TestDataFolder.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The dump's text as the characters it stores, two bytes each, low byte first.
QString Characters(const QByteArray& text)
{
    QString characters;
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        // Without the casts a byte from 0x80 up could be sign-extended where char is signed and
        // spoil the high half.
        characters.append(QChar(std::uint8_t(text[i]) | std::uint8_t(text[i + 1]) << 8));
    }
    return characters;
}

} // namespace

TEST(RegisterDumpTest, ThreeRangesOfRegistersInUtf16WithCrLf)
{
    std::vector<std::uint8_t> values(0x2100, 0);
    values[0x0000] = 0x0A;
    values[0x0005] = 0xFF;
    values[0x01FF] = 0xFF;
    values[0x1000] = 0x5A;
    values[0x20FF] = 0x01;
    const QByteArray text = RegisterDumpText(values);
    ASSERT_EQ(text.size() % 2, 0);
    EXPECT_EQ(text.left(4), QByteArray("0\0x\0", 4));
    const QStringList lines = Characters(text).split(QStringLiteral("\r\n"));
    // 512 + 256 + 256 registers make 1024 lines; the CR LF after the last one leaves an empty
    // 1025th piece.
    ASSERT_EQ(lines.size(), 1025);
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[0], QLatin1String("0x0000=0A, 10"));
    EXPECT_EQ(lines[5], QLatin1String("0x0005=FF, 255"));
    EXPECT_EQ(lines[511], QLatin1String("0x01FF=FF, 255"));
    EXPECT_EQ(lines[512], QLatin1String("0x1000=5A, 90"));
    EXPECT_EQ(lines[767], QLatin1String("0x10FF=00, 0"));
    EXPECT_EQ(lines[768], QLatin1String("0x2000=00, 0"));
    EXPECT_EQ(lines[1023], QLatin1String("0x20FF=01, 1"));
    // A table shorter than the addresses reads 0 beyond its end.
    EXPECT_EQ(Characters(RegisterDumpText(std::span<const std::uint8_t>()))
                  .split(QStringLiteral("\r\n"))[1023],
              QLatin1String("0x20FF=00, 0"));

    TestDataFolder folder;
    const QString path = folder.Path(QStringLiteral("RegAllValue.txt"));
    // The old content is longer than the dump (about 28,700 bytes), so a tail left by a save
    // without truncation would show.
    folder.Write(QStringLiteral("RegAllValue.txt"), QByteArray(50000, 'x'));
    ASSERT_TRUE(SaveRegisterDump(path, values));
    EXPECT_EQ(folder.Read(QStringLiteral("RegAllValue.txt")), text);
    EXPECT_FALSE(SaveRegisterDump(folder.Path(QStringLiteral("missing/dump.txt")), values));
}
