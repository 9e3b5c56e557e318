/*
 * Gives the rest of the program a narrow way to the main frame: its trees, outlook page, status
 * line, display pane and ribbon. Most calls pass straight to the frame or one of its widgets; the
 * tree lookup alone keeps state, a wrapper per tree id made on first use.
 */
#include "app/MainFrameServices.h"

#include "outlook/OutlookBar.h"
#include "ribbon/Ribbon.h"
#include "shell/frame/CDisplayOutlookPane.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/PaneTreeAccess.h"

#include <QTreeWidget>

MainFrameServices::MainFrameServices(CMainFrame& frame) : m_frame(frame)
{}

MainFrameServices::~MainFrameServices() = default;

// The wrapper stays owned by the map, so callers must not delete it. Once an id is found its
// widget is not looked up again, so the tree must not be replaced under that id. A miss is not
// stored, and a tree created later is still found.
FrameTree* MainFrameServices::FindTree(int id) const
{
    const auto known = m_trees.find(id);
    if (known != m_trees.end()) {
        return known->second.get();
    }
    QTreeWidget* tree = m_frame.FindTree(id);
    if (tree == nullptr) {
        return nullptr;
    }
    return m_trees.emplace(id, std::make_unique<PaneTreeAccess>(*tree)).first->second.get();
}

int MainFrameServices::ActiveOutlookPage() const
{
    const OutlookBar* bar = m_frame.OutlookBarWidget();
    return bar != nullptr ? bar->ActivePage() : -1;
}

// Takes column 0 of the root items in their order, without their children; a missing tree gives an
// empty list.
QStringList MainFrameServices::TopLevelTexts(int treeId) const
{
    QStringList texts;
    if (const QTreeWidget* tree = m_frame.FindTree(treeId)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            texts << tree->topLevelItem(i)->text(0);
        }
    }
    return texts;
}

void MainFrameServices::ShowLinkStatus(bool connected)
{
    m_frame.ShowLinkStatus(connected);
}

void MainFrameServices::ShowStatusMessage(const QString& text)
{
    m_frame.ShowStatusMessage(text);
}

void MainFrameServices::SetModelCode(int modelCode)
{
    m_frame.SetModelCode(modelCode);
}

void MainFrameServices::ShowDisplayBar(bool show)
{
    m_frame.ShowDisplayBar(show);
}

void MainFrameServices::SetPreview(const PreviewLayout& layout,
                                   const std::vector<PreviewCell>& cells)
{
    m_frame.DisplayPane()->SetLayout(layout);
    m_frame.DisplayPane()->SetScreens(cells);
}

void MainFrameServices::ResetPaging()
{
    m_frame.DisplayPane()->ResetPaging();
}

void MainFrameServices::SetFrame(std::span<const std::uint8_t> frame)
{
    m_frame.DisplayPane()->SetFrame(frame);
}

void MainFrameServices::ShowPicture(const PreviewPicture& picture)
{
    m_frame.DisplayPane()->SetPicture(picture);
}

void MainFrameServices::RecalcRibbonLayout()
{
    m_frame.RibbonBar()->RecalcLayout();
}
