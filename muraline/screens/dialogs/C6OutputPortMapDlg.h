#pragma once

#include "device/ModelCode.h"
#include "link/session/DeviceLinkRef.h"
#include "screens/rules/SixPortMap.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class QTableWidget;
class QToolButton;

// The screen-to-port map of the separation models with six-port output cards (model codes 103
// to 105), opened on the device's port-map reply: a grid of the wall's screens, each on one
// output port chosen from the present ones, and a picture of the cards' ports. OK refuses a map
// with two screens on one port, then writes the map to the device and closes; on a closed link
// it tells the operator and stays open.
class C6OutputPortMapDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 368;
    static constexpr int IDC_GRID = 1285;
    static constexpr int IDC_PORTS_LABEL = 1154;
    static constexpr int kPortButtons = 30;
    static constexpr int kButtonsPerRow = 6;
    // The port buttons, port 1 to 30, five rows of six.
    static constexpr std::array<int, kPortButtons> kButtonIds = {
        1063, 1064, 1065, 1085, 1086, 1116, 1148, 1149, 1150, 1066, 1067, 1079, 1080, 1081, 1091,
        1094, 1097, 1100, 1103, 1106, 1109, 1112, 1118, 1068, 1069, 1070, 1073, 1083, 1074, 1076};

    // link: where OK writes the map (copied; it does not follow later connects).
    C6OutputPortMapDlg(int language, const SixPortSetup& setup, const DeviceLinkRef& link,
                       QWidget* parent = nullptr);

    // The opener on the device's port-map reply (EA 31): on the six-port models (codes 103 to
    // 105) shows the dialog over the layout's grid and the reply's map. False, showing nothing,
    // on any other model.
    static bool OpenOnReply(std::span<const std::uint8_t> reply, ModelCode modelCode, int language,
                            int rows, int columns, const DeviceLinkRef& link, QWidget* parent);

    QTableWidget* Grid() const { return m_grid; }
    // The button of port (1 to 30); null outside.
    QToolButton* PortButton(int port) const;
    // The port of every screen as the grid shows it.
    std::vector<int> Ports() const;

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildGrid();
    void BuildButtons(class QGridLayout* layout);
    void FitCells();

    SixPortSetup m_setup;
    DeviceLinkRef m_link;
    LanguageText m_texts;
    QTableWidget* m_grid = nullptr;
    std::array<QToolButton*, kPortButtons> m_buttons = {};
};
