#include "CMURALINEView.h"
#include "CommunicationChoice.h"
#include "DeviceSimulator.h"
#include "DeviceTypes.h"
#include "HexBytes.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "ScenePersistence.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "ViewFrameServices.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Size code 3, model 17 (729), variant 2.
const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

// Keeps what the view reports to its frame; the tree queries answer as if the trees were empty.
class StatusBar : public ViewFrameServices
{
public:
    QStringList TopLevelTexts(int) const override { return {}; }
    int ItemCount(int, bool) const override { return 0; }
    bool IsChildItem(int, int) const override { return false; }
    void ShowLinkStatus(bool connected) override { shown.push_back(connected); }
    void SetModelCode(int code) override { modelCode = code; }

    // Every report in order, so the last element is the current link state.
    std::vector<bool> shown;
    // Stays -1 until the view names a model.
    int modelCode = -1;
};

} // namespace

// Connect and Disconnect through the view's commands, against a simulated device on loopback:
// the hello answer selects the model it names and the frame shows the link.
TEST(ViewConnectTest, ConnectCommandReachesTheDeviceAndTheHelloAnswerSwitchesTheModel)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Config/Config.ini"), "[CONNECT_CONFIG]\nLocalPort=0\n");
    // The address-cache tool is a stand-in that accepts everything.
    folder.Write(QStringLiteral("ip"), "#!/bin/sh\nexit 0\n");
    // The script is started as a program, which needs the owner's execute permission.
    QFile::setPermissions(folder.Path(QStringLiteral("ip")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RecordingMessageBox boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    // Only the first three bytes of the hello are given here; the whole frame is checked further
    // down.
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});

    ScenePersistence persistence;
    StatusBar frame;
    ViewEnvironment environment;
    environment.persistence = &persistence;
    environment.frameServices = &frame;
    // Plays a user who fills in the dialog and accepts it. The port is read when the dialog is
    // asked for, after the simulator has begun listening.
    environment.communicationDialog = [&](int, CSerialPort&, CommunicationChoice& choice,
                                          QWidget*) {
        choice.settings.m_connectMode = 0;
        choice.settings.m_deviceIp = QStringLiteral("127.0.0.1");
        choice.settings.m_devicePort = QString::number(device.UdpPort());
        choice.settings.m_adapterName = QStringLiteral("testnet");
        choice.settings.m_adapterAddress.clear();
        return true;
    };
    environment.connectorOptions.watchdog.helloInterval = std::chrono::milliseconds(100);
    environment.connectorOptions.watchdog.syncDelay = std::chrono::milliseconds(50);
    environment.connectorOptions.arpProgram = folder.Path(QStringLiteral("ip"));
    environment.connectorOptions.listAdapters = [] {
        return std::vector<NetworkAdapters::Adapter>{
            {QStringLiteral("testnet"), 0x7F000002, 0xFF000000, true}};
    };
    // Declared last so that it is destroyed first, while the persistence, frame and simulator it
    // was given still exist.
    CMURALINEView view(environment);

    view.OnCommand(DeviceConnector::ID_CONNECT);
    const bool connected = SpinEventLoop([&] { return view.m_link.m_connection.m_connected == 1; });
    const std::vector<QString> keys = boxes.TextKeys();
    // Leaves the test when the link never came up, since the checks below, such as taking the
    // first frame, need a finished exchange.
    ASSERT_TRUE(connected) << "frames " << device.Frames().size() << " boxes "
                           << QStringList(keys.begin(), keys.end()).join(' ').toStdString();
    // F4 is the sum of the bytes before it: E9 + 01 + 01 + 09 + 00.
    EXPECT_EQ(device.Frames().front(), HexBytes(QStringLiteral("E9 01 01 09 00 F4 0D 0A")));
    // The answer carries 0x11, which is 17, while the program's own code for this model is 20.
    EXPECT_EQ(view.m_link.m_state.m_modelCode, 20);
    EXPECT_NE(dynamic_cast<DeviceType_729*>(view.m_pDeviceType.get()), nullptr);
    EXPECT_EQ(frame.modelCode, 20);
    ASSERT_FALSE(frame.shown.empty());
    EXPECT_TRUE(frame.shown.back());
    EXPECT_EQ(ProfileIni::GetString(folder.Path(QStringLiteral("Config/Config.ini")),
                                    QStringLiteral("CONNECT_CONFIG"),
                                    QStringLiteral("Connect_State")),
              QLatin1String("1"));

    // No event loop runs between this command and the checks, so disconnecting must take effect
    // before OnCommand returns.
    view.OnCommand(DeviceConnector::ID_DISCONNECT);
    EXPECT_FALSE(frame.shown.back());
    EXPECT_EQ(view.m_link.m_connection.m_connected, 0);
    EXPECT_FALSE(view.m_link.IsLinkOpen());
}
