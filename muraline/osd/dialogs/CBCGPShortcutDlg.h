#pragma once

#include "osd/ShortcutWindows.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QRadioButton;
class WindowBoxes;

// The shortcut dialog: a window of the current wall chosen by its number, its place and size on
// the wall (kept within it while the operator types, as in the property dialog), its source and
// its place in the stacking order. Modal; the opener reads the answer after OK.
class CBCGPShortcutDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 182;
    static constexpr int IDC_WALL = 1071;
    static constexpr int IDC_WINDOW_NUMBER = 1073;
    static constexpr int IDC_SOURCE = 1096;
    // The window's horizontal and vertical position and size.
    static constexpr std::array<int, 4> IDC_WINDOW = {1068, 1069, 1070, 1083};
    static constexpr int IDC_KEEP_PLACE = 1058;
    static constexpr int IDC_TOP = 1152;
    static constexpr int IDC_BOTTOM = 1153;
    // The labels of the wall, the window number, the source and the four boxes.
    static constexpr int IDC_FIRST_LABEL = 1154;
    static constexpr int IDC_LAST_LABEL = 1160;

    explicit CBCGPShortcutDlg(const ShortcutDialogInputs& inputs, QWidget* parent = nullptr);
    ~CBCGPShortcutDlg() override;

    ShortcutDialogAnswer Answer() const;

    // Raises a window side below the minimum to it, then closes with OK.
    void accept() override;

    // Runs the dialog modally over parent; the choice on OK, none on Cancel or without windows.
    static std::optional<ShortcutDialogAnswer> Run(const ShortcutDialogInputs& inputs,
                                                   QWidget* parent);

private:
    // The window of the list's row becomes the chosen one: its rectangle and its source show.
    void ShowWindow(int row);

    ShortcutDialogInputs m_inputs;
    LanguageText m_texts;
    QComboBox* m_number = nullptr;
    QComboBox* m_source = nullptr;
    std::array<QRadioButton*, 3> m_stacking = {};
    std::unique_ptr<WindowBoxes> m_window;
};
