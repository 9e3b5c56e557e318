#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "device/SourceRef.h"
#include "wall/sources/SourceTreeNumbering.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DeviceType_State;
class FrameTrees;
class WindowList;
struct SourceTreeRecords;

// What the source-tree queries read of the view; every pointer may be null (no frame, no model
// object, no windows, no records), which reads as empty.
struct SourceTreeContext
{
    DeviceKind kind = DeviceKind::Processor;
    ModelCode modelCode = kStartModelCode;
    const FrameTrees* trees = nullptr;
    const DeviceType_State* model = nullptr;
    // One type name per source number, source 1 first.
    QStringList inputTypeNames;
    const WindowList* windows = nullptr;
    const SourceTreeRecords* records = nullptr;
};

// The source trees of the main frame read as sources: which tree serves the device, how its items
// are numbered, the source, sub-channel and OSD item the operator selected, and the names that
// the windows and dialogs show for a source.
class SourceTreeQuery
{
public:
    explicit SourceTreeQuery(SourceTreeContext context) : m_context(std::move(context)) {}

    int GetSourceTreeId() const;
    SourceTreeNumbering Numbering() const;

    // The source the tree selection names, {0, 1, 0, 0, 0} by default:
    // - separation codes 106 and 107 while the source-group page is active and a group (or an
    //   entry of it) is selected: {1, group from 1, card and input of its first entry, 0}, those
    //   two 0 when the group is not in use or empty;
    // - separation kind otherwise: a source (or a sub-channel of it) {0, its position, its root,
    //   its index among its siblings, 0}; nothing selected stands for the first root;
    // - other kinds: root n (from 1; the first when nothing is selected, the last when the
    //   selection lies below a root) as {0, n, n - 1, 0, 0}. On the 727 branch (codes 0, 6, 9),
    //   whose cards deliver input n or n + 6, the topmost visible window on either of them says
    //   which.
    SourceRef GetSelectedSource() const;
    // Separation kind: the input item selected, or the input of a selected sub-channel, named as
    // GetSelectedSource names it; none when nothing or a card is selected, and in other kinds.
    std::optional<SourceRef> GetSelectedInput() const;
    // Source group n (from 1) as a source: {1, n, card and input of its first entry, 0}, those
    // two 0 when the group is not in use or empty.
    SourceRef GroupSource(int group) const;
    // Separation kind: a selected sub-channel's index among its siblings, from 1.
    std::optional<int> GetSelectedSubIndex() const;
    // The selected OSD item from 1; 0 with nothing selected; the item count when the selection
    // lies below a root.
    int GetSelectedOsdIndex() const;

    // The name of source n: processor kind the model's name of the input; separation kind the
    // text of the child at position n, or of a root without children there; video wall the
    // text of root n; empty otherwise.
    QString GetSourceDisplayName(int n) const;
    // As GetSourceDisplayName; a source group (kind 1) of the separation kind is named by its
    // root in the source-group tree.
    QString GetSourceRefName(const SourceRef& source) const;
    // The texts of the children of each root of a tree, roots in order; empty without the tree.
    std::vector<QStringList> ChildTexts(int treeId) const;
    // The texts of the roots of a tree in order; empty without the tree.
    QStringList RootTexts(int treeId) const;

private:
    const FrameTree* Tree(int id) const;
    std::optional<SourceRef> SelectedGroup() const;
    QString RootText(int treeId, int n) const;

    SourceTreeContext m_context;
};
