/*
 * Writes the captions, icons and default names of the frame's trees from the names and records
 * passed in. InitTreeNames fills the name tables from the language captions, RefreshTreeTexts
 * later copies names and tour entries into items that already exist, and RebuildCardTree alone
 * inserts items, replacing the whole source tree. The text writers stop at the shorter of tree and
 * table, so a mismatch leaves the surplus items as they were. The methods keep no state of their
 * own between calls, and a tree that is not found is skipped.
 */
#include "wall/sources/SourceTreeTexts.h"

#include "scenes/api/UserModeTables.h"
#include "shell/language/LanguageText.h"
#include "sources/replies/SourceTreeHost.h"
#include "wall/model/ViewNames.h"
#include "wall/sources/DwellTime.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeNumbering.h"
#include "wall/sources/SourceTreeRecords.h"

#include <algorithm>

namespace {

// The tree caption slots of the language object: the default source and user-mode names.
constexpr int kSignalCaption = 379;
constexpr int kUserModeCaption = 380;

QString Numbered(const QString& prefix, int n)
{
    return prefix + QString::number(n);
}

template <std::size_t N>
const QString* At(const std::array<QString, N>& names, int index)
{
    // The index is compared as a signed value before the cast, so a negative one yields null
    // instead of turning into a huge offset.
    return index >= 0 && index < static_cast<int>(N) ? &names[static_cast<std::size_t>(index)]
                                                     : nullptr;
}

} // namespace

const QString& SourceTreeTexts::HotBackupMark()
{
    // Built once and handed out by reference. The trailing space is part of the mark, so callers
    // put it directly in front of a name.
    static const QString mark = QString(QChar(0x272A)) + QLatin1Char(' ');
    return mark;
}

QString SourceTreeTexts::EntryTime(int days, int hours, int minutes, int seconds)
{
    // The two leading spaces part the time from the name that callers place before it.
    return QStringLiteral("  ") + DwellText::Format({days, hours, minutes, seconds});
}

void SourceTreeTexts::RefreshSourceIcons(const SourceTreeRecords& records) const
{
    FrameTree* tree = m_trees != nullptr
                          ? m_trees->FindTree(SourceTreeIds::GetSourceTreeId(m_kind, m_model))
                          : nullptr;
    if (tree == nullptr) {
        return;
    }
    // Positions number the roots and their children together, as in the separation kind.
    int position = 0;
    for (int root = 0; root < tree->RootCount(); ++root) {
        // Roots use up a position although they have no icon to change; without this step every
        // child would read the record of an earlier item.
        ++position;
        for (int child = 0; child < tree->ChildCount(root); ++child) {
            ++position;
            const InputRecord* record = records.ItemAt(position);
            const bool synced = record != nullptr && record->frameSyncOn != 0;
            const TreeItemPath item{root, child};
            TreeImages images = tree->Images(item);
            // The synced icons lie kIconSetSize above the plain ones, so image 1 becomes 1 +
            // kIconSetSize and goes back by the same amount. The range tests make a repeated
            // refresh harmless: an icon already in the right set, or one outside both sets such as
            // 0, is left alone.
            if (synced && images.image >= 1 && images.image <= kIconSetSize) {
                images = {images.image + kIconSetSize, images.selected + kIconSetSize};
            } else if (!synced && images.image > kIconSetSize && images.image <= 2 * kIconSetSize) {
                images = {images.image - kIconSetSize, images.selected - kIconSetSize};
            } else {
                continue;
            }
            tree->SetImages(item, images);
        }
    }
}

void SourceTreeTexts::RebuildCardTree(const std::vector<SourceTreeCard>& cards) const
{
    // Item data of a sub-channel combines its input's position with its own number from 1: the
    // second sub-channel of position 5 carries 5 + 1000 * 2 = 2005. The input itself carries the
    // bare position, so the two can be told apart as long as positions stay below 1000.
    constexpr int kSubChannelData = 1000;
    FrameTree* tree = m_trees != nullptr
                          ? m_trees->FindTree(SourceTreeIds::GetSourceTreeId(m_kind, m_model))
                          : nullptr;
    if (tree == nullptr) {
        return;
    }
    // Cleared first, since the paths below count from an empty tree. Each parent is inserted
    // before its children because their paths run through it.
    tree->Clear();
    for (std::size_t root = 0; root < cards.size(); ++root) {
        const SourceTreeCard& card = cards[root];
        const TreeItemPath cardItem{int(root)};
        tree->Insert(cardItem, card.text);
        tree->SetImages(cardItem, {0, 0});
        for (std::size_t child = 0; child < card.inputs.size(); ++child) {
            const SourceTreeInput& input = card.inputs[child];
            const TreeItemPath inputItem{int(root), int(child)};
            tree->Insert(inputItem, input.hotBackup ? HotBackupMark() + input.text : input.text);
            tree->SetImages(inputItem, {input.image, input.image});
            tree->SetData(inputItem, input.position);
            for (int sub = 0; sub < input.subChannels.size(); ++sub) {
                const TreeItemPath subItem{int(root), int(child), sub};
                tree->Insert(subItem, input.subChannels[sub]);
                tree->SetImages(subItem, {0, 0});
                tree->SetData(subItem, input.position + kSubChannelData * (sub + 1));
            }
            if (!input.subChannels.isEmpty()) {
                tree->Expand(inputItem);
            }
        }
        tree->Expand(cardItem);
    }
    // Selects the first input of the first card. If that card has no inputs, nothing is selected
    // here, even when a later card has some.
    if (!cards.empty() && !cards.front().inputs.empty()) {
        tree->Select({0, 0});
    }
}

QString SourceTreeTexts::GroupEntryText(const SourceTimeInfo& entry,
                                        const SourceTreeRecords& records,
                                        const SourceName& sourceName) const
{
    // m_trees is used without a check, so it must be set; FillSourceGroupTree gets here only after
    // finding a tree through it.
    const FrameTree* sources = m_trees->FindTree(SourceTreeIds::GetSourceTreeId(m_kind, m_model));
    // Entries hold card and input from 0, as Position expects. If the first card has 4 inputs,
    // card 1 with input 2 gives position 6 + 1 + 2 = 9.
    const int position = SourceTreeNumbering(m_kind, sources).Position(entry.card, entry.input);
    const InputRecord* record = records.ItemAt(position);
    QString text = record != nullptr && record->hotBackup != 0 ? HotBackupMark() : QString();
    if (sourceName) {
        // The callback counts from 1, hence the increments. With no callback the text is just the
        // mark, if any, and the time.
        text += sourceName(entry.card + 1, entry.input + 1, 0);
    }
    return text + EntryTime(entry.days, entry.hours, entry.minutes, entry.seconds);
}

void SourceTreeTexts::FillSourceGroupTree(const ViewNames& names, const SourceTreeRecords& records,
                                          const SourceName& sourceName) const
{
    FrameTree* tree = SourceTreeIds::HasTourTrees(m_kind, m_model) && m_trees != nullptr
                          ? m_trees->FindTree(SourceTreeIds::ID_SOURCE_GROUP_TREE)
                          : nullptr;
    if (tree == nullptr) {
        return;
    }
    // Bounds the index by the tree as well as by the fixed-size name and record arrays.
    const int groups = std::min(tree->RootCount(), kSourceGroupCount);
    for (int group = 0; group < groups; ++group) {
        tree->SetText(TreeItemPath{group},
                      names.m_sourceGroupNames[static_cast<std::size_t>(group)]);
        const std::vector<SourceTimeInfo>& entries =
            records.m_sourceGroups[static_cast<std::size_t>(group)].entries;
        // Items are neither added nor removed: with 5 items and 3 entries the last 2 items keep
        // their old text.
        const int shown = std::min(tree->ChildCount(group), static_cast<int>(entries.size()));
        for (int k = 0; k < shown; ++k) {
            tree->SetText(
                TreeItemPath{group, k},
                GroupEntryText(entries[static_cast<std::size_t>(k)], records, sourceName));
        }
    }
}

void SourceTreeTexts::WriteUserModeTree(int treeId, const ViewNames& names) const
{
    FrameTree* tree = m_trees != nullptr ? m_trees->FindTree(treeId) : nullptr;
    if (tree == nullptr) {
        return;
    }
    // A tree with fewer roots than there are names, such as the one for 32 modes, shows just the
    // first names.
    const int roots = std::min(tree->RootCount(), ViewNames::kUserModeCount);
    for (int i = 0; i < roots; ++i) {
        // Both values go into one arg call, which replaces the markers in a single pass; chained
        // calls would also replace a %1 or %2 typed into a mode name.
        tree->SetText(TreeItemPath{i}, QStringLiteral("%1.%2").arg(
                                           QString::number(i + 1),
                                           names.m_userModeNames[static_cast<std::size_t>(i)]));
    }
}

void SourceTreeTexts::WriteLoopTree(const ViewNames& names, const SourceTreeRecords& records) const
{
    FrameTree* tree =
        m_trees != nullptr ? m_trees->FindTree(SourceTreeIds::ID_LAYOUT_LOOP_TREE) : nullptr;
    if (tree == nullptr) {
        return;
    }
    const int loops = std::min(tree->RootCount(), kLayoutLoopCount);
    for (int loop = 0; loop < loops; ++loop) {
        tree->SetText(TreeItemPath{loop}, names.m_layoutLoopNames[static_cast<std::size_t>(loop)]);
        const std::vector<LayoutModeInfo>& entries =
            records.m_layoutLoops[static_cast<std::size_t>(loop)].entries;
        // As in the group tree, only steps that have both an item and an entry are written.
        const int shown = std::min(tree->ChildCount(loop), static_cast<int>(entries.size()));
        for (int k = 0; k < shown; ++k) {
            const LayoutModeInfo& entry = entries[static_cast<std::size_t>(k)];
            // A step read from the device may name a user mode the list does not have: its item
            // keeps its text.
            const QString* mode = At(names.m_userModeNames, entry.mode);
            if (mode != nullptr) {
                tree->SetText(TreeItemPath{loop, k},
                              *mode +
                                  EntryTime(entry.days, entry.hours, entry.minutes, entry.seconds));
            }
        }
    }
}

void SourceTreeTexts::RefreshTreeTexts(const ViewNames& names, const SourceTreeRecords& records,
                                       const SourceName& sourceName) const
{
    if (m_trees == nullptr) {
        return;
    }
    // The separation kind is left out because its source texts come from the cards given to
    // RebuildCardTree, not from the signal names.
    if (m_kind == DeviceKind::Processor || m_kind == DeviceKind::VideoWall) {
        if (FrameTree* sources =
                m_trees->FindTree(SourceTreeIds::GetSourceTreeId(m_kind, m_model))) {
            const int roots = std::min(sources->RootCount(), ViewNames::kSignalCount);
            for (int i = 0; i < roots; ++i) {
                sources->SetText(TreeItemPath{i}, names.m_signalNames[static_cast<std::size_t>(i)]);
            }
        }
    }
    WriteUserModeTree(SourceTreeIds::ID_USER_MODE_TREE, names);
    if (SourceTreeIds::HasTourTrees(m_kind, m_model)) {
        WriteLoopTree(names, records);
        FillSourceGroupTree(names, records, sourceName);
    }
    WriteUserModeTree(SourceTreeIds::ID_USER_MODE_TREE_32, names);
}

void SourceTreeTexts::InitTreeNames(LanguageText& texts, int language, ViewNames& names,
                                    UserModeSavedTables& saved) const
{
    // The captions have to be filled for the language before they are fetched, as every default
    // name below is built from them.
    texts.FillTreeCaptions(language);
    const QString& signal = texts.Caption(kSignalCaption);
    const QString& userMode = texts.Caption(kUserModeCaption);
    for (int n = 1; n <= ViewNames::kSignalCount; ++n) {
        names.m_signalNames[static_cast<std::size_t>(n - 1)] = Numbered(signal, n);
    }
    for (int n = 1; n <= ViewNames::kSceneCount; ++n) {
        // Scenes take the user-mode caption too, so scene 1 and user mode 1 start with the same
        // name.
        names.m_sceneNames[static_cast<std::size_t>(n - 1)] = Numbered(userMode, n);
    }
    saved.other.fill(0);
    for (int n = 1; n <= ViewNames::kUserModeCount; ++n) {
        names.m_userModeNames[static_cast<std::size_t>(n - 1)] = Numbered(userMode, n);
    }
    saved.newGeneration.fill(0);
    // Follows the loop above because it copies the names just stored. The signal names are only
    // stored here; RefreshTreeTexts puts them into the tree.
    WriteUserModeTree(SourceTreeIds::ID_USER_MODE_TREE, names);
    // The name tables and saved tables are complete by now, so a missing frame costs only the tree
    // updates.
    if (m_trees == nullptr) {
        return;
    }
    if (SourceTreeIds::HasTourTrees(m_kind, m_model)) {
        for (const int id :
             {SourceTreeIds::ID_LAYOUT_LOOP_TREE, SourceTreeIds::ID_SOURCE_GROUP_TREE}) {
            if (FrameTree* tree = m_trees->FindTree(id)) {
                // The tour trees are emptied, not renamed, so RefreshTreeTexts finds no roots to
                // write in them until they are filled again.
                tree->Clear();
            }
        }
    }
    WriteUserModeTree(SourceTreeIds::ID_USER_MODE_TREE_32, names);
    if (FrameTree* osd = m_trees->FindTree(SourceTreeIds::ID_OSD_TREE)) {
        for (int i = 0; i < osd->RootCount(); ++i) {
            osd->SetText(TreeItemPath{i}, QStringLiteral("OSD %1").arg(i + 1));
        }
    }
}
