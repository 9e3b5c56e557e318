/*
 * Builds two groups of radio buttons and reports the user's choice as two indexes. The constructor
 * gives each button its position in its group as the button id, so the index passed in, the button
 * checked and the index read back are the same number. The choice lives only in the two button
 * groups, which Effect and SwitchTime ask at each call.
 */
#include "scenes/dialogs/CModeEffectConfigDlg.h"

#include "shell/language/LanguageText.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The ribbon captions of the cut and fade effects.
constexpr int kCutCaption = 102;
constexpr int kFadeCaption = 103;
// The position of a text is the index that SwitchTime returns, so inserting or reordering texts
// changes what an index means to the opener.
constexpr const char* kTimeTexts[] = {"0.2s", "0.4s", "0.6s", "0.8s",
                                      "1.0s", "1.5s", "2.0s", "3.0s"};

// An index outside the group, such as 8 for the times, finds a null button and leaves the group
// unchecked.
void Check(QButtonGroup& group, int index)
{
    if (QAbstractButton* button = group.button(index)) {
        button->setChecked(true);
    }
}

} // namespace

CModeEffectConfigDlg::CModeEffectConfigDlg(const LanguageText& texts, int language, int effect,
                                           int switchTime, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QHBoxLayout;
    auto* effectBox = MakeControl<QGroupBox>(IDC_EFFECT_BOX, QStringLiteral("Effect"));
    auto* effectColumn = new QVBoxLayout(effectBox);
    m_effects = new QButtonGroup(this);
    const int effectIds[] = {IDC_CUT, IDC_FADE};
    const int effectCaptions[] = {kCutCaption, kFadeCaption};
    for (int i = 0; i < 2; ++i) {
        auto* radio = MakeControl<QRadioButton>(effectIds[i], texts.Caption(effectCaptions[i]));
        effectColumn->addWidget(radio);
        m_effects->addButton(radio, i);
    }
    auto* timeBox = MakeControl<QGroupBox>(IDC_TIME_BOX, QStringLiteral("Time"));
    auto* timeGrid = new QGridLayout(timeBox);
    m_times = new QButtonGroup(this);
    for (int i = 0; i < int(std::size(kTimeTexts)); ++i) {
        // Control ids run on from the first: i = 5 is "1.5s" with id 1273 + 5 = 1278.
        auto* radio = MakeControl<QRadioButton>(IDC_FIRST_TIME + i, QLatin1String(kTimeTexts[i]));
        // Two columns, filled row by row: i = 5 goes to row 2, column 1.
        timeGrid->addWidget(radio, i / 2, i % 2);
        m_times->addButton(radio, i);
    }
    boxes->addWidget(effectBox);
    boxes->addWidget(timeBox, 1);
    layout->addLayout(boxes);
    layout->addWidget(MakeStandardButtons(true));

    // The language is set on a copy, since texts belongs to the opener and is const here.
    LanguageText own = texts;
    own.SetLanguage(language, this);
    ApplyLanguageTexts(own, {IDC_EFFECT_BOX, IDC_TIME_BOX, IDOK, IDCANCEL});
    Check(*m_effects, effect);
    Check(*m_times, switchTime);
}

int CModeEffectConfigDlg::Effect() const
{
    return m_effects->checkedId();
}

int CModeEffectConfigDlg::SwitchTime() const
{
    return m_times->checkedId();
}
