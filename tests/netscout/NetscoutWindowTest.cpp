/*
 * Drives the whole main window, from button clicks to the datagrams that reach the devices, and
 * checks the start-up helpers for the command line and the data folder. A test creates its
 * FakeDevice objects first and the Dialog second, since the window searches on its own when it
 * starts. Answers then fill the table through the event loop, so the tests wait for rows before
 * they select or click. The folder, the port and the list of warnings are members that init()
 * renews before every test, and Options() passes them to the window.
 */
#include "FakeDevice.h"
#include "settings/CommandLine.h"
#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"
#include "window/BatchModifier.h"
#include "window/Dialog.h"
#include "window/ModifierDialog.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Gives values for most of the table's columns. The token has no column, but it must come back in
// the body of an update. User name and password are missing, so an update has to get them
// elsewhere.
const QByteArray kFirstAnswer = "Uuid: a1b2c3d4-0001\n"
                                "Device-Name: Lobby wall\n"
                                "IPv4-Address: 192.0.2.21\n"
                                "IPv4-Netmask: 255.255.255.0\n"
                                "IPv4-Gateway: 192.0.2.1\n"
                                "Mac-Address: 02:00:5e:10:00:21\n"
                                "Version: 2.4.1\n"
                                "Security-Token: tok-1\n";
// The name is written as UTF-8 bytes, as it travels in a datagram; the table must show it as
// Chinese text.
const QByteArray kSecondAnswer = "Uuid: a1b2c3d4-0002\n"
                                 "Device-Name: \xe6\xbc\x94\xe6\x92\xad\xe5\x8e\x85 LED\n"
                                 "IPv4-Address: 192.0.2.22\n"
                                 "IPv4-Netmask: 255.255.255.0\n"
                                 "IPv4-Gateway: 192.0.2.1\n"
                                 "Mac-Address: 02:00:5e:10:00:22\n"
                                 "Version: 2.4.3\n"
                                 "Security-Token: tok-2\n";

// Finds a widget by type and object name, which gives the tests access to parts that the window
// does not offer itself. Both must match, so renaming a widget breaks the tests that use it.
template <typename Widget>
Widget* Child(QObject& parent, const char* name)
{
    auto* child = parent.findChild<Widget*>(QLatin1String(name));
    if (child == nullptr) {
        // qFatal() ends the program, so callers may use the result without a null check.
        qFatal("no child %s", name);
    }
    return child;
}

// The view's row that shows a Uuid, or -1.
int RowOf(QTableView& view, const QString& uuid)
{
    // Goes through the view's own model, so the row fits the order the view has at that moment and
    // is out of date after a sort. Column 4 holds the Uuid.
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        if (view.model()->index(row, 4).data().toString() == uuid) {
            return row;
        }
    }
    return -1;
}

// Selects single cells without extending them to whole rows, so a test can build the partial
// selections that a user makes with the mouse.
void SelectCells(QTableView& view, int row, std::initializer_list<int> columns)
{
    view.clearSelection();
    for (int column : columns) {
        view.selectionModel()->select(view.model()->index(row, column),
                                      QItemSelectionModel::Select);
    }
}

} // namespace

class NetscoutWindowTest : public QObject
{
    Q_OBJECT

private:
    // Held by pointer because a QTemporaryDir is tied to one folder for life; a new object is the
    // way to a new folder.
    std::unique_ptr<QTemporaryDir> m_folder;
    quint16 m_port = 0;
    // Messages the window wanted to show, as title, colon and text.
    QStringList m_warnings;

    // Describes a window that keeps its settings in the test's folder and its traffic on loopback.
    // The locale is given and not taken from the host, so the language at the start is known.
    DialogOptions Options(const QString& locale = QStringLiteral("en_US"))
    {
        DialogOptions options;
        options.dataFolder = m_folder->path();
        options.endpoint.broadcastAddress = QHostAddress(QStringLiteral("127.255.255.255"));
        options.endpoint.port = m_port;
        options.systemLocale = locale;
        // Takes the place of the message box, which would wait for a click that does not come. The
        // function refers to this object, which outlives the windows.
        options.showMessage = [this](QWidget*, QMessageBox::Icon, const QString& title,
                                     const QString& text) {
            m_warnings << title + QStringLiteral(": ") + text;
        };
        return options;
    }

    QString StoredLanguage() const
    {
        // Reads the file again instead of asking the window, so it tells what was really stored.
        return SettingsFile::read(SettingsFile::path(m_folder->path())).value("language");
    }

private slots:
    // Qt Test calls this before every test and before every row of a test with data, so a language
    // stored by one row cannot influence the next.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_port = FreeUdpPort();
        m_warnings.clear();
    }
    // Deletes the folder. The windows are local to the tests and are already gone by then.
    void cleanup() { m_folder.reset(); }

    void tableListsTheDevicesThatAnswer()
    {
        FakeDevice first(m_port, kFirstAnswer);
        FakeDevice second(m_port, kSecondAnswer);
        Dialog window(Options());
        window.show();
        auto* view = Child<QTableView>(window, "treeView");
        QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 2, 5000);
        QCOMPARE(m_warnings, QStringList());
        // The window searched without a click, since nothing has been pressed so far.
        QCOMPARE(first.received().first(), QByteArray("M-SEARCH * HTTP/1.1\n\n"));

        // Which device answers first is not fixed, so the row is looked up by Uuid.
        const int row = RowOf(*view, "a1b2c3d4-0002");
        QVERIFY(row >= 0);
        const QAbstractItemModel& table = *view->model();
        QCOMPARE(table.index(row, 3).data().toString(), "演播厅 LED");
        QCOMPARE(table.index(row, 2).data().toString(), "new");
        QCOMPARE(table.index(row, 5).data().toString(), "192.0.2.22");
        QCOMPARE(table.index(row, 9).data().toString(), "2.4.3");
        QVERIFY(table.index(row, 1).data(Qt::DecorationRole).isValid());
        // Devices heard for the first time count under both new and last, so two devices give 2
        // and 2.
        QCOMPARE(Child<QLabel>(window, "label1")->text(),
                 "All devices on LAN: new: 2, last: 2, lost: 0, total: 2");
        QVERIFY(Child<QLabel>(window, "label1")->isVisibleTo(&window));

        QTest::mouseClick(Child<QPushButton>(window, "btnSearch"), Qt::LeftButton);
        // The row was new before the click. It becomes exist only when the device answers the
        // second search, so this waits for a full round trip.
        QTRY_COMPARE_WITH_TIMEOUT(table.index(row, 2).data().toString(), QString("exist"), 5000);
        QCOMPARE(view->model()->rowCount(), 2);

        QTest::mouseClick(Child<QPushButton>(window, "btnClear"), Qt::LeftButton);
        QCOMPARE(view->model()->rowCount(), 0);
        // The counts must follow the emptied table at once, without another search.
        QCOMPARE(Child<QLabel>(window, "label1")->text(),
                 "All devices on LAN: new: 0, last: 0, lost: 0, total: 0");
    }

    void modifyUpdatesTheDevicesSelectedWhenItOpened()
    {
        QVERIFY(QDir(m_folder->path()).mkpath("etc"));
        QFile defaults(QDir(m_folder->path()).filePath("etc/netscout.ini"));
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        // These defaults supply the user name and password, which the devices do not report. They
        // must be on disk before the window is created.
        defaults.write("[DeviceDefaults]\nUsername=operator\nPassword=pin\n");
        defaults.close();

        FakeDevice first(m_port, kFirstAnswer);
        FakeDevice second(m_port, kSecondAnswer);
        Dialog window(Options());
        window.show();
        auto* view = Child<QTableView>(window, "treeView");
        QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 2, 5000);

        // Three cells of one row list that device once.
        SelectCells(*view, RowOf(*view, "a1b2c3d4-0001"), {3, 4, 5});
        QTest::mouseClick(Child<QPushButton>(window, "btnModify"), Qt::LeftButton);
        // The dialog exists as a child even while hidden, so finding it proves nothing; the
        // visibility check does.
        auto* modifier = Child<ModifierDialog>(window, "ModifierDialog");
        QVERIFY(modifier->isVisible());
        QCOMPARE(modifier->listedUuids(), QStringList{"a1b2c3d4-0001"});
        QCOMPARE(Child<QLineEdit>(*modifier, "IpEdit")->text(), "192.0.2.21");

        // OK updates the listed device, not what the table selects by then.
        SelectCells(*view, RowOf(*view, "a1b2c3d4-0002"), {0});
        Child<QLineEdit>(*modifier, "IpEdit")->setText("192.0.2.31");
        // By now the table selects the second device while the dialog still lists the first, so
        // the update shows which of the two was used.
        QTest::mouseClick(Child<QPushButton>(*modifier, "btnUpdate"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(first.updates().size(), 1, 5000);
        // The address comes from the dialog, netmask, gateway and name from the device's answer,
        // and the login from the defaults. Adjacent literals join, so the 5 follows the 32 hex
        // digits directly as the length of tok-1.
        QCOMPARE(first.updates().first(), QByteArray("M-UPDATE * HTTP/1.1\n"
                                                     "Encrypt: RSA-1024\n"
                                                     "Uuid: a1b2c3d4-0001\n"
                                                     "IPv4-Address: 192.0.2.31\n"
                                                     "IPv4-Netmask: 255.255.255.0\n"
                                                     "IPv4-Gateway: 192.0.2.1\n"
                                                     "Device-Name: Lobby wall\n"
                                                     "Username: operator\n"
                                                     "Password: pin\n"
                                                     "Transfer-Encoding: chunked\n"
                                                     "\n"
                                                     "32\neaac870499671b4ea89bd4f1035c9200"
                                                     "5\ntok-1"));
        const int row = RowOf(*view, "a1b2c3d4-0001");
        // The fake device has not answered the update, so the new address in the table can only
        // come from the dialog.
        QCOMPARE(view->model()->index(row, 5).data().toString(), "192.0.2.31");
        // An unwanted second datagram would come late, so the test gives it a moment before it
        // counts again.
        QTest::qWait(50);
        QCOMPARE(first.updates().size(), 1);
        // The second device hears the broadcast too; updates() keeps only datagrams with its own
        // Uuid.
        QCOMPARE(second.updates(), QList<QByteArray>());
    }

    void batchModifyUpdatesEverySelectedDevice()
    {
        FakeDevice first(m_port, kFirstAnswer);
        FakeDevice second(m_port, kSecondAnswer);
        Dialog window(Options());
        window.show();
        auto* view = Child<QTableView>(window, "treeView");
        QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 2, 5000);
        view->sortByColumn(4, Qt::AscendingOrder);
        QTest::mouseClick(Child<QPushButton>(window, "btnSelectAll"), Qt::LeftButton);

        bool filled = false;
        // The click further down opens a modal dialog and returns only when that closes. The timer
        // is therefore set first and fires inside the dialog's own event loop, where it fills in
        // the fields.
        QTimer::singleShot(0, this, [&filled] {
            auto* batch = qobject_cast<BatchModifier*>(QApplication::activeModalWidget());
            if (batch == nullptr) {
                if (QApplication::activeModalWidget() != nullptr) {
                    // A different modal window is closed, since the click would otherwise not
                    // return. The flag stays false, and the test fails at the check after the
                    // click.
                    QApplication::activeModalWidget()->close();
                }
                return;
            }
            // The network fields belong to a group that has to be switched on before its values
            // apply.
            Child<QGroupBox>(*batch, "networkSettingsGroupBox")->setChecked(true);
            Child<QLineEdit>(*batch, "startAddressEdit")->setText("192.0.2.50");
            Child<QLineEdit>(*batch, "gatewayAddressEdit")->setText("192.0.2.1");
            QCOMPARE(Child<QLineEdit>(*batch, "endAddressEdit")->text(), "192.0.2.52");
            filled = true;
            // Accepting the dialog ends its event loop and lets the click return.
            Child<QDialogButtonBox>(*batch, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(Child<QPushButton>(window, "btnBatchModify"), Qt::LeftButton);
        QVERIFY(filled);

        // The two updates may arrive in either order, so the wait is for their sum.
        QTRY_COMPARE_WITH_TIMEOUT(first.updates().size() + second.updates().size(), 2, 5000);
        // No defaults file was written in this test, so user name and password go out empty.
        QCOMPARE(first.updates(), QList<QByteArray>{"M-UPDATE * HTTP/1.1\n"
                                                    "Encrypt: RSA-1024\n"
                                                    "Uuid: a1b2c3d4-0001\n"
                                                    "IPv4-Address: 192.0.2.50\n"
                                                    "IPv4-Netmask: 255.255.255.0\n"
                                                    "IPv4-Gateway: 192.0.2.1\n"
                                                    "Device-Name: Lobby wall\n"
                                                    "Username: \n"
                                                    "Password: \n"
                                                    "Transfer-Encoding: chunked\n"
                                                    "\n"
                                                    "32\nfa286d9c52dcd6ed9a0dadd6db5f3e9c"
                                                    "5\ntok-1"});
        // Only the address went up by one. Name and token are the second device's own, so a batch
        // does not copy them from the first row.
        QCOMPARE(second.updates(),
                 QList<QByteArray>{"M-UPDATE * HTTP/1.1\n"
                                   "Encrypt: RSA-1024\n"
                                   "Uuid: a1b2c3d4-0002\n"
                                   "IPv4-Address: 192.0.2.51\n"
                                   "IPv4-Netmask: 255.255.255.0\n"
                                   "IPv4-Gateway: 192.0.2.1\n"
                                   "Device-Name: \xe6\xbc\x94\xe6\x92\xad\xe5\x8e\x85 LED\n"
                                   "Username: \n"
                                   "Password: \n"
                                   "Transfer-Encoding: chunked\n"
                                   "\n"
                                   "32\ncebeacb1d23549845f95380143d6f7f0"
                                   "5\ntok-2"});
    }

    void selectionHelpers()
    {
        FakeDevice first(m_port, kFirstAnswer);
        FakeDevice second(m_port, kSecondAnswer);
        Dialog window(Options());
        window.show();
        auto* view = Child<QTableView>(window, "treeView");
        QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 2, 5000);

        SelectCells(*view, 0, {2, 7});
        QTest::mouseClick(Child<QPushButton>(window, "btnInvertSelect"), Qt::LeftButton);
        const QModelIndexList inverted = view->selectionModel()->selectedIndexes();
        // Inverting works by rows: two selected cells make row 0 count as selected, so the result
        // is row 1 in full, all 11 columns.
        QCOMPARE(inverted.size(), 11);
        for (const QModelIndex& cell : inverted) {
            QCOMPARE(cell.row(), 1);
        }
        QTest::mouseClick(Child<QPushButton>(window, "btnSelectAll"), Qt::LeftButton);
        // Two rows of 11 columns give 22 cells, including the column without a header.
        QCOMPARE(view->selectionModel()->selectedIndexes().size(), 22);
    }

    void languageIsKeptInTheSettingsFile()
    {
        {
            // The inner block destroys this window before the file is examined and a second window
            // is opened.
            Dialog window(Options());
            auto* languages = Child<QComboBox>(window, "cbbLanguageList");
            QCOMPARE(languages->count(), 3);
            QCOMPARE(languages->currentIndex(), 2);
            // Choosing an entry translates the open window and writes the settings file at once,
            // as the next checks read both while the window is still alive.
            languages->setCurrentIndex(0);
            QCOMPARE(Child<QPushButton>(window, "btnSearch")->text(), "搜索(&S)");
            QCOMPARE(StoredLanguage(), "zh_CN");
            QCOMPARE(languages->itemText(2), "English");
            QCOMPARE(languages->itemText(1), "繁体中文");
            // The table's headers come from the model and not from a widget, so they are checked
            // separately.
            QCOMPARE(Child<QTableView>(window, "treeView")->model()->headerData(0, Qt::Horizontal),
                     QVariant("序号"));
        }
        QFile file(SettingsFile::path(m_folder->path()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the file byte for byte. Reading it back through SettingsFile alone would not
        // notice a change of format that its reader and writer share.
        QCOMPARE(file.readAll().toHex(' '),
                 QByteArray("00 00 00 01 00 00 00 10 00 6c 00 61 00 6e 00 67 00 75 00 61 00 67 00 "
                            "65 00 00 00 0a 00 7a 00 68 00 5f 00 43 00 4e"));

        // The options still name en_US, so the Chinese texts show that the stored language takes
        // precedence over the system's.
        Dialog again(Options());
        QCOMPARE(Child<QComboBox>(again, "cbbLanguageList")->currentIndex(), 0);
        QCOMPARE(Child<QPushButton>(again, "btnSearch")->text(), "搜索(&S)");
    }

    void changingTheLanguageLeavesOneTranslator()
    {
        Dialog window(Options("zh_CN"));
        auto* languages = Child<QComboBox>(window, "cbbLanguageList");
        auto* search = Child<QPushButton>(window, "btnSearch");
        QCOMPARE(search->text(), "搜索(&S)");
        // Only the start and the end are pinned; the text between them may change.
        QVERIFY2(window.windowTitle().startsWith("netscout ") &&
                     window.windowTitle().endsWith(" - 设备发现"),
                 qPrintable(window.windowTitle()));
        languages->setCurrentIndex(1);
        QCOMPARE(search->text(), "搜尋(&S)");
        QCOMPARE(languages->itemText(0), "簡體中文");
        // Going back to English is the real test: a translator left installed from an earlier
        // choice would still supply Chinese texts.
        languages->setCurrentIndex(2);
        QCOMPARE(search->text(), "&Search");
        QVERIFY(window.windowTitle().endsWith(" - device discovery"));
        QCOMPARE(languages->itemText(0), "Chinese(simplified)");
        // The modifier dialog was not opened here, yet its title must follow the language as well.
        QCOMPARE(window.findChild<ModifierDialog*>()->windowTitle(), "Modifier - HW Configuration");
    }

    void languageListIsFilledInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("stored");
        QTest::newRow("en_US") << "en_US" << 2 << "en";
        // French and the C locale have no entry in the list, so they fall back to English.
        QTest::newRow("fr_FR") << "fr_FR" << 2 << "en";
        QTest::newRow("C") << "C" << 2 << "en";
        QTest::newRow("zh_CN") << "zh_CN" << 0 << "zh_CN";
        // Singapore is given simplified Chinese like zh_CN, and Hong Kong, further down,
        // traditional Chinese like zh_TW. The stored name is that of the list entry, not that of
        // the system.
        QTest::newRow("zh_SG") << "zh_SG" << 0 << "zh_CN";
        QTest::newRow("zh_TW") << "zh_TW" << 1 << "zh_TW";
        QTest::newRow("zh_HK") << "zh_HK" << 1 << "zh_TW";
    }
    void languageListIsFilledInEveryLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, entry);
        QFETCH(QString, stored);
        {
            Dialog window(Options(locale));
            auto* languages = Child<QComboBox>(window, "cbbLanguageList");
            QCOMPARE(languages->count(), 3);
            QCOMPARE(languages->currentIndex(), entry);
        }
        // The user chose nothing, yet the language found at the start is stored. The file is read
        // after the window is gone.
        QCOMPARE(StoredLanguage(), stored);
    }

    void missingTranslationShowsEnglish()
    {
        QTemporaryDir translations;
        // The folder holds the simplified Chinese file only, so the traditional one is missing
        // when it is chosen.
        QVERIFY(QFile::copy(":/translations/netscout_zh_CN.qm",
                            QDir(translations.path()).filePath("netscout_zh_CN.qm")));
        DialogOptions options = Options("zh_CN");
        options.translationsFolder = translations.path();
        Dialog window(options);
        auto* search = Child<QPushButton>(window, "btnSearch");
        QCOMPARE(search->text(), "搜索(&S)");
        auto* languages = Child<QComboBox>(window, "cbbLanguageList");
        languages->setCurrentIndex(1);
        QCOMPARE(search->text(), "&Search");
        // The choice itself is kept and stored although its texts could not be loaded.
        QCOMPARE(languages->currentIndex(), 1);
        QCOMPARE(languages->itemText(0), "Chinese(simplified)");
        QCOMPARE(StoredLanguage(), "zh_TW");
    }

    void failedBindIsShown()
    {
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, m_port, QAbstractSocket::DontShareAddress));
        Dialog window(Options());
        // The window need not be shown: the bind happens during construction, and its failure
        // gives exactly one message.
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().startsWith(
                     QStringLiteral("Warning: Failed to bind 0.0.0.0 port %1: ").arg(m_port)),
                 qPrintable(m_warnings.first()));
    }

    void importAutoTestLogOfAMissingFile()
    {
        Dialog window(Options());
        // A log that cannot be opened gives an empty list, the same as one that names no listed
        // device.
        QCOMPARE(window.importAutoTestLog(QDir(m_folder->path()).filePath("absent.log")),
                 QStringList());
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("home");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("broadcast");
        QTest::addColumn<bool>("refused");
        // The arguments -f train are accepted without effect on the result, and the row also pins
        // the default port and broadcast address.
        QTest::newRow("as the main program starts it")
            << QStringList{"netscout", "-f", "train"} << "" << 51900 << "255.255.255.255" << false;
        QTest::newRow("simulated devices on loopback")
            << QStringList{"netscout",        "--port", "47123",  "--broadcast",
                           "127.255.255.255", "--home", "/srv/ns"}
            << "/srv/ns" << 47123 << "127.255.255.255" << false;
        QTest::newRow("port 0") << QStringList{"netscout", "--port", "0"} << "" << 0 << "" << true;
        // 65535 is the largest port that fits 16 bits, so 65536 must be refused and not wrap round
        // to 0.
        QTest::newRow("port too large")
            << QStringList{"netscout", "--port", "65536"} << "" << 0 << "" << true;
        QTest::newRow("IPv6 broadcast")
            << QStringList{"netscout", "--broadcast", "::1"} << "" << 0 << "" << true;
        QTest::newRow("option without its value")
            << QStringList{"netscout", "--home"} << "" << 0 << "" << true;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, home);
        QFETCH(int, port);
        QFETCH(QString, broadcast);
        QFETCH(bool, refused);
        const CommandLine line = CommandLine::parse(arguments);
        QCOMPARE(!line.error.isEmpty(), refused);
        // A refused line is judged by its error alone, so the zeros and empty texts in those rows
        // are not compared.
        if (!refused) {
            QCOMPARE(line.home, home);
            QCOMPARE(int(line.endpoint.port), port);
            QCOMPARE(line.endpoint.broadcastAddress.toString(), broadcast);
        }
    }

    // "--version" is taken among the other arguments, and only when given.
    void versionOption()
    {
        QVERIFY(CommandLine::parse({"netscout", "--version"}).version);
        QVERIFY(CommandLine::parse({"netscout", "-f", "train", "--version"}).version);
        QVERIFY(!CommandLine::parse({"netscout", "-f", "train"}).version);
        // Here --version stands where --home expects its value and is taken as that value, so the
        // option itself counts as not given.
        QVERIFY(!CommandLine::parse({"netscout", "--home", "--version"}).version);
    }

    void dataFolder()
    {
        const QString program = m_folder->path();
        QCOMPARE(DataFolder::resolve("/given", "/environment", program), "/given");
        QCOMPARE(DataFolder::resolve("", "/environment", program), "/environment");
        // The program's folder is new and has no etc folder yet, so it is passed over for a
        // default path that ends in netscout.
        QVERIFY(DataFolder::resolve("", "", program).endsWith("/netscout"));
        QVERIFY(QDir(program).mkpath("etc"));
        // An etc folder marks the program's folder as the data folder. The full order is the given
        // path, the environment, this folder, then the default.
        QCOMPARE(DataFolder::resolve("", "", program), program);
    }
};

// The widgets need a QApplication, which the generated main() creates before the tests run.
QTEST_MAIN(NetscoutWindowTest)
#include "NetscoutWindowTest.moc"
