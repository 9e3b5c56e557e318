/*
 * Carries a TimingBlock into the text fields of TimingFieldsDialog and back out again. The
 * constructor writes each number as text, and Timing() parses the current texts into a new block
 * whenever it is called. Between the two, the OnFieldsEdited override adds the colouring of the
 * clock to what the base class does on an edit.
 */
#include "sources/dialogs/CSourceEDIDDetailParameterDlg.h"

#include "sources/edid/CustomEdid.h"

#include <QLineEdit>

namespace {

// Any number of digits may be typed; a clock too long to read is above the limit as well.
bool ClockAboveLimit(const QString& text)
{
    // The conversion fails for an empty text as well as for an overflowing one; the isEmpty test
    // tells them apart, so a cleared field is not marked. The limit itself is still allowed.
    bool ok = false;
    const qulonglong clock = text.toULongLong(&ok);
    return ok ? clock > qulonglong(CustomEdid::kClockLimitKHz) : !text.isEmpty();
}

} // namespace

// m_clockPalette is copied from the clock edit once the base class has been constructed and before
// any red is set, so it holds the colours to return to.
CSourceEDIDDetailParameterDlg::CSourceEDIDDetailParameterDlg(int language,
                                                             const TimingBlock& timing,
                                                             QWidget* parent)
    : TimingFieldsDialog(IDD, language,
                         {"Pixel Clock(KHz):", "Width:", "Height:", "H Front Porch:",
                          "H Sync Width:", "H Back Porch:", "V Front Porch:", "V Sync Width:",
                          "V Back Porch:", "Refresh Rate(Hz):", "H Polarity:", "V Polarity:"},
                         parent),
      m_clockPalette(ClockEdit()->palette())
{
    HidePolarities();
    const auto text = [](int value) {
        return QString::number(value);
    };
    // The texts go by position, and the order differs from that of TimingBlock: width, height and
    // clock come first here, while the block built in Timing() ends with the clock. Any non-zero
    // polarity becomes choice 1.
    SetFields({text(timing.activeWidth), text(timing.activeHeight), text(timing.pixelClockKHz),
               text(timing.hFrontPorch), text(timing.hSync), text(timing.hBackPorch),
               text(timing.vFrontPorch), text(timing.vSync), text(timing.vBackPorch)},
              timing.hPolarity != 0 ? 1 : 0, timing.vPolarity != 0 ? 1 : 0);
}

TimingBlock CSourceEDIDDetailParameterDlg::Timing() const
{
    const TimingFieldTexts texts = Texts();
    const auto number = [](const QString& field) {
        return field.toInt();
    };
    return TimingBlock{number(texts.width), number(texts.hFront), number(texts.hSync),
                       number(texts.hBack), number(texts.height), number(texts.vFront),
                       number(texts.vSync), number(texts.vBack),  HPolarity(),
                       VPolarity(),         number(texts.clock)};
}

void CSourceEDIDDetailParameterDlg::OnFieldsEdited()
{
    TimingFieldsDialog::OnFieldsEdited();
    // Starting from the saved palette on each edit is what removes the red once the clock is back
    // within the limit.
    QPalette palette = m_clockPalette;
    if (ClockAboveLimit(ClockEdit()->text())) {
        palette.setColor(QPalette::Text, QColor(255, 0, 0));
    }
    ClockEdit()->setPalette(palette);
}
