/*
 * Connects the maintenance commands, reply routes and transfers to the dialogs it is given. The
 * constructor shares one set of transfers between the firmware upgrades and the configuration
 * transfers, registers the handlers and hands the block port to the link. Replies then run through
 * the routes into the dialogs or the transfers, and a disconnect fails the running transfer. The
 * destructor takes the block port back before the members go.
 */
#include "maintenance/MaintenanceController.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/DialogSeams.h"
#include "core/FrameSender.h"
#include "link/protocol/FrameWriter.h"
#include "link/protocol/HexText.h"
#include "link/replies/ReplyLink.h"
#include "shell/language/LanguageText.h"

#include <utility>

namespace {

// "Output Map", the command's caption.
constexpr int kOutputMapCaption = 20;

} // namespace

std::vector<const char*> MaintenanceDialogs::MissingSeams() const
{
    std::vector<const char*> missing =
        UnsetSeams({{"versionDialog", bool(versionDialog)},
                    {"deviceTest", bool(deviceTest)},
                    {"temperature.monitor", bool(temperature.monitor)},
                    {"temperature.showEcho", bool(temperature.showEcho)},
                    {"temperature.showStatus", bool(temperature.showStatus)},
                    {"progressWait", bool(progressWait)},
                    {"tests.testWindow", bool(tests.testWindow)},
                    {"tests.testSystem", bool(tests.testSystem)}});
    // The parts with several seams of their own report them themselves, and their names are
    // appended here, so an empty result means that no seam was found unset.
    for (const std::vector<const char*>& part :
         {registers.MissingSeams(), echo.MissingSeams(), monitorMode.MissingSeams(),
          transfers.MissingSeams(), upgradeWall.MissingSeams(),
          UnsetSeams({{"replayUserModes", bool(replayUserModes)}})}) {
        missing.insert(missing.end(), part.begin(), part.end());
    }
    return missing;
}

// Members are built in the order the class declares them, not the order of this list. m_transfers
// and m_transferDialogs must therefore stay declared before m_upgrades and m_configTransfers,
// which are handed both. The lambda captures the ReplyLink that link.answers refers to, not the
// parameter link, which is gone once the constructor returns. The dialogs are moved out one by
// one; those still unmoved are used in the body.
MaintenanceController::MaintenanceController(const ControllerContext& context, MaintenanceLink link,
                                             ViewTimers& timers, MonitorMode& monitorMode,
                                             MaintenanceDialogs dialogs, QObject* parent)
    : QObject(parent), m_device(context.device), m_texts(context.texts), m_sender(context.sender),
      m_pending(context.routes.Pending()), m_setBlockTransfer(std::move(link.setBlockTransfer)),
      m_transfers([&answers = link.answers](
                      QByteArrayView frame) { answers.SendOnLinkInUse(BytesToFrameText(frame)); },
                  context.device, context.texts),
      m_progressWaits(timers, context.texts, this, std::move(dialogs.progressWait)),
      m_temperature(context, link.connection, std::move(link.setEchoOn),
                    std::move(dialogs.temperature)),
      m_registerCommands(context, std::move(dialogs.registers)), m_commands(context.commands),
      m_routes(context.routes), m_tests(context, link.status, std::move(dialogs.tests)),
      m_echoConfig(context, std::move(dialogs.echo)),
      m_monitorMode(context, monitorMode, std::move(dialogs.monitorMode)),
      m_transferDialogs(std::move(dialogs.transfers)),
      m_upgrades(context, link.status, link.connection, std::move(link.setBootMode), m_transfers,
                 m_transferDialogs, std::move(dialogs.upgradeWall)),
      m_configTransfers(context, link.connection, m_transfers, m_transferDialogs,
                        std::move(dialogs.replayUserModes))
{
    m_commands.Add(
        ID_OUTPUT_MAP, [this](int) { OnOutputMap(); },
        [this](int) {
            // The caption is looked up on each call, so it follows the texts in use then. An empty
            // one is passed as no caption at all.
            const QString caption = m_texts.Caption(kOutputMapCaption);
            return CommandState{true, false,
                                caption.isEmpty() ? std::nullopt : std::optional(caption)};
        });
    // The context goes in as a callable rather than a finished report, so language and model are
    // read when it is called, not when the route is set up.
    RouteVersionReply(m_routes,
                      {[this] { return VersionContext(); }, std::move(dialogs.versionDialog)});
    MonitoringDialogs monitoring;
    monitoring.deviceTest = std::move(dialogs.deviceTest);
    // m_temperature is declared before m_routes and so is destroyed after it; the route that calls
    // this never finds it gone.
    monitoring.temperatures = [this](const TemperatureRecord& record) {
        m_temperature.Monitor().OnReply(record);
    };
    monitoring.language = [this] {
        return m_texts.Language();
    };
    monitoring.modelCode = [this] {
        return m_device.Model();
    };
    RouteMonitoringReplies(m_routes, std::move(monitoring));
    m_routes.AddAll(
        [this](ReplyDispatcher& dispatcher) { RegisterTransferReplies(m_transfers, dispatcher); });
    // Only now may the channel get the port, since it points into m_transfers, which has to be
    // fully built.
    m_setBlockTransfer(&m_transfers.m_blocks);
    // A transfer cannot go on without its link: it ends at once, with the link's text.
    connect(&context.events, &DeviceEvents::disconnected, this, [this] {
        // Without a running transfer there is nothing to fail, so a disconnect does nothing here.
        if (m_transfers.m_run.Current() != TransferRun::Kind::None) {
            m_transfers.m_run.Fail(QString(m_sender.Reference().LinkDownKey()));
        }
    });
}

// This body runs before any member is destroyed, so the channel lets go of the port while
// m_transfers is still whole.
MaintenanceController::~MaintenanceController()
{
    // The channel outlives the transfers that take its blocks.
    m_setBlockTransfer(nullptr);
}

// Sends E9 01 31 followed by a zero 16-bit value, and notes the expected reply only if Send
// returns more than 0. Noting it after a failed send would leave a request pending that the device
// never got.
void MaintenanceController::OnOutputMap()
{
    constexpr int kShortHead = 0xE9;
    constexpr int kUnit = 0x01;
    constexpr int kOutputMapRead = 0x31;
    // The map's reply opens its dialog only for a request that went out; replies are dispatched
    // on this thread, so none can come before the note.
    if (m_sender.Send(FrameWriter().U8(kShortHead).U8(kUnit).U8(kOutputMapRead).U16(0).Seal()) >
        0) {
        m_pending.Expect(ReplyHandlerId::OutputMapReply);
    }
}

// Built afresh on each call from the current device and texts. Only the path of the reference file
// is put together here; the file is not opened.
VersionReport MaintenanceController::VersionContext() const
{
    VersionReport report;
    report.language = m_texts.Language();
    report.modelCode = m_device.Model();
    report.referencePath = m_device.ModelConfigFolder() + QStringLiteral("/Config/BaseVersion.ini");
    return report;
}
