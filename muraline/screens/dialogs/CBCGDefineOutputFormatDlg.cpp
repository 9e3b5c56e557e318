/*
 * Takes a custom width and height, keeps them within the opener's limits and keeps an output
 * timing that fits them. Each typed change passes through OnSizeEdited, which checks one size
 * against its own maximum. The pixel limit, which concerns both sizes together, is checked later
 * by PrepareTiming, on the way to the timing editor and again on OK.
 */
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/OutputDialogs.h"
#include "screens/dialogs/SizeEdit.h"
#include "screens/rules/OutputTiming.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CBCGDefineOutputFormatDlg::CBCGDefineOutputFormatDlg(const Setup& setup, QWidget* parent)
    : IdDialog(IDD, parent), m_setup(setup), m_timing(setup.timing)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_width = MakeControl<QLineEdit>(IDC_HSIZE);
    m_height = MakeControl<QLineEdit>(IDC_VSIZE);
    m_widthSpin = MakeControl<QSpinBox>(IDC_HSPIN);
    m_heightSpin = MakeControl<QSpinBox>(IDC_VSPIN);
    grid->addWidget(MakeControl<QLabel>(IDC_HLABEL, QStringLiteral("Horizontal Size:")), 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(m_widthSpin, 0, 2);
    grid->addWidget(MakeControl<QLabel>(IDC_VLABEL, QStringLiteral("Vertical Size:")), 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(m_heightSpin, 1, 2);
    auto* timing = MakeControl<QPushButton>(IDC_OUTPUT_TIMING, QStringLiteral("Output Timing"));
    grid->addWidget(timing, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(setup.language, this);
    ApplyLanguageTexts(m_texts, {IDC_HLABEL, IDC_VLABEL, IDC_OUTPUT_TIMING, IDOK, IDCANCEL});
    SizeEdit::Bind(m_width, m_widthSpin, setup.mostWidth, setup.widthText);
    SizeEdit::Bind(m_height, m_heightSpin, setup.mostHeight, setup.heightText);
    // Other models get the button hidden, yet their timing is still fitted on OK.
    timing->setVisible(setup.modelCode >= 106 && setup.modelCode <= 109);

    // QLineEdit emits textEdited for the operator's typing and not for setText, so text set by
    // code does not start another check.
    connect(m_width, &QLineEdit::textEdited, this, [this] {
        OnSizeEdited(m_width, m_widthSpin, m_setup.mostWidth, "DOutputFormatHText");
    });
    connect(m_height, &QLineEdit::textEdited, this, [this] {
        OnSizeEdited(m_height, m_heightSpin, m_setup.mostHeight, "DOutputFormatVText");
    });
    connect(timing, &QPushButton::clicked, this, &CBCGDefineOutputFormatDlg::OnOutputTiming);
}

QString CBCGDefineOutputFormatDlg::WidthText() const
{
    return m_width->text();
}

QString CBCGDefineOutputFormatDlg::HeightText() const
{
    return m_height->text();
}

void CBCGDefineOutputFormatDlg::OnSizeEdited(QLineEdit* edit, QSpinBox* spin, int most,
                                             const char* messageKey)
{
    // Empty or non-numeric text converts to 0 and takes the last branch, so the operator can clear
    // the field and retype. With a maximum of 4095, typing 5000 brings the message and then shows
    // 4095.
    const int number = edit->text().toInt();
    if (number > most) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QLatin1String(messageKey),
                               QString::number(most));
        SizeEdit::Show(edit, spin, QString::number(most));
    } else if (number < 0) {
        SizeEdit::Show(edit, spin, QStringLiteral("0"));
    } else {
        SizeEdit::Show(edit, spin, edit->text());
    }
}

bool CBCGDefineOutputFormatDlg::PrepareTiming()
{
    const int width = WidthText().toInt();
    const int height = HeightText().toInt();
    // By the default limit of 2600000 pixels, 1920 by 1200 (2304000) passes, while 2560 by 1600
    // (4096000) needs the large limit. The answer to the message is not used: both buttons lead to
    // false.
    if (!OutputTiming::WithinPixelLimit(width, height, m_setup.largeLimit)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("DOutputFormatText"), WidthText(), HeightText(),
                               QString::number(OutputTiming::PixelLimit(m_setup.largeLimit)));
        return false;
    }
    // The pixel check alone decides: the generated timing holds every size it lets through.
    m_timing = OutputTiming::Fit(m_timing, width, height);
    return true;
}

void CBCGDefineOutputFormatDlg::OnOutputTiming()
{
    if (PrepareTiming()) {
        OutputDialogs::EditTiming(m_setup.language, m_timing, this);
    }
}

void CBCGDefineOutputFormatDlg::accept()
{
    // Prepared again here because the sizes may have changed since the timing button was last
    // used, or it may not have been used at all.
    if (PrepareTiming()) {
        IdDialog::accept();
    }
}
