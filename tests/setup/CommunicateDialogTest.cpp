/*
 * Exercises the communication settings dialog under Qt Test with made-up network adapters and
 * serial ports in place of the machine's own. Sources() gives the dialog callbacks that read the
 * fixture's lists, and Start() gives it the stored choice to begin from. The tests then change
 * controls, call accept() and compare Choice() with what they entered. Before each test init()
 * restores the language files and both lists, because some tests alter the lists to imitate a
 * changed system.
 */
#include "TestDataFolder.h"
#include "link/transport/CSerialPort.h"
#include "setup/CBCGCommunicateDlg.h"
#include "shell/dialogs/Ipv4Edit.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using Dlg = CBCGCommunicateDlg;

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it. One
// object serves them all, so members keep their values between tests unless init() resets them.
class CommunicateDialogTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataFolder> m_folder;
    CSerialPort m_port;
    std::vector<NetworkAdapters::Adapter> m_adapters;
    QStringList m_systemPorts;

    // The callbacks capture this and read the members when called, not when created. A test can
    // therefore change m_adapters while a dialog is open and have Refresh see the new list.
    CommunicateSources Sources()
    {
        CommunicateSources sources;
        sources.listAdapters = [this] {
            return m_adapters;
        };
        sources.listSerialPorts = [this] {
            return m_systemPorts;
        };
        return sources;
    }

    // The connect mode is left at its default, which the dialog shows as network mode. The adapter
    // name is deliberately only a part of wlp2s0, and baud index 4 stands for 19200.
    static CommunicationChoice Start()
    {
        CommunicationChoice start;
        start.settings.m_deviceIp = QStringLiteral("192.0.2.20");
        start.settings.m_devicePort = QStringLiteral("5000");
        start.settings.m_adapterName = QStringLiteral("wlp");
        start.settings.m_baudIndex = 4;
        return start;
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestDataFolder>();
        // The shipped language files are copied rather than imitated, so a text missing from one
        // of them fails a test.
        for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
            QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
            // A failed QVERIFY leaves init() at once, and Qt Test then skips the test function.
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            m_folder->Write(QStringLiteral("Languages/") + QLatin1String(file), shipped.readAll());
        }
        // Addresses and masks are numbers with the first part in the highest byte: 0xC0000203 is
        // 192.0.2.3. Loopback comes first here so that its move to the end of the dialog's list
        // can be seen.
        m_adapters = {{QStringLiteral("lo"), 0x7F000001, 0xFF000000, true},
                      {QStringLiteral("enp3s0"), 0xC0000203, 0xFFFFFF00, true},
                      {QStringLiteral("wlp2s0"), 0x0A000005, 0xFF000000, true}};
        // One test leaves two ports behind, which would change the counts in a later one.
        m_systemPorts.clear();
    }
    void cleanup() { m_folder.reset(); }

    void everyLanguageNamesEveryControl()
    {
        const int controls[] = {Dlg::IDC_GROUP,         Dlg::IDC_NET_MODE,   Dlg::IDC_COM_MODE,
                                Dlg::IDC_ADAPTER_LABEL, Dlg::IDC_REFRESH,    Dlg::IDC_ADDRESS_LABEL,
                                Dlg::IDC_PORT_LABEL,    Dlg::IDC_BAUD_LABEL, Dlg::IDC_SEARCH_BAUD,
                                Dlg::IDC_READ_CONFIG,   Dlg::IDOK,           Dlg::IDCANCEL};
        // The texts are looked up in the language file under the section the dialog itself names,
        // so the check covers the file's entries and not just what the controls happen to show.
        for (int language = 0; language <= 2; ++language) {
            Dlg dialog(language, m_port, Start(), Sources());
            QVERIFY(!dialog.windowTitle().isEmpty());
            LanguageText texts;
            texts.SetLanguage(language, nullptr);
            for (int id : controls) {
                QVERIFY2(
                    !texts.GetLangString(dialog.LanguageSection(), QString::number(id)).isEmpty(),
                    qPrintable(QStringLiteral("%1 %2").arg(language).arg(id)));
            }
        }
        // Fixed English wording shows that language 0 really is English, which the checks for
        // non-empty text cannot tell.
        Dlg english(0, m_port, Start(), Sources());
        QCOMPARE(english.windowTitle(), QStringLiteral("Communication Settings"));
        QCOMPARE(english.Control<QPushButton>(Dlg::IDC_SEARCH_BAUD)->text(),
                 QStringLiteral("Search BaudRate"));
    }

    void theListsStartFromTheHandedInValues()
    {
        Dlg dialog(0, m_port, Start(), Sources());
        auto* ports = dialog.Control<QComboBox>(Dlg::IDC_SERIAL_PORT);
        // With no system ports, the list consists of the six usual ones.
        QCOMPARE(ports->count(), 6);
        QCOMPARE(ports->itemText(0), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(ports->currentIndex(), 0);
        QCOMPARE(dialog.Control<QComboBox>(Dlg::IDC_BAUD)->currentText(), QStringLiteral("19200"));
        // Loopback is offered last; a stored name that is part of an adapter's name selects it.
        auto* adapters = dialog.Control<QComboBox>(Dlg::IDC_ADAPTER);
        QCOMPARE(adapters->count(), 3);
        QCOMPARE(adapters->itemText(2), QStringLiteral("lo"));
        QCOMPARE(adapters->currentText(), QStringLiteral("wlp2s0"));
        QCOMPARE(dialog.Control<Ipv4Edit>(Dlg::IDC_ADDRESS)->Text(), QStringLiteral("192.0.2.20"));
        QCOMPARE(dialog.Control<QLineEdit>(Dlg::IDC_PORT)->text(), QStringLiteral("5000"));
        QVERIFY(dialog.Control<QRadioButton>(Dlg::IDC_NET_MODE)->isChecked());
        QVERIFY(dialog.Control<QWidget>(Dlg::IDC_ADDRESS)->isEnabled());
        QVERIFY(!dialog.Control<QWidget>(Dlg::IDC_BAUD)->isEnabled());
        QVERIFY(dialog.Control<QPushButton>(Dlg::IDC_READ_CONFIG)->isEnabled());
        // The dialog is never shown, so isVisible() would be false for every control. isHidden()
        // is true here because the bar itself was hidden.
        QVERIFY(dialog.Control<QProgressBar>(Dlg::IDC_PROGRESS)->isHidden());

        // Two system ports and six usual ones share /dev/ttyS1, which is listed once, so the count
        // is 7. Index 1 then selects it.
        m_systemPorts = {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS1")};
        CommunicationChoice start = Start();
        start.settings.m_comIndex = 1;
        // An index outside the baud table selects nothing instead of falling back to a default
        // rate.
        start.settings.m_baudIndex = 9;
        start.settings.m_deviceIp = QStringLiteral("not an address");
        start.settings.m_connectMode = 1;
        Dlg serial(0, m_port, start, Sources());
        QCOMPARE(serial.Control<QComboBox>(Dlg::IDC_SERIAL_PORT)->currentText(),
                 QStringLiteral("/dev/ttyS1"));
        QCOMPARE(serial.Control<QComboBox>(Dlg::IDC_SERIAL_PORT)->count(), 7);
        QCOMPARE(serial.Control<QComboBox>(Dlg::IDC_BAUD)->currentIndex(), -1);
        QCOMPARE(serial.Control<Ipv4Edit>(Dlg::IDC_ADDRESS)->Text(),
                 QStringLiteral("255.255.255.255"));
        QVERIFY(!serial.Control<QWidget>(Dlg::IDC_ADDRESS)->isEnabled());
        QVERIFY(serial.Control<QWidget>(Dlg::IDC_SEARCH_BAUD)->isEnabled());
    }

    void okInNetworkModeHandsBackTheAddressAndTheAdaptersAddress()
    {
        Dlg dialog(0, m_port, Start(), Sources());
        // The last byte, 0x15, is 21, so the address comes back as 192.0.2.21.
        dialog.Control<Ipv4Edit>(Dlg::IDC_ADDRESS)->SetAddress(0xC0000215);
        dialog.Control<QComboBox>(Dlg::IDC_ADAPTER)->setCurrentIndex(0);
        dialog.Control<QLineEdit>(Dlg::IDC_PORT)->setText(QStringLiteral("1234"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ConnectionSettings& out = dialog.Choice().settings;
        QCOMPARE(out.m_connectMode, 0);
        QCOMPARE(out.m_deviceIp, QStringLiteral("192.0.2.21"));
        QCOMPARE(out.m_devicePort, QStringLiteral("1234"));
        QCOMPARE(out.m_adapterName, QStringLiteral("enp3s0"));
        QCOMPARE(out.m_adapterAddress, QStringLiteral("192.0.2.3"));
        // The baud index belongs to the other mode and passes through unchanged.
        QCOMPARE(out.m_baudIndex, 4);

        // Without an adapter OK still has to work, and it hands back an empty adapter address.
        m_adapters.clear();
        Dlg none(0, m_port, Start(), Sources());
        none.accept();
        QVERIFY(none.Choice().settings.m_adapterAddress.isEmpty());
    }

    void okInSerialModeTakesATypedDevicePath()
    {
        Dlg dialog(0, m_port, Start(), Sources());
        dialog.Control<QRadioButton>(Dlg::IDC_COM_MODE)->click();
        QVERIFY(dialog.Control<QWidget>(Dlg::IDC_BAUD)->isEnabled());
        // The path is in no list, so it must be handed back as a name; an index could not carry
        // it.
        dialog.Control<QComboBox>(Dlg::IDC_SERIAL_PORT)->setEditText(QStringLiteral("/tmp/pty/A"));
        dialog.Control<QComboBox>(Dlg::IDC_BAUD)->setCurrentIndex(7);
        dialog.accept();
        QCOMPARE(dialog.Choice().settings.m_connectMode, 1);
        QCOMPARE(dialog.Choice().serialPortName, QStringLiteral("/tmp/pty/A"));
        QCOMPARE(dialog.Choice().settings.m_baudIndex, 7);
        QCOMPARE(dialog.Choice().settings.m_deviceIp, QStringLiteral("192.0.2.20"));
    }

    void refreshKeepsTheChosenAdapterWhileItIsListed()
    {
        Dlg dialog(0, m_port, Start(), Sources());
        auto* adapters = dialog.Control<QComboBox>(Dlg::IDC_ADAPTER);
        // Index 1 is wlp2s0. The new adapter goes in ahead of it and moves it to index 2, so
        // keeping the index would select enp3s0 instead.
        adapters->setCurrentIndex(1);
        m_adapters.insert(m_adapters.begin() + 1,
                          {QStringLiteral("eth1"), 0xC6336401, 0xFFFFFF00, true});
        dialog.Control<QPushButton>(Dlg::IDC_REFRESH)->click();
        QCOMPARE(adapters->count(), 4);
        QCOMPARE(adapters->currentText(), QStringLiteral("wlp2s0"));
        // This removes wlp2s0, the last adapter. The chosen name is gone, and the selection falls
        // to the first entry, now eth1.
        m_adapters.pop_back();
        dialog.Control<QPushButton>(Dlg::IDC_REFRESH)->click();
        QCOMPARE(adapters->currentText(), QStringLiteral("eth1"));
    }
};

// The class is declared in a source file, so the moc output has to be included below it for the
// build to link.
QTEST_MAIN(CommunicateDialogTest)
#include "CommunicateDialogTest.moc"
