/*
 * Turns a dropped thumbnail into an input number and gives that input to the window under the drop
 * point. OnDropSource stores the point in the wall state, where both paths look for it, and
 * chooses the path by device. The processor path refreshes the card signal modes, works through
 * the current source and the shared SourceSwitch steps, and sends the layout and a source frame.
 * The separation path builds a changed copy of the window itself, replaces the old one and sends
 * that window alone, leaving the current source as it was.
 */
#include "wall/commands/SourceDrop.h"

#include "core/CurrentDevice.h"
#include "device/SourceReplyView.h"
#include "link/frames/SwitchFrames.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceSwitch.h"
#include "wall/commands/WallParts.h"
#include "wall/edit/WallHitTest.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowChangeCheck.h"
#include "wall/model/WindowOpeningRules.h"

#include <algorithm>
#include <memory>

namespace {

bool TakesTreeDrops(const CurrentDevice& device)
{
    const ModelCode code = device.Model();
    // Codes 103 to 105 are not among them, so their drops are ignored.
    return device.Kind() == DeviceKind::Separation &&
           (code == 101 || code == 102 || (code >= 106 && code <= 109));
}

QString TypeOf(const InputTypeNames& inputTypes, int sourceNumber)
{
    // Source numbers start at 1 and the names at 0; value() gives an empty text for a number
    // outside the names.
    return inputTypes.Names().value(sourceNumber - 1);
}

} // namespace

SourceDrop::SourceDrop(const WallParts& parts, LayerSender& sender)
    : m_texts(parts.context.texts), m_profile(parts.profile), m_trees(parts.trees),
      m_redraw(parts.redraw), m_sourceItems(parts.sourceItems), m_chosenSource(parts.chosenSource),
      m_switch(SourceSwitchPartsOf(parts)), m_wall(parts.wall), m_inputTypes(parts.inputTypes),
      m_sender(sender)
{}

int SourceDrop::CardSignalMode(int card) const
{
    // The table has 33 entries, so card 32 is the last with a mode and card 33 gives 0.
    return card >= 0 && card < int(m_cardSignalMode.size()) ? m_cardSignalMode[std::size_t(card)]
                                                            : 0;
}

void SourceDrop::OnDropSource(const DropSource& source, QPoint point)
{
    m_wall.m_lastMousePoint = point;
    if (m_profile.IsNewGeneration()) {
        DropOnProcessorWindow(source);
    } else if (TakesTreeDrops(m_profile)) {
        DropOnSeparationWindow(source);
    }
}

// Needs a model object, which DropOnProcessorWindow tests before the call. Modes are learned from
// the windows on the wall: when two windows use the same card the later in the list wins, and a
// card without a window keeps the mode found earlier.
void SourceDrop::RefreshCardSignalModes()
{
    const DeviceType_State* model = m_profile.ModelObject();
    const ModelCode code = m_profile.Model();
    for (const auto& window : *m_wall.m_pWindowList) {
        const int number = window->GetSource().sourceNumber;
        const int card = model->InputToCard(number);
        const std::optional<int> mode =
            DropSourceInput::CardSignalMode(code, TypeOf(m_inputTypes, number), number);
        if (mode && card >= 0 && card < int(m_cardSignalMode.size())) {
            m_cardSignalMode[std::size_t(card)] = *mode;
        }
    }
}

void SourceDrop::DropOnProcessorWindow(const DropSource& source)
{
    if (m_profile.ModelObject() == nullptr) {
        return;
    }
    RefreshCardSignalModes();
    const int input = DropSourceInput::ThumbnailInput(m_profile.Model(), source.selected,
                                                      CardSignalMode(source.selected));
    WallState& wall = m_wall;
    CRectangle* window = SelectWindowAt(wall, wall.m_lastMousePoint);
    wall.m_pSelectedWindow = window;
    if (window != nullptr) {
        // The current source follows the window that was hit, even when the drop is turned down
        // just below.
        m_chosenSource.SetCurrentSource(window->GetSource());
    }
    // An unsuitable source is refused without a message. The repaint is still needed, as the
    // selection may have changed.
    if (window == nullptr || input < 1 || window->GetSource().sourceNumber == input ||
        !m_trees.OpeningRules().CheckSourceCompatibility(input, window).allowed) {
        m_redraw.OnInitialUpdate();
        return;
    }
    m_chosenSource.SetCurrentSourceNumber(input);
    // The index is looked up before the rebuild, and the old window pointer is not used after it.
    const CRectangle* rebuilt =
        SourceSwitch::RebuildForCurrentSource(m_switch, wall.m_pWindowList->IndexOf(window));
    if (rebuilt != nullptr) {
        SourceSwitch::FollowSourceChange(m_switch, rebuilt->GetRecord().attributes.combination);
    }
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.SendLayout(LayerSender::kFramePauseMs);
    }
    if (m_sender.LinkOpen()) {
        m_sender.Send(BuildSourceFrame(m_profile.Kind(), m_profile.Model(), SourceFrameForm::Plain,
                                       0, m_profile.ModelObject()->InputToSourceCode(input)));
    }
    m_redraw.OnInitialUpdate();
}

// Counts down the top-level items until the group is reached, then steps to the item. With
// top-level items at positions 1 and 4 of 6, group 2 and item 1 give 5, and item 0 gives the
// group's own position 4. An item past the end is cut to 6, and a group that is not found gives 6
// as well.
int SourceDrop::TreePosition(int group, int item) const
{
    const int count = m_sourceItems.GetSourceTreeItemCount();
    int roots = group;
    for (int position = 1; position <= count; ++position) {
        if (!m_sourceItems.IsSourceSubItem(position) && --roots == 0) {
            return std::min(position + item, count);
        }
    }
    return count;
}

void SourceDrop::DropOnSeparationWindow(const DropSource& source)
{
    const int input = TreePosition(source.group, source.item);
    WallState& wall = m_wall;
    CRectangle* window = FindWindowAt(wall, wall.m_lastMousePoint, false);
    wall.m_pSelectedWindow = window;
    if (window == nullptr) {
        return;
    }
    // An empty source tree gives position 0, which ends the drop here.
    if (input < 1 || window->GetSource().sourceNumber == input) {
        m_redraw.OnInitialUpdate();
        return;
    }
    WindowRecord record = window->GetRecord();
    // A composite source shows its crop only; another signal shows the whole picture.
    const auto composite = [](const QString& type) {
        return type.compare(QLatin1String("CVBS"), Qt::CaseInsensitive) == 0;
    };
    // Has to run while the record still holds the old source number. Going from CVBS to another
    // type clears the crop; from CVBS to CVBS, or from another type to CVBS, the crop stays as it
    // is.
    if (composite(TypeOf(m_inputTypes, record.source.sourceNumber)) &&
        !composite(TypeOf(m_inputTypes, input))) {
        record.attributes.crop = {};
        record.attributes.part = 0;
    }
    record.source.sourceNumber = input;
    auto candidate = std::make_unique<CRectangle>(std::move(record));
    // The candidate is judged while the old window is still in the list, so a refusal leaves the
    // list untouched and the candidate is simply discarded.
    if (!CheckWindowChange(m_trees.OpeningRules(), m_texts,
                           WindowChange{.previous = window, .candidate = candidate.get()})) {
        m_redraw.OnInitialUpdate();
        return;
    }
    const int index = wall.m_pWindowList->IndexOf(window);
    CRectangle* placed = wall.ReplaceWindow(index, std::move(candidate));
    // The selection must move to the placed window, since the old one has left the list.
    wall.m_pSelectedWindow = placed;
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.SendWindow(placed);
    }
    m_redraw.OnInitialUpdate();
}
