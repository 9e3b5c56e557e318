#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <functional>

// The connection parameters of up to four display walls (resource 194), each by network (address
// and port) or by serial port (port and baud rate). Only wall 1 starts enabled, every wall in
// network mode; a port outside 1 to 65535 of an enabled network wall keeps the dialog open
// ("ChannelPortRangeText"). "Advance" of wall 1 opens the display-wall operation; those of the
// other walls do nothing. Nothing reads the values back.
class CBCGPChannelSetDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 194;
    static constexpr int kWalls = 4;

    // The controls of one wall.
    struct WallControls
    {
        int enable;
        int networkRadio;
        int serialRadio;
        int address;
        int port;
        int serialPort;
        int baud;
        int advance;
    };
    static constexpr std::array<WallControls, kWalls> kWallControls = {{
        {1094, 1133, 1134, 1092, 1107, 1102, 1103, 1112},
        {1091, 1135, 1136, 1089, 1108, 1099, 1100, 1113},
        {1105, 1137, 1138, 1067, 1109, 1096, 1097, 1114},
        {1074, 1139, 1140, 1075, 1110, 1111, 1073, 1115},
    }};

    // advance opens the display-wall operation dialog in the language over this dialog.
    CBCGPChannelSetDlg(int language, std::function<void(int language, QWidget* parent)> advance,
                       QWidget* parent = nullptr);

    void accept() override;

    static void Run(int language, const std::function<void(int language, QWidget* parent)>& advance,
                    QWidget* parent);

private:
    // Radios enabled exactly for ticked walls; the address and port for ticked network walls,
    // the two lists for ticked serial walls.
    void EnableControls();

    int m_language;
    LanguageText m_texts;
    std::function<void(int language, QWidget* parent)> m_advance;
};
