#include "RecordingMessageBox.h"
#include "fusion/dialogs/CBCGPFusionConnectDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QLineEdit* Edit(const CBCGPFusionConnectDlg& dialog, int id)
{
    return dialog.Control<QLineEdit>(id);
}

} // namespace

// The dialog carries its texts in English and simplified Chinese; any other language shows the
// English ones it is made with.
TEST(FusionConnectDialog, ShowsItsOwnTextsOfTheLanguage)
{
    const struct
    {
        int language;
        const char* caption;
        const char* address;
        const char* ok;
    } rows[] = {{0, "Communicate Setting", "equipment", "OK"},
                {1, "通讯设置", "设备IP地址:", "确定"},
                {2, "通訊設定", "設備IP位址:", "確定"},
                {3, "Communicate Setting", "equipment", "OK"}};
    for (const auto& row : rows) {
        const CBCGPFusionConnectDlg dialog(row.language, {});
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(row.caption)) << row.language;
        EXPECT_EQ(dialog.Control<QLabel>(CBCGPFusionConnectDlg::IDC_ADDRESS_LABEL)->text(),
                  QString::fromUtf8(row.address));
        EXPECT_EQ(dialog.Control<QPushButton>(IdDialog::IDOK)->text(), QString::fromUtf8(row.ok));
    }
}

// OK takes a whole dotted address, given back without leading zeros, and a port of 1 to 65535;
// anything else is refused with a message, the dialog stays open and keeps what it had.
TEST(FusionConnectDialog, RefusesAnAddressOrPortThatDoesNotParseWhole)
{
    const struct
    {
        const char* address;
        const char* port;
        bool taken;
    } rows[] = {
        {"010.001.002.003", "1001", true},
        {"127.0.0.1", "65535", true},
        {"192.168.1", "1001", false},
        {"300.1.1.1", "1001", false},
        {"", "1001", false},
        {"1.2.3.4.5", "1001", false},
        {"1.2.3.4 ", "1", true},
        {"1..3.4", "1001", false},
        {"1.2.3.4", "0", false},
        {"1.2.3.4", "65536", false},
        {"1.2.3.4", "", false},
        {"0x1.2.3.4", "1001", false},
    };
    for (const auto& row : rows) {
        RecordingMessageBox boxes;
        CBCGPFusionConnectDlg dialog(0, {QStringLiteral("10.0.0.9"), QStringLiteral("1001")});
        Edit(dialog, CBCGPFusionConnectDlg::IDC_ADDRESS)->setText(QString::fromLatin1(row.address));
        Edit(dialog, CBCGPFusionConnectDlg::IDC_PORT)->setText(QString::fromLatin1(row.port));
        dialog.accept();
        EXPECT_EQ(dialog.result(), row.taken ? QDialog::Accepted : QDialog::Rejected)
            << row.address << ":" << row.port;
        EXPECT_EQ(boxes.Requests().size(), row.taken ? 0u : 1u) << row.address << ":" << row.port;
        if (!row.taken) {
            EXPECT_EQ(dialog.Connection(),
                      (FusionConnection{QStringLiteral("10.0.0.9"), QStringLiteral("1001")}));
        }
    }
    RecordingMessageBox boxes;
    CBCGPFusionConnectDlg dialog(1, {});
    Edit(dialog, CBCGPFusionConnectDlg::IDC_ADDRESS)->setText(QStringLiteral("010.001.002.003"));
    Edit(dialog, CBCGPFusionConnectDlg::IDC_PORT)->setText(QStringLiteral("07"));
    dialog.accept();
    EXPECT_EQ(dialog.Connection(),
              (FusionConnection{QStringLiteral("10.1.2.3"), QStringLiteral("7")}));

    CBCGPFusionConnectDlg chinese(1, {});
    chinese.accept();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text,
              QStringLiteral("请输入四个0到255之间、以点分隔的数字作为地址。"));
}

// A stored address is shown plain when it parses, and as it stands when it does not (never as
// 255.255.255.255); the port edit takes digits only.
TEST(FusionConnectDialog, ShowsTheStoredAddressAsItParses)
{
    const CBCGPFusionConnectDlg plain(0,
                                      {QStringLiteral("192.168.001.010"), QStringLiteral("1001")});
    EXPECT_EQ(Edit(plain, CBCGPFusionConnectDlg::IDC_ADDRESS)->text(),
              QLatin1String("192.168.1.10"));
    EXPECT_EQ(Edit(plain, CBCGPFusionConnectDlg::IDC_PORT)->text(), QLatin1String("1001"));
    const CBCGPFusionConnectDlg bad(0, {QStringLiteral("192.168.1"), QString()});
    EXPECT_EQ(Edit(bad, CBCGPFusionConnectDlg::IDC_ADDRESS)->text(), QLatin1String("192.168.1"));
    QString typed = QStringLiteral("12a");
    int position = 0;
    EXPECT_EQ(Edit(bad, CBCGPFusionConnectDlg::IDC_PORT)->validator()->validate(typed, position),
              QValidator::Invalid);
}
