#pragma once

#include "wall/commands/TourDialogs.h"
#include "wall/dialogs/TourConfigDlg.h"

#include <optional>

// The layout-loop editor: the saved user modes on the left, the loop's user modes with their
// dwell times on the right.
class CLoopConfigDlg : public TourConfigDlg
{
    Q_OBJECT

public:
    static constexpr int IDD = 413;
    static constexpr int IDC_NAME_LABEL = 1295;
    static constexpr int IDC_NAME = 1296;
    static constexpr int IDC_MODES = 1301;
    static constexpr int IDC_LOOP = 1302;

    explicit CLoopConfigDlg(const LayoutLoopEditorInput& input, QWidget* parent = nullptr);

    // The loop's steps after OK.
    const std::vector<LayoutModeInfo>& Steps() const { return m_steps; }

    // Runs the editor modally; the loop on OK, none on Cancel.
    static std::optional<TourEdit<LayoutModeInfo>> Run(const LayoutLoopEditorInput& input,
                                                       QWidget* parent);

protected:
    bool TakeSteps(const QString& name, const TourEditorRows& rows) override;

private:
    std::vector<LayoutModeInfo> m_steps;
};
