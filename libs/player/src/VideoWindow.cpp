/*
 * Draws a decoder's latest picture on a widget it does not own and carries messages to the
 * widget's thread. Show stores the picture under the lock and queues an update; the paint event
 * then reaches Paint through the hook, which draws what is stored at that moment. Post queues a
 * call that ends in Deliver. The queued calls and the hook hold the window weakly, so none of them
 * keeps it alive or touches it once it has gone.
 */
#include "VideoWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QThread>

namespace zr::player {

// Lives in the widget's thread and watches the widget's events.
class WindowHook : public QObject
{
public:
    explicit WindowHook(std::weak_ptr<VideoWindow> window) : m_window(std::move(window)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The shared pointer keeps the window in being until this event is handled, even if its
        // last owner lets go meanwhile.
        const std::shared_ptr<VideoWindow> window = m_window.lock();
        if (!window) {
            return false;
        }
        if (event->type() == QEvent::Paint) {
            window->Paint();
            // True ends the event here; the widget's own paint handler would otherwise draw over
            // the picture.
            return true;
        }
        if (event->type() == QEvent::Close) {
            // Messages still queued when the widget closes then find no receiver. The close event
            // itself goes on to the widget.
            window->DropReceiver();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::weak_ptr<VideoWindow> m_window;
};

VideoWindow::VideoWindow(QWidget* widget, std::weak_ptr<WindowMessageReceiver> receiver)
    : m_widget(widget), m_receiver(std::move(receiver))
{}

std::shared_ptr<VideoWindow> VideoWindow::Attach(QWidget* widget,
                                                 std::weak_ptr<WindowMessageReceiver> receiver)
{
    if (widget == nullptr) {
        return nullptr;
    }
    std::shared_ptr<VideoWindow> window(new VideoWindow(widget, std::move(receiver)));
    auto* hook = new WindowHook(window);
    window->m_hook = hook;
    QThread* widgetThread = widget->thread();
    if (widgetThread == QThread::currentThread()) {
        widget->installEventFilter(hook);
    } else {
        // Qt requires an event filter to live in the thread of the object it watches, so the hook
        // moves first and installs itself there. The widget may be destroyed before the queued
        // call runs, hence the QPointer.
        hook->moveToThread(widgetThread);
        QPointer<QWidget> target(widget);
        QMetaObject::invokeMethod(
            hook,
            [hook, target] {
                if (target) {
                    target->installEventFilter(hook);
                }
            },
            Qt::QueuedConnection);
    }
    return window;
}

VideoWindow::~VideoWindow()
{
    Detach();
}

void VideoWindow::Detach()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_receiver.reset();
    }
    // The exchange lets one caller have the hook; a later call, such as the destructor's after an
    // explicit Detach, finds null and returns.
    WindowHook* hook = m_hook.exchange(nullptr);
    if (hook == nullptr) {
        return;
    }
    // Deleting the hook takes it off the widget; queued calls to it are dropped with it.
    if (hook->thread() == QThread::currentThread()) {
        delete hook;
        if (m_widget) {
            m_widget->update();
        }
    } else {
        hook->deleteLater();
    }
}

void VideoWindow::Show(const QImage& picture)
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_picture = picture;
    }
    WindowHook* hook = m_hook;
    // Pictures that arrive while an update is queued only replace the stored one: three quick
    // calls cause one repaint, of the third.
    if (hook == nullptr || m_updatePending.exchange(true)) {
        return;
    }
    std::weak_ptr<VideoWindow> self = weak_from_this();
    QMetaObject::invokeMethod(
        hook,
        [self] {
            if (const std::shared_ptr<VideoWindow> window = self.lock()) {
                // Cleared before the update, so that a picture stored from here on queues its own.
                window->m_updatePending = false;
                if (window->m_widget) {
                    window->m_widget->update();
                }
            }
        },
        Qt::QueuedConnection);
}

void VideoWindow::Post(unsigned message)
{
    WindowHook* hook = m_hook;
    if (hook == nullptr) {
        return;
    }
    std::weak_ptr<VideoWindow> self = weak_from_this();
    QMetaObject::invokeMethod(
        hook,
        [self, message] {
            if (const std::shared_ptr<VideoWindow> window = self.lock()) {
                window->Deliver(message);
            }
        },
        Qt::QueuedConnection);
}

void VideoWindow::SetRegion(const QRect& region)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_region = region;
}

void VideoWindow::Paint()
{
    if (!m_widget) {
        return;
    }
    QPainter painter(m_widget.data());
    painter.fillRect(m_widget->rect(), Qt::black);
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_picture.isNull()) {
        return;
    }
    const QRect source =
        m_region.isValid() ? m_region.intersected(m_picture.rect()) : m_picture.rect();
    if (source.isEmpty()) {
        return;
    }
    // The shown part keeps its proportions, centred in the widget.
    QSize fitted = source.size().scaled(m_widget->size(), Qt::KeepAspectRatio);
    // A 1920x1080 source in an 800x600 widget is scaled to 800x450 and leaves 75 black rows above
    // and below.
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(m_widget->rect().center());
    painter.drawImage(target, m_picture, source);
}

void VideoWindow::Deliver(unsigned message)
{
    std::shared_ptr<WindowMessageReceiver> receiver;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        // Only the pointer is taken under the lock; the receiver runs without it and may call back
        // into this window.
        receiver = m_receiver.lock();
    }
    if (receiver) {
        receiver->HandleWindowMessage(message);
    }
}

void VideoWindow::DropReceiver()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_receiver.reset();
}

} // namespace zr::player
