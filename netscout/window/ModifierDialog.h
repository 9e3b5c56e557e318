#pragma once

#include "settings/DeviceDefaults.h"
#include "window/ShowMessage.h"

#include <QDialog>
#include <QStringList>

class DataModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// Edits one set of settings (address, netmask, gateway, name, user name, password) for the
// devices listed when it was loaded. Shown without blocking the window and kept open after OK;
// OK stores the values into the devices' records and asks the window to send them. With several
// devices listed, the address goes only to the device shown, so that no two devices are given
// one address.
class ModifierDialog : public QDialog
{
    Q_OBJECT

public:
    ModifierDialog(DeviceDefaults defaults, ShowMessage showMessage, QWidget* parent);

    // Lists the devices (each once, in order), shows the first one's values.
    void loadDevices(const QStringList& uuids, DataModel* model);
    // The devices listed by the latest loadDevices: the ones OK updates.
    QStringList listedUuids() const;
    // Sets every text in the current language; the user name and password go back to the
    // defaults.
    void applyTexts();

signals:
    void updateButtonPressed(bool checked = false);

private slots:
    void btnUpdateClicked();
    void changedUuid(int index);

private:
    void fillFields(const QString& uuid);
    // The messages for fields that hold no whole address; empty when all do.
    QString unfinishedFields() const;
    void storeEdits();

    DeviceDefaults m_defaults;
    ShowMessage m_showMessage;
    DataModel* m_model = nullptr;

    QLabel* m_lblUuidList;
    QComboBox* m_cbbUuidList;
    QTabWidget* m_tabWidget;
    QWidget* m_systemPage;
    QLabel* m_label5;
    QLineEdit* m_deviceNameEdit;
    QLabel* m_label13;
    QLineEdit* m_deviceTypeEdit;
    QLabel* m_label10;
    QLineEdit* m_IpEdit;
    QLabel* m_label11;
    QLineEdit* m_MaskEdit;
    QLabel* m_label9;
    QLineEdit* m_GateWayEdit;
    QLabel* m_label6;
    QLineEdit* m_MacEdit;
    QGroupBox* m_authGroupBox;
    QLabel* m_label7;
    QLineEdit* m_userEdit;
    QLabel* m_label8;
    QLineEdit* m_passwordEdit;
    QPushButton* m_btnUpdate;
    QPushButton* m_btnClose;
};
