/*
 * Carries out the commands on the source selected in the source tree. A typical handler finds the
 * source's address over the session's input records, loads the stored values, runs a dialog, saves
 * the answer and, where the device needs telling, sends a short frame. The EDID, SDR-to-HDR and EQ
 * commands first announce the reply they expect and then send their request. Hot backup edits the
 * shared input records directly, and renaming later reads them to decide on the caption's mark.
 * Changes of name, hot backup or work mode are also shown in the tree.
 */
#include "settings/InputSourceCommands.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/channel/LinkStatus.h"
#include "link/frames/InputRecordFrames.h"
#include "scenes/SourceSettingsFile.h"
#include "settings/InputAddress.h"
#include "settings/SessionTrees.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "sources/api/InputTableSize.h"
#include "wall/api/WallNameFiles.h"
#include "wall/api/WallTrees.h"
#include "wall/model/ViewPersistence.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeQuery.h"
#include "wall/sources/SourceTreeRecords.h"
#include "wall/sources/SourceTreeTexts.h"

#include <QDebug>

#include <algorithm>
#include <array>

namespace {

// The source-tree context menu's captions of the four work modes, in command order.
constexpr int kFirstWorkModeCaption = 369;

// Ties a menu command to the mode that is stored and sent. The same table drives the registration
// and the lookup in WorkModeOfCommand, so a mode added here is known to both; its caption and
// picture depend on further rules below.
struct WorkModeRow
{
    int command;
    int mode;
};

constexpr std::array kWorkModes = {
    WorkModeRow{InputSourceCommands::ID_AUTO_DP, DpWorkMode::kAutoDp},
    WorkModeRow{InputSourceCommands::ID_AUTO_HDMI, DpWorkMode::kAutoHdmi},
    WorkModeRow{InputSourceCommands::ID_MANUAL_DP, DpWorkMode::kManualDp},
    WorkModeRow{InputSourceCommands::ID_MANUAL_HDMI, DpWorkMode::kManualHdmi},
};

// The HDMI and the DP pictures of a source, each set six pictures long.
constexpr int kWorkModeIconShift = 6;
// Each pair holds the first and last picture of a set, both included. Every HDMI set lies exactly
// six below its DP set (46 to 52, 103 to 109), which the shift in WorkModeImage relies on.
constexpr std::array kHdmiImages = {std::array{46, 51}, std::array{103, 108}};
constexpr std::array kDpImages = {std::array{52, 57}, std::array{109, 114}};

template <class Ranges>
bool InRanges(int image, const Ranges& ranges)
{
    for (const auto& range : ranges) {
        if (image >= range[0] && image <= range[1]) {
            return true;
        }
    }
    return false;
}

// A failed save is only logged. The handlers carry on, so the frame still goes out and the tree
// still changes for a value that was not stored.
void WarnUnsaved(bool saved, const char* what)
{
    if (!saved) {
        qWarning("The %s of the input could not be stored in Setting.ini", what);
    }
}

} // namespace

// Registers the commands in three groups: plain ones without a state callback, the monitor card's
// with an enabled state, and the work modes with caption and check mark. The command scope is the
// last member initialised, so the callbacks refer to members that already exist.
InputSourceCommands::InputSourceCommands(const ControllerContext& context,
                                         const SettingsParts& parts, InputSourceDialogs dialogs)
    : m_texts(context.texts), m_sender(context.sender), m_routes(context.routes),
      m_linkStatus(parts.linkStatus), m_trees(parts.trees), m_nameFiles(parts.nameFiles),
      m_frame(parts.frame), m_send(SettingsSendOf(context, parts)), m_profile(context.device),
      m_names(parts.names), m_records(parts.sourceRecords), m_dialogs(std::move(dialogs)),
      m_commands(context.commands)
{
    struct Row
    {
        int command;
        void (InputSourceCommands::*handler)();
    };
    const Row rows[] = {
        {ID_RENAME_SOURCE, &InputSourceCommands::OnRenameSource},
        {ID_CHARACTER_OVERLAY, &InputSourceCommands::OnCharOverlay},
        {ID_BRIGHTNESS_CONTRAST, &InputSourceCommands::OnSourceBrightnessContrast},
        {ID_COLOUR_SPACE, &InputSourceCommands::OnSourceColorSpace},
        {ID_EDID_READING, &InputSourceCommands::OnReadSourceEdid},
        {ID_REFRESH_PROGRAMS, &InputSourceCommands::OnRefreshProgramList},
        {ID_SDR_TO_HDR, &InputSourceCommands::OnSdrToHdr},
        {ID_EQ_VALUE, &InputSourceCommands::OnSourceEqValue},
        {ID_HOT_BACKUP, &InputSourceCommands::OnSourceHotBackup},
    };
    for (const Row& row : rows) {
        // The handler is captured by value because the row table is local to the constructor and
        // gone when the command runs.
        m_commands.Add(row.command, [this, handler = row.handler](int) { (this->*handler)(); });
    }
    // The monitor card's dialog is the program's to give: without it the item stays greyed.
    m_commands.Add(
        ID_RSLK_PROPERTY, [this](int) { OnRslkProperty(); },
        [this](int) {
            return CommandState{bool(m_dialogs.rslkAddress), false, {}};
        });
    for (const WorkModeRow& row : kWorkModes) {
        const auto state = [this](int command) {
            // The caption follows from the command's distance to ID_AUTO_DP, so the four command
            // numbers must be consecutive and in caption order: the third one takes caption 371.
            const int caption = kFirstWorkModeCaption + (command - ID_AUTO_DP);
            return CommandState{true, IsWorkModeChecked(command), m_texts.Caption(caption)};
        };
        m_commands.Add(
            row.command, [this](int command) { OnDpHdmiWorkMode(command); }, state);
    }
    m_commands.NotifyStateChanged();
}

std::optional<int> InputSourceCommands::WorkModeOfCommand(int command)
{
    for (const WorkModeRow& row : kWorkModes) {
        if (row.command == command) {
            return row.mode;
        }
    }
    return std::nullopt;
}

// Moves a picture to the same place in the other connector's set. Picture 48 becomes 54 for a DP
// mode, and 54 becomes 48 for an HDMI mode. A picture already in the right set, or in none of
// them, is returned as it is, so choosing the same mode twice does not shift it again.
int InputSourceCommands::WorkModeImage(int image, int mode)
{
    const bool toDp = mode == DpWorkMode::kAutoDp || mode == DpWorkMode::kManualDp;
    const bool toHdmi = mode == DpWorkMode::kAutoHdmi || mode == DpWorkMode::kManualHdmi;
    if (toDp && InRanges(image, kHdmiImages)) {
        return image + kWorkModeIconShift;
    }
    if (toHdmi && InRanges(image, kDpImages)) {
        return image - kWorkModeIconShift;
    }
    return image;
}

// Fills source with the selection even when no address results, and works the address out anew at
// each call. Callers must test the result, as a source number outside the records has no address.
std::optional<InputAddress> InputSourceCommands::SelectedAddress(SourceRef& source)
{
    source = m_trees.SourceTrees().GetSelectedSource();
    return AddressOfSource(m_profile.Kind(), m_records.m_sourceItems, source.sourceNumber);
}

void InputSourceCommands::SendShort(const QString& command, int b1, int b3, int b4) const
{
    SendSettingsFrame(m_send, command, b1, b3, b4);
}

// Hands the dialog the link along with the stored overlay; this handler sends no frame itself and
// saves only what the dialog reports as changed.
void InputSourceCommands::OnCharOverlay()
{
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!address || !m_dialogs.charOverlay) {
        return;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    CharOverlayDialogInput input;
    input.language = m_texts.Language();
    input.link = m_sender.Reference();
    input.modelConfigFolder = m_profile.ModelConfigFolder();
    // The card is -1 outside the separation kind, so the dialog gets 0 instead. Loading and saving
    // use storageCard and are not affected.
    input.card = std::max(address->card, 0);
    input.port = address->FramePosition();
    input.subIndex = m_trees.SourceTrees().GetSelectedSubIndex().value_or(0);
    input.stored =
        file.LoadCharOverlay(address->storageCard, address->position, input.subIndex, LogFont{});
    if (const std::optional<CharOverlayInfo> changed = m_dialogs.charOverlay(input)) {
        WarnUnsaved(
            file.SaveCharOverlay(address->storageCard, address->position, input.subIndex, *changed),
            "character overlay");
    }
}

void InputSourceCommands::OnRslkProperty()
{
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!address || !m_dialogs.rslkAddress) {
        return;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    const std::optional<QString> ip = m_dialogs.rslkAddress(
        m_texts.Language(), file.LoadSourceIpAddress(address->storageCard, address->position));
    // Tests whether there is an answer, not whether it has text: an empty address that was
    // confirmed is stored too.
    if (ip) {
        WarnUnsaved(file.SaveSourceIpAddress(address->storageCard, address->position, *ip),
                    "monitor-card address");
    }
}

// Works out the linked flags from the levels and replaces those the dialog returned. Three levels
// count as linked when all of them read as whole numbers and are equal, so "50", " 50" and "050"
// are linked, while "50", "50" and "60" are not.
SourceColorInfo InputSourceCommands::WithLinkedFlags(SourceColorInfo info)
{
    const auto same = [](const std::array<QString, 3>& levels) {
        bool ok = true;
        const int first = levels[0].trimmed().toInt(&ok);
        for (const QString& level : levels) {
            bool read = false;
            // An unreadable level converts to 0, so the read flag is needed as well: without it
            // "0", "" and "0" would pass as equal.
            ok = ok && level.trimmed().toInt(&read) == first && read;
        }
        return ok;
    };
    info.brightnessOn = same(info.brightness);
    info.contrastOn = same(info.contrast);
    return info;
}

// For the listed processor models, positions 3 and 4 belong together, and so do 5 and 6. The
// relation works both ways: 3 gives 4 and 4 gives 3. Other positions, models and kinds have no
// partner.
std::optional<int> InputSourceCommands::BrightnessPartner(DeviceKind kind, ModelCode code,
                                                          int position)
{
    constexpr std::array kPairedModels = {20, 21, 22, 24, 25, 26, 30, 33, 34, 35, 36};
    if (kind != DeviceKind::Processor ||
        std::find(kPairedModels.begin(), kPairedModels.end(), code) == kPairedModels.end()) {
        return std::nullopt;
    }
    if (position == 3 || position == 5) {
        return position + 1;
    }
    if (position == 4 || position == 6) {
        return position - 1;
    }
    return std::nullopt;
}

void InputSourceCommands::OnSourceBrightnessContrast()
{
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!address || !m_dialogs.sourceColor) {
        return;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    SourceColorDialogInput input;
    input.language = m_texts.Language();
    input.modelCode = m_profile.Model();
    input.link = m_sender.Reference();
    input.card = std::max(address->card, 0);
    input.port = address->FramePosition();
    input.subIndex = m_trees.SourceTrees().GetSelectedSubIndex().value_or(0);
    input.stored = file.LoadSourceColor(address->storageCard, address->position, input.subIndex);
    const std::optional<SourceColorInfo> shown = m_dialogs.sourceColor(input);
    if (!shown) {
        return;
    }
    // The flags are computed once, before both saves, so the partner and the selected input store
    // identical values.
    const SourceColorInfo info = WithLinkedFlags(*shown);
    // The partner's copy goes under the same card and sub-index, so opening the dialog on either
    // input of the pair shows the same levels.
    if (const std::optional<int> partner =
            BrightnessPartner(m_profile.Kind(), m_profile.Model(), address->position)) {
        WarnUnsaved(file.SaveSourceColor(address->storageCard, *partner, input.subIndex, info),
                    "brightness and contrast");
    }
    WarnUnsaved(file.SaveSourceColor(address->storageCard, address->position, input.subIndex, info),
                "brightness and contrast");
}

void InputSourceCommands::OnSourceColorSpace()
{
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!address || !m_dialogs.colourSpace) {
        return;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    const int subIndex = m_trees.SourceTrees().GetSelectedSubIndex().value_or(0);
    // The card is passed as it stands here, so this dialog sees -1 outside the separation kind.
    const std::optional<int> value =
        m_dialogs.colourSpace(m_texts.Language(), subIndex, address->card, address->FramePosition(),
                              file.LoadColorSpace(address->storageCard, address->position));
    if (!value) {
        return;
    }
    // Stored before the send, so the choice is kept even when the link is closed and the frame is
    // dropped.
    WarnUnsaved(file.SaveColorSpace(address->storageCard, address->position, *value),
                "colour space");
    SendShort(QStringLiteral("27"), 1, *value, 0);
}

// Works from the selection's own card and sub-index instead of an InputAddress, so the frame
// carries them without the position arithmetic of the other requests. Sources of kind 1 are not
// asked.
void InputSourceCommands::OnReadSourceEdid()
{
    const SourceRef source = m_trees.SourceTrees().GetSelectedSource();
    if (source.kind == 1) {
        return;
    }
    // The expected reply is announced before the request goes out, so that the answer finds its
    // handler.
    m_routes.Pending().Expect(ReplyHandlerId::EdidReadReply);
    SendShort(QStringLiteral("BE"), 1, source.card, source.subIndex);
}

void InputSourceCommands::OnRefreshProgramList()
{
    SendShort(QStringLiteral("F7"), 1, 0, 0);
}

// With a connection the device's reply takes over after the request. Without one the dialog opens
// straight away on the stored settings, and its answer is saved but not sent.
void InputSourceCommands::OnSdrToHdr()
{
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!address) {
        return;
    }
    m_routes.Pending().Expect(ReplyHandlerId::SdrToHdrReply);
    SendShort(QStringLiteral("BD"), 1, address->card, address->FramePosition());
    if (m_linkStatus.IsConnected() || !m_dialogs.sdrToHdr) {
        return;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    // This setting is stored under the frame's card plus 1, which is 0 outside the separation
    // kind. Using storageCard here would read and write other entries.
    const int card = address->FrameStorageCard();
    const std::optional<SdrToHdrInfo> info =
        m_dialogs.sdrToHdr(m_texts.Language(), file.LoadSdrToHdr(card, address->position));
    if (info) {
        WarnUnsaved(file.SaveSdrToHdr(card, address->position, *info), "SDR-to-HDR settings");
    }
}

// Takes the same two ways as the SDR-to-HDR command, except that the offline dialog is given just
// the language and nothing is saved from it.
void InputSourceCommands::OnSourceEqValue()
{
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!address) {
        return;
    }
    m_routes.Pending().Expect(ReplyHandlerId::EqValueReply);
    SendShort(QStringLiteral("B5"), 1, address->card, address->FramePosition());
    if (!m_linkStatus.IsConnected() && m_dialogs.eqValue) {
        m_dialogs.eqValue(m_texts.Language());
    }
}

// Edits the hot-backup fields of the source's record, sends them and updates the captions. The
// record belongs to the session's shared table and not to Setting.ini, so the new values are at
// once visible to whatever reads that table, such as OnRenameSource.
void InputSourceCommands::OnSourceHotBackup()
{
    const SourceTreeQuery trees = m_trees.SourceTrees();
    const SourceRef source = trees.GetSelectedSource();
    if (source.kind == 1 || !m_dialogs.hotBackup) {
        return;
    }
    const DeviceKind kind = m_profile.Kind();
    const SourceTreeNumbering numbering = trees.Numbering();
    // The separation kind needs the tree's numbering to turn card and sub-index into a position in
    // the flat table; for other kinds the source number is already that position.
    const int position = kind == DeviceKind::Separation
                             ? numbering.Position(source.card, source.subIndex)
                             : source.sourceNumber;
    std::array<InputRecord, kInputTableSize>& records = m_records.m_sourceItems;
    // Positions count from 1, so this check must come before the subtraction that forms the array
    // index.
    if (position < 1 || position > kInputTableSize) {
        return;
    }
    InputRecord& record = records[static_cast<std::size_t>(position - 1)];

    HotBackupDialogInput input;
    input.language = m_texts.Language();
    input.texts = &m_texts;
    input.card = source.card;
    input.subIndex = source.subIndex;
    if (const FrameTree* tree = SessionTree(m_frame, m_trees.GetSourceTreeId())) {
        for (int root = 0; root < tree->RootCount(); ++root) {
            // Roots without children are left out, so an index into childCounts need not be the
            // root's index in the tree: child counts 4, 0, 2 are passed as 4, 2.
            if (tree->ChildCount(root) > 0) {
                input.childCounts.push_back(tree->ChildCount(root));
            }
        }
    }
    input.switchOn = record.hotBackup != 0;
    input.value1 = QString::number(record.backupCard);
    input.value2 = QString::number(record.backupPort);
    const std::optional<HotBackupAnswer> answer = m_dialogs.hotBackup(input);
    if (!answer) {
        return;
    }
    const bool changed = answer->switchOn != input.switchOn;
    record.hotBackup = answer->switchOn ? 1 : 0;
    // Text that is not a whole number is stored as 0, since toInt gives 0 when it fails.
    record.backupCard = answer->value1.trimmed().toInt();
    record.backupPort = answer->value2.trimmed().toInt();
    // The frame is built from the records, so it must follow the three assignments above; built
    // earlier it would carry the old settings.
    SendSettingsText(m_send,
                     BuildSourceHotBackupFrame(source.card, source.subIndex, position, records));
    // The caption depends on the switch alone, so a new backup card or port by itself needs no
    // update of the trees.
    if (changed) {
        RecaptionSelectedSource(source.card, source.subIndex, answer->switchOn);
        m_nameFiles.FillSourceGroupTree();
    }
}

// Looks the source's name up afresh, with card and sub-index raised by 1 because the names are
// numbered from 1: card 0, sub-index 2 is read as 1 and 3.
void InputSourceCommands::RecaptionSelectedSource(int card, int subIndex, bool switchOn)
{
    const ViewPersistence* persistence = m_nameFiles.Persistence();
    CaptionSelectedSource(persistence != nullptr
                              ? persistence->GetSourceName(m_nameFiles.FileContext(), m_names,
                                                           card + 1, subIndex + 1, 0)
                              : QString(),
                          switchOn);
}

// Expects the bare name, since the mark is put in front without checking for one; passing a
// caption read back from the tree could double it. The name is taken by value so that it can be
// changed here. Kinds other than separation show no mark even with hot backup on.
void InputSourceCommands::CaptionSelectedSource(QString name, bool switchOn)
{
    const std::optional<TreeSelection> selected =
        SelectedTreeItem(m_frame, m_trees.GetSourceTreeId());
    if (!selected) {
        return;
    }
    if (switchOn && m_profile.Kind() == DeviceKind::Separation) {
        name.prepend(SourceTreeTexts::HotBackupMark());
    }
    selected->tree.SetText(selected->item, name);
}

void InputSourceCommands::OnRenameSource()
{
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!address || !m_dialogs.renameSource) {
        return;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    const int subIndex = m_trees.SourceTrees().GetSelectedSubIndex().value_or(0);
    ViewNames& names = m_names;
    const std::optional<QString> name = m_dialogs.renameSource(
        m_texts.Language(), address->card, address->FramePosition(), subIndex,
        file.GetSourceName(names, address->storageCard, address->position, subIndex));
    if (!name) {
        return;
    }
    WarnUnsaved(
        file.SaveSourceName(names, address->storageCard, address->position, subIndex, *name),
        "name");
    // The caption is rebuilt from the new name alone, so the mark has to be restored from the
    // record. A source without a record counts as not backed up.
    const InputRecord* record = m_records.ItemAt(source.sourceNumber);
    CaptionSelectedSource(*name, record != nullptr && record->hotBackup != 0);
    // The group tree shows sources as well, so it is filled again after the name has been saved.
    m_nameFiles.FillSourceGroupTree();
}

// Saves the mode, sends it and then swaps the tree's picture. The address uses FrameStorageCard,
// as IsWorkModeChecked does; the two must agree or the check mark would not follow the choice.
void InputSourceCommands::OnDpHdmiWorkMode(int command)
{
    const std::optional<int> mode = WorkModeOfCommand(command);
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!mode || !address) {
        return;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    WarnUnsaved(file.SaveDpWorkMode(address->FrameStorageCard(), address->position, *mode),
                "work mode");
    // The mode travels in b1, where the other commands here send 1. A card of -1 goes out as FF.
    SendShort(QStringLiteral("28"), *mode, address->card, address->FramePosition());
    if (const std::optional<TreeSelection> selected =
            SelectedTreeItem(m_frame, m_trees.GetSourceTreeId())) {
        const int image = WorkModeImage(selected->tree.Images(selected->item).image, *mode);
        // Both pictures of the item are set alike, so it looks the same in either state.
        selected->tree.SetImages(selected->item, TreeImages{image, image});
    }
}

// Reads the stored mode from the settings file each time the menu asks, so the mark follows the
// selection without any cached state. With no addressable source selected, none of the four items
// is checked.
bool InputSourceCommands::IsWorkModeChecked(int command)
{
    const std::optional<int> mode = WorkModeOfCommand(command);
    SourceRef source;
    const std::optional<InputAddress> address = SelectedAddress(source);
    if (!mode || !address) {
        return false;
    }
    const SourceSettingsFile file(m_nameFiles.FileContext());
    return file.LoadDpWorkMode(address->FrameStorageCard(), address->position) == *mode;
}
