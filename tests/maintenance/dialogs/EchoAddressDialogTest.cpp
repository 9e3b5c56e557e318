#include "TestDataFolder.h"
#include "maintenance/dialogs/CEchoIPConfigDlg.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

// The dialog takes its texts from its section of the language file.
TEST(EchoAddressDialog, ShowsTheTextsOfItsLanguage)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/Chinese.ini"),
                 "[IDD379]\nTitle=回显卡地址\n1154=IP地址:\n");
    const CEchoIPConfigDlg dialog(1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("回显卡地址"));
    EXPECT_EQ(dialog.Control<QLabel>(CEchoIPConfigDlg::IDC_LABEL)->text(),
              QStringLiteral("IP地址:"));
}

// The device's answer fills the dialog that is open, and only a dotted IPv4 address does; with
// no dialog open the answer has nowhere to go.
TEST(EchoAddressDialog, TheAnswerFillsTheOpenDialogOnly)
{
    EXPECT_FALSE(CEchoIPConfigDlg::ShowAddress(QStringLiteral("127.0.0.1")));
    {
        const CEchoIPConfigDlg dialog(0);
        EXPECT_EQ(dialog.Address(), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
        EXPECT_TRUE(CEchoIPConfigDlg::ShowAddress(QStringLiteral("192.0.2.250")));
        EXPECT_EQ(dialog.Address(), (std::array<std::uint8_t, 4>{192, 0, 2, 250}));
        for (const char* bad : {"192.0.2", "192.0.2.256", "a.b.c.d", ""}) {
            EXPECT_FALSE(CEchoIPConfigDlg::ShowAddress(QLatin1String(bad))) << bad;
        }
        EXPECT_EQ(dialog.Address(), (std::array<std::uint8_t, 4>{192, 0, 2, 250}));
    }
    EXPECT_FALSE(CEchoIPConfigDlg::ShowAddress(QStringLiteral("127.0.0.1")));
}
