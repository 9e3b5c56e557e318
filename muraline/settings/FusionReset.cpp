#include "settings/FusionReset.h"

#include "MessageBoxSeam.h"
#include "meshbend.h"
#include "wall/session/ViewSession.h"

#include <QByteArray>

#include <algorithm>

namespace {

// on_keyboard codes: a bare rebuild of the record, all channels' video off, a channel's reset.
constexpr unsigned kRebuildRecord = 0;
constexpr unsigned kVideoOff = 20000;
constexpr unsigned kResetChannel = MESHBEND_KEY_SPACE;

} // namespace

FusionReset::FusionReset(ViewSession& session, QObject* context)
    : m_session(session), m_pacer(context, [this](const QString& datagram) {
          // The pacer carries each datagram as its hexadecimal text.
          DeviceChannel& link = m_session.Link();
          if (link.m_netLink.IsOpen() && link.m_linkState.NetLinked()) {
              link.m_netLink.Write(QByteArray::fromHex(datagram.toLatin1()));
          }
      })
{}

void FusionReset::SendRecord(int channel, int pauseAfterMs)
{
    char* record = cfg_data_dll[channel];
    if (record == nullptr) {
        return;
    }
    record[kChannelByte] = char(channel);
    const DeviceChannel& link = m_session.Link();
    if (link.m_netLink.IsOpen() && link.m_linkState.NetLinked()) {
        m_pacer.Send(QString::fromLatin1(QByteArray(record, MESHBEND_RECORD_SIZE).toHex()),
                     pauseAfterMs);
    }
}

void FusionReset::Run()
{
    ViewToolState& tools = m_session.Tools();
    const int current = std::clamp(tools.m_currentFusionChannel, 1, kFusionChannelCount) - 1;
    on_keyboard(kRebuildRecord, current, false, false);
    if (m_session.Texts().LangMessageBox(
            MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
            QStringLiteral("ResetDeviceText")) != MessageBoxSeam::IDOK) {
        return;
    }
    tools.m_fusionChannels.fill(StartingFusionChannel(ConnectionSettings().m_deviceIp));

    if (char* first = cfg_data_dll[0]) {
        first[kOptionCodeByte] = kOptimisedSearchCode;
        first[kOptionValueByte] =
            char(tools.m_fusion.options[std::size_t(kOptimisedSearchFlag)] ? 1 : 0);
        SendRecord(0, kRecordPauseMs + kOptionPauseMs);
        first[kOptionCodeByte] = 0;
        first[kOptionValueByte] = 0;
    }
    if (char* record = cfg_data_dll[current]) {
        record[kResetFlagByte] = 1;
        SendRecord(current, kRecordPauseMs);
        record[kResetFlagByte] = 0;
    }
    // The channels in use are those whose grid the library holds.
    for (int channel = 0; channel < MESHBEND_CHANNEL_COUNT; ++channel) {
        if (grid_rec_dll[channel] != nullptr) {
            on_keyboard(kVideoOff, channel, false, false);
            on_keyboard(kResetChannel, channel, false, false);
        }
    }
    m_session.OnInitialUpdate();
}
