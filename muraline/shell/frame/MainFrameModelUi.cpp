/*
 * Lets model-specific code read the main frame and reshape it from a plan. ApplyModelUi first has
 * CanApply check the plan's targets, and a plan that fails changes nothing. The steps then run in
 * a fixed order: visibility, panel fills, trims, trees, input pane, active category and caption
 * bar, followed by command states and the ribbon layout. The private helpers dereference what they
 * look up without checking again, so they depend on that first check.
 */
#include "shell/frame/MainFrameModelUi.h"

#include "outlook/CBCGPOutlookButton.h"
#include "outlook/CButtonBCGPOutlookBarPane.h"
#include "outlook/OutlookBar.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CaptionBar.h"
#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneImages.h"
#include "shell/frame/PaneTree.h"
#include "shell/frame/RibbonBuilder.h"
#include "shell/frame/RibbonLayout.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

// Categories are addressed from 1, so index 0 yields null here even if the ribbon has a category
// there. A null result also covers an unknown category.
RibbonPanel* PanelOf(const Ribbon& ribbon, const ModelRibbonPanel& address)
{
    const RibbonCategory* category = ribbon.Category(address.category);
    return address.category >= 1 && category != nullptr ? category->Panel(address.panel) : nullptr;
}

bool IsCategory(const Ribbon& ribbon, int index)
{
    return index >= 1 && index < ribbon.CategoryCount();
}

} // namespace

MainFrameModelUi::MainFrameModelUi(CMainFrame& frame) : m_frame(frame)
{}

int MainFrameModelUi::UserType() const
{
    return m_frame.UserType();
}

// An unknown tree id gives the same empty list as a tree without items. Children are not reported.
std::vector<ModelTreeItem> MainFrameModelUi::TreeRootItems(int treeId) const
{
    std::vector<ModelTreeItem> items;
    if (const QTreeWidget* tree = m_frame.FindTree(treeId)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem& item = *tree->topLevelItem(i);
            items.push_back({item.text(0), PaneTree::Image(item),
                             item.data(0, PaneTree::kSelectedImageRole).toInt(),
                             PaneTree::Data(item)});
        }
    }
    return items;
}

ModelFrame::TreeSelection MainFrameModelUi::SelectedItem(int treeId) const
{
    const QTreeWidget* tree = m_frame.FindTree(treeId);
    QTreeWidgetItem* current = tree != nullptr ? tree->currentItem() : nullptr;
    if (current == nullptr) {
        return {};
    }
    // Climbs from the current item to its top-level ancestor. With a child of the second root
    // selected the result is index 1 and false; with that root itself selected, 1 and true.
    QTreeWidgetItem* root = current;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return {tree->indexOfTopLevelItem(root), root == current};
}

OutlookBarPane* MainFrameModelUi::InputPane(int page) const
{
    switch (page) {
    case OutlookPages::kInputButtonsPage:
        return m_frame.InputButtons();
    case OutlookPages::kInputPaneAPage:
        return m_frame.InputPaneA();
    case OutlookPages::kInputPaneBPage:
        return m_frame.InputPaneB();
    default:
        return nullptr;
    }
}

// Tests whatever ApplyModelUi will later index or dereference, without changing the frame. A new
// kind of target in the plan needs its check here.
bool MainFrameModelUi::CanApply(const ModelUiPlan& plan) const
{
    const Ribbon& ribbon = *m_frame.RibbonBar();
    const OutlookBar& bar = *m_frame.OutlookBarWidget();
    const auto isPage = [&bar](int page) {
        return page >= 0 && page < bar.PageCount();
    };
    for (const auto& [category, show] : plan.categories) {
        if (!IsCategory(ribbon, category)) {
            return false;
        }
    }
    for (const auto& [page, show] : plan.pages) {
        if (!isPage(page)) {
            return false;
        }
    }
    for (const ModelPanelFill& fill : plan.panels) {
        // Being in the ribbon is not enough: the fill also reads the image list at category - 1 of
        // the layout table, so a category past the end of that table is refused.
        if (PanelOf(ribbon, fill.panel) == nullptr ||
            fill.panel.category > int(RibbonLayout::Categories().size())) {
            return false;
        }
    }
    for (const ModelPanelTrim& trim : plan.trims) {
        if (PanelOf(ribbon, trim.panel) == nullptr ||
            trim.panel.category > int(RibbonLayout::Categories().size())) {
            return false;
        }
    }
    for (const ModelTreeChange& change : plan.trees) {
        if (m_frame.FindTree(change.tree) == nullptr) {
            return false;
        }
    }
    // A negative page, category 0 and an absent input pane mean that the plan leaves that part
    // alone, so they pass.
    return (plan.activePage < 0 || isPage(plan.activePage)) &&
           (plan.activeCategory == 0 || IsCategory(ribbon, plan.activeCategory)) &&
           (!plan.inputPane || InputPane(plan.inputPane->page) != nullptr);
}

bool MainFrameModelUi::ApplyModelUi(const ModelUiPlan& plan)
{
    if (!CanApply(plan)) {
        return false;
    }
    Ribbon& ribbon = *m_frame.RibbonBar();
    for (const auto& [category, show] : plan.categories) {
        ribbon.ShowCategory(category, show);
    }
    for (const auto& [page, show] : plan.pages) {
        m_frame.ShowOutlookPage(page, show);
    }
    if (plan.activePage >= 0) {
        m_frame.ActivateOutlookPage(plan.activePage);
    }
    // The bar shows a button for every visible page: re-arranging the page buttons is done.
    for (const ModelPanelFill& fill : plan.panels) {
        // The category is at least 1 and within the table after CanApply, so category 1 reads
        // table entry 0.
        RibbonPanel& panel = *PanelOf(ribbon, fill.panel);
        const RibbonLayout::ImageList images =
            RibbonLayout::Categories()[std::size_t(fill.panel.category - 1)].images;
        panel.RemoveAllElements();
        for (const ModelRibbonElement& element : fill.elements) {
            RibbonBuilder::AddElement(panel, images, element, m_frame.Captions(),
                                      m_frame.Language());
        }
    }
    // Trims follow the fills, so a panel named in both is trimmed in its newly filled form.
    for (const ModelPanelTrim& trim : plan.trims) {
        ApplyTrim(trim);
    }
    for (const ModelTreeChange& change : plan.trees) {
        ApplyTree(change);
    }
    if (plan.inputPane) {
        FillInputPane(*plan.inputPane);
    }
    if (plan.activeCategory != 0) {
        ribbon.SetActiveCategory(plan.activeCategory);
    }
    if (plan.captionBar) {
        m_frame.CaptionBarWidget()->SetText(
            plan.captionBar->text,
            plan.captionBar->rightAligned ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    // The new elements take the states of their commands before the ribbon is laid out.
    m_frame.RefreshCommandStates();
    ribbon.RecalcLayout();
    return true;
}

// Shortens a panel in two passes, by count and then by command, and appends elements last so that
// neither pass can take them away again.
void MainFrameModelUi::ApplyTrim(const ModelPanelTrim& trim)
{
    RibbonPanel& panel = *PanelOf(*m_frame.RibbonBar(), trim.panel);
    // A negative keepCount skips this pass. The position stays the same while later elements move
    // up into it: with seven elements, keepCount 5 and removeAt 2, the elements first at 2 and 3
    // go. A refused removal ends the loop, which would otherwise never finish.
    while (trim.keepCount >= 0 && int(panel.Elements().size()) > trim.keepCount) {
        if (!panel.RemoveElement(trim.removeAt)) {
            break;
        }
    }
    // The index advances only when nothing was removed, because a removal brings the next element
    // to the same place. Elements with command 0 stay even if 0 is listed.
    for (int at = 0; at < int(panel.Elements().size());) {
        const int command = panel.Elements()[std::size_t(at)].command;
        const bool listed =
            command != 0 && std::find(trim.removeCommands.begin(), trim.removeCommands.end(),
                                      command) != trim.removeCommands.end();
        if (!listed || !panel.RemoveElement(at)) {
            ++at;
        }
    }
    const RibbonLayout::ImageList images =
        RibbonLayout::Categories()[std::size_t(trim.panel.category - 1)].images;
    // Separators are appended unconditionally; another element is added only if the panel does not
    // already have its command.
    for (const ModelRibbonElement& element : trim.append) {
        if (element.kind == ModelRibbonElement::Kind::Separator ||
            panel.FindByCommand(element.command, false) == nullptr) {
            RibbonBuilder::AddElement(panel, images, element, m_frame.Captions(),
                                      m_frame.Language());
        }
    }
}

void MainFrameModelUi::ApplyTree(const ModelTreeChange& change)
{
    QTreeWidget& tree = *m_frame.FindTree(change.tree);
    if (change.kind == ModelTreeChange::Kind::Rebuild) {
        tree.clear();
        for (const ModelTreeItem& item : change.items) {
            QTreeWidgetItem* added = PaneTree::AddItem(tree, nullptr, item.text, item.data,
                                                       item.image, item.selectedImage);
            if (change.withoutCheckBoxes) {
                // An empty check state, unlike an unchecked one, makes Qt draw no check box at
                // all.
                added->setData(0, Qt::CheckStateRole, QVariant());
            }
        }
        if (change.selectRoot >= 0 && change.selectRoot < tree.topLevelItemCount()) {
            tree.setCurrentItem(tree.topLevelItem(change.selectRoot));
        }
        return;
    }
    // Items are matched to roots by position. With three roots and five items the last two items
    // are ignored; with fewer items than roots, the remaining roots keep their text.
    const int relabelled = std::min(tree.topLevelItemCount(), int(change.items.size()));
    for (int i = 0; i < relabelled; ++i) {
        const ModelTreeItem& item = change.items[std::size_t(i)];
        QTreeWidgetItem& root = *tree.topLevelItem(i);
        root.setText(0, item.text);
        // A negative image number changes the text but leaves the pictures as they are.
        if (item.image >= 0) {
            PaneTree::SetImage(root, item.image, item.selectedImage);
        }
    }
    // Removal comes after relabelling, so the items still line up with the roots as they stood
    // before. Qt hands a taken item over to the caller, so it is deleted here, along with its
    // children.
    if (change.removeRoot >= 0 && change.removeRoot < tree.topLevelItemCount()) {
        delete tree.takeTopLevelItem(change.removeRoot);
    }
}

void MainFrameModelUi::FillInputPane(const ModelInputPaneFill& fill)
{
    OutlookBarPane& pane = *InputPane(fill.page);
    // The list of pictures lives for this fill; each button keeps its own copy of its picture.
    const QImage pictures = PaneImages::Masked(
        PaneImages::Bitmap(OutlookPages::IDB_INPUT_BUTTONS, kInputPictureCount, kInputPictureSide));
    // The old buttons go first, so the pane ends up with the plan's buttons alone, in the plan's
    // order.
    pane.RemoveAllButtons();
    for (const ModelInputButton& button : fill.buttons) {
        pane.InsertButton(
            new CBCGPOutlookButton(button.command, button.caption,
                                   PaneImages::Cut(pictures, button.icon, kInputPictureSide)));
    }
}
