/*
 * Converts between items of a source tree and flat source numbers. In the separation kind the
 * conversions walk the roots afresh, adding one for the root and then its child count, so nothing
 * is cached and a changed tree shows at the next call. Group, ChildIndex and IsSourceSubItem all
 * rest on ItemAt, while Position and PositionOf go from tree to number. The other kinds skip the
 * walk.
 */
#include "wall/sources/SourceTreeNumbering.h"

namespace {

constexpr ModelCode kModel3100 = 23;
constexpr ModelCode kModel3150 = 27;

} // namespace

int SourceTreeNumbering::ItemCount() const
{
    switch (m_kind) {
    case DeviceKind::Processor:
    case DeviceKind::VideoWall:
        return RootCount();
    case DeviceKind::Separation:
        break;
    case DeviceKind::EdgeBlending:
        return 0;
    }
    // Every root and child counts once, whatever lies below a child: a tree from the device
    // whose sources carry an unexpected number of sub-channels is still counted to its end.
    int count = 0;
    for (int root = 0; root < RootCount(); ++root) {
        count += 1 + ChildCount(root);
    }
    return count;
}

// With roots of 2, 0 and 3 children the roots stand at 1, 4 and 5, so Position(2, 1) is 5 + 1 + 1
// = 7, and Position(1, 0) falls through to the total, 8. The offset is not compared with the child
// count, so the caller has to keep it in range.
int SourceTreeNumbering::Position(int group, int offset) const
{
    if (m_kind != DeviceKind::Separation) {
        return group;
    }
    int walked = 0;
    for (int root = 0; root < RootCount(); ++root) {
        ++walked;
        if (root == group && ChildCount(root) > 0) {
            return walked + 1 + offset;
        }
        walked += ChildCount(root);
    }
    return walked;
}

std::optional<TreeItemPath> SourceTreeNumbering::ItemAt(int position) const
{
    if (position < 1) {
        return std::nullopt;
    }
    if (m_kind != DeviceKind::Separation) {
        return position <= RootCount() && m_kind != DeviceKind::EdgeBlending
                   ? std::optional(TreeItemPath{position - 1})
                   : std::nullopt;
    }
    int walked = 0;
    for (int root = 0; root < RootCount(); ++root) {
        if (++walked == position) {
            return TreeItemPath{root};
        }
        const int children = ChildCount(root);
        // Here walked is the root's own position. With 2, 0 and 3 children, position 7 is found at
        // walked 5 and gives child 7 - 5 - 1 = 1.
        if (position <= walked + children) {
            return TreeItemPath{root, position - walked - 1};
        }
        walked += children;
    }
    return std::nullopt;
}

int SourceTreeNumbering::PositionOf(const TreeItemPath& item) const
{
    // Sub-channels carry no number; 0 can stand for none because positions start at 1.
    if (item.root < 0 || item.root >= RootCount() || item.Level() == 2) {
        return 0;
    }
    if (m_kind != DeviceKind::Separation) {
        return item.Level() == 0 && m_kind != DeviceKind::EdgeBlending ? item.root + 1 : 0;
    }
    if (item.Level() == 1 && item.child >= ChildCount(item.root)) {
        return 0;
    }
    int position = 0;
    for (int root = 0; root < item.root; ++root) {
        position += 1 + ChildCount(root);
    }
    return position + 1 + (item.Level() == 1 ? item.child + 1 : 0);
}

int SourceTreeNumbering::Group(int position) const
{
    if (m_kind != DeviceKind::Separation) {
        return position;
    }
    const std::optional<TreeItemPath> item = ItemAt(position);
    return item && item->Level() == 1 ? item->root : RootCount();
}

int SourceTreeNumbering::ChildIndex(int position) const
{
    if (m_kind != DeviceKind::Separation) {
        return 0;
    }
    const std::optional<TreeItemPath> item = ItemAt(position);
    if (item && item->Level() == 1) {
        return item->child;
    }
    // The fallback is one past the last child's index, just as Group falls back to one past the
    // last root.
    return RootCount() > 0 ? ChildCount(RootCount() - 1) : 0;
}

bool SourceTreeNumbering::IsSourceSubItem(int position) const
{
    if (m_kind != DeviceKind::Separation) {
        return true;
    }
    const std::optional<TreeItemPath> item = ItemAt(position);
    return position != 1 && item && item->Level() == 1;
}

int SourceTreeNumbering::DisplaySourceCount(ModelCode model) const
{
    switch (m_kind) {
    case DeviceKind::Processor:
        return model == kModel3100 ? 4 : (model == kModel3150 ? 8 : 6);
    case DeviceKind::VideoWall:
        return RootCount();
    case DeviceKind::Separation:
        // Taking the roots away leaves the children: 8 items under 3 roots give 5 thumbnails.
        return ItemCount() - RootCount();
    case DeviceKind::EdgeBlending:
        break;
    }
    return 0;
}

int SourceTreeNumbering::DisplayGroupCount() const
{
    switch (m_kind) {
    case DeviceKind::Processor:
    case DeviceKind::VideoWall:
        return 1;
    case DeviceKind::Separation:
        break;
    case DeviceKind::EdgeBlending:
        return 0;
    }
    int groups = 0;
    for (int root = 0; root < RootCount(); ++root) {
        groups += ChildCount(root) > 0 ? 1 : 0;
    }
    return groups;
}
