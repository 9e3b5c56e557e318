#pragma once

#include "device/ModelCode.h"
#include "models/TimingBlock.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QSpinBox;

// The custom output format: a horizontal and a vertical size within the opener's largest sizes
// and the pixel limit, and the output timing that goes with them. Modal; on OK the opener reads
// the two size texts and the timing.
class CBCGDefineOutputFormatDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 311;
    static constexpr int IDC_HSIZE = 1068;
    static constexpr int IDC_VSIZE = 1069;
    static constexpr int IDC_HSPIN = 1124;
    static constexpr int IDC_VSPIN = 1125;
    static constexpr int IDC_HLABEL = 1154;
    static constexpr int IDC_VLABEL = 1155;
    static constexpr int IDC_OUTPUT_TIMING = 1288;

    struct Setup
    {
        int language = 0;
        ModelCode modelCode = kNoModelCode; // 106 to 109 show the output timing button
        int mostWidth = 4095;
        int mostHeight = 1600;
        bool largeLimit = false; // 4608000 pixels instead of 2600000
        QString widthText;
        QString heightText;
        TimingBlock timing; // kept at OK while its active size is the dialog's size
    };

    explicit CBCGDefineOutputFormatDlg(const Setup& setup, QWidget* parent = nullptr);

    QString WidthText() const;
    QString HeightText() const;
    const TimingBlock& Timing() const { return m_timing; }

    // Closes only when the size is within the pixel limit.
    void accept() override;

private:
    void OnSizeEdited(QLineEdit* edit, QSpinBox* spin, int most, const char* messageKey);
    // The pixel check and a timing for the current size; false (after its message) when the
    // size is above the pixel limit.
    bool PrepareTiming();
    void OnOutputTiming();

    Setup m_setup;
    TimingBlock m_timing;
    LanguageText m_texts;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QSpinBox* m_widthSpin = nullptr;
    QSpinBox* m_heightSpin = nullptr;
};
