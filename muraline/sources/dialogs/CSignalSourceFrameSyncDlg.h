#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"
#include "sources/InputOptionCommands.h"

#include <optional>

class QComboBox;
class QRadioButton;
class QTreeWidget;

// Frame sync of the inputs: on or off, a check per input (under its card) and the reference input
// the checked ones follow.
class CSignalSourceFrameSyncDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 409;
    static constexpr int IDC_ON = 1058;
    static constexpr int IDC_OFF = 1152;
    static constexpr int IDC_TREE = 1122;
    static constexpr int IDC_REFERENCE = 1071;

    CSignalSourceFrameSyncDlg(const FrameSyncOpening& opening, QWidget* parent);

    // Modal; the switch, the checks and the reference entry on OK.
    static std::optional<FrameSyncAnswer> Run(const FrameSyncOpening& opening, QWidget* parent);

private:
    FrameSyncAnswer Answer() const;

    LanguageText m_texts;
    QRadioButton* m_on = nullptr;
    QTreeWidget* m_tree = nullptr;
    QComboBox* m_reference = nullptr;
};
