/*
 * Keeps a number edit and a name edit in step. Typing, the arrow buttons and the arrow keys all
 * end in a text change of m_number, whose signal runs OnModeNumberChange; that hands both fields
 * to UserModeChoice::CheckNumber and writes the result back. The two edits are the only store of
 * the choice, and Fields reads them directly. The derived dialogs differ only in resource id and
 * in whether the name can be edited.
 */
#include "scenes/dialogs/ModeNumberDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

ModeNumberDlg::ModeNumberDlg(int resourceId, bool nameEditable, int language, int maxNumber,
                             QStringList modeNames, const UserModeChoice::NumberFields& fields,
                             QWidget* parent)
    : IdDialog(resourceId, parent), m_maxNumber(maxNumber), m_modeNames(std::move(modeNames))
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_number = MakeControl<QLineEdit>(IDC_NUMBER);
    // The pattern keeps out signs and letters but accepts an empty text. A validator limits typing
    // only, not setText, so the range is left to OnModeNumberChange.
    m_number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_number));
    // Lets eventFilter see the arrow keys before the edit does.
    m_number->installEventFilter(this);
    auto* upDown = MakeControl<QWidget>(IDC_UP_DOWN);
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // Up comes first because the layout stacks the arrows from top to bottom.
    for (const int direction : {1, -1}) {
        auto* arrow = new QToolButton(upDown);
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { Step(direction); });
        arrows->addWidget(arrow);
    }
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(m_number, 1);
    numberRow->addWidget(upDown);
    form->addRow(MakeControl<QLabel>(IDC_NUMBER_LABEL, QStringLiteral("Mode ID:")), numberRow);
    m_name = MakeControl<QLineEdit>(IDC_NAME);
    m_name->setEnabled(nameEditable);
    form->addRow(MakeControl<QLabel>(IDC_NAME_LABEL, QStringLiteral("Mode Name:")), m_name);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_NUMBER_LABEL, IDC_NAME_LABEL, IDOK, IDCANCEL});

    // Set before the number, because the check triggered by the number also receives the name.
    m_name->setText(fields.name);
    connect(m_number, &QLineEdit::textChanged, this, &ModeNumberDlg::OnModeNumberChange);
    // The check runs on the first text as well: the dialog opens in range, with its name.
    m_number->setText(fields.number);
    // Needed for an empty starting number: setting an empty text on an empty edit emits no
    // textChanged, so the check would not run.
    OnModeNumberChange();
}

UserModeChoice::NumberFields ModeNumberDlg::Fields() const
{
    return {m_number->text(), m_name->text()};
}

// An empty edit reads as 0, so a step up gives 1 and a step down gives -1, which is raised to 1.
// With a highest number of 200, a step up from 200 stays there.
void ModeNumberDlg::Step(int direction)
{
    const int number = m_number->text().toInt() + direction;
    // std::clamp requires a lower bound no greater than the upper one, so a highest number below 1
    // is treated as 1.
    m_number->setText(QString::number(std::clamp(number, 1, std::max(1, m_maxNumber))));
}

bool ModeNumberDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_number && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Returning true ends the key event here; all other events go on to the base class.
            return true;
        }
    }
    return IdDialog::eventFilter(watched, event);
}

// A corrected number is written back, which re-enters this method through textChanged. The inner
// call sets the name, so the outer one returns at once. This ends only because CheckNumber leaves
// a number it has corrected unchanged.
void ModeNumberDlg::OnModeNumberChange()
{
    const UserModeChoice::NumberFields checked =
        UserModeChoice::CheckNumber(Fields(), m_maxNumber, m_modeNames);
    if (checked.number != m_number->text()) {
        // Runs the check once more on the corrected text, which then stands.
        m_number->setText(checked.number);
        return;
    }
    m_name->setText(checked.name);
}

// The false disables the name edit, so the name changes only through the check.
CUseModeSettingDlg::CUseModeSettingDlg(int language, int maxNumber, QStringList modeNames,
                                       const UserModeChoice::NumberFields& fields, QWidget* parent)
    : ModeNumberDlg(IDD, false, language, maxNumber, std::move(modeNames), fields, parent)
{}

// The true leaves the name edit enabled for typing.
CSaveModeSettingDlg::CSaveModeSettingDlg(int language, int maxNumber, QStringList modeNames,
                                         const UserModeChoice::NumberFields& fields,
                                         QWidget* parent)
    : ModeNumberDlg(IDD, true, language, maxNumber, std::move(modeNames), fields, parent)
{}
