/*
 * Passes each message box request to one replaceable handler, run on the application's thread, or
 * on the caller's while no application object exists.
 */
#include "MessageBoxSeam.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cstdio>

namespace MessageBoxSeam {

namespace {

QMutex g_mutex;

Handler& CurrentHandler()
{
    static Handler handler = WriteToErrorStream;
    return handler;
}

} // namespace

int WriteToErrorStream(const Request& request)
{
    std::fprintf(stderr, "%s: %s\n", request.caption.toLocal8Bit().constData(),
                 request.text.toLocal8Bit().constData());
    return DismissResult(request.type);
}

int DismissResult(unsigned type)
{
    // The mask drops icon and default-button bits: MB_YESNO | MB_ICONWARNING is 0x34, becomes 0x4
    // and gives IDNO.
    switch (type & 0xF) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

Handler SetHandler(Handler handler)
{
    const QMutexLocker lock(&g_mutex);
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

int Show(const Request& request)
{
    Handler handler;
    {
        const QMutexLocker lock(&g_mutex);
        // Copied so that the handler runs unlocked; one that itself calls Show or SetHandler would
        // otherwise deadlock on g_mutex.
        handler = CurrentHandler();
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        return handler(request);
    }
    int result = DismissResult(request.type);
    // Capturing locals by reference relies on the blocking connection: they must outlive the
    // lambda's run.
    QMetaObject::invokeMethod(
        app, [&] { result = handler(request); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace MessageBoxSeam
