#pragma once

#include "link/session/DeviceLinkRef.h"
#include "screens/rules/SixPortMap.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <span>
#include <vector>

class QGridLayout;
class QTableWidget;
class QToolButton;

// The screen-to-port map of the separation kind, opened on the device's port-map reply: a grid of
// the wall's screens, each on one output port chosen from the present ones, and a row of port
// buttons per output card that shows which ports exist. OK refuses a map with two screens on one
// port, or with a screen left without a port, then writes the map to the device and closes; on a
// closed link it tells the operator and stays open.
class SeparationPortMapDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_GRID = 1285;
    static constexpr int IDC_PORTS_LABEL = 1154;
    static constexpr int kMostPortButtons = 32;
    // The port buttons, port 1 first; a dialog takes as many as it shows.
    static constexpr std::array<int, kMostPortButtons> kButtonIds = {
        1063, 1064, 1065, 1085, 1086, 1116, 1148, 1149, 1150, 1066, 1067,
        1079, 1080, 1081, 1091, 1094, 1097, 1100, 1103, 1106, 1109, 1112,
        1118, 1068, 1069, 1070, 1073, 1083, 1074, 1076, 1084, 1114};

    QTableWidget* Grid() const { return m_grid; }
    // The button of port (from 1); null past the dialog's buttons.
    QToolButton* PortButton(int port) const;
    // The port of every screen as the grid shows it; 0 for a cell left without one.
    std::vector<int> Ports() const;

    void accept() override;

protected:
    // The dialog of resource resourceId with buttonCount port buttons, buttonsPerRow to a card.
    // link: where OK writes the map (copied; it does not follow later connects).
    SeparationPortMapDlg(int resourceId, int buttonCount, int buttonsPerRow, int language,
                         const SixPortSetup& setup, const DeviceLinkRef& link, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildGrid();
    void BuildButtons(QGridLayout* layout, int buttonCount, int buttonsPerRow);

    SixPortSetup m_setup;
    DeviceLinkRef m_link;
    LanguageText m_texts;
    QTableWidget* m_grid = nullptr;
    std::vector<QToolButton*> m_buttons;
};
