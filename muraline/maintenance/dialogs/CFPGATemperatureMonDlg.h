#pragma once

#include "maintenance/TemperatureMonitor.h"
#include "shell/dialogs/IdDialog.h"

#include <QString>

#include <array>

class QCheckBox;
class QLabel;

// The temperature monitor (resource 416, OK and Cancel): per card a check box named by its slot
// and kind and a label with its temperature in the card's colour, and a chart of the shown
// cards' curves over the last minute. It shows what the monitor holds and repaints when the
// monitor changes; painting reads the curves and never adds to them. The check boxes choose the
// curves drawn from the next repaint on.
class CFPGATemperatureMonDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 416;

    // Over the monitor, which must outlive the dialog, in the language.
    CFPGATemperatureMonDlg(TemperatureMonitor& monitor, int language, QWidget* parent = nullptr);

    // Runs the dialog modally over parent.
    static void Run(TemperatureMonitor& monitor, int language, QWidget* parent);

    // The check boxes and labels from the monitor's record: a slot within the card count shows
    // its box, captioned "<slot>_<kind name>", and its label with the temperature; the others
    // are hidden and keep their texts.
    void UpdateCardTexts();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TemperatureMonitor& m_monitor;
    std::array<QString, 8> m_kindNames;
    std::array<QCheckBox*, TemperatureMonitor::kSlots> m_checkBoxes{};
    std::array<QLabel*, TemperatureMonitor::kSlots> m_labels{};
};
