#include "maintenance/MonitorCard.h"

#include "RecordingMessageBox.h"
#include "RecordingRslk.h"
#include "maintenance/CameraRecords.h"
#include "maintenance/LayoutGrid.h"
#include "maintenance/UnavailableRslk.h"
#include "shell/language/LanguageText.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <array>

namespace {

const QString kCard = QStringLiteral("127.0.0.9");

// A card loaded at kCard, with the load's calls and boxes already taken away.
struct LoadedCard
{
    RecordingMessageBox boxes;
    RecordingRslk rslk;
    LanguageText texts;
    MonitorCard card{rslk, texts};

    LoadedCard()
    {
        EXPECT_TRUE(card.LoadCard(kCard));
        rslk.calls.clear();
    }
};

} // namespace

// Loading asks the card's check, layout and the status of every cell, and reads the stream of
// the cells that hold one; the others keep their texts.
TEST(MonitorCard, LoadReadsLayoutAndTheCellsThatHoldAStream)
{
    RecordingMessageBox boxes;
    RecordingRslk rslk;
    rslk.layoutType = 4;
    rslk.cells[3] = {QStringLiteral("rtsp://127.0.0.5/main"), QStringLiteral("admin"),
                     QStringLiteral("pw3")};
    LanguageText texts;
    MonitorCard card(rslk, texts);
    ASSERT_TRUE(card.LoadCard(kCard));

    QStringList expected = {QStringLiteral("Check 127.0.0.9"),
                            QStringLiteral("GetLayout 127.0.0.9")};
    for (int cell = 1; cell <= 16; ++cell) {
        expected.append(QStringLiteral("GetLayoutStreamStatus 127.0.0.9 %1").arg(cell));
        if (cell == 3) {
            expected.append(QStringLiteral("GetLayoutStreamRtsp 127.0.0.9 3"));
        }
    }
    EXPECT_EQ(rslk.calls, expected);
    EXPECT_EQ(card.Address(), kCard);
    EXPECT_EQ(card.LayoutType(), 4);
    EXPECT_EQ(card.Cell(3).stream, QStringLiteral("rtsp://127.0.0.5/main"));
    EXPECT_EQ(card.Cell(3).password, QStringLiteral("pw3"));
    EXPECT_TRUE(card.Cell(4).stream.isEmpty());
    EXPECT_TRUE(boxes.Requests().empty());
}

// Layout 9, then the stream of cell 4: the two calls with their arguments, the layout's message,
// and the cell keeps the three texts.
TEST(MonitorCard, SetsLayoutNineThenTheStreamOfCellFour)
{
    LoadedCard rig;
    EXPECT_TRUE(rig.card.ApplyLayout(9));
    const CellStream stream{QStringLiteral("rtsp://127.0.0.5:554/sub"), QStringLiteral("op"),
                            QStringLiteral("secret")};
    EXPECT_TRUE(rig.card.SetCellStream(4, stream));
    EXPECT_EQ(rig.rslk.calls,
              (QStringList{QStringLiteral("SetLayout 127.0.0.9 9"),
                           QStringLiteral("SetLayoutStream 127.0.0.9 4 rtsp://127.0.0.5:554/sub "
                                          "op secret")}));
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{"RSLKCardLayoutSuccessedText"}));
    EXPECT_EQ(rig.card.LayoutType(), 9);
    EXPECT_EQ(rig.card.Cell(4).user, QStringLiteral("op"));
}

// A layout outside the table, a cell outside 1 to 16 and a text longer than the card holds are
// refused with their failure message before any call; nothing is cut.
TEST(MonitorCard, RefusesWhatTheCardCannotTakeBeforeAnyCall)
{
    for (const int layout : {5, 0, -1, 8, 17}) {
        LoadedCard rig;
        EXPECT_FALSE(rig.card.ApplyLayout(layout)) << layout;
        EXPECT_TRUE(rig.rslk.calls.isEmpty()) << layout;
        EXPECT_EQ(rig.card.LayoutType(), 1) << layout;
        EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{"RSLKCardLayoutFailedText"}));
    }
    const QString longest(127, QLatin1Char('u'));
    const QString tooLong(128, QLatin1Char('u'));
    struct Case
    {
        int cell;
        CellStream stream;
    };
    const Case refused[] = {
        {0, {QStringLiteral("rtsp://a"), {}, {}}},
        {17, {QStringLiteral("rtsp://a"), {}, {}}},
        {1, {tooLong, {}, {}}},
        {1, {QStringLiteral("rtsp://a"), tooLong, {}}},
        {1, {QStringLiteral("rtsp://a"), {}, tooLong}},
        // 64 characters of three bytes each.
        {1, {QString(64, QChar(0x4E2D)), {}, {}}},
    };
    for (const Case& test : refused) {
        LoadedCard rig;
        EXPECT_FALSE(rig.card.SetCellStream(test.cell, test.stream)) << test.cell;
        EXPECT_TRUE(rig.rslk.calls.isEmpty()) << test.cell;
        EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{"RSLKAddDeviceFailedText"}));
    }
    LoadedCard rig;
    EXPECT_TRUE(rig.card.SetCellStream(16, {longest, longest, longest}));
    EXPECT_FALSE(rig.card.DeleteCellStream(0));
    EXPECT_FALSE(rig.card.DeleteCellStream(17));
    EXPECT_EQ(rig.rslk.calls.size(), 1);
    rig.rslk.calls.clear();
    rig.card.Upload(kCard, [] { return QString(260, QLatin1Char('f')); });
    EXPECT_EQ(rig.rslk.calls, QStringList{QStringLiteral("Check 127.0.0.9")});
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{"RSLKCardUpgradeFailedText"}));
    // An address of 260 bytes is not asked for at all.
    rig.rslk.calls.clear();
    MonitorCard other(rig.rslk, rig.texts);
    EXPECT_FALSE(other.LoadCard(QString(260, QLatin1Char('a'))));
    EXPECT_TRUE(rig.rslk.calls.isEmpty());
    EXPECT_EQ(rig.boxes.TextKeys().back(), QStringLiteral("RSLKCardIpNotExistText"));
}

// A refused layout keeps the new type; a refused delete changes nothing (it is logged); a
// delete keeps the cell's login.
TEST(MonitorCard, CardRefusalsAndDeletes)
{
    LoadedCard rig;
    ASSERT_TRUE(rig.card.SetCellStream(
        2, {QStringLiteral("rtsp://x"), QStringLiteral("u"), QStringLiteral("p")}));
    rig.rslk.refuses = true;
    EXPECT_FALSE(rig.card.ApplyLayout(16));
    EXPECT_EQ(rig.card.LayoutType(), 16);
    EXPECT_FALSE(rig.card.DeleteCellStream(2));
    EXPECT_EQ(rig.card.Cell(2).stream, QStringLiteral("rtsp://x"));
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{"RSLKCardLayoutFailedText"}));
    rig.rslk.refuses = false;
    EXPECT_TRUE(rig.card.DeleteCellStream(2));
    EXPECT_TRUE(rig.card.Cell(2).stream.isEmpty());
    EXPECT_EQ(rig.card.Cell(2).user, QStringLiteral("u"));
    EXPECT_EQ(rig.rslk.calls.back(), QStringLiteral("DeleteLayoutStream 127.0.0.9 2"));
}

// Reboot asks first and goes only on OK; an upload sends the chosen file and reports it.
TEST(MonitorCard, RebootAsksAndUploadReports)
{
    LoadedCard rig;
    rig.boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    rig.card.Reboot();
    rig.boxes.SetAnswer(MessageBoxSeam::IDOK);
    rig.card.Reboot();
    rig.card.Upload(kCard, [] { return QStringLiteral("/tmp/card.upk"); });
    rig.card.Upload(kCard, [] { return QString(); });
    EXPECT_EQ(rig.rslk.calls, (QStringList{"Check 127.0.0.9", "Check 127.0.0.9", "Reboot 127.0.0.9",
                                           "Check 127.0.0.9", "UpLoad 127.0.0.9 /tmp/card.upk",
                                           "Check 127.0.0.9"}));
    EXPECT_EQ(rig.boxes.TextKeys(),
              (std::vector<QString>{"RSLKCardRebootText", "RSLKCardRebootText",
                                    "RSLKCardUpgradeSuccessedText"}));
    EXPECT_EQ(rig.boxes.Requests().front().type,
              MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION);
}

// Without the card's library no card answers: loading says so and keeps no address, and a
// reboot without an address does nothing.
TEST(MonitorCard, TheUnavailableBackendReportsTheCardAsNotAnswering)
{
    RecordingMessageBox boxes;
    UnavailableRslk rslk;
    LanguageText texts;
    MonitorCard card(rslk, texts);
    EXPECT_FALSE(card.LoadCard(QStringLiteral("127.0.0.1")));
    card.Reboot();
    EXPECT_TRUE(card.Address().isEmpty());
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{"RSLKCardIpNotExistText"}));
}

// A card that stops answering after it was loaded is not rebooted, and the operator is told.
TEST(MonitorCard, ARebootOfACardThatNoLongerAnswersSaysSo)
{
    LoadedCard rig;
    rig.rslk.answers = false;
    rig.card.Reboot();
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{"RSLKCardIpNotExistText"}));
    EXPECT_FALSE(rig.rslk.calls.contains(QStringLiteral("Reboot 127.0.0.9")));
}

// The six layout types and their grids; any other type has none. Cells count row by row, and a
// point on the border past the last row or column is in no cell.
TEST(LayoutGrid, ShapesCellsAndOffsets)
{
    struct Row
    {
        int type;
        int rows;
        int columns;
    };
    const Row shapes[] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {4, 2, 2}, {9, 3, 3}, {16, 4, 4}};
    for (const Row& row : shapes) {
        const std::optional<LayoutShape> shape = ShapeOfLayout(row.type);
        ASSERT_TRUE(shape) << row.type;
        EXPECT_EQ(shape->rows, row.rows) << row.type;
        EXPECT_EQ(shape->columns, row.columns) << row.type;
    }
    for (const int type : {0, 5, 6, 8, 10, 25, -4}) {
        EXPECT_FALSE(ShapeOfLayout(type)) << type;
    }
    EXPECT_EQ(CellAt({3, 3}, 1, 1), 5);
    EXPECT_EQ(CellAt({1, 2}, 0, 1), 2);
    EXPECT_EQ(CellAt({2, 1}, 1, 0), 2);
    EXPECT_EQ(CellAt({4, 4}, 3, 3), 16);
    EXPECT_FALSE(CellAt({2, 2}, 2, 0));
    EXPECT_FALSE(CellAt({2, 2}, 0, -1));
    EXPECT_EQ(LayoutRowHeight({3, 3}, 304), 100);
    EXPECT_EQ(LayoutColumnWidth({4, 4}, 407), 100);
    EXPECT_EQ(LayoutRowHeight({0, 0}, 300), 0);
    const std::array sizes = {100, 100, 100};
    EXPECT_EQ(IndexAtOffset(sizes, 0), 0);
    EXPECT_EQ(IndexAtOffset(sizes, 199), 1);
    EXPECT_EQ(IndexAtOffset(sizes, 299), 2);
    EXPECT_FALSE(IndexAtOffset(sizes, 300));
    EXPECT_FALSE(IndexAtOffset(sizes, -1));
}

// A discovery answer gives the host between "//" and the service path, without a port; answers
// without a usable first address give none. At most five streams are kept.
TEST(CameraRecords, HostsLoginsAndStreamLimits)
{
    const auto host = [](const QJsonValue& addresses) {
        const std::optional<CameraRecords::Found> found =
            CameraRecords::FromDevice(QJsonObject{{"XAddrs", addresses}});
        return found ? found->host : QStringLiteral("-");
    };
    EXPECT_EQ(host(QJsonArray{"http://127.0.0.7:8080/onvif/device_service"}), "127.0.0.7");
    EXPECT_EQ(host(QJsonArray{"http://127.0.0.7/onvif/device_service", "http://other"}),
              "127.0.0.7");
    EXPECT_EQ(host(QJsonArray{"http://127.0.0.8/path"}), "127.0.0.8/path");
    EXPECT_EQ(host(QJsonArray{}), "-");
    EXPECT_EQ(host(QJsonArray{5}), "-");
    EXPECT_EQ(host(QJsonArray{"no-scheme"}), "-");
    EXPECT_EQ(host(QJsonArray{"http://:80/onvif/device_service"}), "-");
    EXPECT_EQ(host(QJsonValue("http://127.0.0.7/onvif/device_service")), "-");

    // The login of the cell whose stream names the camera wins over the defaults, and a camera
    // found again starts from its earlier record.
    LoadedCard rig;
    ASSERT_TRUE(rig.card.SetCellStream(
        7, {QStringLiteral("rtsp://127.0.0.7/live"), QStringLiteral("cell"), QStringLiteral("c")}));
    CameraRecords records;
    const CameraRecords::Found found{QStringLiteral("http://127.0.0.7/onvif/device_service/x"),
                                     QStringLiteral("127.0.0.7")};
    records.Add(found, {QStringLiteral("admin"), {}}, rig.card);
    CameraRecord* record = records.Find(QStringLiteral("127.0.0.7"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->login.user, QStringLiteral("cell"));
    EXPECT_EQ(record->deviceService, QStringLiteral("http://127.0.0.7/onvif/device_service"));
    QJsonArray six;
    for (int k = 1; k <= 6; ++k) {
        six.append(QStringLiteral("rtsp://127.0.0.7/%1").arg(k));
    }
    EXPECT_EQ(CameraRecords::StoreStreams(*record, six).size(), 5u);
    EXPECT_EQ(record->streams[4], QStringLiteral("rtsp://127.0.0.7/5"));
    records.Add({QStringLiteral("http://127.0.0.9/no-service"), QStringLiteral("127.0.0.9")}, {},
                rig.card);
    EXPECT_EQ(records.Find(QStringLiteral("127.0.0.9")), nullptr);
}
