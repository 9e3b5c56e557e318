#pragma once

#include "PlayDecoder.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>

namespace zr::player {

class WindowHook;

// The link from a decoder port to its output widget: the latest picture, drawn by an event filter
// on the widget's paint events, and the port's messages, handed to the receiver on the widget's
// thread. Any thread may show pictures and post messages; the widget may go first.
class VideoWindow : public std::enable_shared_from_this<VideoWindow>
{
public:
    // nullptr for a NULL widget.
    static std::shared_ptr<VideoWindow> Attach(QWidget* widget,
                                               std::weak_ptr<WindowMessageReceiver> receiver);
    ~VideoWindow();
    VideoWindow(const VideoWindow&) = delete;
    VideoWindow& operator=(const VideoWindow&) = delete;

    // No message is handed out after it returns (one being handled on the widget's thread ends
    // there); the hook leaves the widget. Pictures and messages must have stopped coming.
    void Detach();
    void Show(const QImage& picture);
    void Post(unsigned message);
    // The part of the picture drawn (null: all of it).
    void SetRegion(const QRect& region);

    // The widget's side.
    void Paint();
    void Deliver(unsigned message);
    void DropReceiver();

private:
    explicit VideoWindow(QWidget* widget, std::weak_ptr<WindowMessageReceiver> receiver);

    QPointer<QWidget> m_widget;
    std::atomic<WindowHook*> m_hook{nullptr};
    std::mutex m_lock;
    QImage m_picture;
    QRect m_region;
    std::weak_ptr<WindowMessageReceiver> m_receiver;
    std::atomic<bool> m_updatePending{false};
};

} // namespace zr::player
