#pragma once

#include "osd/OsdPictureProperty.h"
#include "shell/dialogs/IdDialog.h"

#include <array>
#include <optional>

class QComboBox;
class QLineEdit;
class QSpinBox;

// The property dialog of an OSD picture: the OSD index of a picture of the current wall, its start
// position (arrows up to the wall's size, larger values can be typed), its scroll mode (entries
// from the language file; the last standard mode, 4, means no scrolling and disables the speed)
// and its scroll speed, kept between 1 and 255 as it is typed. Modal.
class CBCGPOSDPropertyDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 245;
    static constexpr int IDC_OSD_FLAG = 1071;
    static constexpr int IDC_START_H = 1069;
    static constexpr int IDC_START_V = 1070;
    static constexpr int IDC_STEPS_H = 1124;
    static constexpr int IDC_STEPS_V = 1125;
    static constexpr int IDC_SCROLL_MODE = 1073;
    static constexpr int IDC_SPEED = 1068;
    static constexpr int IDC_FIRST_LABEL = 1154;
    static constexpr int IDC_LAST_LABEL = 1159;

    explicit CBCGPOSDPropertyDlg(const OsdPictureProperty::Inputs& inputs,
                                 QWidget* parent = nullptr);

    OsdPictureProperty::Answer Answer() const;

    // Runs the dialog modally over parent; the choice on OK, none on Cancel.
    static std::optional<OsdPictureProperty::Answer> Run(const OsdPictureProperty::Inputs& inputs,
                                                         QWidget* parent);

private:
    // The values of the picture with the OSD index fill the controls.
    void ShowPicture(int osdIndex);
    // The chosen scroll mode; the picture's own while the list lacks its entry (a language file
    // without the entries).
    int ScrollMode() const;
    void UpdateSpeedEnabled();

    OsdPictureProperty::Inputs m_inputs;
    QComboBox* m_flag = nullptr;
    std::array<QLineEdit*, 2> m_start = {};
    std::array<QSpinBox*, 2> m_steps = {};
    QComboBox* m_mode = nullptr;
    QLineEdit* m_speed = nullptr;
};
