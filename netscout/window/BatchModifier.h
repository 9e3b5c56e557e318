#pragma once

#include "window/ShowMessage.h"

#include <QDialog>
#include <QStringList>

class DataModel;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// Gives the listed devices consecutive addresses from a start address, with one subnet mask and
// gateway. Run modally for one use; accepted only when the fields are whole addresses, the gateway
// lies in the start's subnet and every device's address fits in that subnet.
class BatchModifier : public QDialog
{
    Q_OBJECT

public:
    BatchModifier(ShowMessage showMessage, QWidget* parent);

public slots:
    // Remembers the devices (in order) and the table, and shows the end address for them.
    void load(const QStringList& uuids, DataModel* model);
    // Shows in the end field the address after the last one the devices would get.
    void startAddressChanged(const QString& text);

private slots:
    void modifyAll();

private:
    void applyTexts();
    bool validate();

    ShowMessage m_showMessage;
    QStringList m_uuids;
    DataModel* m_model = nullptr;

    QGroupBox* m_networkSettingsGroupBox;
    QLabel* m_startAddressLabel;
    QLineEdit* m_startAddressEdit;
    QLabel* m_endAddressLabel;
    QLineEdit* m_endAddressEdit;
    QLabel* m_subnetMaskLabel;
    QLineEdit* m_subnetMaskEdit;
    QLabel* m_gatewayAddressLabel;
    QLineEdit* m_gatewayAddressEdit;
    QDialogButtonBox* m_buttonBox;
};
