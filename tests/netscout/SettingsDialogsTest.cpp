/*
 * Tests the address helpers, the batch checks, the settings file defaults and the two device
 * dialogs with Qt Test. The helper tests are table driven: rows of input and expected output go
 * straight to the functions. The dialog tests fill a model, load device ids into a dialog, edit
 * its fields by object name, press the button and then read the model back. Message boxes go to an
 * injected function, so a refused input can be checked without a window waiting for an answer.
 */
#include "edits/AddressRange.h"
#include "edits/BatchValidation.h"
#include "edits/Ipv4Pattern.h"
#include "settings/DeviceDefaults.h"
#include "table/DataModel.h"
#include "window/BatchModifier.h"
#include "window/ModifierDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One recorded box. The parent widget passed to the sink is dropped, since no test looks at it.
struct Shown
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Records the boxes a dialog would show.
struct MessageRecorder
{
    // Kept in call order, so first() is the earliest box and size() tells how many times the user
    // would have been interrupted.
    QList<Shown> shown;

    // The returned function holds a pointer to this recorder, not a copy of it. A test that reads
    // the boxes must therefore keep the recorder as a named object that outlives the dialog's use
    // of the sink.
    ShowMessage sink()
    {
        return [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
            shown.append({icon, title, text});
        };
    }
};

// Finds a field by its object name, which makes those names part of what the tests depend on. An
// unknown name ends the whole run through qFatal with the name printed, instead of a null pointer
// being dereferenced later.
QLineEdit* Edit(QWidget& dialog, const char* name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name));
    if (edit == nullptr) {
        qFatal("no line edit %s", name);
    }
    return edit;
}

// Adds a device with a full set of network values. The last two characters of the uuid become the
// last MAC byte, so "dev-02" gets 02:00:5e:00:00:02. Username and Password are left unset, and
// modifierRefusesUnfinishedAddresses relies on that.
void AddDevice(DataModel& model, const QString& uuid, const QString& address)
{
    model.addDevice(uuid);
    model.setValue(uuid, "IPv4-Address", address);
    model.setValue(uuid, "IPv4-Netmask", "255.255.255.0");
    model.setValue(uuid, "IPv4-Gateway", "192.0.2.1");
    model.setValue(uuid, "Device-Name", "name of " + uuid);
    model.setValue(uuid, "Mac-Address", "02:00:5e:00:00:" + uuid.right(2));
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. Each dialog test builds its own model and dialog, so no state
// passes from one to another.
class SettingsDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void ipv4Validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");
        QTest::newRow("whole") << "192.168.1.254" << QValidator::Acceptable;
        QTest::newRow("leading zeros") << "010.001.000.000" << QValidator::Acceptable;
        // Intermediate means that more typing can still complete the text, so a line edit lets it
        // stand. Invalid means that no continuation can match, so the keystroke is refused.
        QTest::newRow("unfinished") << "192.168.1." << QValidator::Intermediate;
        QTest::newRow("empty") << "" << QValidator::Intermediate;
        // The last part stops at 254, while 255 stays possible elsewhere, as the masks in the
        // other tests need.
        QTest::newRow("255 in the last place") << "192.168.1.255" << QValidator::Invalid;
        QTest::newRow("256 in the first place") << "256.1.1.1" << QValidator::Invalid;
        QTest::newRow("five parts") << "1.2.3.4.5" << QValidator::Invalid;
        QTest::newRow("text before") << "x1.2.3.4" << QValidator::Invalid;
        QTest::newRow("four digits") << "1.2.3.1000" << QValidator::Invalid;
    }
    void ipv4Validator()
    {
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);
        QRegularExpressionValidator validator(ipv4Expression());
        // validate() takes the text and the cursor position by non-const reference, so both have
        // to be variables.
        int position = 0;
        QCOMPARE(validator.validate(text, position), state);
        // Ties the two checks together: isCompleteAddress must accept exactly the rows that the
        // validator calls Acceptable, so Intermediate text counts as incomplete.
        QCOMPARE(isCompleteAddress(text), state == QValidator::Acceptable);
    }

    void addressSequence_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("end");
        QTest::newRow("one device from .50") << "192.168.1.50" << 1 << "192.168.1.51"
                                             << "192.168.1.51";
        QTest::newRow("three from .253 run into the next third octet")
            << "192.168.1.253" << 3 << "192.168.1.254"
            << "192.168.2.2";
        QTest::newRow("204 from .50 end on .254") << "192.168.1.50" << 204 << "192.168.1.51"
                                                  << "192.168.1.254";
        QTest::newRow("254 from .254 end on .254 of the next third octet")
            << "10.0.1.254" << 254 << "10.0.2.1"
            << "10.0.2.254";
        QTest::newRow("the third octet carries instead of passing 255")
            << "10.0.255.254" << 1 << "10.1.0.1"
            << "10.1.0.1";
        QTest::newRow("no number counts 0") << "10.x.1.7" << 0 << "10.0.1.8"
                                            << "10.0.1.7";
        // The two functions differ here: nextAddress uses the first four parts and ignores the
        // rest, while endAddress returns an empty string unless there are exactly four.
        QTest::newRow("parts after the fourth") << "10.0.1.7.9" << 1 << "10.0.1.8"
                                                << "";
        QTest::newRow("three parts") << "10.0.1" << 1 << ""
                                     << "";
    }
    void addressSequence()
    {
        QFETCH(QString, start);
        QFETCH(int, devices);
        QFETCH(QString, next);
        QFETCH(QString, end);
        QCOMPARE(AddressRange::nextAddress(start), next);
        QCOMPARE(AddressRange::endAddress(start, devices), end);
    }

    // The expected text is every message joined in field order, each ending in a newline. An empty
    // string means that the input is accepted.
    void batchValidation_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("messages");
        QTest::newRow("fits") << "192.168.1.50"
                              << "255.255.255.0"
                              << "192.168.1.1" << 3 << "";
        QTest::newRow("all empty, in field order")
            << ""
            << ""
            << "" << 3
            << "[Start Address] could not be empty!\n[Subnet Mask] could not be empty!\n"
               "[Gateway Address] could not be empty!\n";
        QTest::newRow("gateway elsewhere")
            << "192.168.1.50"
            << "255.255.255.0"
            << "192.168.2.1" << 1 << "[Gateway Address] does not in the same subnet!\n";
        // Only the completeness messages are expected, so the gateway and range checks must stay
        // silent while an address is unfinished.
        QTest::newRow("unfinished fields") << "192.168.1."
                                           << "255.255.255.0"
                                           << "192.168" << 1
                                           << "[Start Address] is not a complete address!\n"
                                              "[Gateway Address] is not a complete address!\n";
        QTest::newRow("three from .253 leave a /24")
            << "192.168.1.253"
            << "255.255.255.0"
            << "192.168.1.1" << 3
            << "[End Address] 3 devices from the start address do not fit in the subnet!\n";
        QTest::newRow("three from .253 fit a /16") << "192.168.1.253"
                                                   << "255.255.0.0"
                                                   << "192.168.1.1" << 3 << "";
        QTest::newRow("the last of a /16 would pass its end")
            << "10.0.255.254"
            << "255.255.0.0"
            << "10.0.0.1" << 2
            << "[End Address] 2 devices from the start address do not fit in the subnet!\n";
        // A /25 starting at .0 ends at .127, its broadcast address. Device 28 from .100 would land
        // on .127, while 27 devices stop at .126 and pass.
        QTest::newRow("the broadcast address of a /25")
            << "192.168.1.100"
            << "255.255.255.128"
            << "192.168.1.1" << 28
            << "[End Address] 28 devices from the start address do not fit in the subnet!\n";
        QTest::newRow("up to the last host of a /25") << "192.168.1.100"
                                                      << "255.255.255.128"
                                                      << "192.168.1.1" << 27 << "";
        // The start itself is the unusable address here, yet the message is still the one for the
        // end address.
        QTest::newRow("the subnet's own address")
            << "192.168.1.0"
            << "255.255.255.0"
            << "192.168.1.1" << 1
            << "[End Address] 1 devices from the start address do not fit in the subnet!\n";
    }
    void batchValidation()
    {
        QFETCH(QString, start);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(int, devices);
        QFETCH(QString, messages);
        QCOMPARE(BatchValidation::validate({start, mask, gateway, devices}), messages);
    }

    void deviceDefaultsComeFromTheSettingFile()
    {
        QTemporaryDir folder;
        const QString path = DeviceDefaults::path(folder.path());
        // Nothing has been written yet, so a missing file must yield the built-in values.
        const DeviceDefaults builtIn = DeviceDefaults::read(path);
        QCOMPARE(builtIn.username, DeviceDefaults::kUsername);
        QCOMPARE(builtIn.password, DeviceDefaults::kPassword);

        // QFile::open does not create missing folders, so etc has to exist before the file is
        // opened.
        QVERIFY(QDir(folder.path()).mkpath("etc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the user name is given, which shows that the fallback works key by key: the
        // password stays built in.
        file.write("[DeviceDefaults]\nUsername=operator\n");
        file.close();
        const DeviceDefaults configured = DeviceDefaults::read(path);
        QCOMPARE(configured.username, "operator");
        QCOMPARE(configured.password, DeviceDefaults::kPassword);
    }

    void modifierListsEachDeviceOnceAndShowsTheFirst()
    {
        DataModel model;
        AddDevice(model, "dev-01", "192.0.2.21");
        AddDevice(model, "dev-02", "192.0.2.22");
        ModifierDialog dialog({"ad", "pw"}, MessageRecorder().sink(), nullptr);
        // Repeated ids collapse to their first appearance, so the order becomes dev-02, dev-01,
        // and dev-02 is shown first.
        dialog.loadDevices({"dev-02", "dev-02", "dev-01", "dev-02"}, &model);
        QCOMPARE(dialog.listedUuids(), QStringList({"dev-02", "dev-01"}));
        QCOMPARE(Edit(dialog, "IpEdit")->text(), "192.0.2.22");
        QCOMPARE(Edit(dialog, "MacEdit")->text(), "02:00:5e:00:00:02");
        QVERIFY(!Edit(dialog, "MacEdit")->isEnabled());
        QCOMPARE(Edit(dialog, "userEdit")->text(), "ad");
        QCOMPARE(Edit(dialog, "passwordEdit")->echoMode(), QLineEdit::Password);

        // Index 1 is dev-01 in the order of loading. Changing the selection must refill the fields
        // from the model.
        dialog.findChild<QComboBox*>("cbbUuidList")->setCurrentIndex(1);
        QCOMPARE(Edit(dialog, "IpEdit")->text(), "192.0.2.21");
        QCOMPARE(Edit(dialog, "deviceNameEdit")->text(), "name of dev-01");
    }

    void modifierGivesTheAddressToTheShownDeviceOnly()
    {
        DataModel model;
        AddDevice(model, "dev-01", "192.0.2.21");
        AddDevice(model, "dev-02", "192.0.2.22");
        ModifierDialog dialog({"ad", "pw"}, MessageRecorder().sink(), nullptr);
        QSignalSpy update(&dialog, &ModifierDialog::updateButtonPressed);
        dialog.loadDevices({"dev-01", "dev-02"}, &model);
        // Select before editing, because a change of selection replaces the field texts.
        dialog.findChild<QComboBox*>("cbbUuidList")->setCurrentIndex(1);
        Edit(dialog, "IpEdit")->setText("192.0.2.99");
        Edit(dialog, "MaskEdit")->setText("255.255.0.0");
        Edit(dialog, "userEdit")->setText("admin2");
        Edit(dialog, "passwordEdit")->setText("secret");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnUpdate"), Qt::LeftButton);

        QCOMPARE(update.size(), 1);
        QCOMPARE(model.value("dev-02", "IPv4-Address").toString(), "192.0.2.99");
        QCOMPARE(model.value("dev-01", "IPv4-Address").toString(), "192.0.2.21");
        for (const char* uuid : {"dev-01", "dev-02"}) {
            QCOMPARE(model.value(uuid, "IPv4-Netmask").toString(), "255.255.0.0");
            QCOMPARE(model.value(uuid, "Username").toString(), "admin2");
            QCOMPARE(model.value(uuid, "Password").toString(), "secret");
            // The name field held dev-02's name at the click, and like the mask and the
            // credentials it goes to both devices. Only the address is kept to the shown one.
            QCOMPARE(model.value(uuid, "Device-Name").toString(), "name of dev-02");
        }
    }

    void modifierRefusesUnfinishedAddresses()
    {
        DataModel model;
        AddDevice(model, "dev-01", "192.0.2.21");
        MessageRecorder boxes;
        ModifierDialog dialog({"ad", "pw"}, boxes.sink(), nullptr);
        QSignalSpy update(&dialog, &ModifierDialog::updateButtonPressed);
        dialog.loadDevices({"dev-01"}, &model);
        Edit(dialog, "IpEdit")->setText("192.0.2.");
        Edit(dialog, "GateWayEdit")->clear();
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnUpdate"), Qt::LeftButton);

        QCOMPARE(update.size(), 0);
        // Both faulty fields are reported in a single box.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.shown.first().text, "[Address] is not a complete address!\n"
                                           "[Gateway] is not a complete address!\n");
        QCOMPARE(model.value("dev-01", "IPv4-Address").toString(), "192.0.2.21");
        // The device never had a user name, so an invalid value proves that the refused update
        // wrote nothing, not even the fields that were in order.
        QVERIFY(!model.value("dev-01", "Username").isValid());
    }

    void modifierTextsResetTheCredentials()
    {
        ModifierDialog dialog({"operator", "pin"}, MessageRecorder().sink(), nullptr);
        Edit(dialog, "userEdit")->setText("typed");
        // Applying the texts also puts back the credentials given to the constructor, over
        // whatever was typed.
        dialog.applyTexts();
        QCOMPARE(Edit(dialog, "userEdit")->text(), "operator");
        QCOMPARE(Edit(dialog, "passwordEdit")->text(), "pin");
        QCOMPARE(dialog.windowTitle(), "Modifier - HW Configuration");
    }

    void batchShowsTheEndAddress()
    {
        BatchModifier dialog(MessageRecorder().sink(), nullptr);
        QCOMPARE(Edit(dialog, "startAddressEdit")->text(), "192.168.1.100");
        QCOMPARE(Edit(dialog, "endAddressEdit")->text(), "192.168.1.200");
        dialog.load({"a", "b", "c"}, nullptr);
        // Three devices from .100 give .103, by the same count as in addressSequence.
        QCOMPARE(Edit(dialog, "endAddressEdit")->text(), "192.168.1.103");
        Edit(dialog, "startAddressEdit")->setText("192.168.1.253");
        QCOMPARE(Edit(dialog, "endAddressEdit")->text(), "192.168.2.2");
        Edit(dialog, "startAddressEdit")->setText("192.168.1");
        // Three parts have no end address, so the field keeps the last one that could be worked
        // out.
        QCOMPARE(Edit(dialog, "endAddressEdit")->text(), "192.168.2.2");
    }

    void batchUncheckedSendsNothing()
    {
        DataModel model;
        AddDevice(model, "dev-01", "192.0.2.21");
        BatchModifier dialog(MessageRecorder().sink(), nullptr);
        dialog.load({"dev-01"}, &model);
        // With the group box left unchecked, OK closes nothing as accepted and leaves the model
        // alone.
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(model.value("dev-01", "IPv4-Address").toString(), "192.0.2.21");
    }

    void batchGivesConsecutiveAddresses()
    {
        DataModel model;
        for (const char* uuid : {"dev-01", "dev-02", "dev-03"}) {
            AddDevice(model, uuid, "192.0.2.5");
        }
        MessageRecorder boxes;
        BatchModifier dialog(boxes.sink(), nullptr);
        dialog.load({"dev-01", "dev-02", "dev-03"}, &model);
        dialog.findChild<QGroupBox*>("networkSettingsGroupBox")->setChecked(true);
        Edit(dialog, "startAddressEdit")->setText("192.168.1.253");
        // The third device crosses into 192.168.2, so the wider mask is needed for the range to be
        // accepted.
        Edit(dialog, "subnetMaskEdit")->setText("255.255.0.0");
        QPushButton* ok =
            dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.shown.size(), 0);
        const std::pair<const char*, const char*> expected[] = {
            {"dev-01", "192.168.1.253"}, {"dev-02", "192.168.1.254"}, {"dev-03", "192.168.2.1"}};
        for (const auto& [uuid, address] : expected) {
            QCOMPARE(model.value(uuid, "IPv4-Address").toString(), address);
            QCOMPARE(model.value(uuid, "IPv4-Netmask").toString(), "255.255.0.0");
            QCOMPARE(model.value(uuid, "IPv4-Gateway").toString(), "192.168.1.1");
            QCOMPARE(model.value(uuid, "Device-Name").toString(), "name of " + QString(uuid));
        }
    }

    void batchRefusesARangeBeyondTheSubnet()
    {
        DataModel model;
        for (const char* uuid : {"dev-01", "dev-02", "dev-03"}) {
            AddDevice(model, uuid, "192.0.2.5");
        }
        MessageRecorder boxes;
        BatchModifier dialog(boxes.sink(), nullptr);
        dialog.load({"dev-01", "dev-02", "dev-03"}, &model);
        dialog.findChild<QGroupBox*>("networkSettingsGroupBox")->setChecked(true);
        // The same start as in batchGivesConsecutiveAddresses, but with the mask the dialog opens
        // with.
        Edit(dialog, "startAddressEdit")->setText("192.168.1.253");
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().title, "Error");
        QCOMPARE(boxes.shown.first().text,
                 "[End Address] 3 devices from the start address do not fit in the subnet!\n");
        // Rejected is also a dialog's initial result, so this shows that the dialog was not
        // accepted, not that it was closed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The batch is all or nothing: even the first two devices, whose addresses would fit, keep
        // their old ones.
        for (const char* uuid : {"dev-01", "dev-02", "dev-03"}) {
            QCOMPARE(model.value(uuid, "IPv4-Address").toString(), "192.0.2.5");
        }
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"
