#pragma once

#include <QObject>

// What happens to the device as a whole, for every controller that keeps state about it: the
// device answered (connected), the connection ended (disconnected: exactly once per connection,
// however it ended), another kind or model was taken (model changed), the device-state reset ran
// (device reset), the wall took another screen mode, and the operator switched the language. The
// session and the device profile raise them; controllers react instead of being called one by one.
// UI thread only.
class DeviceEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool IsConnected() const { return m_connected; }

    void NotifyConnected();
    // Emits disconnected only when a connection was announced and not yet ended.
    void NotifyDisconnected();
    void NotifyModelChanged() { emit modelChanged(); }
    // The owners of device facts return theirs to their defaults first (factsReset), so that
    // every reader of deviceReset sees the reset facts, whatever order they connected in.
    void NotifyDeviceReset()
    {
        emit factsReset();
        emit deviceReset();
    }
    // Raised once the new mode's layout is the wall's and before the wall is emptied.
    void NotifyScreenModeChanged() { emit screenModeChanged(); }
    void NotifyLanguageChanged(int language) { emit languageChanged(language); }

signals:
    void connected();
    void disconnected();
    void modelChanged();
    // For the owners of device facts only: the device-state reset, before deviceReset.
    void factsReset();
    void deviceReset();
    void screenModeChanged();
    void languageChanged(int language);

private:
    bool m_connected = false;
};
