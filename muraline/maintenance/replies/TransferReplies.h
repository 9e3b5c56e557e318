#pragma once

#include "link/frames/UpgradeFrames.h"
#include "link/protocol/BuiltFrame.h"
#include "link/protocol/TransferRun.h"
#include "maintenance/replies/ExportDataRoute.h"
#include "maintenance/replies/UpgradeKindText.h"
#include "maintenance/replies/UpgradeSequence.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

class ByteReader;
class DeviceIdentity;
class LanguageText;
class PendingReplies;

// The device's replies that move a transfer of frames on or bring exported data, with the starts
// they answer: the acknowledgements of the import and the ARM firmware (A3, A5), of the FPGA
// upgrade kind by kind (A6, AB, AC, AD) and the exports (A4 acknowledged block by block, 87
// streamed). UI thread only.
//
// Every rule works on the one TransferRun and acts only while a transfer of its own kind runs,
// so that late, stray and foreign replies change nothing. A transfer reaches 100 % when the device
// has confirmed its last frame, or when the export's file is written. A failure or a cancel is
// told to the operator by a box shown after the dispatch returns.
class TransferReplies final : public UpgradeSequence
{
public:
    using UpgradeEntries = std::array<UpgradeFileEntry, kUpgradeCardKinds>;
    // Stores the user mode of an export reply of a model without a data file in its scene file
    // (byte 1 of the frame names the mode, 1 to 12).
    using SceneExport = std::function<void(const ExportDataRoute& route, const ByteReader& frame)>;

    // All three must outlive the replies; the device's model code routes the exports.
    TransferReplies(TransferRun& run, const DeviceIdentity& device, const LanguageText& texts);

    // Data frames that go one per acknowledgement of command (A3 import, A5 ARM firmware): sends
    // the control frame command / EA / 0 / 1; the device's EB answer brings frame 0 (and brings it
    // again whenever the device restarts), each further acknowledgement the next frame.
    void StartFrameTransfer(int command, QList<QByteArray> frames, const TransferRun::Guard& guard);

    // The FPGA upgrade of the selected kinds that have cards, in kind order: for each kind its
    // start frame, then its data frames one per acknowledgement; the next kind starts when the
    // device has confirmed the last frame of the one before. Returns the start frame of the first
    // kind, or its refusal (nothing is sent then); when no kind is selected with a card, neither.
    BuiltFrame StartUpgrade(const UpgradeEntries& entries, const TransferRun::Guard& guard);

    // The export of size bytes (1 to 16 MiB) into path, block by block (A4 / 55 asks for it).
    // False, with nothing sent, for a size outside that range.
    bool StartBlockExport(const QString& path, std::size_t size, const TransferRun::Guard& guard);
    // The streamed export of the connected model's data file into path (E9 01 87 87 87 asks for
    // it). False, with nothing sent, when the model's export is no data file.
    bool StartStreamExport(const QString& path, const TransferRun::Guard& guard);

    // The handlers, registered with the reply dispatcher.
    void OnTransferAck(const ByteReader& frame);
    void ContinueUpgrade(int cardKind) override;
    void OnExportBlockReply(const ByteReader& frame);
    void OnExportDataReply(const ByteReader& frame);

    // Where the export replies of the models without a data file go, and the notes of the
    // requests they answer: a reply whose user mode no request of the console noted is dropped,
    // so that no stray frame overwrites a scene file. Unset, every such reply is dropped. The
    // notes must outlive the replies.
    void SetSceneExport(PendingReplies& pending, SceneExport exportScene)
    {
        m_pending = &pending;
        m_sceneExport = std::move(exportScene);
    }
    // The export of the device's user modes into the model's scene files, for a model without a
    // data file: notes a reply for each of the twelve user modes and sends E9 01 87 87 87. False,
    // with nothing sent, for a model whose export is a data file or before the scene export is set.
    bool RequestSceneExport();

    // The upgrade's entries as the last upgrade set them (m_upgradeEntries), and the kind that
    // runs (-1 when none).
    const UpgradeEntries& UpgradeEntriesOfRun() const { return m_upgradeEntries; }
    int CurrentUpgradeKind() const { return m_upgradeKind; }
    // The bytes of the export collected so far (m_exportReceived).
    std::size_t ExportReceived() const { return m_exportReceived; }

private:
    void StartNextUpgradeKind(int cardKind);
    // Sends the start frame of kind and prepares its data frames, in a new run with newRun's guard
    // or in the one that runs; the refusal, with nothing sent, when the kind's file does not give
    // them.
    BuiltFrame StartKind(int cardKind, const TransferRun::Guard* newRun);
    void SendFrameAt(int position);
    void Collect(int blockIndex, std::span<const std::uint8_t> data);
    void ShowBox(const QString& key, const QString& insert) const;

    TransferRun& m_run;
    const DeviceIdentity& m_device;
    const LanguageText& m_texts;

    // The frame transfer: its command, and the position whose frame went out last (-1 before the
    // first; for the upgrade, while its start frame waits for its answer).
    int m_command = 0;
    int m_sentAt = -1;

    UpgradeEntries m_upgradeEntries;
    int m_upgradeKind = -1;

    QString m_exportPath;
    std::size_t m_exportTotal = 0;
    std::size_t m_exportReceived = 0;
    int m_nextExportBlock = 0;
    PendingReplies* m_pending = nullptr;
    SceneExport m_sceneExport;

    // The boxes are shown from the event loop, after the dispatch that caused them.
    QObject m_boxes;
};
