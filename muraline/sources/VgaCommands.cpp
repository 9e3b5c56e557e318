/*
 * Runs the VGA adjustment and correction dialogs through the host's functions and turns their
 * results into device frames. The constructor ties two command ids to their handlers; a handler
 * picks its branch from the current device, gathers what the dialog needs and runs it. Positions
 * and offsets are kept here between showings and return to their initial values on a device reset.
 * SetHost has to come first, because a branch whose host function is empty returns without showing
 * or sending.
 */
#include "sources/VgaCommands.h"

#include "DecimalText.h"
#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/state/InputTypeNames.h"
#include "shell/language/LanguageText.h"
#include "sources/VgaFrames.h"
#include "wall/model/WallState.h"

#include <QTimer>

namespace {

// The 301's model code, whose correction moves the whole picture.
constexpr ModelCode kModel301 = 10;

} // namespace

VgaCommands::VgaCommands(const ControllerContext& context, const SourcesParts& parts,
                         std::chrono::milliseconds offsetGap)
    : m_sender(context.sender), m_texts(context.texts), m_profile(context.device),
      m_wall(parts.wall), m_inputTypes(parts.inputTypes), m_language(parts.language),
      m_sourceTrees(parts.sourceTrees), m_offsetGap(offsetGap), m_commands(context.commands)
{
    m_commands.Add(ID_VGA_AUTO, [this](int) { OnVgaAuto(); });
    m_commands.Add(ID_VGA_CORRECTION, [this](int) { OnVgaCorrection(); });
    m_commands.NotifyStateChanged();
    // With m_context as the receiver, the connection ends when m_context is destroyed, so the
    // lambda cannot run on members that are gone.
    QObject::connect(&context.events, &DeviceEvents::deviceReset, &m_context,
                     [this] { ForgetDeviceValues(); });
}

void VgaCommands::ForgetDeviceValues()
{
    m_vgaPositions = {};
    m_vgaCorrectionH = 0;
    m_vgaCorrectionV = 0;
}

VgaAutoOpening VgaCommands::Opening(VgaAutoMember member)
{
    const QStringList& typeNames = m_inputTypes.Names();
    const SourceTreeQuery trees = m_sourceTrees();
    const QStringList roots = trees.RootTexts(trees.GetSourceTreeId());
    QStringList rootTypes;
    // Pairs each root with the type name at the same position; value() gives an empty string past
    // the end, so 3 roots and 2 names leave the third type empty.
    for (qsizetype root = 0; root < roots.size(); ++root) {
        rootTypes << typeNames.value(root);
    }
    QStringList types;
    switch (member) {
    case VgaAutoMember::Model713:
        types = typeNames;
        break;
    case VgaAutoMember::Model729:
        types = VgaTypesDoublingNetAndUsb(rootTypes);
        break;
    default:
        types = rootTypes;
        break;
    }
    VgaAutoOpening opening;
    opening.member = member;
    opening.language = m_language();
    opening.outputWidth = m_wall.m_screenLayout.cellWidth;
    opening.outputHeight = m_wall.m_screenLayout.cellHeight;
    // A pointer, not a copy: what the dialog writes there is still held at the next showing.
    opening.positions = &m_vgaPositions;
    opening.usable = VgaUsableGroups(member, types);
    opening.labels = VgaGroupLabels(member, roots);
    opening.link = m_sender.Reference();
    return opening;
}

void VgaCommands::OnVgaAuto()
{
    const std::optional<VgaAutoMember> member = VgaAutoMemberOf(m_profile.Model());
    if (member && m_host.adjust) {
        m_host.adjust(Opening(*member));
    }
}

void VgaCommands::OnVgaCorrection()
{
    if (m_profile.Kind() == DeviceKind::Separation) {
        CorrectSeparationInput();
    } else if (m_profile.Kind() == DeviceKind::Processor && m_profile.Model() == kModel301) {
        CorrectPosition();
    }
}

void VgaCommands::CorrectSeparationInput()
{
    const std::optional<SourceRef> input = m_sourceTrees().GetSelectedInput();
    if (!input || !m_host.correctEdges || !m_host.loadEdges || !m_host.saveEdges) {
        return;
    }
    VgaCorrectionOpening opening;
    opening.language = m_language();
    opening.card = input->card;
    opening.port = input->subIndex;
    // The frames count card and port from 0, the stored edges from 1: card 0, port 2 is looked up
    // as 1 and 3.
    opening.edges = m_host.loadEdges(opening.card + 1, opening.port + 1);
    opening.link = m_sender.Reference();
    const IntRect applied = m_host.correctEdges(opening);
    // A failed save is only told to the operator; the store frame below still goes out.
    if (!m_host.saveEdges(opening.card + 1, opening.port + 1, applied)) {
        m_texts.LangMessageBox(
            MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("VGACorrectionSaveFailText"),
            m_profile.ModelConfigFolder() + QStringLiteral("/Config/Setting.ini"));
    }
    m_sender.SendFrameTextQuiet(BuildVgaCorrectionStoreFrame(opening.card, opening.port));
}

void VgaCommands::CorrectPosition()
{
    if (!m_host.correctPosition) {
        return;
    }
    const auto texts = m_host.correctPosition(m_language(), m_vgaCorrectionH, m_vgaCorrectionV);
    if (!texts) {
        return;
    }
    // Kept before the link is checked, so values confirmed without a usable link still fill the
    // dialog next time.
    m_vgaCorrectionH = DecimalText::Leading(texts->first);
    m_vgaCorrectionV = DecimalText::Leading(texts->second);
    const QStringList frames = BuildVgaOffsetFrames(m_vgaCorrectionH, m_vgaCorrectionV);
    const DeviceLinkRef link = m_sender.Reference();
    if (!link.IsUsable()) {
        return;
    }
    link.SendFrameTextQuiet(frames[0]);
    // The lambda holds its own copies of the link and the second frame, because this function's
    // locals are gone when the timer fires.
    QTimer::singleShot(m_offsetGap, &m_context,
                       [link, frame = frames[1]] { link.SendFrameTextQuiet(frame); });
}
