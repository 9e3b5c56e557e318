/*
 * Builds the settings form in code and moves values between its fields and a DataModel supplied by
 * the caller. loadDevices fills the device list and remembers the model; from then on a change of
 * selection reloads the address, name and MAC fields through fillFields. OK runs unfinishedFields
 * first and, when that reports nothing, storeEdits, and then emits updateButtonPressed. The user
 * name and password are not read from the model: applyTexts sets them from the defaults given at
 * construction. Until loadDevices has supplied a model, a change of selection and OK both do
 * nothing.
 */
#include "window/ModifierDialog.h"

#include "edits/Ipv4Pattern.h"
#include "table/DataModel.h"
#include "window/WidgetHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include <tuple>

ModifierDialog::ModifierDialog(DeviceDefaults defaults, ShowMessage showMessage, QWidget* parent)
    : QDialog(parent), m_defaults(std::move(defaults)), m_showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("ModifierDialog"));
    resize(490, 432);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));

    m_lblUuidList = makeLabel(this, "lblUuidList");
    m_cbbUuidList = new QComboBox(this);
    m_cbbUuidList->setObjectName(QStringLiteral("cbbUuidList"));
    grid->addWidget(m_lblUuidList, 0, 0);
    grid->addWidget(m_cbbUuidList, 0, 1, 1, 3);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_systemPage = new QWidget(m_tabWidget);
    m_systemPage->setObjectName(QStringLiteral("systemPage"));
    auto* system = new QGridLayout(m_systemPage);
    system->setObjectName(QStringLiteral("gridLayout_4"));
    m_label5 = makeLabel(m_systemPage, "label_5", true);
    m_deviceNameEdit = makeEdit(m_systemPage, "deviceNameEdit");
    m_label13 = makeLabel(m_systemPage, "label_13", true);
    m_deviceTypeEdit = makeEdit(m_systemPage, "deviceTypeEdit");
    m_label10 = makeLabel(m_systemPage, "label_10", true);
    m_IpEdit = makeEdit(m_systemPage, "IpEdit");
    m_label11 = makeLabel(m_systemPage, "label_11", true);
    m_MaskEdit = makeEdit(m_systemPage, "MaskEdit");
    m_label9 = makeLabel(m_systemPage, "label_9", true);
    m_GateWayEdit = makeEdit(m_systemPage, "GateWayEdit");
    m_label6 = makeLabel(m_systemPage, "label_6", true);
    m_MacEdit = makeEdit(m_systemPage, "MacEdit");
    const std::tuple<int, QLabel*, QLineEdit*> rows[] = {
        {0, m_label5, m_deviceNameEdit}, {2, m_label13, m_deviceTypeEdit}, {3, m_label10, m_IpEdit},
        {5, m_label11, m_MaskEdit},      {6, m_label9, m_GateWayEdit},     {8, m_label6, m_MacEdit},
    };
    for (const auto& [row, label, edit] : rows) {
        system->addWidget(label, row, 0);
        system->addWidget(edit, row, 1);
    }
    // Shown but not editable: storeEdits writes neither of these two back to the model.
    m_deviceTypeEdit->setEnabled(false);
    m_MacEdit->setEnabled(false);
    m_tabWidget->addTab(m_systemPage, QString());
    grid->addWidget(m_tabWidget, 1, 0, 1, 4);

    m_authGroupBox = new QGroupBox(this);
    m_authGroupBox->setObjectName(QStringLiteral("authGroupBox"));
    auto* auth = new QGridLayout(m_authGroupBox);
    auth->setObjectName(QStringLiteral("gridLayout_6"));
    m_label7 = makeLabel(m_authGroupBox, "label_7", true);
    m_userEdit = makeEdit(m_authGroupBox, "userEdit");
    m_label8 = makeLabel(m_authGroupBox, "label_8", true);
    m_passwordEdit = makeEdit(m_authGroupBox, "passwordEdit");
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    auth->addWidget(m_label7, 0, 0);
    auth->addWidget(m_userEdit, 0, 1);
    auth->addWidget(m_label8, 1, 0);
    auth->addWidget(m_passwordEdit, 1, 1);
    grid->addWidget(m_authGroupBox, 2, 0, 1, 4);

    m_btnUpdate = makeButton(this, "btnUpdate");
    m_btnClose = makeButton(this, "btnClose");
    grid->addWidget(m_btnUpdate, 3, 2);
    grid->addWidget(m_btnClose, 3, 3);

    // The three address fields share one validator, owned by the dialog. A validator only
    // restricts what is typed: unfinished input can stay in the field, and setText bypasses it, so
    // OK checks the texts again in unfinishedFields.
    auto* validator = new QRegularExpressionValidator(ipv4Expression(), this);
    for (QLineEdit* edit : {m_IpEdit, m_MaskEdit, m_GateWayEdit}) {
        edit->setValidator(validator);
    }
    connect(m_btnUpdate, &QPushButton::clicked, this, &ModifierDialog::btnUpdateClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cbbUuidList, &QComboBox::currentIndexChanged, this, &ModifierDialog::changedUuid);
    m_tabWidget->setCurrentIndex(0);
    // Needs every widget above to exist, and the tab to have been added, since it sets the text of
    // tab 0.
    applyTexts();
}

// Replaces the list and the model together, then fills the fields explicitly because the list's
// own signal is held back. For example, the uuids A, B, A are listed as A, B and the fields show
// A. With a null model the fields keep their former texts and OK does nothing.
void ModifierDialog::loadDevices(const QStringList& uuids, DataModel* model)
{
    QStringList listed = uuids;
    listed.removeDuplicates();
    {
        // Without the blocker, clearing and refilling the list would emit currentIndexChanged, and
        // changedUuid would read from the model of the previous load, because m_model is replaced
        // only after this block.
        const QSignalBlocker blocker(m_cbbUuidList);
        m_cbbUuidList->clear();
        m_cbbUuidList->addItems(listed);
        m_cbbUuidList->setCurrentIndex(0);
    }
    m_model = model;
    fillFields(m_cbbUuidList->currentText());
}

// The combo box itself is the record of the loaded devices, so there is no second list to keep in
// step with it.
QStringList ModifierDialog::listedUuids() const
{
    QStringList uuids;
    for (int i = 0; i < m_cbbUuidList->count(); ++i) {
        uuids << m_cbbUuidList->itemText(i);
    }
    return uuids;
}

// Can be called again after a language change, since each text is looked up anew. Whatever was
// typed as user name or password is lost in such a call; the other fields keep their contents.
void ModifierDialog::applyTexts()
{
    struct Text
    {
        QLabel* label;
        const char* text;
    };
    // QT_TR_NOOP only marks the literals for the translation tools; the lookup happens in the tr
    // call of the loop, in the language installed at that moment.
    const Text labels[] = {
        {m_label7, QT_TR_NOOP("Username:")},     {m_label8, QT_TR_NOOP("Password:")},
        {m_lblUuidList, QT_TR_NOOP("Uuid:")},    {m_label6, QT_TR_NOOP("MAC:")},
        {m_label5, QT_TR_NOOP("Device Name:")},  {m_label9, QT_TR_NOOP("Gateway:")},
        {m_label13, QT_TR_NOOP("Device Type:")}, {m_label11, QT_TR_NOOP("Netmask:")},
        {m_label10, QT_TR_NOOP("Address:")},
    };
    for (const Text& entry : labels) {
        entry.label->setText(tr(entry.text));
    }
    setWindowTitle(tr("Modifier - HW Configuration"));
    m_authGroupBox->setTitle(tr("Auth"));
    m_btnUpdate->setText(tr("&OK"));
    m_btnUpdate->setToolTip(tr("Save all settings"));
    m_btnClose->setText(tr("&Close"));
    m_btnClose->setToolTip(tr("Discard all settings and exit"));
    m_tabWidget->setTabText(0, tr("information"));
    m_userEdit->setText(m_defaults.username);
    m_passwordEdit->setText(m_defaults.password);
}

// Checks all before storing anything, so one unfinished address leaves every record unchanged. The
// signal comes after storeEdits, so that a directly connected receiver already finds the new
// values in the model.
void ModifierDialog::btnUpdateClicked()
{
    if (m_model == nullptr || m_cbbUuidList->count() == 0) {
        return;
    }
    const QString unfinished = unfinishedFields();
    if (!unfinished.isEmpty()) {
        m_showMessage(this, QMessageBox::Critical, tr("Error"), unfinished);
        return;
    }
    storeEdits();
    emit updateButtonPressed(true);
}

// Edits not yet stored with OK are overwritten by the newly selected device's values. The user
// name and password stay as typed, since fillFields does not touch them.
void ModifierDialog::changedUuid(int index)
{
    fillFields(m_cbbUuidList->itemText(index));
}

void ModifierDialog::fillFields(const QString& uuid)
{
    if (m_model == nullptr) {
        return;
    }
    // The table holds pointers to the key strings, so no key is copied on each selection.
    const std::pair<QLineEdit*, const QString*> fields[] = {
        {m_IpEdit, &RecordKey::Address},
        {m_MaskEdit, &RecordKey::Netmask},
        {m_GateWayEdit, &RecordKey::Gateway},
        {m_MacEdit, &RecordKey::MacAddress},
        {m_deviceNameEdit, &RecordKey::DeviceName},
    };
    for (const auto& [edit, key] : fields) {
        edit->setText(m_model->value(uuid, *key).toString());
    }
}

// Collects one line per failing field instead of stopping at the first: with the address and the
// gateway both unfinished, the message box shows two lines.
QString ModifierDialog::unfinishedFields() const
{
    const std::pair<QLineEdit*, const char*> fields[] = {
        {m_IpEdit, QT_TR_NOOP("[Address] is not a complete address!\n")},
        {m_MaskEdit, QT_TR_NOOP("[Netmask] is not a complete address!\n")},
        {m_GateWayEdit, QT_TR_NOOP("[Gateway] is not a complete address!\n")},
    };
    QString messages;
    for (const auto& [edit, message] : fields) {
        if (!isCompleteAddress(edit->text())) {
            messages += tr(message);
        }
    }
    return messages;
}

// Relies on btnUpdateClicked for a model that is not null and for complete addresses. With A, B
// and C listed and B shown, B alone gets the address, while A, B and C all get the same netmask,
// gateway, user name, password and device name.
void ModifierDialog::storeEdits()
{
    const QStringList uuids = listedUuids();
    const QString shown = m_cbbUuidList->currentText();
    for (const QString& uuid : uuids) {
        if (uuid == shown) {
            m_model->setValue(uuid, RecordKey::Address, m_IpEdit->text());
        }
        m_model->setValue(uuid, RecordKey::Netmask, m_MaskEdit->text());
        m_model->setValue(uuid, RecordKey::Gateway, m_GateWayEdit->text());
        m_model->setValue(uuid, RecordKey::Username, m_userEdit->text());
        m_model->setValue(uuid, RecordKey::Password, m_passwordEdit->text());
        m_model->setValue(uuid, RecordKey::DeviceName, m_deviceNameEdit->text());
    }
}
