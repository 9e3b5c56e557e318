#pragma once

#include "link/transport/CSerialPort.h"
#include "link/transport/SerialLink.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class LanguageText;

// The serial test rig: a serial port of its own, never the console's device link, on which it
// sends ASCII command lines to the rig's hardware. What the rig's port receives is not the
// device's and is dropped: it never reaches the console's reply assembly. The port closes with the
// rig. UI thread only.
class TestRig : public QObject
{
    Q_OBJECT

public:
    // An open button: the baud index its port opens at and the line it then sends.
    struct OpenButton
    {
        int controlId;
        int baudIndex;
        const char* line;
    };
    static constexpr std::array<OpenButton, 2> kOpenButtons = {{
        {1063, 3, "BAUD 57600 57600\r\n"},
        {1064, 6, "PIC 180 0 0\r\n"},
    }};

    // A pattern button: what it asks the wall to show: with kind 0 test scene 1 or 2 of the model,
    // with kind 1 template picture 0 (heart), 1 (circle) or 2 (diamond).
    struct PatternButton
    {
        int controlId;
        int kind;
        int choice;
    };
    static constexpr std::array<PatternButton, 5> kPatternButtons = {{
        {1065, 0, 1},
        {1085, 0, 2},
        {1086, 1, 0},
        {1116, 1, 1},
        {1148, 1, 2},
    }};

    // The format of SendFrameTextCom whose text is a frame text (hex pairs).
    static constexpr int kHexFormat = 16;

    // The texts show the rig's messages and must outlive it.
    explicit TestRig(const LanguageText& texts, QObject* parent = nullptr);
    ~TestRig() override;

    TestRig(const TestRig&) = delete;
    TestRig& operator=(const TestRig&) = delete;

    // The port list: the system's ports in their order, then each of /dev/ttyS0 to /dev/ttyS7
    // that the system did not list (compared without regard to case).
    static QStringList PortList(const QStringList& systemPorts);

    // An open button: closes the rig's port when it is open, opens portName at the button's rate
    // (8 data bits, no parity, 1 stop bit) and sends the button's line, every character one byte.
    // A port that does not open shows "COMOpenFailText" and sends nothing; PortOpened keeps its
    // value then.
    bool Open(const OpenButton& button, const QString& portName);

    // Sends on the rig's port: with kHexFormat the bytes of the frame text (refused and logged
    // when it does not convert whole), with any other format the text's characters, each its low
    // eight bits. A closed port shows "COMOpenStateText" and sends nothing.
    bool SendFrameTextCom(const QString& text, int format);

    // Whether an open button opened the rig's port since the rig was made (m_portOpened).
    bool PortOpened() const { return m_portOpened; }
    bool IsOpen() const { return m_link.IsOpen(); }

private:
    const LanguageText& m_texts;
    CSerialPort m_port;
    SerialLink m_link{m_port};
    bool m_portOpened = false;
};
