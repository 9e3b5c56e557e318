#pragma once

#include "osd/AllotypeWindow.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;

// The special-shaped (allotype) window dialog: on or off, its template (entries from the
// language file), the source shown in it, two buttons that load template pictures 3 and 4, and
// a send button that sends the allotype frame at once (the dialog stays open). Modal; the opener
// stores the choice after OK and sends its own frames.
class CBCGPAllotypeWinDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 332;
    static constexpr int IDC_ON = 1058;
    static constexpr int IDC_OFF = 1152;
    static constexpr int IDC_TEMPLATE = 1071;
    static constexpr int IDC_SOURCE = 1073;
    static constexpr int IDC_LOAD_PICTURE_3 = 1063;
    static constexpr int IDC_LOAD_PICTURE_4 = 1064;
    static constexpr int IDC_SEND = 1065;
    static constexpr int IDC_FIRST_LABEL = 1154;
    static constexpr int IDC_LAST_LABEL = 1156;

    // What the dialog opens with and what the operator chose: the controller's own shapes.
    using Choice = AllotypeWindow::Choice;
    using Inputs = AllotypeWindow::Opening;

    explicit CBCGPAllotypeWinDlg(const Inputs& inputs, QWidget* parent = nullptr);

    Choice Chosen() const;

    // Runs the dialog modally over parent; the choice on OK, none on Cancel.
    static std::optional<Choice> Run(const Inputs& inputs, QWidget* parent);

private:
    void UpdateEnabled();

    Inputs m_inputs;
    LanguageText m_texts;
    QRadioButton* m_off = nullptr;
    QComboBox* m_template = nullptr;
    QComboBox* m_source = nullptr;
    QPushButton* m_load3 = nullptr;
    QPushButton* m_load4 = nullptr;
};
