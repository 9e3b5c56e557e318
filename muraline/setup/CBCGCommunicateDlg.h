#pragma once

#include "NetworkAdapters.h"
#include "link/session/CommunicationChoice.h"
#include "setup/CommunicateLists.h"
#include "setup/SerialConfigProbe.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <chrono>
#include <functional>
#include <vector>

class CSerialPort;

// Where the communication dialog finds the host's adapters and serial ports, and the pace of its
// baud-rate search; tests replace them.
struct CommunicateSources
{
    std::function<std::vector<NetworkAdapters::Adapter>()> listAdapters = NetworkAdapters::List;
    std::function<QStringList()> listSerialPorts;
    std::chrono::milliseconds searchTick{1000};
};

// The modal dialog of Connect: the network link (local adapter, device address and port) or the
// serial link (port and baud rate), with the baud-rate search and the read of a serially attached
// device's network settings. It borrows the view's serial port for those two and hands it back
// closed. It reads and writes no file: the opener fills it and stores what it hands back.
class CBCGCommunicateDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 188;
    static constexpr int IDC_GROUP = 1154;
    static constexpr int IDC_NET_MODE = 1087;
    static constexpr int IDC_COM_MODE = 1088;
    static constexpr int IDC_ADAPTER_LABEL = 1158;
    static constexpr int IDC_ADAPTER = 1272;
    static constexpr int IDC_REFRESH = 1064;
    static constexpr int IDC_ADDRESS_LABEL = 1155;
    static constexpr int IDC_ADDRESS = 1079;
    static constexpr int IDC_PORT_LABEL = 1156;
    static constexpr int IDC_PORT = 1080;
    static constexpr int IDC_SERIAL_PORT = 1083;
    static constexpr int IDC_BAUD_LABEL = 1157;
    static constexpr int IDC_BAUD = 1084;
    static constexpr int IDC_SEARCH_BAUD = 1065;
    static constexpr int IDC_PROGRESS = 1189;
    static constexpr int IDC_READ_CONFIG = 1063;

    // language: 0 to 2. serialPort: the view's port, open while the serial link is.
    CBCGCommunicateDlg(int language, CSerialPort& serialPort, const CommunicationChoice& start,
                       QWidget* parent = nullptr);
    CBCGCommunicateDlg(int language, CSerialPort& serialPort, const CommunicationChoice& start,
                       CommunicateSources sources, QWidget* parent = nullptr);

    // After OK: the settings as edited and the serial port chosen.
    const CommunicationChoice& Choice() const { return m_choice; }

public slots:
    void accept() override;

private:
    void BuildControls();
    void FillControls();
    void FillAdapters(int selected);
    void OnConnectModeChanged();
    void OnRefreshAdapters();
    void OnSearchBaudRate();
    void OnReadConfigFromCom();
    void OnNetSettingsRead(const QString& deviceIp, const QString& gateway,
                           const QString& subnetMask);
    QString SerialPortName() const;
    bool IsSerialMode() const;

    CommunicationChoice m_choice;
    CommunicateSources m_sources;
    LanguageText m_language;
    std::vector<CommunicateLists::AdapterEntry> m_adapters;
    SerialConfigProbe m_probe;
};
