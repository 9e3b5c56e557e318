#pragma once

#include "wall/commands/WallParts.h"
#include "wall/paint/WallSourceTexts.h"

#include <QStringList>

#include <functional>
#include <vector>

// The source names and positions of the wall drawing, read from the session's model and the main
// frame's source trees. Snapshot() reads the trees once per drawing; the lookups then use that
// copy. In the separation kind sources are numbered by their flattened position in the tree (each
// root, then its children).
class WallSourceNames final : public WallSourceTexts
{
public:
    // The tree of the source groups.
    static constexpr int kSourceGroupTree = 32684;

    // The parts must outlive the names.
    WallSourceNames(const WallParts& parts,
                    std::function<std::vector<QStringList>(int treeId)> treeChildren);

    void Snapshot();

    QString SourceRefName(const SourceRef& source) const override;
    int SourceTreePosition(int group, int offset) const override;
    std::pair<int, int> PreviewKeys(const SourceRef& source) const override;
    std::optional<std::array<IntRect, 4>> QuarterRects(int input) const override;
    QString QuarterName(const SourceRef& source, int quarter) const override;

private:
    // One item of the flattened tree.
    struct Item
    {
        QString text;
        int root = 0;   // index of its root, from 0
        int child = -1; // index among the root's children, -1 for a root
        bool hasChildren = false;
    };

    QString FlattenedName(int position) const;

    const ViewFrameServices* m_frameServices;
    const WallTrees& m_trees;
    const CurrentDevice& m_profile;
    const InputTypeNames& m_inputTypes;
    std::function<std::vector<QStringList>(int treeId)> m_treeChildren;
    QStringList m_roots;
    QStringList m_groupNames;
    std::vector<Item> m_items;
    // The group index (among roots with children) of each root.
    std::vector<int> m_rootGroups;
};
