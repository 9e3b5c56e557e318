#pragma once

#include "settings/InputSourceDialogs.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <optional>

class QCheckBox;
class QComboBox;

// Hot backup of one input: on or off and the backup input by card and port. The input's own port
// is never offered, nor its card when the input is the card's only port.
class CSourceHotBackupDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 422;
    static constexpr int IDC_ENABLE = 1059;
    static constexpr int IDC_CARD = 1071;
    static constexpr int IDC_PORT = 1073;

    CSourceHotBackupDlg(const HotBackupDialogInput& input, QWidget* parent);

    // Modal; the switch and the chosen card and port texts on OK.
    static std::optional<HotBackupAnswer> Run(const HotBackupDialogInput& input, QWidget* parent);

private:
    void FillPorts(const QString& portText);
    void ShowEnabled();

    LanguageText m_texts;
    HotBackupDialogInput m_input;
    QCheckBox* m_enable = nullptr;
    QComboBox* m_cards = nullptr;
    QComboBox* m_ports = nullptr;
};
