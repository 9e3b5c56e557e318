#pragma once

#include "link/frames/FixedCommandFrames.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"
#include "sources/edid/CustomEdid.h"

#include <optional>

class QLineEdit;
class QSpinBox;

// The custom EDID of an input: a device number, a width, a height and a frame rate, refined in
// the timing-detail dialog, made into the 256 bytes of an EDID at OK. Modal; the opener sends the
// record it hands back.
class CSourceEDIDDefineSettingDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 421;
    static constexpr int IDC_DEVICE = 1070;
    static constexpr int IDC_WIDTH = 1068;
    static constexpr int IDC_HEIGHT = 1069;
    static constexpr int IDC_WIDTH_SPIN = 1124;
    static constexpr int IDC_HEIGHT_SPIN = 1125;
    static constexpr int IDC_RATE = 1083;
    static constexpr int IDC_TIMING_DETAIL = 1288;

    explicit CSourceEDIDDefineSettingDlg(int language, QWidget* parent = nullptr);

    // Runs the dialog modally in the language; the device number and the EDID on OK.
    static std::optional<EdidRecord> Run(int language, QWidget* parent);

    // The device number and the 256 bytes, once OK closed the dialog.
    const EdidRecord& Record() const { return m_record; }
    // The timing the dialog holds now.
    const TimingBlock& Timing() const { return m_form.Timing(); }

    // Builds the EDID and closes, unless the values are refused with their message.
    void accept() override;

private:
    CustomEdidTexts Texts() const;
    void OnSizeEdited(QLineEdit* edit, QSpinBox* spin, int limit, const char* messageKey);
    void OnTimingDetail();

    int m_language;
    LanguageText m_texts;
    CustomEdidForm m_form;
    EdidRecord m_record;
    QLineEdit* m_device = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_rate = nullptr;
    QSpinBox* m_widthSpin = nullptr;
    QSpinBox* m_heightSpin = nullptr;
};
