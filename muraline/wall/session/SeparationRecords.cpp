// The separation set-up's fresh start of the console's records: the per-position input records
// and tables, the tours, the user-mode tree and the input types the source tree shows.
#include "link/state/InputSignalTypes.h"
#include "scenes/api/UserModeFacts.h"
#include "sources/api/InputSignals.h"
#include "wall/session/ViewConnection.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"
#include "wall/sources/SourceTreeIds.h"

#include <algorithm>

namespace {

// Seven source-tree positions to a card: the card item and its six inputs.
constexpr int kPositionsPerCard = 7;
// The four quarters of a 1600 x 1200 source.
constexpr std::array<IntRect, 4> kQuarters = {{
    {0, 0, 800, 600},
    {800, 0, 1600, 600},
    {0, 600, 800, 1200},
    {800, 600, 1600, 1200},
}};
// The positions past the processor's 24 inputs take a DVI input of the output's size.
constexpr int kFirstExtraPosition = 24;

bool ClearsTourTrees(ModelCode code)
{
    return code >= 104 && code <= 109;
}

// Each child of the source tree gives the input at its position (roots and children counted
// together from 0) the type its selected picture stands for.
void TypesFromTree(const FrameTree& tree, int items, InputTypeNames& types)
{
    int place = 0;
    for (int root = 0; root < tree.RootCount() && place < items; ++root) {
        ++place;
        for (int child = 0; child < tree.ChildCount(root); ++child, ++place) {
            types.Set(place, GetInputTypeName(tree.Images({root, child}).selected));
        }
    }
}

} // namespace

void ViewConnection::ResetSeparationRecords()
{
    WallSession& view = m_view;
    const ScreenLayout& layout = view.m_wall.m_screenLayout;
    for (std::size_t p = 0; p < view.m_sourceRecords.m_sourceItems.size(); ++p) {
        InputRecord record;
        record.card = int(p) / kPositionsPerCard;
        record.subSourceRects = kQuarters;
        view.m_sourceRecords.m_sourceItems[p] = record;
    }
    const int items = std::min(view.GetSourceTreeItemCount(), InputTypeNames::kMaxPositions);
    for (int p = kFirstExtraPosition; p < items; ++p) {
        // Each type goes to its own position: appended, a type would land wherever the table
        // happened to end.
        view.m_inputTypeNames.Set(p, QStringLiteral("DVI"));
        view.m_inputs.SetSizeAt(std::size_t(p), {layout.cellWidth, layout.cellHeight});
    }

    view.m_sourceRecords.m_layoutLoopRunning = false;
    view.m_sourceRecords.m_layoutLoopMode = 1;
    view.m_sourceRecords.m_sourceGroupRunning = false;
    for (LayoutLoop& loop : view.m_sourceRecords.m_layoutLoops) {
        loop.used = 0;
        loop.current = 0;
    }
    for (SourceGroup& group : view.m_sourceRecords.m_sourceGroups) {
        group.used = 0;
    }
    view.UserModes().ClearSaved(UserModeTable::NewGeneration);
    // A separation wall starts out of any boot mode: the next connection may offer the read-back.
    view.Device().SetBootMode(false);

    ViewFrameServices* frame = view.FrameServices();
    if (frame == nullptr) {
        return;
    }
    if (const FrameTree* tree = frame->FindTree(view.GetSourceTreeId())) {
        TypesFromTree(*tree, items, view.m_inputTypeNames);
    }
    if (FrameTree* modes = frame->FindTree(SourceTreeIds::ID_USER_MODE_TREE)) {
        const int roots = std::min(modes->RootCount(), int(view.m_names.m_userModeNames.size()));
        for (int k = 1; k <= roots; ++k) {
            modes->SetText({k - 1}, QStringLiteral("%1.%2").arg(k).arg(
                                        view.m_names.m_userModeNames[std::size_t(k - 1)]));
        }
    }
    if (ClearsTourTrees(view.Profile().Model())) {
        for (const int id :
             {SourceTreeIds::ID_LAYOUT_LOOP_TREE, SourceTreeIds::ID_SOURCE_GROUP_TREE}) {
            if (FrameTree* tree = frame->FindTree(id)) {
                tree->Clear();
            }
        }
    }
}
