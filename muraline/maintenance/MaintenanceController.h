#pragma once

#include "core/CommandScope.h"
#include "core/ReplyRoutes.h"
#include "maintenance/ConfigTransferCommands.h"
#include "maintenance/EchoConfigCommand.h"
#include "maintenance/FirmwareUpgradeCommands.h"
#include "maintenance/MaintenanceLink.h"
#include "maintenance/MonitorModeCommand.h"
#include "maintenance/ProgressWaits.h"
#include "maintenance/RegisterCommands.h"
#include "maintenance/TemperatureCommands.h"
#include "maintenance/TestCommands.h"
#include "maintenance/TransferDialogs.h"
#include "maintenance/replies/DeviceTransfers.h"
#include "maintenance/replies/MonitoringReplies.h"
#include "maintenance/replies/RegisterReplies.h"
#include "maintenance/replies/VersionReply.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class CurrentDevice;
class FrameSender;
class LanguageText;
class MonitorMode;
class ViewTimers;
struct ControllerContext;

// The dialogs of maintenance, which app/ provides. Each must be set: one left empty is a wiring
// fault (MissingSeams names it), since the reply or wait it serves would then show nothing.
struct MaintenanceDialogs
{
    // Shows the card versions of a version reply modally.
    std::function<void(const VersionReport& report)> versionDialog;
    // Runs the self-test dialog modally in the language for the model over the record.
    std::function<void(int language, ModelCode model, const DeviceTestRecord& record)> deviceTest;
    // The temperature monitor's dialog and the display pane that follows the echo.
    TemperatureDialogs temperature;
    // The busy bar shown while the device works after some commands.
    ProgressWaitDialog progressWait;
    // The test window and the serial test rig.
    TestDialogs tests;
    // The monitor card's address.
    EchoConfigDialogs echo;
    // What the device's monitor output shows.
    MonitorModeDialogs monitorMode;
    // The register tool and the full register read.
    RegisterDialogs registers;
    // The upgrades and the device data's import and export, and what the FPGA upgrade reads and
    // clears of the wall.
    TransferDialogs transfers;
    UpgradeWallParts upgradeWall;
    // Plays the model's user-mode files into the device (the import of the models without a data
    // file).
    ConfigTransferCommands::UserModeReplay replayUserModes;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const;
};

// Maintenance and monitoring: the device's card versions, register values, self-test and
// temperatures reach their dialogs through its reply routes, a full register read collects its
// values into the dump file, the temperature monitor and the echo switch run their commands, the
// waits the device needs after some commands show the busy bar, and the block transfers
// (upgrades, data import and export) run on the channel; a transfer ends with the link-down text
// when the device's connection ends. Its routes and the timer connection go with it, and a dialog
// still pending then never opens. UI thread only.
class MaintenanceController : public QObject
{
    Q_OBJECT

public:
    // "Output Map": asks the device for its output-port map, whose reply opens the map's dialog.
    static constexpr int ID_OUTPUT_MAP = 32712;

    // The context, what link points to, the timers and the monitor mode must outlive the
    // controller. The transfers run on the link, whose channel takes their blocks while the
    // controller lives; the timers are the session's numbered timers, which the
    // commands that make the device wait start; the monitoring command stores its mode in the
    // settings' monitor mode.
    MaintenanceController(const ControllerContext& context, MaintenanceLink link,
                          ViewTimers& timers, MonitorMode& monitorMode, MaintenanceDialogs dialogs,
                          QObject* parent = nullptr);
    ~MaintenanceController() override;

    MaintenanceController(const MaintenanceController&) = delete;
    MaintenanceController& operator=(const MaintenanceController&) = delete;

    // The running transfer, the block transfer and the replies of the acknowledgements and
    // exports.
    DeviceTransfers& Transfers() { return m_transfers; }
    // True while an upgrade or import file is being read off the UI thread.
    bool ReadingFile() const { return m_upgrades.ReadingFile() || m_configTransfers.ReadingFile(); }

private:
    void OnOutputMap();
    // The language, the model and its reference file as a version reply finds them.
    VersionReport VersionContext() const;

    const CurrentDevice& m_device;
    const LanguageText& m_texts;
    const FrameSender& m_sender;
    PendingReplies& m_pending;
    std::function<void(BlockTransferPort* blocks)> m_setBlockTransfer;
    DeviceTransfers m_transfers;
    ProgressWaits m_progressWaits;
    TemperatureCommands m_temperature;
    RegisterCommands m_registerCommands;
    // Last: the commands and routes go before the state their handlers use.
    CommandScope m_commands;
    ReplyRouteSet m_routes;
    TestCommands m_tests;
    EchoConfigCommand m_echoConfig;
    MonitorModeCommand m_monitorMode;
    TransferDialogs m_transferDialogs;
    FirmwareUpgradeCommands m_upgrades;
    ConfigTransferCommands m_configTransfers;
};
