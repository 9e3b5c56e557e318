/*
 * Feeds register replies as hex frames through a ReplyDispatcher and checks where their values end
 * up: in the dialog's rows or, while a full read is active, in a dump. The routes get three things
 * from the fixture: the shared read-all state, a callable that yields the rows or null when the
 * dialog is closed, and a dump writer. A test sets the row addresses or starts the read first,
 * then dispatches frames and looks at the rows, the state and the recorded dumps.
 */
#include "maintenance/replies/RegisterReplies.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "core/ReplyRoutes.h"
#include "link/replies/ReplyDispatcher.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

namespace {

// The register dialog's rows as plain texts.
class Rows : public RegisterRows
{
public:
    QString AddressText(int row) const override { return addresses[std::size_t(row)]; }
    void SetValueText(int row, const QString& text) override { values[std::size_t(row)] = text; }

    std::array<QString, kRowCount> addresses;
    std::array<QString, kRowCount> values;
};

class RegisterRepliesTest : public testing::Test
{
protected:
    RegisterRepliesTest()
    {
        // The rows are fetched through a callable, so a test can close the dialog by clearing
        // m_open after the routes are set up.
        RouteRegisterReplies(m_routeSet,
                             {&m_readAll, [this] { return m_open ? &m_rows : nullptr; },
                              [this](const QString& path, std::span<const std::uint8_t> values) {
                                  // The path is recorded before the result is returned, so a dump
                                  // that reports failure is still counted in m_dumps.
                                  m_dumps.push_back(path);
                                  m_dumped.assign(values.begin(), values.end());
                                  return m_writable;
                              }});
    }

    void Dispatch(const QString& hex)
    {
        const QByteArray frame = HexBytes(hex);
        m_dispatcher.DispatchReply(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(frame.constData()), std::size_t(frame.size())));
    }
    // E9 F2 of a value at an address.
    void RegisterValue(int value, int address)
    {
        // The address goes out high byte first: value 5A at 1003 becomes E9 5A F2 10 03 00 0D 0A.
        Dispatch(QStringLiteral("E9 %1 F2 %2 %3 00 0D 0A")
                     .arg(value, 2, 16, QChar('0'))
                     .arg(address >> 8, 2, 16, QChar('0'))
                     .arg(address & 0xFF, 2, 16, QChar('0')));
    }

    SettableDevice m_device;
    // Each of these three is built from the member above it, so their order of declaration must
    // stay.
    ReplyDispatcher m_dispatcher{m_device};
    ReplyRoutes m_routes{m_dispatcher};
    ReplyRouteSet m_routeSet{m_routes};
    RegisterReadAll m_readAll;
    Rows m_rows;
    bool m_open = true;
    bool m_writable = true;
    QStringList m_dumps;
    std::vector<std::uint8_t> m_dumped;
};

TEST_F(RegisterRepliesTest, AValueShowsInEveryWideRowOfItsAddress)
{
    m_rows.addresses[7] = QStringLiteral("1003");
    m_rows.addresses[12] = QStringLiteral("1003");
    m_rows.addresses[13] = QStringLiteral("1004");
    // A narrow row of the same text is not read with this reply.
    m_rows.addresses[30] = QStringLiteral("1003");
    RegisterValue(0x5A, 0x1003);
    EXPECT_EQ(m_rows.values[7], QLatin1String("5A"));
    EXPECT_EQ(m_rows.values[12], QLatin1String("5A"));
    EXPECT_TRUE(m_rows.values[13].isEmpty());
    EXPECT_TRUE(m_rows.values[30].isEmpty());
}

TEST_F(RegisterRepliesTest, ARowValueShowsOnlyInItsOwnRow)
{
    m_rows.addresses[30] = QStringLiteral("3c");
    m_rows.addresses[31] = QStringLiteral("3c");
    // The row number 02 counts from 1 within the narrow rows, and row 1 is index 30, so the value
    // lands in index 31. The reply's 3C matches the text "3c" despite the different case.
    Dispatch(QStringLiteral("E9 02 F6 3C 01 00 0D 0A"));
    EXPECT_TRUE(m_rows.values[30].isEmpty());
    EXPECT_EQ(m_rows.values[31], QLatin1String("01"));
    // Rows outside 1 to 3 name no row.
    for (const char* frame : {"E9 00 F6 3C 07 00 0D 0A", "E9 04 F6 3C 07 00 0D 0A"}) {
        Dispatch(QLatin1String(frame));
    }
    EXPECT_TRUE(m_rows.values[30].isEmpty());
    EXPECT_EQ(m_rows.values[31], QLatin1String("01"));
    EXPECT_TRUE(m_rows.values[32].isEmpty());
}

TEST_F(RegisterRepliesTest, WithoutTheDialogNothingIsShown)
{
    m_open = false;
    // The callable now returns null, so both kinds of reply must cope without rows.
    RegisterValue(0x5A, 0x1003);
    Dispatch(QStringLiteral("E9 02 F6 3C 01 00 0D 0A"));
    EXPECT_TRUE(m_dumps.isEmpty());
}

TEST_F(RegisterRepliesTest, AFullReadEndsAtTheLastRegisterWithItsDump)
{
    m_rows.addresses[0] = QStringLiteral("0001");
    m_readAll.Start(QStringLiteral("dump/RegAllValue.txt"));
    RegisterValue(0x11, 0x0001);
    // 20FF ends the read although only two values have arrived; the dump still has its full size
    // and is indexed by address, not by order of arrival.
    RegisterValue(0xC8, 0x20FF);
    EXPECT_FALSE(m_readAll.active);
    EXPECT_EQ(m_readAll.count, 0);
    EXPECT_EQ(m_dumps, QStringList{QStringLiteral("dump/RegAllValue.txt")});
    ASSERT_EQ(m_dumped.size(), std::size_t(RegisterReadAll::kAddressCount));
    EXPECT_EQ(m_dumped[0x0001], 0x11);
    EXPECT_EQ(m_dumped[0x20FF], 0xC8);
    // The values were collected, not shown.
    EXPECT_TRUE(m_rows.values[0].isEmpty());
    // After the read a value shows again.
    RegisterValue(0x22, 0x0001);
    EXPECT_EQ(m_rows.values[0], QLatin1String("22"));
}

TEST_F(RegisterRepliesTest, AFullReadEndsAfter1024Values)
{
    m_writable = false;
    m_readAll.Start(QStringLiteral("dump.txt"));
    // These are 1023 values, one short of the limit, and none is at 20FF. The next one ends the
    // read by count alone.
    for (int address = 0; address < 1023; ++address) {
        RegisterValue(address & 0xFF, address);
    }
    EXPECT_TRUE(m_readAll.active);
    EXPECT_TRUE(m_dumps.isEmpty());
    RegisterValue(0x01, 0x1000);
    EXPECT_FALSE(m_readAll.active);
    // A dump that cannot be written still ends the read.
    EXPECT_EQ(m_dumps.size(), 1);
}

} // namespace
