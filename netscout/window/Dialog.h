#pragma once

#include "settings/SettingsFile.h"
#include "window/DialogOptions.h"

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class BatchModifier;
class DataModel;
class DiscoveryService;
class ModifierDialog;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTranslator;
struct DeviceCounts;

// The main window of netscout: the devices found on the local network, the local address to talk
// from, the language, and the search, clear and modify commands. It owns the device table and the
// discovery protocol; the language is kept in "etc/settings.db" from one run to the next.
class Dialog : public QWidget
{
    Q_OBJECT

public:
    explicit Dialog(DialogOptions options, QWidget* parent = nullptr);
    // Writes the settings file.
    ~Dialog() override;

    // Reads a device list of the production test into the records of the listed devices;
    // returns their Uuids. A file that does not open gives none.
    QStringList importAutoTestLog(const QString& fileName);

protected:
    // Every showing of the window starts a search.
    void showEvent(QShowEvent* event) override;

private slots:
    void doChangeBindAddress(const QString& address);
    void doChangeLanguage(int index);
    void doModifySelectedItems();
    void doModifySingle(const QModelIndex& index);
    void doSearch();
    void doClear();
    void updateInfo();
    void on_btnBatchModify_clicked();
    void selectAll(int state);
    void invertSelection();
    void showCounts(const DeviceCounts& counts);

private:
    void buildWidgets();
    void applyTexts();
    void createModel();
    void setColumnWidths();
    void setLanguage(const QString& code);
    void fillLanguageList(int index);
    void fillBindAddressList();
    void bindSocket(const QString& address);
    void doModify(const QStringList& uuids);
    // The Uuids of the rows with a selected cell, each once, in selection order.
    QStringList selectedUuids() const;

    DialogOptions m_options;

    QFrame* m_topFrame;
    QLabel* m_bindAddressLabel;
    QComboBox* m_cbbAddressList;
    QLabel* m_label;
    QComboBox* m_cbbLanguageList;
    QFrame* m_centerFrame;
    QTableView* m_treeView;
    QFrame* m_sideFrame;
    QLabel* m_genericOperationsLabel;
    QLabel* m_certLable;
    QLabel* m_batchLabel;
    QFrame* m_bottomFrame;
    QPushButton* m_btnSearch;
    QPushButton* m_btnClear;
    QPushButton* m_btnModify;
    QPushButton* m_btnQuit;
    QPushButton* m_btnBatchModify;
    QPushButton* m_btnSelectAll;
    QPushButton* m_btnInvertSelect;
    QLabel* m_label1;

    DataModel* m_model;
    DiscoveryService* m_service;
    QTranslator* m_translator = nullptr;
    SettingsFile::Map m_settings;
    ModifierDialog* m_modifier;
    QSortFilterProxyModel* m_proxy;
};
