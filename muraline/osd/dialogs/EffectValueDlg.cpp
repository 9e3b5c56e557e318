/*
 * One dialog class for several window effects, shaped by the form that WindowEffectForms gives for
 * the resource id: value range, number of labels, and whether there is an On/Off choice or a
 * slider. The edit box holds the answer, and the spin box and slider follow it. m_text remembers
 * the last accepted text, which OnTyped needs when it judges the next edit.
 */
#include "osd/dialogs/EffectValueDlg.h"

#include "osd/dialogs/DigitEdit.h"
#include "screens/dialogs/SizeEdit.h"
#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

// The base class is built before m_form exists, so it looks up the form on its own.
EffectValueDlg::EffectValueDlg(int resourceId, int language, const QString& value, int radio,
                               QWidget* parent)
    : IdDialog(WindowEffectForms::FormOf(resourceId).resourceId, parent),
      m_form(WindowEffectForms::FormOf(resourceId)), m_text(value)
{
    auto* layout = new QVBoxLayout(this);
    if (m_form.switchable) {
        auto* choice = new QHBoxLayout;
        auto* on = MakeControl<QRadioButton>(IDC_EFFECT_ON, QStringLiteral("On"));
        // Forms without the choice never set m_off, and Radio() then answers 0, the same as On.
        m_off = MakeControl<QRadioButton>(IDC_EFFECT_OFF, QStringLiteral("Off"));
        choice->addWidget(on);
        choice->addWidget(m_off);
        layout->addLayout(choice);
        (radio == 0 ? on : m_off)->setChecked(true);
        connect(on, &QRadioButton::clicked, this, [this] { UpdateEnabled(); });
        connect(m_off, &QRadioButton::clicked, this, [this] { UpdateEnabled(); });
    }
    auto* row = new QHBoxLayout;
    row->addWidget(MakeControl<QLabel>(IDC_FIRST_LABEL, QStringLiteral("Value:")));
    m_value = MakeControl<QLineEdit>(IDC_VALUE);
    DigitEdit::DigitsOnly(m_value);
    m_steps = MakeControl<QSpinBox>(IDC_STEPS);
    SizeEdit::Bind(m_value, m_steps, m_form.maximum, value, m_form.minimum);
    row->addWidget(m_value);
    row->addWidget(m_steps);
    layout->addLayout(row);
    if (m_form.slider) {
        m_slider = MakeControl<QSlider>(IDC_SLIDER, Qt::Horizontal);
        m_slider->setRange(m_form.minimum, m_form.maximum);
        m_slider->setValue(WindowEffectForms::ValueOf(value));
        layout->addWidget(m_slider);
        // Acts when the handle is let go, not during the drag. textEdited fires only for typing,
        // so m_text has to be updated here by hand.
        connect(m_slider, &QSlider::sliderReleased, this, [this] {
            SizeEdit::Show(m_value, m_steps, QString::number(m_slider->value()));
            m_text = m_value->text();
        });
    }
    // Starts at 1 because label 0 already stands beside the box; the texts are filled in below,
    // once the controls exist.
    for (int label = 1; label < m_form.labels; ++label) {
        layout->addWidget(MakeControl<QLabel>(IDC_FIRST_LABEL + label));
    }
    layout->addWidget(MakeStandardButtons(true));
    connect(m_value, &QLineEdit::textEdited, this, [this](const QString& text) { OnTyped(text); });

    LanguageText texts;
    texts.SetLanguage(language, this);
    for (int label = 0; label < m_form.labels; ++label) {
        texts.SetControlText(IDC_FIRST_LABEL + label, LanguageSection());
    }
    if (m_form.switchable) {
        ApplyLanguageTexts(texts, {IDC_EFFECT_ON, IDC_EFFECT_OFF});
    }
    ApplyLanguageTexts(texts, {IDOK, IDCANCEL});
    UpdateEnabled();
}

// Gives the number even when Off is chosen, so the caller has to look at Radio() as well.
QString EffectValueDlg::ValueText() const
{
    return m_value->text();
}

int EffectValueDlg::Radio() const
{
    return m_off != nullptr && m_off->isChecked() ? 1 : 0;
}

void EffectValueDlg::OnTyped(const QString& text)
{
    const QString kept = WindowEffectForms::TypedText(m_form, text, m_text);
    // A text the form does not take as typed is replaced in the box, and m_text and the slider
    // stay as they were.
    if (kept != text) {
        SizeEdit::Show(m_value, m_steps, kept);
        return;
    }
    m_text = kept;
    // Keeps handlers tied to the spin box from running while the operator types. The slider needs
    // no blocker, as setValue() does not emit sliderReleased.
    const QSignalBlocker blocker(m_steps);
    m_steps->setValue(WindowEffectForms::ValueOf(kept));
    if (m_slider != nullptr) {
        m_slider->setValue(WindowEffectForms::ValueOf(kept));
    }
}

// Needs the box and the spin box to exist, so the constructor calls it last. A form without the
// On/Off choice stays enabled throughout.
void EffectValueDlg::UpdateEnabled()
{
    const bool on = Radio() == 0;
    m_value->setEnabled(on);
    m_steps->setEnabled(on);
    if (m_slider != nullptr) {
        m_slider->setEnabled(on);
    }
}
