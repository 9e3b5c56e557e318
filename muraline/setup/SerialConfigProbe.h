#pragma once

#include "setup/ConfigReplyAssembler.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class CSerialPort;
class LanguageText;

// What the communication dialog does on the serial port while it is open: the baud-rate search,
// which probes the rates from 115200 down to 1200 one per tick until the device answers, and the
// read of a serially attached device's network settings. It borrows the view's serial port and
// receives its bytes while it has the port open. UI thread only.
class SerialConfigProbe : public QObject
{
    Q_OBJECT

public:
    // portOpen: whether the port is open as the dialog starts (the opener's flag). tick: the pace
    // of the search.
    SerialConfigProbe(CSerialPort& port, const LanguageText& texts, bool portOpen,
                      std::chrono::milliseconds tick = std::chrono::milliseconds(1000));
    ~SerialConfigProbe() override; // closes a port it opened and left open

    // Starts (or restarts) the search on portName: the first probe goes out one tick later.
    void StartBaudSearch(const QString& portName);
    // Asks the device on portName, opened at baudIndex, for its network settings. False when the
    // port cannot be opened ("COMOpenFailText" shown).
    bool ReadNetSettings(const QString& portName, int baudIndex);

    // Closes the port when it is open, so that the opener can open it again as its own.
    void ClosePort();
    bool IsPortOpen() const { return m_portOpen; }

signals:
    // The device answered a probe with its baud index; the search has ended, the port stays
    // open at the rate it was opened with.
    void baudRateFound(int baudIndex);
    void netSettingsRead(const QString& deviceIp, const QString& gateway,
                         const QString& subnetMask);
    // Advanced by one at every tick of the search.
    void searchStep();
    // The search ended: an answer, a port that cannot be opened, or no answer at any rate.
    void searchEnded();

private:
    void OnTick();
    bool OpenAndSend(int baudIndex, const QString& frameText);
    void StopSearch();
    void OnByte(std::uint8_t byte);

    CSerialPort& m_port;
    const LanguageText& m_texts;
    bool m_portOpen;
    bool m_openedHere = false; // the port delivers to this object
    QString m_portName;
    int m_searchIndex = 0; // the baud index the running search tries next, plus one
    QTimer m_timer;
    ConfigReplyAssembler m_assembler;
};
