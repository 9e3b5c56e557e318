/*
 * Answers the wall drawing's questions about source names and tree positions from a copy of the
 * source trees. Snapshot must run before the lookups and again after the trees change, since the
 * lookups never read the trees themselves. In the separation kind it flattens roots and children
 * into one list, and the lookups translate between that numbering and root and child indexes.
 */
#include "wall/commands/WallSourceNames.h"

#include "core/CurrentDevice.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "wall/api/WallTrees.h"
#include "wall/model/WallState.h"
#include "wall/session/ViewFrameServices.h"

#include <utility>

WallSourceNames::WallSourceNames(const WallParts& parts,
                                 std::function<std::vector<QStringList>(int treeId)> treeChildren)
    : m_frameServices(parts.frameServices), m_trees(parts.trees), m_profile(parts.profile),
      m_inputTypes(parts.inputTypes), m_treeChildren(std::move(treeChildren))
{}

void WallSourceNames::Snapshot()
{
    // Cleared before the early returns, so without a frame the lookups find nothing rather than
    // names from an earlier drawing.
    m_roots.clear();
    m_groupNames.clear();
    m_items.clear();
    m_rootGroups.clear();
    const ViewFrameServices* frame = m_frameServices;
    if (frame == nullptr) {
        return;
    }
    const int tree = m_trees.GetSourceTreeId();
    m_roots = frame->TopLevelTexts(tree);
    // Other kinds use only the roots, so m_items stays empty for them.
    if (m_profile.Kind() != DeviceKind::Separation) {
        return;
    }
    m_groupNames = frame->TopLevelTexts(kSourceGroupTree);
    const std::vector<QStringList> children =
        m_treeChildren ? m_treeChildren(tree) : std::vector<QStringList>();
    int group = 0;
    // With roots A (children a1, a2), B (none) and C (child c1), the items become A, a1, a2, B, C,
    // c1 and the root groups 0, -1, 1.
    for (int root = 0; root < m_roots.size(); ++root) {
        // The child lists may be fewer than the roots; a root beyond them counts as childless.
        const QStringList own =
            root < int(children.size()) ? children[std::size_t(root)] : QStringList();
        m_items.push_back({m_roots[root], root, -1, !own.isEmpty()});
        m_rootGroups.push_back(own.isEmpty() ? -1 : group);
        for (int c = 0; c < own.size(); ++c) {
            m_items.push_back({own[c], root, c, false});
        }
        if (!own.isEmpty()) {
            ++group;
        }
    }
}

QString WallSourceNames::FlattenedName(int position) const
{
    if (position < 1 || position > int(m_items.size())) {
        return {};
    }
    const Item& item = m_items[std::size_t(position - 1)];
    // A root with children is only a heading and has no name as a source: in the example position
    // 1 gives an empty text, 2 gives a1 and 4 gives B.
    return item.child >= 0 || !item.hasChildren ? item.text : QString();
}

QString WallSourceNames::SourceRefName(const SourceRef& source) const
{
    switch (m_profile.Kind()) {
    case DeviceKind::Processor: {
        QString name;
        if (const DeviceType_State* model = m_profile.ModelObject()) {
            model->GetInputDisplayName(name, source.sourceNumber, m_inputTypes.Names());
        }
        return name;
    }
    case DeviceKind::Separation:
        if (source.kind == 1) {
            // Source numbers start at 1, and value() returns an empty string for an index outside
            // the list.
            return m_groupNames.value(source.sourceNumber - 1);
        }
        return source.kind == 0 ? FlattenedName(source.sourceNumber) : QString();
    case DeviceKind::VideoWall:
        return m_roots.value(source.sourceNumber - 1);
    case DeviceKind::EdgeBlending:
        break;
    }
    return {};
}

int WallSourceNames::SourceTreePosition(int group, int offset) const
{
    if (m_profile.Kind() != DeviceKind::Separation) {
        return group;
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        // Looks for the group's first child; for C that is index 5, so offset 0 gives position 6.
        // A root without children falls through to the last position.
        if (item.root == group && item.child == 0) {
            return int(i) + 1 + offset;
        }
    }
    return int(m_items.size());
}

std::pair<int, int> WallSourceNames::PreviewKeys(const SourceRef& source) const
{
    if (source.kind == 0 && source.sourceNumber >= 1 &&
        source.sourceNumber <= int(m_items.size())) {
        const Item& item = m_items[std::size_t(source.sourceNumber - 1)];
        // A child is keyed by its root's group and its own index: position 6, c1, gives 1 and 0.
        // Roots and other sources keep their card and subIndex.
        if (item.child >= 0) {
            return {m_rootGroups[std::size_t(item.root)], item.child};
        }
    }
    return {source.card, source.subIndex};
}

std::optional<std::array<IntRect, 4>> WallSourceNames::QuarterRects(int /*input*/) const
{
    // The input-card table that records split inputs is not kept yet: no input is split.
    return std::nullopt;
}

QString WallSourceNames::QuarterName(const SourceRef& /*source*/, int /*quarter*/) const
{
    return {};
}
