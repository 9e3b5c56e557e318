/*
 * Edits one number of a window effect, with an optional on/off choice. SetupOf picks range and
 * switchability by resource number, and the constructor builds the controls from that.
 * UpdateEnabled ties the value box to the radio buttons, at the start and on each change.
 */
#include "wall/dialogs/WindowValueDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

WindowValueDlg::Setup WindowValueDlg::SetupOf(int resourceId)
{
    switch (resourceId) {
    case IDD_EDGE_FEATHER:
        return {IDD_EDGE_FEATHER, 1, 30, true};
    case IDD_MATTING:
        return {IDD_MATTING, 0, 127, true};
    default:
        return {IDD_TRANSPARENCY, 0, 100, false};
    }
}

WindowValueDlg::WindowValueDlg(const Setup& setup, int language, const QString& value, int radio,
                               QWidget* parent)
    : IdDialog(setup.resourceId, parent)
{
    auto* layout = new QVBoxLayout(this);
    // Without the switch m_off stays null, which Radio reads as on.
    if (setup.switchable) {
        auto* choice = new QHBoxLayout;
        auto* on = MakeControl<QRadioButton>(IDC_EFFECT_ON, QStringLiteral("On"));
        m_off = MakeControl<QRadioButton>(IDC_EFFECT_OFF, QStringLiteral("Off"));
        choice->addWidget(on);
        choice->addWidget(m_off);
        layout->addLayout(choice);
        (radio == 1 ? m_off : on)->setChecked(true);
        // Watching one button is enough, since the two exclude each other. Connecting after the
        // initial check matters: UpdateEnabled uses m_value, which is still null here.
        connect(m_off, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
    }
    auto* form = new QFormLayout;
    m_value = MakeControl<QSpinBox>(IDC_VALUE);
    // The range must come before the value: the spin box's default maximum of 99 would cut a
    // matting of 120.
    m_value->setRange(setup.minimum, setup.maximum);
    // Text that is not a number becomes 0, which the range then lifts to 1 for the edge feather.
    m_value->setValue(value.trimmed().toInt());
    form->addRow(MakeControl<QLabel>(IDC_VALUE_LABEL, QStringLiteral("Value:")), m_value);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_VALUE_LABEL, IDOK, IDCANCEL});
    if (setup.switchable) {
        ApplyLanguageTexts(texts, {IDC_EFFECT_ON, IDC_EFFECT_OFF});
    }
    UpdateEnabled();
}

QString WindowValueDlg::ValueText() const
{
    return QString::number(m_value->value());
}

int WindowValueDlg::Radio() const
{
    return m_off != nullptr && m_off->isChecked() ? 1 : 0;
}

void WindowValueDlg::UpdateEnabled()
{
    // Disabling keeps the number, so ValueText still returns it when the effect is off.
    m_value->setEnabled(Radio() == 0);
}
