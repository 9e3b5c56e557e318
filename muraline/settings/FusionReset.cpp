/*
 * Resets the fusion controller and the local warp state in one run. Run edits bytes of the warp
 * engine's channel records, and SendRecord turns a record into hexadecimal text for the pacer,
 * whose callback writes it to the network link as raw bytes. Flags set for one record are taken
 * back once it is queued, and the wall is redrawn at the end.
 */
#include "settings/FusionReset.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "fusion/api/FusionChannelReset.h"
#include "link/session/DeviceLinkRef.h"
#include "link/transport/DeviceLink.h"
#include "settings/SettingsParts.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallRedraw.h"

#include <QByteArray>

#include <algorithm>

FusionReset::FusionReset(const ControllerContext& context, const SettingsParts& parts,
                         FusionChannelReset& channels, QObject* parent)
    : m_texts(context.texts), m_redraw(parts.redraw), m_networkLink(parts.networkLink),
      m_channels(channels), m_pacer(parent, [this](const QString& datagram) {
          // The pacer carries each datagram as its hexadecimal text.
          const DeviceLinkRef network = m_networkLink();
          // The link is looked up again for each datagram, because it can close while the pacer
          // waits.
          if (network.IsUsable()) {
              network.link->Write(QByteArray::fromHex(datagram.toLatin1()));
          }
      })
{}

void FusionReset::SendRecord(int channel, int pauseAfterMs)
{
    if (!m_warp.SetRecordByte(channel, kChannelByte, char(channel))) {
        return;
    }
    if (m_networkLink().IsUsable()) {
        m_pacer.Send(QString::fromLatin1(m_warp.Record(channel)->toHex()), pauseAfterMs);
    }
}

void FusionReset::Run()
{
    // CurrentChannel counts from 1, the records from 0.
    const int current = m_channels.CurrentChannel() - 1;
    m_warp.RebuildRecord(current);
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("ResetDeviceText")) != MessageBoxSeam::IDOK) {
        return;
    }
    m_channels.StartEveryChannel();

    if (m_warp.SetRecordByte(0, kOptionCodeByte, kOptimisedSearchCode)) {
        m_warp.SetRecordByte(0, kOptionValueByte,
                             char(m_channels.DeviceOption(kOptimisedSearchFlag) ? 1 : 0));
        SendRecord(0, kRecordPauseMs + kOptionPauseMs);
        // The queued datagram is already a text copy, so clearing the bytes does not alter it.
        // Without this, a current channel of 0 would carry the option a second time in its reset
        // record.
        m_warp.SetRecordByte(0, kOptionCodeByte, 0);
        m_warp.SetRecordByte(0, kOptionValueByte, 0);
    }
    if (m_warp.SetRecordByte(current, kResetFlagByte, 1)) {
        SendRecord(current, kRecordPauseMs);
        // The flag is dropped again so that later sends of this record do not ask for another
        // reset.
        m_warp.SetRecordByte(current, kResetFlagByte, 0);
    }
    // The channels in use are those whose grid the library holds.
    for (int channel = 0; channel < WarpEngine::kChannelCount; ++channel) {
        if (m_warp.HasGrid(channel)) {
            m_warp.VideoOff(channel);
            m_warp.ResetChannel(channel);
        }
    }
    m_redraw.OnInitialUpdate();
}
