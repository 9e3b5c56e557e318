#pragma once

#include "HandOffSender.h"
#include "RtspReader.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// The receiver of the device's RTSP monitor stream over the FFmpeg reader: one
// owned decode thread writes each picture as 1920 x 1080 B,G,R (pitch 5760) straight into the
// hand-off ring's write slot and publishes it. Start, Stop and KeepAlive (the full restart) run
// on the owner's thread; a stop ends a blocked open or read at once.
class RtspFrameReceiver
{
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    // onFrame runs on the decode thread after each frame handed off.
    RtspFrameReceiver(handoff::HandOffSender& sender,
                      std::function<void(const rtsp::StageTimes&, double handOffMs)> onFrame = {});
    ~RtspFrameReceiver();
    RtspFrameReceiver(const RtspFrameReceiver&) = delete;
    RtspFrameReceiver& operator=(const RtspFrameReceiver&) = delete;

    // Nothing while running.
    void Start(const std::string& url);
    void Stop();
    // Stop, then Start with the stored URL.
    void KeepAlive();
    bool IsRunning() const { return m_running; }
    // The decode thread's last result (what an open or read came to).
    rtsp::Result LastResult() const { return m_result.load(); }
    int Starts() const { return m_starts; }

private:
    handoff::HandOffSender& m_sender;
    std::function<void(const rtsp::StageTimes&, double handOffMs)> m_onFrame;
    std::string m_url;
    bool m_running = false;
    std::atomic<bool> m_stop{false};
    std::atomic<rtsp::Result> m_result{rtsp::Result::Stopped};
    int m_starts = 0;
    std::thread m_thread;
};
