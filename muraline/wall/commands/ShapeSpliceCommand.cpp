/*
 * Spreads one source over several cropped windows, from the values a modal dialog returns.
 * OnShapeSplice hands accepted values to PlaceWindows, then rebuilds the windows for the input
 * type, repaints and sends the layout, so the device hears of the change once the whole list is in
 * place. PlaceWindows sets the current source before it fills the records, because each record
 * takes its source from there.
 */
#include "wall/commands/ShapeSpliceCommand.h"

#include "core/CurrentDevice.h"
#include "link/state/InputTypeNames.h"
#include "shell/language/LanguageText.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/WallState.h"
#include "wall/model/WallStateWindows.h"
#include "wall/session/ViewFrameServices.h"

namespace {

// The texts of the source tree's top-level items, in tree order.
QStringList RootTexts(const FrameTrees* trees, int treeId)
{
    QStringList texts;
    // Missing trees or an unknown tree id give an empty list: the loop tests the pointer before it
    // asks for the root count.
    const FrameTree* tree = trees != nullptr ? trees->FindTree(treeId) : nullptr;
    for (int root = 0; tree != nullptr && root < tree->RootCount(); ++root) {
        texts.append(tree->Text(TreeItemPath{root}));
    }
    return texts;
}

} // namespace

ShapeSpliceCommand::ShapeSpliceCommand(const WallParts& parts, ShapeSpliceDialog dialog)
    : m_texts(parts.context.texts), m_frameServices(parts.frameServices), m_trees(parts.trees),
      m_chosenSource(parts.chosenSource), m_redraw(parts.redraw), m_frames(parts.frames),
      m_profile(parts.profile), m_wall(parts.wall), m_inputTypes(parts.inputTypes),
      m_dialog(std::move(dialog)), m_commands(parts.context.commands)
{
    m_commands.Add(ID_SHAPE_SPLICE, [this](int) { OnShapeSplice(); }, {});
    // Comes after Add, so that whoever is notified finds the command registered.
    m_commands.NotifyStateChanged();
}

void ShapeSpliceCommand::OnShapeSplice()
{
    if (!m_dialog) {
        return;
    }
    if (const std::optional<ShapeSplice::Values> values =
            m_dialog(m_texts.Language(), RootTexts(m_frameServices, m_trees.GetSourceTreeId()))) {
        PlaceWindows(*values);
    }
    WallState& wall = m_wall;
    WallStateWindows windows(wall);
    // Runs after a cancelled dialog too. It has to follow PlaceWindows, so that the new windows go
    // through it before they are painted and sent.
    RebuildWindowsForInputType(m_profile.Kind(), m_profile.Model(), m_profile.ModelObject(),
                               m_inputTypes.Names(), m_chosenSource.CurrentSource(), &windows);
    m_redraw.RefreshInputPane();
    m_redraw.OnInitialUpdate();
    if (!wall.m_pWindowList->IsEmpty() && m_frames.LinkOpenOrSayWhy()) {
        m_frames.SendWindowLayout();
    }
}

void ShapeSpliceCommand::PlaceWindows(const ShapeSplice::Values& values)
{
    WallState& wall = m_wall;
    wall.ClearWindows();
    // The choice counts from 0, sources from 1: choice 2 becomes source 3 and uses table slot 2,
    // while a negative choice is taken as 0 and gives source 1.
    const int sourceNumber = std::max(values.sourceChoice, 0) + 1;
    m_chosenSource.SetCurrentSourceNumber(sourceNumber);

    // Every window starts from the same attributes and takes only its own crop into them.
    WindowAttributes shared;
    shared.combination = 1;
    shared.inputCropDefined.fill(1);
    shared.part = 1;
    // A source past the per-input tables keeps no per-input crop: its windows still show theirs.
    const int slot = sourceNumber - 1;
    const bool inTables = slot < kWindowInputSlots;
    if (inTables) {
        shared.inputPart[std::size_t(slot)] = 1;
    }

    const ScreenLayout& layout = wall.m_screenLayout;
    // Only the first column's width and the first row's height are used; toInt gives 0 for a text
    // that is not a number.
    const ShapeSplice::FirstCell cell{layout.cellWidthTexts[0].toInt(),
                                      layout.cellHeightTexts[0].toInt(), layout.columns};
    for (const ShapeSplice::Placement& placement : ShapeSplice::Place(values, cell)) {
        // Raised before the record is filled, as both the layer and the limit for the window
        // number come from it: from a counter of 0, the first window gets layer 1 and limit 1, the
        // second layer 2 and limit 2.
        ++wall.m_layerCounter;
        WindowRecord record;
        // No canvas area: the next paint maps the wall rectangle onto the drawing.
        record.colour = wall.m_gridPenColour;
        record.wallNumber = layout.currentWall;
        record.layerIndex = wall.m_layerCounter;
        // The wall was emptied and each window takes a layer: the counter is limit enough.
        record.windowNumber =
            wall.m_pWindowList->FreeWindowNumber(layout.currentWall, wall.m_layerCounter);
        record.source = m_chosenSource.CurrentSource();
        record.wallRect = placement.wallRect;
        record.attributes = shared;
        record.attributes.crop = placement.crop;
        if (inTables) {
            record.attributes.inputCrops[std::size_t(slot)] = placement.crop;
        }
        record.attributes.savedWallRect = placement.wallRect;
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(std::move(record)));
    }
}
