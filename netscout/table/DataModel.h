#pragma once

#include "table/DeviceCounts.h"
#include "table/DeviceRecord.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

#include <vector>

// The devices heard from since the start, one row per Uuid, each row a free-form record. The
// window shows eleven columns of it through a sorting proxy; column 1 also shows an icon for the
// record's "Result".
class DataModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DataModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the value of the column's name; decoration in column 1: the "Result" icon.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Edit role only; refuses the Uuid column (a row's Uuid is its key) and column 10, which
    // names nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Inserts empty records; false for a position outside 0..rowCount() or a count below 1.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Removes the rows that exist from row on; false when there is none.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The first row whose "Uuid" is uuid, or -1.
    int rowOfUuid(const QString& uuid) const;
    // Appends a row keyed by uuid. The caller checks first that it has none.
    void addDevice(const QString& uuid);
    // Stores value under name in the device's record and signals the cell that shows it ("Result"
    // signals column 1). False for a role other than the edit role, for a Uuid without a row, and
    // for a change of the record's "Uuid".
    bool setValue(const QString& uuid, const QString& name, const QString& value,
                  int role = Qt::EditRole);
    // The value under name, or an empty variant when the device or the name is absent.
    QVariant value(const QString& uuid, const QString& name) const;
    // The device's record, or an empty one when the Uuid has no row.
    const DeviceRecord& deviceRecord(const QString& uuid) const;
    // Whether the Uuid has a row with at least one value.
    bool hasDevice(const QString& uuid) const;
    // The record of a row, or an empty one outside the rows.
    const DeviceRecord& recordAt(int row) const;

    // The record name a column shows ("Index" for column 0); empty for column 10 and outside.
    static QString columnKey(int column);
    // The column a record name belongs to, or -1.
    static int columnOf(const QString& name);

    // Marks every row as not heard from since now: "LoginStatus" "closed", "Result" "ERROR".
    void markAllClosed();
    DeviceCounts countStates() const;
    // Signals the Status and LoginStatus cells of every row as changed.
    void refreshStatusColumns();

private:
    void reindex();

    std::vector<DeviceRecord> m_rows;
    QHash<QString, int> m_rowOfUuid;
    QIcon m_okIcon;
    QIcon m_errorIcon;
    QIcon m_pendingIcon;
};
