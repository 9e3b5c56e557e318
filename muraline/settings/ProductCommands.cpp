/*
 * Runs the hot-backup, product-type and mode-effect dialogs and turns their answers into stored
 * values and settings frames. The current model code decides which dialog the shared command 32784
 * opens, and the same decision picks its caption and enabled state. Each edit opens its dialog on
 * the stored values, checks the answer, stores it and then queues the frames. The frames leave
 * through the pacer, which calls the settings send, so frames of one edit go out in order with
 * their pauses between them.
 */
#include "settings/ProductCommands.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "scenes/api/UserModeFacts.h"
#include "settings/ProductFrames.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallTrees.h"
#include "wall/session/ViewFrameServices.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The wait asked for after a backup or product-type frame; the name and mode-effect frames, the
// last of their edits, ask for none.
constexpr int kPauseMs = 200;
// The ribbon caption slots of the two commands' texts.
constexpr int kHotBackupCaption = 144;
constexpr int kModeEffectCaption = 145;
constexpr int kProductTypeCaption = 146;

// The 713 dialog's rows S1, S2, S3: the stored entry each shows and the device input it sets.
struct Row713
{
    int entry;
    int input;
};
// The second and third rows are crossed: S2 shows entry 2 and sets input 2, while S3 shows entry 1
// and sets input 1.
constexpr std::array<Row713, 3> k713Rows = {{{0, 0}, {2, 2}, {1, 1}}};
// The channel code of "no backup" in the 713 dialog, the highest it gives.
constexpr int kNoBackup713 = 3;

// The count is also the upper bound for a row's list index and, outside the 713 dialog, the "no
// backup" code handed to BackupCode.
int RowCount(BackupDialogKind kind)
{
    switch (kind) {
    case BackupDialogKind::Backup713:
        return 3;
    case BackupDialogKind::Backup3100:
        return 4;
    default:
        return ProductCommands::kBackupRows;
    }
}

} // namespace

ProductCommands::ProductCommands(const ControllerContext& context, const SettingsParts& parts,
                                 QObject* parent, ProductDialogs dialogs)
    : m_texts(context.texts), m_device(context.device), m_trees(parts.trees), m_frame(parts.frame),
      m_send(SettingsSendOf(context, parts)), m_userModes(parts.userModes),
      m_dialogs(std::move(dialogs)),
      m_pacer(parent, [this](const QString& frame) { SendSettingsText(m_send, frame); }),
      m_commands(context.commands)
{
    // Each command is enabled only while the program gives it the dialog it opens for the model.
    const auto captioned = [this](int command) {
        // The model is read at each query, so the caption follows a change of device. For the mode
        // effect the model is not consulted, as neither choice below then depends on this flag.
        const bool backup =
            command == ID_MODE_EFFECT || BackupDialogOf(m_device.Model()).has_value();
        const bool hasDialog = command == ID_MODE_EFFECT ? bool(m_dialogs.modeEffect)
                                                         : (backup ? bool(m_dialogs.hotBackup)
                                                                   : bool(m_dialogs.productType));
        return CaptionedState(
            m_texts.Caption(command == ID_MODE_EFFECT
                                ? kModeEffectCaption
                                : (backup ? kHotBackupCaption : kProductTypeCaption)),
            hasDialog);
    };
    m_commands.Add(
        ID_HOT_BACKUP, [this](int) { OnHotBackup(); }, captioned);
    m_commands.Add(
        ID_MODE_EFFECT, [this](int) { OnModeEffect(); }, captioned);
}

std::optional<BackupDialogKind> ProductCommands::BackupDialogOf(int modelCode)
{
    const auto in = [modelCode](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), modelCode) != codes.end();
    };
    if (in({1, 11, 13, 14, 15, 28, 29})) {
        return std::nullopt;
    }
    if (in({4, 5, 7, 8})) {
        return BackupDialogKind::Backup713;
    }
    if (in({20, 21, 22, 24, 25, 26, 30, 33, 34, 35, 36})) {
        return BackupDialogKind::Backup729;
    }
    // Codes in none of the lists, unknown ones included, get the 727 dialog.
    return modelCode == 23 ? BackupDialogKind::Backup3100 : BackupDialogKind::Backup727;
}

void ProductCommands::Send(const QString& frame, int pauseAfterMs)
{
    // An empty text means that no frame could be built; it is dropped here so that it takes no
    // turn and no pause in the pacer.
    if (!frame.isEmpty()) {
        m_pacer.Send(frame, pauseAfterMs);
    }
}

void ProductCommands::OnHotBackup()
{
    if (const std::optional<BackupDialogKind> kind = BackupDialogOf(m_device.Model())) {
        EditBackup(*kind);
    } else {
        EditProductType();
    }
}

void ProductCommands::EditBackup(BackupDialogKind kind)
{
    if (!m_dialogs.hotBackup) {
        return;
    }
    const bool is713 = kind == BackupDialogKind::Backup713;
    const int rows = RowCount(kind);
    InputBackupOpening opening{kind, m_texts.Language(), {}, {}};
    for (int row = 0; row < rows; ++row) {
        // The rows are handed over in dialog order, so for the 713 dialog the second one carries
        // stored entry 2.
        opening.rows.push_back(
            m_inputBackup[std::size_t(is713 ? k713Rows[std::size_t(row)].entry : row)]);
    }
    // Without a view frame the 727 dialog still opens, with an empty list of source names.
    if (const ViewFrameServices* frame = m_frame; frame && kind == BackupDialogKind::Backup727) {
        opening.sourceNames = frame->TopLevelTexts(m_trees.GetSourceTreeId());
    }
    const std::optional<InputBackupAnswer> answer = m_dialogs.hotBackup(opening);
    if (!answer) {
        return;
    }
    // A shorter answer leaves the remaining rows as they were, and surplus rows are ignored.
    const int answered = std::min(rows, int(answer->rows.size()));
    for (int row = 0; row < answered; ++row) {
        const int index = answer->rows[std::size_t(row)];
        const int entry = is713 ? k713Rows[std::size_t(row)].entry : row;
        // An unchanged row sends nothing, so OK without edits produces no traffic.
        if (index == m_inputBackup[std::size_t(entry)]) {
            continue;
        }
        // This must precede the range check below, which reads the row's code and would otherwise
        // index past the end of the list.
        if (is713 && std::size_t(row) >= answer->codes.size()) {
            continue;
        }
        // Each list holds the no-backup entry and the other inputs: an index past them, or a
        // channel code the device lacks, names no input and is dropped.
        if (index < 0 || index >= rows ||
            (is713 && (answer->codes[std::size_t(row)] < 0 ||
                       answer->codes[std::size_t(row)] > kNoBackup713))) {
            continue;
        }
        // The list index is stored, not the device code, because the dialog opens on indexes.
        m_inputBackup[std::size_t(entry)] = index;
        const int input = is713 ? k713Rows[std::size_t(row)].input : row;
        // With six rows, row 2 gives code 6 for index 0, code 1 for index 2 and code 3 for index
        // 3, since the list leaves out the row's own input.
        const int code =
            is713 ? answer->codes[std::size_t(row)] : ProductFrames::BackupCode(index, row, rows);
        Send(SettingsFrameText(m_device, QStringLiteral("08"), 1, input, code), kPauseMs);
    }
}

void ProductCommands::EditProductType()
{
    if (!m_dialogs.productType) {
        return;
    }
    const std::optional<ProductTypeChoice> choice =
        m_dialogs.productType(m_texts.Language(), m_productType);
    if (!choice) {
        return;
    }
    // A name over the limit is refused before anything is stored or sent.
    const BuiltFrame name = ProductFrames::ProductNameFrame(choice->name);
    // The limit binds only the second type: with the first one the name is stored but not sent.
    if (!choice->firstType && name.IsRefused()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, name.refusalKey, name.refusalInsert);
        return;
    }
    m_productType.firstType = choice->firstType;
    const int type = choice->firstType ? 0x88 : 0x99;
    // The type goes before the name, and the pause keeps the two frames apart.
    Send(SettingsFrameText(m_device, QStringLiteral("FA"), 0, type, type), kPauseMs);
    m_productType.name = choice->name;
    if (!choice->firstType) {
        Send(name.text, 0);
    }
}

void ProductCommands::OnModeEffect()
{
    if (!m_dialogs.modeEffect) {
        return;
    }
    const std::optional<UserModeChoice::ModeEffect> effect = m_dialogs.modeEffect(
        m_texts, m_texts.Language(), m_userModes.ModeSwitchEffect(), m_userModes.ModeSwitchTime());
    if (!effect) {
        return;
    }
    // The code is translated before anything is stored, so one without a device byte changes
    // neither the stored effect nor the time.
    const std::optional<std::uint8_t> effectByte = UserModeChoice::EffectByte(effect->code);
    if (!effectByte) {
        return;
    }
    m_userModes.SetModeSwitchEffect(effect->code);
    m_userModes.SetModeSwitchTime(effect->sixtieths);
    // The frame carries the translated byte, while the user-mode facts keep the dialog's own code.
    Send(SettingsFrameText(m_device, QStringLiteral("06"), 2, *effectByte, effect->sixtieths), 0);
}
