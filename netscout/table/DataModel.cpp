/*
 * Keeps one record of named texts per device and presents the records as table rows. Views come in
 * by row and column, which columnKey() turns into a record name; other code comes in by Uuid,
 * which m_rowOfUuid turns into a row. That index must match m_rows after every change of rows:
 * addDevice() adds its one entry, while insertRows() and removeRows() rebuild it with reindex().
 * Lookups that find no row end at a shared empty record, so callers need no null check.
 */
#include "table/DataModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// Ties a record name to the column that shows it.
struct Column
{
    const char* key;
    int column;
};

// Every record name that has a column. "Reserved" shares column 0 with "Index"; the column count
// is the number of names, so column 10 exists and shows nothing.
constexpr Column kColumns[] = {
    {"Index", 0},       {"Stutas", 1},       {"LoginStatus", 2},  {"Device-Name", 3},
    {"Uuid", 4},        {"IPv4-Address", 5}, {"IPv4-Netmask", 6}, {"IPv4-Gateway", 7},
    {"Mac-Address", 8}, {"Version", 9},      {"Reserved", 0},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kStatusColumn = 1;
constexpr int kLoginStatusColumn = 2;

// Indexed by column number. There are ten texts for eleven columns, so headerData() checks against
// the size of this array and not against kColumnCount.
const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("DataModel", "Index"),        QT_TRANSLATE_NOOP("DataModel", "Status"),
    QT_TRANSLATE_NOOP("DataModel", "LoginStatus"),  QT_TRANSLATE_NOOP("DataModel", "Device Name"),
    QT_TRANSLATE_NOOP("DataModel", "Uuid"),         QT_TRANSLATE_NOOP("DataModel", "IPv4 Address"),
    QT_TRANSLATE_NOOP("DataModel", "IPv4 Netmask"), QT_TRANSLATE_NOOP("DataModel", "IPv4 Gateway"),
    QT_TRANSLATE_NOOP("DataModel", "Mac Address"),  QT_TRANSLATE_NOOP("DataModel", "Version"),
};

// Static, so that functions returning a reference have a lasting object to refer to when there is
// no row.
const DeviceRecord& EmptyRecord()
{
    static const DeviceRecord empty;
    return empty;
}

} // namespace

DataModel::DataModel(QObject* parent)
    : QAbstractTableModel(parent), m_okIcon(QStringLiteral(":/ok.svg")),
      m_errorIcon(QStringLiteral(":/error.svg")), m_pendingIcon(QStringLiteral(":/sync.svg"))
{}

int DataModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(m_rows.size());
}

int DataModel::columnCount(const QModelIndex& /*parent*/) const
{
    return kColumnCount;
}

QVariant DataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const DeviceRecord& record = m_rows[static_cast<std::size_t>(index.row())];
    // A name absent from the record gives an invalid QVariant, and so does column 10, which has no
    // name.
    if (role == Qt::DisplayRole) {
        const QString key = columnKey(index.column());
        const auto found = record.constFind(key);
        if (key.isEmpty() || found == record.constEnd()) {
            return {};
        }
        return *found;
    }
    // The icon follows the "Result" value, while the text of the same cell comes from "Stutas".
    // Any other result shows no icon.
    if (role == Qt::DecorationRole && index.column() == kStatusColumn) {
        const QString result = record.value(RecordKey::Result);
        if (result == RecordMark::Ok) {
            return m_okIcon;
        }
        if (result == RecordMark::Error) {
            return m_errorIcon;
        }
        if (result == RecordMark::Pending) {
            return m_pendingIcon;
        }
    }
    return {};
}

bool DataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount() ||
        index.column() >= kColumnCount) {
        return false;
    }
    const QString key = columnKey(index.column());
    // The Uuid is the key of m_rowOfUuid; changed here, the record could no longer be found under
    // its new value.
    if (key.isEmpty() || key == RecordKey::Uuid) {
        return false;
    }
    m_rows[static_cast<std::size_t>(index.row())].insert(key, value.toString());
    emit dataChanged(index, index);
    return true;
}

QVariant DataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(std::size(kHeaders))) {
        return {};
    }
    return QCoreApplication::translate("DataModel", kHeaders[section]);
}

bool DataModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    if (row < 0 || row > rowCount() || count < 1) {
        return false;
    }
    // Views must be told before the rows change. The last row is inclusive: two rows at 3 are
    // announced as 3 to 4.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_rows.insert(m_rows.begin() + row, static_cast<std::size_t>(count), DeviceRecord());
    // Rows below the new ones have moved. The index is rebuilt before endInsertRows(), since views
    // may ask for data during that call.
    reindex();
    endInsertRows();
    return true;
}

bool DataModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    if (row < 0 || row >= rowCount() || count < 1) {
        return false;
    }
    // A count reaching past the end is cut: with 10 rows, row 8 and count 5 give last row 9.
    const int last = std::min(row + count, rowCount()) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + last + 1);
    reindex();
    endRemoveRows();
    return true;
}

Qt::ItemFlags DataModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Gives -1 for an unknown Uuid, which recordAt() answers with the empty record.
int DataModel::rowOfUuid(const QString& uuid) const
{
    return m_rowOfUuid.value(uuid, -1);
}

// Appends without looking for an existing row, so the caller checks hasDevice() first; a second
// row would take over the Uuid's index entry.
void DataModel::addDevice(const QString& uuid)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    DeviceRecord record;
    // Set before the row is visible, so that hasDevice(), which looks for a record that is not
    // empty, holds from the start.
    record.insert(RecordKey::Uuid, uuid);
    m_rows.push_back(std::move(record));
    m_rowOfUuid.insert(uuid, row);
    endInsertRows();
}

bool DataModel::setValue(const QString& uuid, const QString& name, const QString& value, int role)
{
    if (role != Qt::EditRole) {
        return false;
    }
    const int row = rowOfUuid(uuid);
    // Writing the same Uuid again is accepted; a different one would leave the index pointing from
    // the old key.
    if (row < 0 || (name == RecordKey::Uuid && value != uuid)) {
        return false;
    }
    m_rows[static_cast<std::size_t>(row)].insert(name, value);
    const int column = columnOf(name);
    if (column >= 0) {
        // Reports just the cell that shows the name. "Result" has no column of its own but decides
        // the status icon, so that cell is reported instead; other names change without a signal.
        emit dataChanged(index(row, column), index(row, column));
    } else if (name == RecordKey::Result) {
        emit dataChanged(index(row, kStatusColumn), index(row, kStatusColumn));
    }
    return true;
}

// Tells an absent name (invalid QVariant) from one stored as empty text.
QVariant DataModel::value(const QString& uuid, const QString& name) const
{
    const DeviceRecord& record = deviceRecord(uuid);
    const auto found = record.constFind(name);
    if (found == record.constEnd()) {
        return {};
    }
    return *found;
}

// The reference may point into m_rows, so it must not be kept across adding or removing rows.
const DeviceRecord& DataModel::deviceRecord(const QString& uuid) const
{
    return recordAt(rowOfUuid(uuid));
}

// Blank rows made by insertRows() do not count as devices while their records are empty.
bool DataModel::hasDevice(const QString& uuid) const
{
    return !deviceRecord(uuid).isEmpty();
}

const DeviceRecord& DataModel::recordAt(int row) const
{
    if (row < 0 || row >= rowCount()) {
        return EmptyRecord();
    }
    return m_rows[static_cast<std::size_t>(row)];
}

QString DataModel::columnKey(int column)
{
    // The first name in ascending order: "Index" before "Reserved".
    QString key;
    for (const Column& entry : kColumns) {
        const QString name = QLatin1String(entry.key);
        // Comparing names makes the result independent of the table's order: for column 0, "Index"
        // wins over "Reserved" wherever they stand.
        if (entry.column == column && (key.isEmpty() || name < key)) {
            key = name;
        }
    }
    return key;
}

int DataModel::columnOf(const QString& name)
{
    for (const Column& entry : kColumns) {
        if (name == QLatin1String(entry.key)) {
            return entry.column;
        }
    }
    return -1;
}

// Puts every row into the not-heard-from state in which a search begins. The records are changed
// directly, and one signal at the end covers them all instead of two per row.
void DataModel::markAllClosed()
{
    for (DeviceRecord& record : m_rows) {
        record.insert(RecordKey::LoginStatus, RecordMark::Closed);
        record.insert(RecordKey::Result, RecordMark::Error);
    }
    refreshStatusColumns();
}

// Rows with another login status count in the total only.
DeviceCounts DataModel::countStates() const
{
    DeviceCounts counts;
    for (const DeviceRecord& record : m_rows) {
        const QString status = record.value(RecordKey::LoginStatus);
        if (status == RecordMark::Closed) {
            ++counts.lost;
        } else if (status == RecordMark::Exist) {
            ++counts.last;
        } else if (status == RecordMark::New) {
            ++counts.newCount;
        }
    }
    // New devices belong to "last" as well: 2 closed, 2 existing and 1 new give lost 2, last 3,
    // newCount 1 and total 5.
    counts.last += counts.newCount;
    counts.total = rowCount();
    return counts;
}

void DataModel::refreshStatusColumns()
{
    // An empty table has no first or last cell to name in the signal.
    if (!m_rows.empty()) {
        emit dataChanged(index(0, kStatusColumn), index(rowCount() - 1, kLoginStatusColumn));
    }
}

void DataModel::reindex()
{
    m_rowOfUuid.clear();
    // Runs from the last row up, so that of rows sharing a Uuid the first is inserted last and
    // wins: with rows 2 and 5 alike, the index gives 2.
    for (int row = rowCount() - 1; row >= 0; --row) {
        m_rowOfUuid.insert(m_rows[static_cast<std::size_t>(row)].value(RecordKey::Uuid), row);
    }
}
