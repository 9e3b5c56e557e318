/*
 * Checks the frames of link setup byte for byte, together with the two helpers beside them. Frame
 * builders return hex text, which goes through bytes and back before it is compared with a
 * literal. An address that is not plain dotted IPv4 has to end in an empty frame or an empty
 * argument list. The last test covers the values read out of a hello answer.
 */
#include "link/session/SetupFrames.h"

#include "HexBytes.h"
#include "link/protocol/HexText.h"
#include "link/session/ArpCacheCleaner.h"
#include "link/session/HelloAnswer.h"

#include <gtest/gtest.h>

namespace {

QString Bytes(const QString& frameText)
{
    return HexText(HexTextToBytes(frameText));
}

TEST(SetupFrames, EveryFrameOfConnectingAndSetUpToTheByte)
{
    // In the eight-byte rows the sixth byte is the low byte of the sum of the five before it: E9 +
    // 01 + F8 + 00 + 00 = 1E2 gives E2. The ComConfig flag changes the second byte, 01 for false
    // and 00 for true. In the NetConfig row 15 is 21, the length of the whole frame.
    const struct
    {
        QString frame;
        const char* bytes;
    } cases[] = {
        {SetupFrames::Hello(DeviceKind::VideoWall, 9), "E9 01 01 00 00 EB 0D 0A"},
        // The older processor models announce their kind code in byte 3.
        {SetupFrames::Hello(DeviceKind::Processor, 1), "E9 01 01 05 00 F0 0D 0A"},
        {SetupFrames::Hello(DeviceKind::Processor, 20), "E9 01 01 00 00 EB 0D 0A"},
        {SetupFrames::StateQuery(), "E9 01 F8 00 00 E2 0D 0A"},
        {SetupFrames::ReadBack(), "E9 01 05 00 00 EF 0D 0A"},
        {SetupFrames::ResetNet(), "E9 01 F9 F9 F9 D5 0D 0A"},
        {SetupFrames::ComConfig(false, 7, 3), "E9 01 17 07 03 0B 0D 0A"},
        {SetupFrames::ComConfig(true, 0, 7), "E9 00 17 00 07 07 0D 0A"},
        {SetupFrames::BaudProbe(0), "E9 01 18 00 00 02 0D 0A"},
        {SetupFrames::BaudProbe(7), "E9 01 18 00 07 09 0D 0A"},
        {SetupFrames::NetSettingsQuery(), "E9 01 1A 00 00 04 0D 0A"},
        // The checksum covers the 18 bytes before it: EA + 01 + 48 + 00 + 15 + B7 + the twelve
        // address bytes = 0x695.
        {SetupFrames::NetConfig(QStringLiteral("192.0.2.20"), QStringLiteral("192.0.2.1"),
                                QStringLiteral("255.255.255.0")),
         "EA 01 48 00 15 B7 C0 00 02 14 C0 00 02 01 FF FF FF 00 95 0D 0A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bytes(c.frame), QLatin1String(c.bytes));
    }
}

TEST(SetupFrames, NetConfigWithAnAddressThatIsNotDottedIpv4SendsNothing)
{
    // The mask and the second address are valid in each round, so only the first argument can
    // cause the refusal.
    for (const char* bad : {"192.0.2", "192.0.2.256", "192.0.2.1.5", "a.b.c.d", " 192.0.2.1", ""}) {
        EXPECT_TRUE(SetupFrames::NetConfig(QLatin1String(bad), QStringLiteral("192.0.2.1"),
                                           QStringLiteral("255.255.255.0"))
                        .isEmpty())
            << bad;
    }
}

TEST(ArpCacheCleaner, OnlyACanonicalDottedAddressReachesTheTool)
{
    EXPECT_EQ(ArpCacheCleaner::Arguments(QStringLiteral("192.0.2.20")),
              (QStringList{"neigh", "flush", "to", "192.0.2.20"}));
    // Extra words or an option would change what the tool does, so the whole text has to be an
    // address, not just its start.
    for (const char* bad : {"192.0.2.20; reboot", "-h", "192.0.2.20 dev lo", "host.example",
                            "255.255.255.2555", ""}) {
        EXPECT_TRUE(ArpCacheCleaner::Arguments(QLatin1String(bad)).isEmpty()) << bad;
    }
    // With no tool expected at this path, the test cannot touch the machine's own neighbour table.
    ArpCacheCleaner cleaner(QStringLiteral("/nonexistent/ip"));
    EXPECT_FALSE(cleaner.RemoveEntry(QStringLiteral("1.2.3.4 && true")));
}

TEST(HelloAnswer, TransferSizesAndSeparationCodes)
{
    constexpr int kMiB = 1024 * 1024;
    EXPECT_EQ(HelloAnswer::TransferSize(0), 2 * kMiB);
    EXPECT_EQ(HelloAnswer::TransferSize(3), 8 * kMiB);
    EXPECT_EQ(HelloAnswer::TransferSize(7), 16 * kMiB);
    // Codes 8 and 0xFF give the same 2 MiB as code 0.
    EXPECT_EQ(HelloAnswer::TransferSize(8), 2 * kMiB);
    EXPECT_EQ(HelloAnswer::TransferSize(0xFF), 2 * kMiB);
    const int codes[] = {105, 105, 102, 101, 104, 106, 103, 107, 108, 109, 105};
    // The bound belongs to the eleven entries of codes, which are indexed by variant; change both
    // together.
    for (int variant = 0; variant <= 10; ++variant) {
        EXPECT_EQ(HelloAnswer::SeparationModelCode(variant), codes[variant]) << variant;
    }
    EXPECT_TRUE(HelloAnswer::HasVariantRule(20));
    EXPECT_TRUE(HelloAnswer::HasVariantRule(30));
    EXPECT_FALSE(HelloAnswer::HasVariantRule(33));
    EXPECT_FALSE(HelloAnswer::HasVariantRule(9));
}

} // namespace
