#pragma once

#include "outlook/OutlookBarPane.h"

#include <QIcon>

// A button pane that takes icons: each button's picture is the icon drawn at its full size on the
// pane's background colour.
class CButtonBCGPOutlookBarPane : public OutlookBarPane
{
    Q_OBJECT

public:
    explicit CButtonBCGPOutlookBarPane(QWidget* parent = nullptr);

    using OutlookBarPane::AddButton;
    // Appends a button with the icon at iconSize, the label (empty when none) and the command.
    bool AddButton(const QIcon& icon, const QString& label, int command,
                   const QSize& iconSize = QSize(32, 32));

    // Removes every button, scrolls back to the top and repaints the pane.
    void RemoveAllButtons() override;
};
