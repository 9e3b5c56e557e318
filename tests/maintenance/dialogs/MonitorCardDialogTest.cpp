#include "../RecordingRslk.h"
#include "../onvif/FakeCamera.h"
#include "../onvif/FakeDiscovery.h"
#include "../onvif/NetworkNamespaceCopy.h"
#include "RecordingMessageBox.h"
#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "ZR_Player.h"
#include "maintenance/UnavailableRslk.h"
#include "maintenance/dialogs/COnvifDeviceLoginDlg.h"
#include "maintenance/dialogs/CRSLKPropertyDlg.h"
#include "maintenance/onvif/OnvifDiscovery.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kCard = QStringLiteral("127.0.0.9");

// The dialog shown over a card, with seams that count what they were asked.
struct DialogRig
{
    RecordingMessageBox boxes;
    RecordingRslk rslk;
    int addAsked = 0;
    int netscoutStarts = 0;
    std::optional<QString> added = QStringLiteral("127.0.0.1");

    std::unique_ptr<CRSLKPropertyDlg> Open(const QString& address)
    {
        CRSLKPropertyDlg::Seams seams;
        seams.addCard = [this](int) {
            ++addAsked;
            return added;
        };
        seams.chooseFirmware = [] {
            return QString();
        };
        seams.startNetscout = [this] {
            ++netscoutStarts;
        };
        auto dialog = std::make_unique<CRSLKPropertyDlg>(0, address, rslk, std::move(seams));
        dialog->show();
        return dialog;
    }
};

void Click(const CRSLKPropertyDlg& dialog, int id)
{
    dialog.Control<QPushButton>(id)->click();
}

QTableWidget* Grid(const CRSLKPropertyDlg& dialog)
{
    return dialog.Control<QTableWidget>(CRSLKPropertyDlg::IDC_GRID);
}

// The centre of a grid cell in the grid's viewport.
QPoint CentreOf(const QTableWidget* grid, int row, int column)
{
    return grid->visualItemRect(grid->item(row, column)).center();
}

} // namespace

// Without the card's library the dialog says once, in its card side, that this build controls no
// monitor card, and asks nothing: no box at opening, even for the address the opener keeps for
// its input, which comes back as it was. Every card command and the grid are disabled; the camera
// side is not. The captions come from the dialog's section.
TEST(MonitorCardDialog, ABuildWithoutCardsSaysSoOnceAndOffersNoCardCommand)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[MessageText]\nRSLKCardIpNotExistText=The monitor card %s does not answer.\n"
                 "[IDD350]\n1148=Add\n1064=2 Rows\n1157=No cards from this build.\n");
    RecordingMessageBox boxes;
    UnavailableRslk card;
    int asked = 0;
    CRSLKPropertyDlg::Seams seams;
    seams.addCard = [&asked](int) {
        ++asked;
        return std::optional<QString>(QStringLiteral("127.0.0.1"));
    };
    CRSLKPropertyDlg dialog(0, kCard, card, std::move(seams));
    dialog.show();
    EXPECT_TRUE(boxes.Requests().empty());
    const auto* notice = dialog.Control<QLabel>(CRSLKPropertyDlg::IDC_NO_CARDS);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("No cards from this build."));
    EXPECT_EQ(dialog.Control<QPushButton>(CRSLKPropertyDlg::IDC_ADD)->text(),
              QStringLiteral("Add"));
    EXPECT_EQ(dialog.Control<QPushButton>(1064)->text(), QStringLiteral("2 Rows"));
    const auto enabled = [&dialog](int id) {
        return dialog.Control<QPushButton>(id)->isEnabled();
    };
    for (const int id : {1063, 1064, 1065, 1085, 1086, 1116, int(CRSLKPropertyDlg::IDC_ADD),
                         int(CRSLKPropertyDlg::IDC_DELETE), int(CRSLKPropertyDlg::IDC_REBOOT),
                         int(CRSLKPropertyDlg::IDC_UPGRADE)}) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    EXPECT_FALSE(Grid(dialog)->isEnabled());
    for (const int id : {int(CRSLKPropertyDlg::IDC_SEARCH), int(CRSLKPropertyDlg::IDC_CLEAR),
                         int(CRSLKPropertyDlg::IDC_ADVANCE)}) {
        EXPECT_TRUE(enabled(id)) << id;
    }
    Click(dialog, CRSLKPropertyDlg::IDC_ADD);
    Click(dialog, CRSLKPropertyDlg::IDC_UPGRADE);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(dialog.CardAddress(), kCard);
}

// With the shipped language files every caption is the language's own, English ones included, and
// the card side says in each language that this build controls no monitor card.
TEST(MonitorCardDialog, ShippedTextsInEveryLanguage)
{
    TestDataFolder folder;
    for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
        QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
        folder.Write(QStringLiteral("Languages/") + QLatin1String(file), shipped.readAll());
    }
    ScreenshotFolder pictures(QStringLiteral("monitor-card"));
    RecordingMessageBox boxes;
    UnavailableRslk card;
    const struct
    {
        int language;
        const char* cameras;
        const char* add;
        const char* twoRows;
        const char* notice;
    } rows[] = {
        {0, "ONVIF Devices", "Add", "2 Rows",
         "Monitor cards cannot be controlled from this build."},
        {1, "onvif设备", "添加", "2行", "本版本无法控制监控卡。"},
        {2, "onvif設備", "新增", "2行", "本版本無法控制監控卡。"},
    };
    for (const auto& row : rows) {
        CRSLKPropertyDlg dialog(row.language, kCard, card, {});
        dialog.show();
        EXPECT_EQ(dialog.Control<QLabel>(1154)->text(), QString::fromUtf8(row.cameras));
        EXPECT_EQ(dialog.Control<QPushButton>(CRSLKPropertyDlg::IDC_ADD)->text(),
                  QString::fromUtf8(row.add));
        EXPECT_EQ(dialog.Control<QPushButton>(1064)->text(), QString::fromUtf8(row.twoRows));
        EXPECT_EQ(dialog.Control<QLabel>(CRSLKPropertyDlg::IDC_NO_CARDS)->text(),
                  QString::fromUtf8(row.notice));
        EXPECT_TRUE(pictures.Save(dialog.grab(), QStringLiteral("language-%1").arg(row.language)));
    }
    EXPECT_TRUE(boxes.Requests().empty());
}

// The player library is initialised while the dialog is open: a call on it then finds no player
// (state 0) instead of reporting the library as not initialised (7).
TEST(MonitorCardDialog, ThePlayerLibraryLivesAsLongAsTheDialog)
{
    RecordingMessageBox boxes;
    UnavailableRslk card;
    EXPECT_EQ(ZR_PlayerGetState(1), 7);
    {
        CRSLKPropertyDlg dialog(0, QString(), card, {});
        EXPECT_EQ(ZR_PlayerGetState(1), 0);
    }
    EXPECT_EQ(ZR_PlayerGetState(1), 7);
}

// Opening on a card lists it and shows its layout; the layout buttons give their grids, and the
// stream of cell 5 sits in row 1, column 1 of 3 x 3 and nowhere in 2 x 2.
TEST(MonitorCardDialog, LayoutButtonsAndTheirGrids)
{
    DialogRig rig;
    rig.rslk.layoutType = 9;
    rig.rslk.cells[5] = {QStringLiteral("rtsp://127.0.0.5/five"), {}, {}};
    const auto dialog = rig.Open(kCard);
    const auto* cards = dialog->Control<QTreeWidget>(CRSLKPropertyDlg::IDC_CARD_TREE);
    ASSERT_EQ(cards->topLevelItemCount(), 1);
    EXPECT_EQ(cards->topLevelItem(0)->text(0), kCard);
    // A build that reaches cards says nothing of their absence.
    EXPECT_FALSE(dialog->Control<QLabel>(CRSLKPropertyDlg::IDC_NO_CARDS)->isVisible());
    QTableWidget* grid = Grid(*dialog);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("rtsp://127.0.0.5/five"));
    EXPECT_EQ(grid->rowHeight(0), (grid->height() - 4) / 3);

    struct Row
    {
        int button;
        int rows;
        int columns;
    };
    const Row rows[] = {{1064, 2, 1}, {1065, 1, 2}, {1063, 1, 1}, {1116, 4, 4}, {1085, 2, 2}};
    rig.rslk.calls.clear();
    for (const Row& row : rows) {
        Click(*dialog, row.button);
        EXPECT_EQ(grid->rowCount(), row.rows) << row.button;
        EXPECT_EQ(grid->columnCount(), row.columns) << row.button;
    }
    EXPECT_EQ(rig.rslk.calls, (QStringList{"SetLayout 127.0.0.9 2", "SetLayout 127.0.0.9 3",
                                           "SetLayout 127.0.0.9 1", "SetLayout 127.0.0.9 16",
                                           "SetLayout 127.0.0.9 4"}));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            EXPECT_TRUE(grid->item(row, column)->text().isEmpty());
        }
    }
}

// The context menu's delete empties the cell under the point; a point outside every cell
// deletes nothing. "del" forgets the card, after which "add" asks again; "add" with a card
// listed asks nothing. "Advance" starts the discovery tool.
TEST(MonitorCardDialog, DeleteStreamDelAddAndAdvance)
{
    DialogRig rig;
    rig.rslk.layoutType = 4;
    rig.rslk.cells[2] = {QStringLiteral("rtsp://127.0.0.5/two"), QStringLiteral("u"), {}};
    const auto dialog = rig.Open(kCard);
    QTableWidget* grid = Grid(*dialog);
    rig.rslk.calls.clear();
    dialog->DeleteStreamAt(QPoint(grid->viewport()->width() + 50, 5));
    EXPECT_TRUE(rig.rslk.calls.isEmpty());
    dialog->DeleteStreamAt(CentreOf(grid, 0, 1));
    EXPECT_EQ(rig.rslk.calls, QStringList{"DeleteLayoutStream 127.0.0.9 2"});
    EXPECT_TRUE(grid->item(0, 1)->text().isEmpty());
    EXPECT_EQ(dialog->Card().Cell(2).user, QStringLiteral("u"));

    Click(*dialog, CRSLKPropertyDlg::IDC_ADD);
    EXPECT_EQ(rig.addAsked, 0);
    const auto* nine = dialog->Control<QPushButton>(1086);
    Click(*dialog, CRSLKPropertyDlg::IDC_DELETE);
    EXPECT_TRUE(dialog->CardAddress().isEmpty());
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(dialog->Card().LayoutType(), 1);
    EXPECT_FALSE(nine->isEnabled());
    EXPECT_FALSE(dialog->Control<QPushButton>(CRSLKPropertyDlg::IDC_UPGRADE)->isEnabled());
    Click(*dialog, CRSLKPropertyDlg::IDC_ADD);
    EXPECT_EQ(rig.addAsked, 1);
    EXPECT_EQ(dialog->CardAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(nine->isEnabled());

    Click(*dialog, CRSLKPropertyDlg::IDC_ADVANCE);
    EXPECT_EQ(rig.netscoutStarts, 1);
}

// The camera login opens on the given login with the password hidden, and gives what was
// entered.
TEST(MonitorCardDialog, CameraLoginHidesThePassword)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/Chinese.ini"),
                 "[IDD354]\nTitle=摄像机登录\n1154=用户名:\n1155=密码:\n");
    COnvifDeviceLoginDlg dialog(1, {QStringLiteral("admin"), QStringLiteral("pw")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("摄像机登录"));
    EXPECT_EQ(dialog.Control<QLabel>(COnvifDeviceLoginDlg::IDC_PASSWORD_LABEL)->text(),
              QStringLiteral("密码:"));
    auto* password = dialog.Control<QLineEdit>(COnvifDeviceLoginDlg::IDC_PASSWORD);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    password->setText(QStringLiteral("other"));
    EXPECT_EQ(dialog.Entered().user, QStringLiteral("admin"));
    EXPECT_EQ(dialog.Entered().password, QStringLiteral("other"));
}

namespace {

// The dialog over a loaded 2 x 2 card with the fake camera: the probe answers with the camera's
// device-service address, and the login dialog answers with what the test chose.
struct CameraRig
{
    RecordingMessageBox boxes;
    RecordingRslk rslk;
    FakeCamera camera;
    std::vector<std::optional<CameraLogin>> loginAnswers;
    std::vector<CameraLogin> loginsAsked;
    std::unique_ptr<CRSLKPropertyDlg> dialog;

    explicit CameraRig(const QString& defaultPassword, int cameraTimeoutMs = 2000)
    {
        camera.password = QStringLiteral("camera-pw");
        rslk.layoutType = 4;
        CRSLKPropertyDlg::Seams seams;
        seams.localAddresses = {QStringLiteral("127.0.0.1")};
        seams.probe = [this](const QString& bind, QObject* receiver,
                             std::function<void(const QJsonObject&)> onDevice) {
            EXPECT_EQ(bind, QStringLiteral("127.0.0.1"));
            // Twice, and once by another case of the same name: listed once.
            for (const QString& url : {camera.DeviceService(), camera.DeviceService(),
                                       QStringLiteral("http://LOCALHOST.x:1/onvif/device_service"),
                                       QStringLiteral("http://localhost.X/onvif/device_service")}) {
                QMetaObject::invokeMethod(
                    receiver,
                    [onDevice, url] {
                        onDevice({{"XAddrs", QJsonArray{url}}});
                    },
                    Qt::QueuedConnection);
            }
        };
        seams.cameraLogin = [this](int, const CameraLogin& login) {
            loginsAsked.push_back(login);
            const std::optional<CameraLogin> answer = loginAnswers.front();
            loginAnswers.erase(loginAnswers.begin());
            return answer;
        };
        seams.cameraDefaults = {QStringLiteral("admin"), defaultPassword};
        dialog = std::make_unique<CRSLKPropertyDlg>(0, kCard, rslk, std::move(seams), nullptr,
                                                    cameraTimeoutMs);
        dialog->show();
        Wait([this] { return Cameras()->topLevelItemCount() == 2; });
    }

    QTreeWidget* Cameras() const
    {
        return dialog->Control<QTreeWidget>(CRSLKPropertyDlg::IDC_CAMERA_TREE);
    }

    // Runs the event loop until done holds, within a generous bound.
    static void Wait(const std::function<bool()>& done)
    {
        const QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }

    void DoubleClickCamera()
    {
        dialog->OnCameraDblClk(Cameras()->topLevelItem(0));
        Wait([this] { return !dialog->CameraBusy(); });
    }
};

} // namespace

// The discovery lists the camera by its address without the port, once; a double click logs in
// with the default login, lists the two stream addresses under it and keeps its resolutions.
TEST(MonitorCardDialog, DiscoveredCameraAndItsStreams)
{
    CameraRig rig(QStringLiteral("camera-pw"));
    QTreeWidget* cameras = rig.Cameras();
    EXPECT_EQ(cameras->topLevelItem(0)->text(0), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(cameras->topLevelItem(1)->text(0), QStringLiteral("LOCALHOST.x"));
    rig.DoubleClickCamera();
    QTreeWidgetItem* camera = cameras->topLevelItem(0);
    ASSERT_EQ(camera->childCount(), 2);
    EXPECT_EQ(camera->child(0)->text(0), QStringLiteral("rtsp://127.0.0.1:8554/main"));
    EXPECT_EQ(camera->child(1)->text(0), QStringLiteral("rtsp://127.0.0.1:8554/sub"));
    // Cameras and their streams carry the camera picture, drawn apart when selected.
    for (const QTreeWidgetItem* item : {camera, camera->child(1)}) {
        const QIcon icon = item->icon(0);
        const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
        EXPECT_FALSE(normal.isNull()) << item->text(0).toStdString();
        EXPECT_NE(normal, icon.pixmap(16, 16, QIcon::Selected).toImage());
    }
    EXPECT_TRUE(rig.loginsAsked.empty());
    const CameraRecord* record = rig.dialog->Camera(QStringLiteral("127.0.0.1"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->resolutions[0], std::make_pair(1920, 1080));
    EXPECT_EQ(record->resolutions[1], std::make_pair(640, 360));
    // Again: nothing listed twice.
    rig.DoubleClickCamera();
    EXPECT_EQ(camera->childCount(), 2);

    // A stream dropped on cell 3 goes to the card with the camera's login.
    QTableWidget* grid = Grid(*rig.dialog);
    rig.rslk.calls.clear();
    rig.dialog->DropStreamAt(CentreOf(grid, 1, 0), QStringLiteral("rtsp://127.0.0.1:8554/sub"));
    rig.dialog->DropStreamAt(CentreOf(grid, 0, 0), QStringLiteral("rtsp://127.0.0.2/none"));
    EXPECT_EQ(rig.rslk.calls,
              QStringList{"SetLayoutStream 127.0.0.9 3 rtsp://127.0.0.1:8554/sub admin camera-pw"});
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("rtsp://127.0.0.1:8554/sub"));
    EXPECT_TRUE(grid->item(0, 0)->text().isEmpty());
}

// A refused login asks for another: refused again it says "RSLKDLoginInfoErrorText" and keeps
// the entered login; accepted it lists the streams; Cancel asks nothing more.
TEST(MonitorCardDialog, ARefusedLoginAsksForAnother)
{
    struct Case
    {
        const char* name;
        std::optional<CameraLogin> answer;
        int streams;
        std::vector<QString> boxes;
    };
    const Case cases[] = {
        {"wrong again", CameraLogin{"admin", "still-wrong"}, 0, {"RSLKDLoginInfoErrorText"}},
        {"right", CameraLogin{"admin", "camera-pw"}, 2, {}},
        {"cancel", std::nullopt, 0, {}},
    };
    for (const Case& test : cases) {
        CameraRig rig(QString{});
        rig.loginAnswers = {test.answer};
        rig.DoubleClickCamera();
        ASSERT_EQ(rig.loginsAsked.size(), 1u) << test.name;
        EXPECT_EQ(rig.loginsAsked[0].user, QStringLiteral("admin")) << test.name;
        EXPECT_EQ(rig.Cameras()->topLevelItem(0)->childCount(), test.streams) << test.name;
        EXPECT_EQ(rig.boxes.TextKeys(), test.boxes) << test.name;
        if (test.answer) {
            EXPECT_EQ(rig.dialog->Camera(QStringLiteral("127.0.0.1"))->login.password,
                      test.answer->password)
                << test.name;
        }
    }
}

// A camera that never answers ends at the client's time bound as a refused login does; the
// dialog takes other commands meanwhile.
TEST(MonitorCardDialog, ASilentCameraDoesNotHoldTheDialog)
{
    CameraRig rig(QStringLiteral("camera-pw"), 200);
    rig.camera.silent = true;
    rig.loginAnswers = {std::nullopt};
    rig.dialog->OnCameraDblClk(rig.Cameras()->topLevelItem(0));
    EXPECT_TRUE(rig.dialog->CameraBusy());
    rig.rslk.calls.clear();
    Click(*rig.dialog, 1086);
    EXPECT_EQ(rig.rslk.calls, QStringList{"SetLayout 127.0.0.9 9"});
    CameraRig::Wait([&rig] { return !rig.dialog->CameraBusy(); });
    EXPECT_FALSE(rig.dialog->CameraBusy());
    EXPECT_EQ(rig.loginsAsked.size(), 1u);
    EXPECT_EQ(rig.Cameras()->topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(rig.camera.requests.empty());
}

// A reply refused for what it is says so, lists nothing and asks for no other
// login; a camera that still does not answer after another login says that, not that the login
// was refused.
TEST(MonitorCardDialog, ARefusedReplySaysWhy)
{
    const QByteArray profiles = FakeCamera::Envelope(
        "<trt:GetProfilesResponse><trt:Profiles token=\"main\"/></trt:GetProfilesResponse>");
    const auto tooLong = [](QTcpSocket& socket, const QByteArray&) {
        socket.write(FakeCamera::Http(FakeCamera::Envelope(QByteArray(2 << 20, ' '))));
    };
    const auto notItsOwn = [profiles](QTcpSocket& socket, const QByteArray& request) {
        socket.write(FakeCamera::Http(
            request.contains("GetProfiles")
                ? profiles
                : FakeCamera::Envelope("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>"
                                       "file:///etc/shadow</tt:Uri></trt:MediaUri>"
                                       "</trt:GetStreamUriResponse>")));
    };
    // One byte of a valid answer every 20 ms: far longer than the 300 ms a call may take.
    const auto trickle = [profiles](QTcpSocket& socket, const QByteArray&) {
        auto* timer = new QTimer(&socket);
        const QByteArray answer = FakeCamera::Http(profiles);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket, timer, answer] {
            const int sent = timer->property("sent").toInt();
            socket.write(answer.mid(sent, 1));
            timer->setProperty("sent", sent + 1);
            if (sent + 1 >= answer.size()) {
                timer->stop();
            }
        });
        timer->start(20);
    };
    struct Case
    {
        const char* name;
        std::function<void(QTcpSocket&, const QByteArray&)> respond;
        std::size_t loginsAsked;
        QString box;
    };
    const Case cases[] = {
        {"too long", tooLong, 0, QStringLiteral("CameraReplyTooLargeText")},
        {"a stream that is not the camera's", notItsOwn, 0,
         QStringLiteral("CameraStreamRefusedText")},
        {"a trickle", trickle, 1, QStringLiteral("CameraNoAnswerText")},
    };
    for (const Case& test : cases) {
        CameraRig rig(QStringLiteral("camera-pw"), 300);
        rig.camera.respond = test.respond;
        rig.loginAnswers = {CameraLogin{"admin", "camera-pw"}};
        rig.DoubleClickCamera();
        EXPECT_FALSE(rig.dialog->CameraBusy()) << test.name;
        EXPECT_EQ(rig.loginsAsked.size(), test.loginsAsked) << test.name;
        EXPECT_EQ(rig.Cameras()->topLevelItem(0)->childCount(), 0) << test.name;
        EXPECT_EQ(rig.boxes.TextKeys(), std::vector<QString>{test.box}) << test.name;
    }
}

// The dialog's own discovery, inside a network namespace of the test's own, finds the fake
// camera: the tree lists it by the host of element 0 of its XAddrs, and a double click lists its
// stream addresses under it.
TEST(MonitorCardDialog, DiscoveryFindsTheFakeCameraInsideANetworkNamespace)
{
    if (!network_namespace_copy::InCopy()) {
        network_namespace_copy::RunCurrentTestInCopy();
        return;
    }
    RecordingMessageBox boxes;
    RecordingRslk rslk;
    FakeCamera camera;
    camera.password = QStringLiteral("camera-pw");
    FakeDiscovery answers(camera.DeviceService().toUtf8() +
                          " http://127.0.0.77/onvif/device_service");
    ASSERT_TRUE(answers.Listening());
    OnvifDiscovery discovery;
    CRSLKPropertyDlg::Seams seams;
    seams.localAddresses = {QStringLiteral("127.0.0.1")};
    seams.probe = [&discovery](const QString& bind, QObject* receiver,
                               std::function<void(const QJsonObject&)> onDevice) {
        discovery.Probe(bind, receiver, std::move(onDevice));
    };
    seams.cameraDefaults = {QStringLiteral("admin"), QStringLiteral("camera-pw")};
    CRSLKPropertyDlg dialog(0, QString(), rslk, std::move(seams), nullptr, 2000);
    dialog.show();
    auto* cameras = dialog.Control<QTreeWidget>(CRSLKPropertyDlg::IDC_CAMERA_TREE);
    CameraRig::Wait([cameras] { return cameras->topLevelItemCount() > 0; });
    ASSERT_EQ(cameras->topLevelItemCount(), 1);
    EXPECT_EQ(cameras->topLevelItem(0)->text(0), QStringLiteral("127.0.0.1"));

    dialog.OnCameraDblClk(cameras->topLevelItem(0));
    CameraRig::Wait([&dialog] { return !dialog.CameraBusy(); });
    QTreeWidgetItem* found = cameras->topLevelItem(0);
    ASSERT_EQ(found->childCount(), 2);
    EXPECT_EQ(found->child(0)->text(0), QStringLiteral("rtsp://127.0.0.1:8554/main"));
    EXPECT_EQ(found->child(1)->text(0), QStringLiteral("rtsp://127.0.0.1:8554/sub"));
    EXPECT_TRUE(boxes.Requests().empty());
}
