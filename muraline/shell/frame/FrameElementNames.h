#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <utility>
#include <vector>

// The labels of the main frame that a language switch renames without rebuilding the frame
// (RenameFrameElements). The frame implements it; the elements it lacks ignore the call.
class FrameElementNames
{
public:
    virtual ~FrameElementNames() = default;

    virtual void SetTitle(const QString& title) = 0;
    virtual void SetCaptionBarText(const QString& text, Qt::Alignment alignment) = 0;
    // Categories by their ribbon index, panels by their index in the category.
    virtual void SetCategoryName(int category, const QString& name) = 0;
    virtual void SetPanelName(int category, int panel, const QString& name) = 0;
    // Replaces the items of the visible grid-colour combo by these names and selects the index it
    // had before.
    virtual void RefillGridColours(const QStringList& names) = 0;
    // Lays the ribbon out again and redraws the frame.
    virtual void RecalcLayout() = 0;

    // Pages of the "Shortcuts" outlook bar, by index, and the one page of the pre-edit bar.
    virtual void SetOutlookPageName(int /*page*/, const QString& /*name*/) {}
    virtual void SetPreeditPageName(const QString& /*name*/) {}
    // The captioned buttons of the outlook button panes, by command; a pane that lacks a button
    // (its model filled it otherwise) leaves that name out.
    virtual void SetPaneButtonNames(const std::vector<std::pair<int, QString>>& /*names*/) {}
    // Labels of the edge-blending grid and colour panes, in their order.
    virtual void SetGridPaneLabels(const QStringList& /*labels*/) {}
    virtual void SetColourPaneLabels(const QStringList& /*labels*/) {}

protected:
    FrameElementNames() = default;
    FrameElementNames(const FrameElementNames&) = default;
    FrameElementNames& operator=(const FrameElementNames&) = default;
};
