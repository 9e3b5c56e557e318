#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QString>

#include <functional>
#include <vector>

class FrameTrees;
class LanguageText;
struct SourceTimeInfo;
struct SourceTreeCard;
struct SourceTreeRecords;
struct UserModeSavedTables;
struct ViewNames;

// Writes the captions and pictures of the frame's trees from the view's names and records: the
// source names, the user modes ("%d.%s"), the OSD items ("OSD %d"), and on the separation models
// with tours (codes 104 to 109) the layout loops and source groups with their entries. A tree the
// frame lacks is left out; items beyond the names or entries the view has keep their texts.
class SourceTreeTexts
{
public:
    // The pictures of a source: those without frame sync come first, the same again with it.
    static constexpr int kIconSetSize = 57;
    // Marks an entry whose source has hot backup on: a circled white star and a blank.
    static const QString& HotBackupMark();
    // "  d,hh:mm:ss": how long a tour shows an entry.
    static QString EntryTime(int days, int hours, int minutes, int seconds);

    // The stored name of a card's input (card and input from 1, then the sub-channel).
    using SourceName = std::function<QString(int card, int input, int subChannel)>;

    SourceTreeTexts(DeviceKind kind, ModelCode model, const FrameTrees* trees)
        : m_kind(kind), m_model(model), m_trees(trees)
    {}

    // Moves every child of the source tree to the picture set its source's frame-sync flag asks
    // for; other pictures stay. A second call changes nothing.
    void RefreshSourceIcons(const SourceTreeRecords& records) const;

    // Empties the source tree and fills it with the cards of an input-card reply: each card a
    // root with picture 0, each input a child with its picture and its source position as item
    // data, its text after the hot-backup mark when hot backup is on, and under a composite-video
    // input its four sub-channels (picture 0, data position + 1000 x sub-channel). The inputs with
    // sub-channels and every card are expanded; the first input of the first card is selected.
    void RebuildCardTree(const std::vector<SourceTreeCard>& cards) const;

    // The source-group tree: each root the group's name, each entry the hot-backup mark when its
    // source has hot backup on, the source's name and the entry's time.
    void FillSourceGroupTree(const ViewNames& names, const SourceTreeRecords& records,
                             const SourceName& sourceName) const;

    // Every tree's captions from the names: the source tree's roots (processor and video-wall
    // kinds), both user-mode trees, and the tour trees. The caller then applies the language to
    // the frame.
    void RefreshTreeTexts(const ViewNames& names, const SourceTreeRecords& records,
                          const SourceName& sourceName) const;

    // Resets the names to the defaults of the language (its tree captions are filled into texts
    // first): "Signal Source n", "User Mode n" and the like, with the user modes' saved flags
    // cleared; writes them into the user-mode trees, numbers the OSD items, and empties the tour
    // trees.
    void InitTreeNames(LanguageText& texts, int language, ViewNames& names,
                       UserModeSavedTables& saved) const;

    // The layout-loop tree: each loop's name, each step the name of its user mode and its time.
    void WriteLoopTree(const ViewNames& names, const SourceTreeRecords& records) const;

private:
    void WriteUserModeTree(int treeId, const ViewNames& names) const;
    QString GroupEntryText(const SourceTimeInfo& entry, const SourceTreeRecords& records,
                           const SourceName& sourceName) const;

    DeviceKind m_kind;
    ModelCode m_model;
    const FrameTrees* m_trees;
};
