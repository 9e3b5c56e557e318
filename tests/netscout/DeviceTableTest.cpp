/*
 * Checks the device table's model and the log import that fills it, without a window or a network.
 * Qt Test runs the private slots one after another, and a test that needs rows builds its own
 * DataModel, so no rows pass from one test to the next. Rows are added by Uuid, values are written
 * by name or through an index, and results are read back with the calls a view makes. A QSignalSpy
 * has to exist before the change whose signals it should record.
 */
#include "table/AutoTestLog.h"
#include "table/DataModel.h"

#include <QBuffer>
#include <QIcon>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The cells that dataChanged named, as (row, column) of its first and last cell.
using Span = std::pair<std::pair<int, int>, std::pair<int, int>>;

// Takes the two corner indexes from the signal's first arguments and leaves the roles out. A
// change of a single cell gives two equal corners.
QList<Span> Spans(const QSignalSpy& spy)
{
    QList<Span> spans;
    for (const QList<QVariant>& signal : spy) {
        const auto from = signal.at(0).toModelIndex();
        const auto to = signal.at(1).toModelIndex();
        spans.append({{from.row(), from.column()}, {to.row(), to.column()}});
    }
    return spans;
}

// Two QIcon objects made from one file have no useful comparison, so both sides are rendered at 16
// by 16 pixels and compared as images.
QImage IconImage(const QVariant& decoration)
{
    return decoration.value<QIcon>().pixmap(16, 16).toImage();
}

} // namespace

class DeviceTableTest : public QObject
{
    Q_OBJECT

private slots:
    void newModelHasElevenColumns()
    {
        DataModel model;
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 11);
        const QStringList headers = {"Index",       "Status",       "LoginStatus",  "Device Name",
                                     "Uuid",        "IPv4 Address", "IPv4 Netmask", "IPv4 Gateway",
                                     "Mac Address", "Version"};
        for (int section = 0; section < 10; ++section) {
            QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), headers[section]);
        }
        QVERIFY(!model.headerData(10, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // Keys are the names used for storing, and they differ from the headers: column 1 is
        // headed Status, but its key is spelled Stutas, and a lookup needs that exact spelling.
        QCOMPARE(DataModel::columnKey(0), "Index");
        QCOMPARE(DataModel::columnKey(1), "Stutas");
        QCOMPARE(DataModel::columnKey(10), QString());
        // Reserved gives 0, the same number as Index, while a name without a column gives -1.
        QCOMPARE(DataModel::columnOf("Reserved"), 0);
        QCOMPARE(DataModel::columnOf("Security-Token"), -1);
    }

    void cellsShowTheirNames()
    {
        DataModel model;
        model.addDevice("dev-1");
        model.setValue("dev-1", "Index", "3");
        // Reserved maps to column 0 as well, yet that cell must go on showing the 3 stored under
        // Index.
        model.setValue("dev-1", "Reserved", "hidden");
        // Column 10 has an empty key, so a value stored under the empty name must not turn up in
        // it.
        model.setValue("dev-1", "", "empty name");
        model.setValue("dev-1", "Mac-Address", "02:00:5e:10:00:21");
        QCOMPARE(model.data(model.index(0, 0)).toString(), "3");
        QCOMPARE(model.data(model.index(0, 4)).toString(), "dev-1");
        QCOMPARE(model.data(model.index(0, 8)).toString(), "02:00:5e:10:00:21");
        QVERIFY(!model.data(model.index(0, 9)).isValid());
        QVERIFY(!model.data(model.index(0, 10)).isValid());
        QCOMPARE(model.flags(model.index(0, 3)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsEnabled);
    }

    void statusColumnShowsTheResultIcon_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("icon");
        QTest::newRow("OK") << "OK"
                            << ":/ok.svg";
        QTest::newRow("ERROR") << "ERROR"
                               << ":/error.svg";
        QTest::newRow("PENDING") << "PENDING"
                                 << ":/sync.svg";
        // The match is case sensitive: lower-case ok is a value like any unknown one and gets no
        // icon.
        QTest::newRow("other value") << "ok"
                                     << "";
    }
    void statusColumnShowsTheResultIcon()
    {
        QFETCH(QString, result);
        QFETCH(QString, icon);
        DataModel model;
        model.addDevice("dev-1");
        model.setValue("dev-1", "Result", result);
        const QVariant decoration = model.data(model.index(0, 1), Qt::DecorationRole);
        // Column 1 shows the result as an icon only, so its display text stays invalid; the icon
        // in turn must not spill into column 2.
        QVERIFY(!model.data(model.index(0, 1)).isValid());
        QVERIFY(!model.data(model.index(0, 2), Qt::DecorationRole).isValid());
        if (icon.isEmpty()) {
            QVERIFY(!decoration.isValid());
            return;
        }
        const QImage expected = QIcon(icon).pixmap(16, 16).toImage();
        // Two null images compare equal, so without this check a missing icon resource could let
        // the comparison below pass.
        QVERIFY(!expected.isNull());
        QCOMPARE(IconImage(decoration), expected);
    }

    // Comparing a cell with its expected icon proves something only if the icons look different
    // from one another at that size.
    void theThreeIconsDiffer()
    {
        const QImage ok = QIcon(":/ok.svg").pixmap(16, 16).toImage();
        const QImage error = QIcon(":/error.svg").pixmap(16, 16).toImage();
        const QImage pending = QIcon(":/sync.svg").pixmap(16, 16).toImage();
        QVERIFY(ok != error && ok != pending && error != pending);
        QVERIFY(!QIcon(":/server.svg").pixmap(32, 32).isNull());
    }

    void setValueSignalsTheCellItShows()
    {
        DataModel model;
        model.addDevice("dev-1");
        model.addDevice("dev-2");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setValue("dev-2", "Security-Token", "t"));
        QVERIFY(model.setValue("dev-2", "Username", "ad"));
        QVERIFY(model.setValue("dev-2", "Result", "OK"));
        QVERIFY(model.setValue("dev-2", "IPv4-Gateway", "192.0.2.1"));
        // Four values were stored but only two have a cell: Result is drawn in column 1 and
        // IPv4-Gateway in column 7, both in row 1, where dev-2 is. The token and the user name are
        // kept without a signal.
        QCOMPARE(Spans(changed), (QList<Span>{{{1, 1}, {1, 1}}, {{1, 7}, {1, 7}}}));

        QVERIFY(!model.setValue("dev-2", "Username", "x", Qt::DisplayRole));
        QVERIFY(!model.setValue("nobody", "Username", "x"));
        // The Uuid identifies the row, so it cannot be overwritten by name. Taking over dev-1's
        // would leave two rows under one identifier.
        QVERIFY(!model.setValue("dev-2", "Uuid", "dev-1"));
        QCOMPARE(model.rowOfUuid("dev-1"), 0);
        QCOMPARE(model.value("dev-2", "Username").toString(), "ad");
        QVERIFY(!model.value("dev-2", "Password").isValid());
        QVERIFY(!model.value("nobody", "Uuid").isValid());
        QVERIFY(model.hasDevice("dev-2"));
        QVERIFY(!model.hasDevice("nobody"));
        QVERIFY(model.deviceRecord("nobody").isEmpty());
        // Two rows exist, 0 and 1, so 2 is the first row past the end and gives an empty record.
        QVERIFY(model.recordAt(2).isEmpty());
    }

    // With no role given, setData uses Qt's default, the edit role. The refused calls are a wrong
    // role, the Uuid column, the column without a key and a row past the end.
    void setDataTakesTheEditRoleOnNamedColumns()
    {
        DataModel model;
        model.addDevice("dev-1");
        QVERIFY(model.setData(model.index(0, 3), "Hall"));
        QCOMPARE(model.value("dev-1", "Device-Name").toString(), "Hall");
        QVERIFY(!model.setData(model.index(0, 3), "x", Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(0, 4), "renamed"));
        QVERIFY(!model.setData(model.index(0, 10), "x"));
        QVERIFY(!model.setData(model.index(1, 3), "x"));
        QCOMPARE(model.rowOfUuid("dev-1"), 0);
    }

    void marksCountAndRefresh()
    {
        DataModel model;
        const std::pair<const char*, const char*> rows[] = {
            {"a", "new"}, {"b", "exist"}, {"c", "exist"}, {"d", "closed"}};
        for (const auto& [uuid, status] : rows) {
            model.addDevice(uuid);
            model.setValue(uuid, "LoginStatus", status);
        }
        // The order is new, last, lost, total. Last covers new and exist together, so a, b and c
        // give 3, d alone is lost, and 3 + 1 makes the total of 4.
        QCOMPARE(model.countStates(), (DeviceCounts{1, 3, 1, 4}));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.markAllClosed();
        QCOMPARE(model.countStates(), (DeviceCounts{0, 0, 4, 4}));
        QCOMPARE(model.value("b", "Result").toString(), "ERROR");
        // The view learns of the marks at once, not only at the next answer.
        QCOMPARE(Spans(changed), (QList<Span>{{{0, 1}, {3, 2}}}));
    }

    void rowsComeAndGo()
    {
        DataModel model;
        QVERIFY(!model.removeRows(0, 0));
        QVERIFY(!model.removeRows(0, 1));
        for (const char* uuid : {"a", "b", "c"}) {
            model.addDevice(uuid);
        }
        // The count is cut at the end of the table: of five rows asked for, only rows 1 and 2
        // exist, and both go.
        QVERIFY(model.removeRows(1, 5));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.rowOfUuid("b"), -1);
        QCOMPARE(model.rowOfUuid("c"), -1);
        // With one row left, row 3 lies beyond the end and would leave a gap, so the call is
        // refused.
        QVERIFY(!model.insertRows(3, 1));
        QVERIFY(!model.insertRows(0, 0));
        QVERIFY(model.insertRows(0, 2));
        QCOMPARE(model.rowCount(), 3);
        // Two rows went in above it, so the lookup by Uuid must follow the shift from row 0 to row
        // 2.
        QCOMPARE(model.rowOfUuid("a"), 2);
        QVERIFY(model.removeRows(0, model.rowCount()));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.rowOfUuid("a"), -1);
    }

    void autoTestLogFillsListedDevices()
    {
        DataModel model;
        for (const char* uuid : {"dev-1", "dev-2", "dev-3", "dev-4"}) {
            model.addDevice(uuid);
        }
        // The number of fields decides their meaning: with three, the last is the SN; with four,
        // the third is the Model and the fourth the SN; a fifth is ignored. Blanks and the CR
        // around a field are dropped. The x line exceeds kMaxLineBytes, and the last line has no
        // LF but still counts.
        QByteArray log = "dev-1:IM-10\n"
                         "dev-2: IM-20 :SN-0002\r\n"
                         "dev-3:IM-30:MX-3:SN-0003:extra\n"
                         "lonely line\n"
                         "ghost:IM-99:SN-9\n"
                         "dev-4:" +
                         QByteArray(AutoTestLog::kMaxLineBytes, 'x') +
                         "\n"
                         "dev-4:IM-40::SN-0004";
        // QBuffer reads from this very array, so the array must outlive it.
        QBuffer file(&log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(AutoTestLog::import(file, model),
                 QStringList({"dev-1", "dev-2", "dev-3", "dev-4"}));

        QCOMPARE(model.value("dev-1", "Internal-Model").toString(), "IM-10");
        QVERIFY(!model.value("dev-1", "SN").isValid());
        QVERIFY(!model.value("dev-1", "Model").isValid());
        QCOMPARE(model.value("dev-2", "Internal-Model").toString(), "IM-20");
        QCOMPARE(model.value("dev-2", "SN").toString(), "SN-0002");
        QCOMPARE(model.value("dev-3", "Model").toString(), "MX-3");
        QCOMPARE(model.value("dev-3", "SN").toString(), "SN-0003");
        QCOMPARE(model.value("dev-4", "Internal-Model").toString(), "IM-40");
        // The third field is empty, which stores no Model but still holds its place, so the SN is
        // taken from the fourth.
        QVERIFY(!model.value("dev-4", "Model").isValid());
        QCOMPARE(model.value("dev-4", "SN").toString(), "SN-0004");
        QVERIFY(!model.hasDevice("ghost"));
    }
};

// Pixmaps need a GUI application object, which this macro's main() creates. The moc output is
// included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DeviceTableTest)
#include "DeviceTableTest.moc"
