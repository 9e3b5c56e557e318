#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"
#include "sources/VgaCommands.h"

#include <array>

class QLineEdit;
class QSpinBox;

// The edge correction of a separation input's VGA picture: the four edges around a picture of
// the screen. OK sends the typed edges and the reset button zero edges; both leave the dialog
// open, so the picture can be tuned step by step, and Cancel closes it. On a link that cannot
// send, OK and reset say so and keep the new edges.
class CBCGPVGACorrectionSDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 343;
    static constexpr int IDC_RESET = 1063;
    // The picture of the screen between the edits, named by its bitmap.
    static constexpr int IDB_SCREEN = 344;
    // Left, top, right, bottom.
    static constexpr std::array<int, 4> kEditIds = {1068, 1069, 1070, 1083};
    static constexpr std::array<int, 4> kSpinIds = {1124, 1125, 1126, 1127};
    static constexpr int kLeastEdge = -1000;
    static constexpr int kMostEdge = 1920;

    CBCGPVGACorrectionSDlg(const VgaCorrectionOpening& opening, QWidget* parent);

    // Modal; the edges as the last OK or reset left them, however the dialog closed.
    static IntRect Run(const VgaCorrectionOpening& opening, QWidget* parent);

    // The edges as the last OK or reset left them.
    const IntRect& Edges() const { return m_edges; }

    // OK: applies the typed edges; the dialog stays open.
    void accept() override;

private:
    void OnReset();
    void Send();

    VgaCorrectionOpening m_opening;
    IntRect m_edges;
    LanguageText m_texts;
    std::array<QLineEdit*, 4> m_edits = {};
    std::array<QSpinBox*, 4> m_spins = {};
};
