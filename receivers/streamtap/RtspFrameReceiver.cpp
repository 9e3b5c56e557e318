/*
 * Runs the RTSP reader on an owned thread and publishes its pictures through the hand-off sender.
 * The reader asks for a write slot, fills it and then reports the picture, which is published from
 * the same thread.
 */
#include "RtspFrameReceiver.h"

#include <chrono>
#include <cstdio>

RtspFrameReceiver::RtspFrameReceiver(
    handoff::HandOffSender& sender,
    std::function<void(const rtsp::StageTimes&, double handOffMs)> onFrame)
    : m_sender(sender), m_onFrame(std::move(onFrame))
{}

RtspFrameReceiver::~RtspFrameReceiver()
{
    Stop();
}

void RtspFrameReceiver::Start(const std::string& url)
{
    // Still true after the reading has ended by itself; a new start then needs Stop or KeepAlive
    // first.
    if (m_running) {
        return;
    }
    m_running = true;
    m_url = url;
    // Cleared before the thread starts, or the reader would see the last stop and end at once.
    m_stop = false;
    ++m_starts;
    m_thread = std::thread([this, url] {
        rtsp::ReaderOptions options;
        options.url = url;
        options.width = kWidth;
        options.height = kHeight;
        const rtsp::Result result = rtsp::RtspReader::Run(
            options,
            [this](int width, int height) -> std::uint8_t* {
                // 1920 x 1080 x 3 = 6 220 800 bytes must fit the slot; otherwise the picture is
                // skipped.
                if (std::uint64_t(width) * height * 3 > m_sender.SlotBytes()) {
                    return nullptr;
                }
                return m_sender.WriteSlot();
            },
            [this](int width, int height, const rtsp::StageTimes& times) {
                const auto publishing = std::chrono::steady_clock::now();
                const bool sent = m_sender.Publish(std::uint32_t(width), std::uint32_t(height));
                const double handOff = std::chrono::duration<double, std::milli>(
                                           std::chrono::steady_clock::now() - publishing)
                                           .count();
                if (sent && m_onFrame) {
                    m_onFrame(times, handOff);
                }
            },
            m_stop);
        // OpenFailed twice running is printed once; a different result in between makes it print
        // again.
        const rtsp::Result previous = m_result.exchange(result);
        // Each failure is said once, not on every restart.
        if (result != previous && *rtsp::ResultText(result) != '\0') {
            std::fputs(rtsp::ResultText(result), stdout);
            std::fflush(stdout);
        }
    });
}

void RtspFrameReceiver::Stop()
{
    if (!m_running) {
        return;
    }
    m_running = false;
    m_stop = true;
    // A thread that has already finished is still joinable and must be joined before m_thread is
    // reused.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void RtspFrameReceiver::KeepAlive()
{
    if (!m_running) {
        return;
    }
    const std::string url = m_url;
    Stop();
    Start(url);
}
