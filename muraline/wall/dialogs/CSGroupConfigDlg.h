#pragma once

#include "wall/commands/TourDialogs.h"
#include "wall/dialogs/TourConfigDlg.h"

#include <optional>

// The source-group editor: the sources of the separation source tree on the left, the group's
// sources with their dwell times on the right.
class CSGroupConfigDlg : public TourConfigDlg
{
    Q_OBJECT

public:
    static constexpr int IDD = 415;
    static constexpr int IDC_NAME = 1305;
    static constexpr int IDC_NAME_LABEL = 1306;
    static constexpr int IDC_SOURCES = 1303;
    static constexpr int IDC_GROUP = 1304;

    explicit CSGroupConfigDlg(const SourceGroupEditorInput& input, QWidget* parent = nullptr);

    // The group's steps after OK, each with its source's card and input.
    const std::vector<SourceTimeInfo>& Steps() const { return m_steps; }

    // Runs the editor modally; the group on OK, none on Cancel.
    static std::optional<TourEdit<SourceTimeInfo>> Run(const SourceGroupEditorInput& input,
                                                       QWidget* parent);

protected:
    bool TakeSteps(const QString& name, const TourEditorRows& rows) override;

private:
    std::vector<SourceConfigInfo> m_sources;
    std::vector<SourceTimeInfo> m_steps;
};
