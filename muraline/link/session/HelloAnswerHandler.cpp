/*
 * Takes a hello answer through three stages: the field check, the match against a hello still
 * pending, and then either a notice or the full update of settings, model and link status. The
 * model switch runs in the middle of that update, because the boot mode, the read-back offer and
 * the reminder are all decided on the device as the switch leaves it. The read-back offer is
 * queued and runs later from the event loop, where it checks the connection anew.
 */
#include "link/session/HelloAnswerHandler.h"

#include "MessageBoxSeam.h"
#include "device/ConnectionSettings.h"
#include "device/DeviceIdentity.h"
#include "link/protocol/ByteReader.h"
#include "link/replies/PendingReplies.h"
#include "link/session/ConnectConfig.h"
#include "link/session/ConnectionView.h"
#include "link/session/DeviceConnector.h"
#include "link/session/HelloAnswer.h"
#include "link/session/LinkState.h"
#include "link/session/ModelSwitchView.h"
#include "link/session/ReminderSwitch.h"
#include "link/session/SetupFrames.h"
#include "models/DeviceModel.h"
#include "models/ModelCodes.h"
#include "shell/language/LanguageText.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcHello, "muraline.link.hello")
constexpr std::chrono::seconds kNoticeInterval{10};

} // namespace

HelloAnswerHandler::HelloAnswerHandler(DeviceConnector& connector, ModelSwitchView& view,
                                       const ReminderSwitch& reminder, PendingReplies& pending)
    : m_connector(connector), m_view(view), m_reminder(reminder), m_pending(pending)
{}

void HelloAnswerHandler::OnHelloAnswer(const ByteReader& frame)
{
    const std::optional<std::uint8_t> sizeCode = frame.U8(1);
    const std::optional<std::uint8_t> modelIndex = frame.U8(3);
    const std::optional<std::uint8_t> variant = frame.U8(4);
    // Checked before the pending note is taken, so a frame cut short uses up no hello that still
    // waits for its answer.
    if (!sizeCode || !modelIndex || !variant) {
        return;
    }
    if (!m_pending.Take(ReplyHandlerId::HelloAnswer)) {
        OnUnaskedAnswer(*modelIndex, *variant);
        return;
    }
    // The answer settles every hello still noted (the watchdog's repeats, an attempt that timed
    // out): later answers of the device name the same model and change nothing, and a stale note
    // must not let a stray answer through.
    m_pending.Forget(ReplyHandlerId::HelloAnswer);
    ConnectionSettings& settings = m_connector.Settings();
    const DeviceIdentity& device = m_connector.Device();

    settings.m_transferSize = HelloAnswer::TransferSize(*sizeCode);
    SwitchDeviceModel(*variant, *modelIndex);
    // Set after the switch, since a switch to a separation model clears the flag: a boot loader
    // answer of that family must end with it true. An answer with another size code leaves the
    // flag as it stands.
    if (*sizeCode == HelloAnswer::kBootModeCode) {
        settings.m_bootMode = true;
    }
    // m_connected still holds the state from before this answer, so only the answer that makes the
    // connection leads to an offer; repeated ones find it at 1. Setting it earlier would suppress
    // every offer.
    if (!settings.m_bootMode && settings.m_connected == 0 && IsNewGenerationModel(device)) {
        // Queued so that the message box opens only once the connected state, the reminder and the
        // status bar below are set.
        QMetaObject::invokeMethod(
            &m_context, [this] { OfferSync(); }, Qt::QueuedConnection);
    }
    settings.m_connected = 1;
    if (m_connector.Links().PathInUse() == LinkPath::Network &&
        device.Kind() != DeviceKind::EdgeBlending && m_reminder.IsOn()) {
        m_connector.StartReminder();
    }
    m_connector.View().ShowLinkStatus(true);
    ConnectConfig::WriteConnectState(settings.m_connected);
}

void HelloAnswerHandler::OnUnaskedAnswer(int modelIndex, int variant)
{
    const DeviceIdentity& device = m_connector.Device();
    ModelCode named = device.Model();
    if (modelIndex == HelloAnswer::kSeparationFamily) {
        named = HelloAnswer::SeparationModelCode(variant);
    } else if (device.Kind() != DeviceKind::EdgeBlending) {
        named = ModelCodeFromHello(modelIndex, variant).value_or(device.Model());
    }
    // True when the answer and the device are both of the separation family or both outside it.
    // Equal model codes alone do not show that the answer fits the device's present kind.
    const bool sameKind =
        (modelIndex == HelloAnswer::kSeparationFamily) == (device.Kind() == DeviceKind::Separation);
    if (named == device.Model() && (sameKind || device.Kind() == DeviceKind::EdgeBlending)) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The first notice always passes, because the empty optional equals no model. Suppressed
    // answers leave the time alone: after a notice at 0 s, a repeat at 9 s is dropped and one at
    // 10 s is told again.
    if (m_lastUnasked == named && now - m_lastNotice < kNoticeInterval) {
        return;
    }
    m_lastUnasked = named;
    m_lastNotice = now;
    qCWarning(lcHello) << "an answer to no hello of the console's names model" << named << "(index"
                       << modelIndex << "variant" << variant << "); model" << device.Model()
                       << "is kept";
    m_connector.View().ShowStatusNotice(m_connector.Texts().GetLangString(
        QStringLiteral("MessageText"), QStringLiteral("UnaskedModelText")));
}

void HelloAnswerHandler::SwitchDeviceModel(int variant, int modelIndex)
{
    // Cleared for every answer; only a processor model with a variant rule can set it again, so no
    // earlier model's exemption lingers.
    m_connector.Settings().m_skipAdapterCheck = false;
    if (modelIndex == HelloAnswer::kSeparationFamily) {
        SwitchToSeparation(variant);
        return;
    }
    // An edge blending device keeps its model whatever the index says, except for the separation
    // family, which is tested first.
    if (m_connector.Device().Kind() == DeviceKind::EdgeBlending) {
        return;
    }
    SwitchProcessorModel(variant, modelIndex);
}

void HelloAnswerHandler::SwitchToSeparation(int variant)
{
    const DeviceIdentity& device = m_connector.Device();
    const ModelCode code = HelloAnswer::SeparationModelCode(variant);
    // Both kind and code must match; a matching code under another kind still needs the wall set
    // up.
    if (device.Kind() == DeviceKind::Separation && device.Model() == code) {
        return;
    }
    m_view.TakeSeparationModel(code);
    // The separation set-up ends a boot mode: the next connection may offer the read-back again.
    m_connector.Settings().m_bootMode = false;
    m_view.ClearPictureList();
    m_view.SetupSeparationWall();
}

void HelloAnswerHandler::SwitchProcessorModel(int variant, int modelIndex)
{
    ConnectionSettings& settings = m_connector.Settings();
    const DeviceIdentity& device = m_connector.Device();
    // A byte that names no model keeps the current one: the processor kind always has a model.
    const std::optional<ModelCode> named = ModelCodeFromHello(modelIndex, variant);
    ModelCode code = named.value_or(device.Model());
    // The code kept from the device may have no entry among the models either, and then the start
    // model stands in.
    if (FindModelCode(code) == nullptr) {
        code = kStartModelCode;
    }
    // Worked out before TakeProcessorModel, which changes the very values compared here.
    const bool unchanged =
        device.Kind() == DeviceKind::Processor && m_view.HasModelObject() && device.Model() == code;
    if (!unchanged) {
        m_view.TakeProcessorModel(code);
    }
    // Done for an unchanged model too, since the caller has just cleared the adapter flag. Variant
    // 1 turns both settings off, variant 2 turns both on. A code that is only a fallback leaves
    // the echo setting alone.
    if (named && HelloAnswer::HasVariantRule(code)) {
        settings.m_echoOn = variant != 1;
        settings.m_skipAdapterCheck = variant != 1;
    }
    if (unchanged) {
        return;
    }
    if (device.Kind() != DeviceKind::Processor) {
        m_view.ApplyProcessorKind();
    }
    m_view.LoadModelFiles();
    m_view.ClearPictureList();
    m_view.RefreshModelUi();
}

void HelloAnswerHandler::OfferSync()
{
    // The offer waits for the event loop: the link may have closed in between.
    if (!m_connector.IsConnected()) {
        return;
    }
    const int answer = m_connector.Texts().LangMessageBox(MessageBoxSeam::MB_OKCANCEL |
                                                              MessageBoxSeam::MB_ICONINFORMATION,
                                                          QStringLiteral("SyncDeviceText"));
    if (answer == MessageBoxSeam::IDOK) {
        m_connector.SendOnLink(SetupFrames::ReadBack());
    }
}
