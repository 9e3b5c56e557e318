#pragma once

#include "HandOffListener.h"
#include "preview/DisplayParts.h"
#include "preview/MonitorReceiver.h"
#include "preview/api/PreviewPicture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DisplayPaneHost;
class DisplayPreview;
class StreamDecoder;

// The view's receiver slot (StartWallVideoReceiver, StartMonitorStream,
// StopMonitorReceiver), the frame hand-off's listener that feeds the preview, and the display
// preview the frames go to. One receiver at a time: wallfeed for the processor models, streamtap
// for the monitor-card models, and for models 106 to 109 the in-process StreamDecoder. The
// programs are started through the monitor receiver's process holder with an argument vector (no
// shell) and get the hand-off's socket name as an argument.
// UI thread only.
class PreviewController
{
public:
    // The device's port of the wall stream, passed to wallfeed.
    static constexpr int kWallStreamPort = 6868;

    struct Hooks
    {
        // The hand-off entry (the view's OnReceiverFrame): sender's process id, tag and the
        // picture over the receiver's ring slot, which stays held while a copy of it is kept.
        std::function<bool(qint64 sender, int tag, const PreviewPicture& picture)> receiverFrame;
        // The in-process decoder's pictures (the view's OnPreviewFrame), by a queued call.
        std::function<bool(const PreviewPicture& picture)> decodedFrame;
        // The device's model code now.
        std::function<int()> modelCode;
        // Where wallfeed and streamtap are.
        QString programFolder;
        // The wall stream's port given to wallfeed (the device's 6868; tests use a free one).
        int wallStreamPort = kWallStreamPort;
    };

    // The frame the listener takes at most: one 1920 x 1080 frame of B,G,R.
    static constexpr int kLargestFrame = 1920 * 1080 * 3;

    // Without display parts there is no display preview (the receiver slot's own tests). The
    // display preview's timer starts wallfeed here.
    explicit PreviewController(Hooks hooks, std::optional<DisplayParts> display = std::nullopt);
    // Stops the receiver: it does not outlive the program.
    ~PreviewController();
    PreviewController(const PreviewController&) = delete;
    PreviewController& operator=(const PreviewController&) = delete;

    void StartWallVideoReceiver(const QString& localAddress, const QString& deviceAddress);
    // The monitor card's stream rtsp://<card>:8554/live; refused (false) unless the card is one
    // unicast IPv4 host.
    bool StartMonitorStream(const QString& cardAddress);
    void StopMonitorReceiver();

    // The hand-off socket's name, given to the receiver programs.
    QString SocketName() const { return QString::fromStdString(m_listener.Name()); }
    const handoff::HandOffListener& Listener() const { return m_listener; }
    // The program and arguments of the last start, for the tests.
    const QString& LastProgram() const { return m_lastProgram; }
    const QStringList& LastArguments() const { return m_lastArguments; }
    // The in-process decoder of models 106 to 109; null until one of them first needs it.
    StreamDecoder* Decoder() { return m_decoder.get(); }
    // The receiver program that runs now, and how often it was asked to start.
    MonitorReceiver& Receiver() { return m_monitorReceiver; }
    // The display preview; null when built without its parts.
    DisplayPreview* Display() { return m_display.get(); }

    static bool IsDecoderModel(int modelCode) { return modelCode >= 106 && modelCode <= 109; }

private:
    void StartProgram(const QString& name, const QStringList& arguments);

    // First: it goes last, after everything that stops it or reads its process.
    MonitorReceiver m_monitorReceiver;
    Hooks m_hooks;
    handoff::HandOffListener m_listener;
    std::unique_ptr<StreamDecoder> m_decoder;
    QString m_lastProgram;
    QStringList m_lastArguments;
    std::unique_ptr<DisplayPreview> m_display;
};
