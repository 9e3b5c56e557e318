#pragma once

#include "osd/dialogs/WindowBoxes.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"
#include "wall/commands/WindowPropertyValues.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The property dialog of a wall window: its source, its place and size on the wall and the crop
// (input zoom) of its source. The place and size are kept within the wall while the operator
// types (a larger value brings its message and the limit); a crop beyond the input's signal size
// shows a warning and its boxes in red. Modal; the opener reads the answer after OK.
class CBCGPSetProperty : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 215;
    static constexpr int IDC_SOURCE = 1071;
    static constexpr int IDC_TYPE = 1083;
    static constexpr int IDC_RESOLUTION = 1175;
    static constexpr int IDC_WARNING = 1167;
    static constexpr int IDC_CROP_IN_USE = 1059;
    // The window's horizontal and vertical position and size.
    static constexpr std::array<int, 4> IDC_WINDOW = {1068, 1069, 1070, 1072};
    // The crop's horizontal and vertical position and size.
    static constexpr std::array<int, 4> IDC_CROP = {1073, 1074, 1075, 1076};
    // The labels.
    static constexpr int IDC_FIRST_LABEL = 1154;
    static constexpr int IDC_LAST_LABEL = 1164;
    explicit CBCGPSetProperty(const PropertyDialogInputs& inputs, QWidget* parent = nullptr);
    ~CBCGPSetProperty() override;

    PropertyDialogAnswer Answer() const;

    // Raises a window side below the minimum to it (moving the window back onto the wall where it
    // would leave it), then closes with OK.
    void accept() override;

private:
    // The input that the list's entry stands for is shown: its type, its signal size, and (after
    // a change of entry) its crop.
    void ShowInput(bool takeCrop);
    void CheckCrop();

    PropertyDialogInputs m_inputs;
    LanguageText m_texts;
    QComboBox* m_source = nullptr;
    QLineEdit* m_type = nullptr;
    QLabel* m_resolution = nullptr;
    QLabel* m_warning = nullptr;
    QCheckBox* m_cropInUse = nullptr;
    std::unique_ptr<WindowBoxes> m_window;
    std::array<QSpinBox*, 4> m_crop = {};
    int m_input = -1;
    bool m_ready = false;
};
