/*
 * Answers what the operator has selected and what a source is called, reading the trees, windows
 * and records through the pointers of one context. Each query looks up its tree by id at the time
 * of the call, and a lookup that fails reads as no selection or an empty text. GetSelectedSource
 * tries the source groups first, then the input items of the separation kind, then the plain
 * roots. Tree paths count from 0 while source and group numbers count from 1, so most of the
 * arithmetic here converts between the two.
 */
#include "wall/sources/SourceTreeQuery.h"

#include "models/DeviceType_State.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeRecords.h"

namespace {

// The selected root from 1: the first when nothing is selected, the root count when the
// selection lies below a root.
int SelectedRootPosition(const FrameTree* tree, bool firstWhenNone)
{
    const std::optional<TreeItemPath> selection =
        tree != nullptr ? tree->Selection() : std::nullopt;
    if (!selection) {
        return firstWhenNone ? 1 : 0;
    }
    // In a tree of five roots, selecting {2} gives 3, while selecting {2, 0} gives 5.
    return selection->Level() == 0 ? selection->root + 1 : tree->RootCount();
}

// The 727 branch's cards each deliver input n or n + 6.
bool HasSecondSignals(ModelCode model)
{
    return model == 0 || model == 6 || model == 9;
}
constexpr int kSecondSignalOffset = 6;

} // namespace

int SourceTreeQuery::GetSourceTreeId() const
{
    return SourceTreeIds::GetSourceTreeId(m_context.kind, m_context.modelCode);
}

const FrameTree* SourceTreeQuery::Tree(int id) const
{
    return m_context.trees != nullptr ? m_context.trees->FindTree(id) : nullptr;
}

SourceTreeNumbering SourceTreeQuery::Numbering() const
{
    // The numbering is built anew for each call and keeps only a pointer to the tree, so it should
    // not outlive that tree.
    return SourceTreeNumbering(m_context.kind, Tree(GetSourceTreeId()));
}

std::optional<SourceRef> SourceTreeQuery::SelectedGroup() const
{
    // All conditions must hold, since the group tree may keep a selection while another page is in
    // front. Otherwise tree stays null and the selection in the source tree decides.
    const bool groupsShown =
        m_context.kind == DeviceKind::Separation &&
        (m_context.modelCode == 106 || m_context.modelCode == 107) && m_context.trees != nullptr &&
        m_context.trees->ActiveOutlookPage() == SourceTreeIds::kSourceGroupPage;
    const FrameTree* tree = groupsShown ? Tree(SourceTreeIds::ID_SOURCE_GROUP_TREE) : nullptr;
    const std::optional<TreeItemPath> selection =
        tree != nullptr ? tree->Selection() : std::nullopt;
    if (!selection) {
        return std::nullopt;
    }
    // Only the root is used, so selecting an entry counts as selecting its group.
    return GroupSource(selection->root + 1);
}

SourceRef SourceTreeQuery::GroupSource(int group) const
{
    SourceRef source = {1, group, 0, 0, 0};
    // The range check comes before the lookup because group - 1 indexes the array. A number
    // outside the range still comes back in the result, with card and input left at 0.
    if (m_context.records != nullptr && group >= 1 && group <= kSourceGroupCount) {
        const SourceGroup& record =
            m_context.records->m_sourceGroups[static_cast<std::size_t>(group - 1)];
        if (record.used != 0 && !record.entries.empty()) {
            source.card = record.entries.front().card;
            source.subIndex = record.entries.front().input;
        }
    }
    return source;
}

SourceRef SourceTreeQuery::GetSelectedSource() const
{
    if (const std::optional<SourceRef> group = SelectedGroup()) {
        return *group;
    }
    if (m_context.kind == DeviceKind::Separation) {
        return GetSelectedInput().value_or(SourceRef{0, 1, 0, 0, 0});
    }
    const FrameTree* tree = Tree(GetSourceTreeId());
    int n = SelectedRootPosition(tree, true);
    if (HasSecondSignals(m_context.modelCode) && m_context.windows != nullptr) {
        const WindowList& windows = *m_context.windows;
        // The list is walked from its end, where the topmost window stands, and the first visible
        // match wins. With root 3 selected, a window showing 9 makes n 9 and the index below 8;
        // with no match n stays 3. Hidden windows are passed over, and an empty list ends the loop
        // at once.
        for (auto window = windows.end(); window != windows.begin();) {
            --window;
            const int shown = (*window)->GetSource().sourceNumber;
            if (!(*window)->IsHidden() && (shown == n || shown == n + kSecondSignalOffset)) {
                n = shown;
                break;
            }
        }
    }
    return {0, n, n - 1, 0, 0};
}

std::optional<SourceRef> SourceTreeQuery::GetSelectedInput() const
{
    if (m_context.kind != DeviceKind::Separation) {
        return std::nullopt;
    }
    const FrameTree* tree = Tree(GetSourceTreeId());
    std::optional<TreeItemPath> selection = tree != nullptr ? tree->Selection() : std::nullopt;
    // A sub-channel stands for the input above it, so the path is lifted one level before the
    // check that admits only inputs.
    if (selection && selection->Level() == 2) {
        selection = selection->Parent();
    }
    if (!selection || selection->Level() != 1) {
        return std::nullopt;
    }
    return SourceRef{0, Numbering().PositionOf(*selection), selection->root, selection->child, 0};
}

std::optional<int> SourceTreeQuery::GetSelectedSubIndex() const
{
    if (m_context.kind != DeviceKind::Separation) {
        return std::nullopt;
    }
    const FrameTree* tree = Tree(GetSourceTreeId());
    const std::optional<TreeItemPath> selection =
        tree != nullptr ? tree->Selection() : std::nullopt;
    if (!selection || selection->Level() != 2) {
        return std::nullopt;
    }
    return selection->sub + 1;
}

int SourceTreeQuery::GetSelectedOsdIndex() const
{
    return SelectedRootPosition(Tree(SourceTreeIds::ID_OSD_TREE), false);
}

QString SourceTreeQuery::RootText(int treeId, int n) const
{
    const FrameTree* tree = Tree(treeId);
    return tree != nullptr ? tree->Text(TreeItemPath{n - 1}) : QString();
}

QString SourceTreeQuery::GetSourceDisplayName(int n) const
{
    switch (m_context.kind) {
    case DeviceKind::Processor:
        if (m_context.model != nullptr) {
            QString name;
            return m_context.model->GetInputDisplayName(name, n, m_context.inputTypeNames);
        }
        return {};
    case DeviceKind::Separation: {
        const FrameTree* tree = Tree(GetSourceTreeId());
        const std::optional<TreeItemPath> item = Numbering().ItemAt(n);
        // Without a tree the numbering has no roots and item is empty, so the test stops before
        // tree is dereferenced. A root with children holds a position but is no source, hence the
        // empty name.
        if (!item || (item->Level() == 0 && tree->ChildCount(item->root) > 0)) {
            return {};
        }
        return tree->Text(*item);
    }
    case DeviceKind::VideoWall:
        return RootText(GetSourceTreeId(), n);
    case DeviceKind::EdgeBlending:
        break;
    }
    return {};
}

QString SourceTreeQuery::GetSourceRefName(const SourceRef& source) const
{
    if (m_context.kind == DeviceKind::Separation) {
        // Only the separation kind looks at source.kind, because a group number and a tree
        // position can be equal and yet name different things.
        switch (source.kind) {
        case 0:
            return GetSourceDisplayName(source.sourceNumber);
        case 1:
            return RootText(SourceTreeIds::ID_SOURCE_GROUP_TREE, source.sourceNumber);
        default:
            return {};
        }
    }
    return GetSourceDisplayName(source.sourceNumber);
}

std::vector<QStringList> SourceTreeQuery::ChildTexts(int treeId) const
{
    std::vector<QStringList> children;
    const FrameTree* tree = Tree(treeId);
    if (tree == nullptr) {
        return children;
    }
    for (int root = 0; root < tree->RootCount(); ++root) {
        QStringList texts;
        for (int child = 0; child < tree->ChildCount(root); ++child) {
            texts << tree->Text(TreeItemPath{root, child});
        }
        // A root without children still adds an empty list, so the index in the result remains the
        // root index.
        children.push_back(texts);
    }
    return children;
}

QStringList SourceTreeQuery::RootTexts(int treeId) const
{
    QStringList texts;
    if (const FrameTree* tree = Tree(treeId)) {
        for (int root = 0; root < tree->RootCount(); ++root) {
            texts << tree->Text(TreeItemPath{root});
        }
    }
    return texts;
}
