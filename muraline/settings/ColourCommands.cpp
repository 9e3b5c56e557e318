/*
 * Connects the two picture-colour commands to the dialogs that the program supplies. For most
 * dialogs a table is filled from the output colour records, the dialog runs to its end, and its
 * answer is written back into the same records before frames are queued. Frames sent while a
 * dialog is open and those that follow it pass through one Send, so a single pacer keeps them in
 * order. On the models with a group dialog, Bright bypasses the records and works on the wall's
 * layout instead.
 */
#include "settings/ColourCommands.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "models/ScreenLayout.h"
#include "settings/ColourFrames.h"
#include "settings/ScreenColourGroups.h"
#include "settings/SettingsSends.h"
#include "settings/api/OutputColours.h"
#include "shell/language/LanguageText.h"
#include "wall/model/WallState.h"

#include <algorithm>

namespace {

constexpr int kBrightCaption = 150;
constexpr int kTemperatureCaption = 151;
constexpr ModelCode kModel301 = 10;

// Where a dialog's channels start in an output colour record.
int RecordOffset(ColourDialogKind kind)
{
    // One record holds the values of all forms side by side: 0 to 5 for brightness and contrast, 6
    // to 9 for the four channels of Colour707, 10 to 12 for the temperature gains. Colour711
    // shares 0 to 5 with Colour. A form that gains a channel would run into the next range.
    switch (kind) {
    case ColourDialogKind::Colour707:
        return 6;
    case ColourDialogKind::Temperature:
        return 10;
    default:
        return 0;
    }
}

// Whether the values of each channel group of the form are equal in column 0.
std::array<bool, 2> SyncsOf(const ColourForm& form, const ColourTable& table)
{
    // Entries without a matching group stay false, so a form with one group leaves the second
    // entry false.
    std::array<bool, 2> syncs = {};
    for (std::size_t g = 0; g < std::min(form.groups.size(), syncs.size()); ++g) {
        const ColourChannelGroup& group = form.groups[g];
        // A group without a Sync box starts as false, which also skips the comparison. Otherwise
        // each channel is compared with the group's first: 128, 128, 100 ends as false at the
        // third.
        bool equal = group.syncId != 0;
        for (int c = group.first + 1; equal && c < group.first + group.count; ++c) {
            equal = table[std::size_t(c)][0] == table[std::size_t(group.first)][0];
        }
        syncs[g] = equal;
    }
    return syncs;
}

} // namespace

// The pacer's callback uses m_send when a frame's turn comes, so m_send is declared before the
// pacer and outlives it.
ColourCommands::ColourCommands(const ControllerContext& context, const SettingsParts& parts,
                               QObject* parent, ColourDialogs dialogs)
    : m_texts(context.texts), m_device(context.device), m_sender(context.sender),
      m_send(SettingsSendOf(context, parts)), m_wall(parts.wall), m_colours(parts.outputColours),
      m_dialogs(std::move(dialogs)),
      m_pacer(parent, [this](const QString& frame) { SendSettingsText(m_send, frame); }),
      m_commands(context.commands)
{
    m_commands.Add(
        ID_BRIGHTNESS, [this](int) { OnBrightness(); },
        [this](int) {
            // The model is asked at each state query, with the same test as OnBrightness, so the
            // enabled state belongs to the dialog that would really open.
            const bool group =
                ScreenColourGroups::UsesGroupDialog(m_device.Kind(), m_device.Model());
            return CaptionedState(m_texts.Caption(kBrightCaption),
                                  group ? bool(m_dialogs.group) : bool(m_dialogs.adjust));
        });
    m_commands.Add(
        ID_COLOR_TEMPERATURE, [this](int) { OnColorTemperature(); },
        [this](int) {
            return CaptionedState(m_texts.Caption(kTemperatureCaption), bool(m_dialogs.adjust));
        });
}

ColourDialogKind ColourCommands::BrightDialogOf(ModelCode modelCode)
{
    if (modelCode >= 13 && modelCode <= 15) {
        return ColourDialogKind::Colour711;
    }
    if (modelCode == 28 || modelCode == 29) {
        return ColourDialogKind::Colour707;
    }
    return ColourDialogKind::Colour;
}

void ColourCommands::OnBrightness()
{
    if (ScreenColourGroups::UsesGroupDialog(m_device.Kind(), m_device.Model())) {
        OpenGroupDialog();
    } else {
        Adjust(BrightDialogOf(m_device.Model()));
    }
}

void ColourCommands::OnColorTemperature()
{
    Adjust(ColourDialogKind::Temperature);
}

void ColourCommands::Send(const QString& frame, int pauseAfterMs)
{
    // A frame the link cannot take is dropped at once (with the notice), without its pause.
    if (!m_sender.Reference().IsUsable()) {
        SendSettingsText(m_send, frame);
        return;
    }
    // The frame reaches SendSettingsText through the pacer's callback, behind the frames already
    // queued.
    m_pacer.Send(frame, pauseAfterMs);
}

void ColourCommands::OpenGroupDialog()
{
    if (!m_dialogs.group) {
        return;
    }
    ColourGroupDialogInput input;
    input.language = m_texts.Language();
    input.modelCode = m_device.Model();
    input.link = m_sender.Reference();
    // The lower bound of 1 also keeps the next clamp valid, as its upper bound is then at least 0.
    // The layout counts its walls from 1 and the dialog from 0: wall 3 of 2 groups becomes index
    // 1.
    input.groupCount = std::clamp(m_wall.m_screenGroupCount, 1, kScreenGroupCount);
    input.currentGroup = std::clamp(m_wall.m_screenLayout.currentWall - 1, 0, input.groupCount - 1);
    input.layout = &m_wall.m_screenLayout;
    // This is a view of the wall's own groups, and the layout is passed by pointer, so both must
    // stay in place while the dialog runs.
    input.groups = m_wall.m_screenGroups;
    // The colour block numbers every screen of every group in one table of its own size.
    const ScreenColourGroups groups(m_wall.m_screenLayout, input.groups, input.groupCount,
                                    input.modelCode);
    if (!groups.FitsLayout()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("ColorGroupScreenLimitText"),
                               QString::number(groups.ScreenLimit()));
        return;
    }
    m_dialogs.group(input);
}

void ColourCommands::Adjust(ColourDialogKind kind)
{
    if (!m_dialogs.adjust) {
        return;
    }
    const ColourForm& form = ColourFormOf(kind);
    const int offset = RecordOffset(kind);
    ColourDialogInput input;
    input.kind = kind;
    input.language = m_texts.Language();
    input.modelCode = m_device.Model();
    input.link = m_sender.Reference();
    // The lambda borrows this command and must not be kept by the dialog beyond the command's
    // life.
    input.send = [this](const QString& frame, int pauseAfterMs) {
        Send(frame, pauseAfterMs);
    };
    for (int c = 0; c < form.ChannelCount(); ++c) {
        for (int id = 0; id < kColourIdCount; ++id) {
            // Records are stored per ID and the table per channel, so the indexes swap: for the
            // temperature, value 11 of record 1 lands in table[1][1].
            input.table[std::size_t(c)][std::size_t(id)] =
                m_colours.Colour(std::size_t(id))[std::size_t(offset + c)];
        }
    }
    input.syncs = SyncsOf(form, input.table);
    const ColourDialogAnswer answer = m_dialogs.adjust(input);

    // Starts from the stored record and replaces only this form's channels, so the values of the
    // other forms survive. Each value is held to its channel's span first: a sharpen of 40 is
    // stored as 24.
    const auto store = [&](int id, const auto& values) {
        OutputColour colour = m_colours.Colour(std::size_t(id));
        for (int c = 0; c < form.ChannelCount(); ++c) {
            colour[std::size_t(offset + c)] = form.Held(c, values[std::size_t(c)]);
        }
        m_colours.SetColour(std::size_t(id), colour);
    };
    if (kind == ColourDialogKind::Colour) {
        // Without OK the edits are discarded, but values the dialog already applied are in the
        // device, so those are what the record must keep.
        if (!answer.accepted) {
            store(0, answer.applied);
            return;
        }
        std::array<int, kColourMaxChannels> current = {};
        std::copy_n(m_colours.Colour(0).begin(), current.size(), current.begin());
        store(0, answer.edits);
        // This model takes all six values in one frame, changed or not, so no steps are worked out
        // and no pause follows.
        if (m_device.Model() == kModel301) {
            Send(ColourFrames::Long301Frame(answer.edits), 0);
            return;
        }
        for (const ColourFrames::Step& step : ColourFrames::ShortSteps(current, answer.edits)) {
            Send(step.frame, kPauseMs);
        }
        return;
    }
    // The two-ID dialogs return values for both IDs, and both columns are stored whether or not OK
    // was chosen.
    for (int id = 0; id < kColourIdCount; ++id) {
        std::array<int, kColourMaxChannels> column = {};
        for (int c = 0; c < form.ChannelCount(); ++c) {
            column[std::size_t(c)] = answer.table[std::size_t(c)][std::size_t(id)];
        }
        store(id, column);
    }
    // On OK the edits replace the selected ID's column just stored, and only that ID gets a frame.
    // With any other index the table alone is kept.
    if (answer.accepted && (answer.idIndex == 0 || answer.idIndex == 1)) {
        store(answer.idIndex, answer.edits);
        Send(ColourFrames::IdFrame(kind, answer.idIndex, answer.edits), 0);
    }
}
