#pragma once

#include "NetworkAdapters.h"
#include "link/session/ArpCacheCleaner.h"
#include "link/session/ConnectWatchdog.h"
#include "link/session/DeviceLinkRef.h"
#include "link/session/LinkCommandState.h"
#include "link/transport/LinkError.h"
#include "link/transport/LinkPath.h"
#include "link/transport/LinkSettings.h"
#include "link/transport/UdpLocalPort.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class ConnectionView;
class DeviceIdentity;
class LanguageText;
class LinkState;
class SyncProbeAnswer;
struct CommunicationChoice;
struct ConnectionSettings;
struct DeviceLinkOwner;

// Opening and closing the device link: Connect (the communication dialog, the serial link or the
// network link, the hello frame and the watchdog), Disconnect, and the connection reminder that
// drops a network link whose adapter left the device's subnet. It opens and closes the links of
// the link state, and sends through the link in use. UI thread only.
class DeviceConnector
{
public:
    static constexpr int ID_CONNECT = 32770;
    static constexpr int ID_DISCONNECT = 32771;
    // The reminder's view timer.
    static constexpr int kReminderTimerId = 200;

    // Where the opened links deliver: the view's window and what takes their bytes (the view's
    // reception). A link that dies by itself is the connector's to handle.
    struct Endpoints
    {
        QObject* window = nullptr;
        std::function<void(std::span<const std::uint8_t> bytes, LinkPath path)> onReceived;
        // Called just before each hello goes out: the answer it asks for is then expected (only an
        // asked-for answer may switch the model).
        std::function<void()> helloAsked;
    };

    // The pace, the local UDP port and the host services; tests shorten, choose and replace them.
    struct Options
    {
        WatchdogTiming watchdog;
        std::chrono::milliseconds reminderPeriod{1000};
        int localPort = UdpLocalPort::kDefault;
        QString arpProgram = QStringLiteral("ip");
        // Whether the host still reaches the device's address (host order).
        std::function<bool(std::uint32_t address)> reachesDevice = NetworkAdapters::HasRouteTo;
    };

    // All references must outlive the connector; the device says which hello to send. The
    // probe's answer decides the offer to read the device back; a disconnect clears it.
    DeviceConnector(ConnectionSettings& settings, const DeviceIdentity& device,
                    SyncProbeAnswer& syncProbe, LinkState& links, ConnectionView& view,
                    Endpoints endpoints, Options options);
    DeviceConnector(ConnectionSettings& settings, const DeviceIdentity& device,
                    SyncProbeAnswer& syncProbe, LinkState& links, ConnectionView& view,
                    Endpoints endpoints);

    // Connect (32770): "Config.ini" [CONNECT_CONFIG], the dialog, the link, the hello, the
    // watchdog; the settings are written back unless the dialog was cancelled.
    void ConnectDevice();
    // The link of settings chosen elsewhere (screen navigation): the settings taken, the chosen
    // link opened with its hello and the watchdog, as after the communication dialog; the network
    // link leaves from no chosen adapter (the adapter settings stay). False, after showing why,
    // when the link did not open. Writes no file.
    bool ConnectWith(const CommunicationChoice& choice);
    // Disconnect (32771), also run by whatever drops the link: back to the unconnected state.
    void OnDisconnect();

    // The connection reminder (view timer 200): each tick drops a network link to a device that the
    // host no longer has a route to over an up interface (the cable or the adapter went away).
    void StartReminder();
    void StopReminder();
    bool IsReminderActive() const { return m_reminder.isActive(); }

    // Opens the network link to the configured device without hello or watchdog; false (with
    // "NetConnectFailText" shown and the network sends off) when it cannot be opened.
    bool OpenNetLink();

    // The device answered the hello and the link in use is still open: only then is the device
    // offered to read back.
    bool IsConnected() const;

    // The link in use as the sends see it now.
    DeviceLinkRef CurrentLink();
    // A frame on the link in use, with the link-down texts of the view's sends.
    void SendOnLink(const QString& frameText);

    // Enabled, checked and caption of Connect and Disconnect.
    LinkCommandState CommandState(int commandId) const;

    ConnectionSettings& Settings() { return m_settings; }
    const DeviceIdentity& Device() const { return m_device; }
    LinkState& Links() { return m_links; }
    ConnectionView& View() { return m_view; }
    const LanguageText& Texts() const;

private:
    bool OpenSerialLink(const QString& portName);
    // Takes the dialog's settings; the adapter's too when `withAdapter`.
    void TakeSettings(const ConnectionSettings& edited, bool withAdapter);
    bool OpenChosenLink(const QString& serialPortName, const QString& localAddress);
    // From the adapter's address (empty: any), which must not be the device's.
    bool OpenNetworkLink(const QString& localAddress);
    // Opens the link of path; false after showing why it did not open (the caller's own text
    // follows).
    bool OpenLink(LinkPath path, const LinkSettings& settings);
    DeviceLinkOwner OwnerOf(LinkPath path);
    void SendHello();
    void StartWatchdog();
    bool OnWatchdogTimeOut();
    bool OnWatchdogAnswered();
    void OfferSync();
    void OnReminderTick();
    // A link that died by itself: back to the unconnected state, and the operator learns why.
    void OnLinkDown(LinkPath path, const LinkError& error);
    void ShowInformation(const char* key) const;

    ConnectionSettings& m_settings;
    const DeviceIdentity& m_device;
    SyncProbeAnswer& m_syncProbe;
    LinkState& m_links;
    ConnectionView& m_view;
    Endpoints m_endpoints;
    Options m_options;
    ArpCacheCleaner m_arpCache;
    QTimer m_reminder;
    // Declared last: stopped before anything its steps use goes away.
    ConnectWatchdog m_watchdog;
};
