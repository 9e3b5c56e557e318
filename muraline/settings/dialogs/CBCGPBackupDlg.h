#pragma once

#include "settings/ProductCommands.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <vector>

class QComboBox;

// The input hot-backup dialogs: one list per input (or channel A, B, C) choosing the input that
// takes over when its signal fails. Each list starts with the language file's no-backup entries
// ("Param1_n" of its section) and then names every other input in ascending order, leaving out
// its own. The six-input dialog of most models (248) names the inputs after the source tree, the
// four- (376) and six-input (361) dialogs by number and "NameTemp", the three-channel one (276)
// by letter.
class CBCGPBackupDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD_713 = 276;
    static constexpr int IDD_3100 = 376;
    static constexpr int IDD_729 = 361;
    static constexpr int IDD_727 = 248;
    // Entry k's label and list.
    static constexpr int kLabels[] = {1154, 1155, 1156, 1157, 1158, 1159};
    static constexpr int kLists[] = {1071, 1073, 1096, 1097, 1099, 1100};

    explicit CBCGPBackupDlg(const InputBackupOpening& opening, QWidget* parent = nullptr);

    // The selected index of every list and, for the channels, the code of each chosen letter.
    InputBackupAnswer Answer() const;

    // The device code of a channel letter: "A" 0, "C" 1, "B" 2, any other text 3 (no backup),
    // without regard to case.
    static int ChannelCodeFromText(const QString& text);

    static std::optional<InputBackupAnswer> Run(const InputBackupOpening& opening, QWidget* parent);

private:
    BackupDialogKind m_kind;
    LanguageText m_texts;
    std::vector<QComboBox*> m_lists;
};
