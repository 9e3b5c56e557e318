/*
 * Hands out consecutive IPv4 addresses to a list of devices, all with one mask and one gateway, by
 * writing them into the records of the device table. load() supplies the devices and the table
 * before the dialog runs, and their number together with the start address gives the end address
 * shown. OK leads to modifyAll(), which accepts the dialog only after the fields have passed and
 * the records are written. Sending the new values to the devices is left to the caller, which
 * looks at the dialog's result.
 */
#include "window/BatchModifier.h"

#include "edits/AddressRange.h"
#include "edits/BatchValidation.h"
#include "edits/Ipv4Pattern.h"
#include "table/DataModel.h"
#include "window/WidgetHelpers.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

BatchModifier::BatchModifier(ShowMessage showMessage, QWidget* parent)
    : QDialog(parent), m_showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("BatchModifier"));
    resize(381, 257);
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));

    m_networkSettingsGroupBox = new QGroupBox(this);
    m_networkSettingsGroupBox->setObjectName(QStringLiteral("networkSettingsGroupBox"));
    // An unchecked group box disables the fields inside it, and modifyAll() then treats OK like
    // Cancel, so nothing changes until the operator ticks the box.
    m_networkSettingsGroupBox->setCheckable(true);
    m_networkSettingsGroupBox->setChecked(false);
    auto* grid = new QGridLayout(m_networkSettingsGroupBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QWidget* group = m_networkSettingsGroupBox;
    m_startAddressLabel = makeLabel(group, "startAddressLabel");
    m_startAddressEdit = makeEdit(group, "startAddressEdit");
    m_endAddressLabel = makeLabel(group, "endAddressLabel");
    m_endAddressEdit = makeEdit(group, "endAddressEdit");
    m_subnetMaskLabel = makeLabel(group, "subnetMaskLabel");
    m_subnetMaskEdit = makeEdit(group, "subnetMaskEdit");
    m_gatewayAddressLabel = makeLabel(group, "gatewayAddressLabel");
    m_gatewayAddressEdit = makeEdit(group, "gatewayAddressEdit");
    grid->addWidget(m_startAddressLabel, 0, 0);
    grid->addWidget(m_startAddressEdit, 0, 1);
    grid->addWidget(m_endAddressLabel, 1, 0);
    grid->addWidget(m_endAddressEdit, 1, 1);
    grid->addWidget(m_subnetMaskLabel, 2, 0);
    grid->addWidget(m_subnetMaskEdit, 2, 1, 2, 1);
    grid->addWidget(m_gatewayAddressLabel, 3, 0, 2, 1);
    grid->addWidget(m_gatewayAddressEdit, 4, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    vertical->addWidget(m_networkSettingsGroupBox);

    m_buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    vertical->addWidget(m_buttonBox);

    // The validator lets a half-typed address stand while the operator is typing, so validate()
    // still has to check the texts on OK.
    auto* validator = new QRegularExpressionValidator(ipv4Expression(), this);
    for (QLineEdit* edit :
         {m_startAddressEdit, m_endAddressEdit, m_subnetMaskEdit, m_gatewayAddressEdit}) {
        edit->setValidator(validator);
    }
    // This also fills in the default addresses, so a later call would overwrite what was typed.
    // The end address is worked out in load(), once the number of devices is known.
    applyTexts();
    connect(m_startAddressEdit, &QLineEdit::textChanged, this, &BatchModifier::startAddressChanged);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &BatchModifier::modifyAll);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void BatchModifier::load(const QStringList& uuids, DataModel* model)
{
    m_uuids = uuids;
    m_uuids.removeDuplicates();
    m_model = model;
    startAddressChanged(m_startAddressEdit->text());
}

void BatchModifier::startAddressChanged(const QString& text)
{
    // An empty result leaves the end field as it was. That field is for display: neither
    // validate() nor modifyAll() reads it.
    const QString end = AddressRange::endAddress(text, static_cast<int>(m_uuids.size()));
    if (!end.isEmpty()) {
        m_endAddressEdit->setText(end);
    }
}

void BatchModifier::modifyAll()
{
    // Rejecting instead of accepting keeps the caller from sending an update for records that did
    // not change.
    if (!m_networkSettingsGroupBox->isChecked() || m_model == nullptr) {
        reject();
        return;
    }
    // The dialog stays open with its entries, so the operator can correct them and press OK again.
    if (!validate()) {
        return;
    }
    QString address = m_startAddressEdit->text();
    for (const QString& uuid : m_uuids) {
        m_model->setValue(uuid, RecordKey::Address, address);
        m_model->setValue(uuid, RecordKey::Netmask, m_subnetMaskEdit->text());
        m_model->setValue(uuid, RecordKey::Gateway, m_gatewayAddressEdit->text());
        address = AddressRange::nextAddress(address);
    }
    accept();
}

void BatchModifier::applyTexts()
{
    setWindowTitle(tr("Batch Modify"));
    m_networkSettingsGroupBox->setTitle(tr("Enable Network Settings"));
    m_startAddressLabel->setText(tr("Start Address:"));
    m_startAddressEdit->setText(tr("192.168.1.100"));
    m_endAddressLabel->setText(tr("End Address:"));
    m_endAddressEdit->setText(tr("192.168.1.200"));
    m_subnetMaskLabel->setText(tr("Subnet Mask:"));
    m_subnetMaskEdit->setText(tr("255.255.255.0"));
    m_gatewayAddressLabel->setText(tr("Gateway Address:"));
    m_gatewayAddressEdit->setText(tr("192.168.1.1"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

bool BatchModifier::validate()
{
    BatchValidation::Fields fields;
    fields.startAddress = m_startAddressEdit->text();
    fields.subnetMask = m_subnetMaskEdit->text();
    fields.gatewayAddress = m_gatewayAddressEdit->text();
    fields.devices = static_cast<int>(m_uuids.size());
    const QString messages = BatchValidation::validate(fields);
    if (messages.isEmpty()) {
        return true;
    }
    m_showMessage(this, QMessageBox::Critical, tr("Error"), messages);
    return false;
}
