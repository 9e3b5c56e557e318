/*
 * Edits the horizontal and vertical gap of one screen group at a time and sends each accepted
 * change straight away. GroupGapForm holds the current group and decides what is accepted; the
 * widgets only mirror it. A click on a group button goes through OnGroup and typing goes through
 * OnGapTyped, and both fall back on ShowGaps to bring the edits in line with the form. As changes
 * take effect while typing, Cancel does not take them back.
 */
#include "screens/dialogs/CBCGPSpliceScreenGroupGapDlg.h"

#include "screens/dialogs/SizeEdit.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

CBCGPSpliceScreenGroupGapDlg::CBCGPSpliceScreenGroupGapDlg(int language, ScreenGroups& groups,
                                                           int currentGroup, int groupCount,
                                                           const DeviceLinkRef& link,
                                                           QWidget* parent)
    : IdDialog(IDD, parent), m_form(groups, currentGroup, groupCount), m_link(link)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QGridLayout;
    m_groupButtons = new QButtonGroup(this);
    // A button is made for every possible group, and the ones the form does not call usable are
    // disabled, so the positions stay the same for any group count.
    for (int group = 1; group <= kScreenGroupCount; ++group) {
        auto* button = MakeControl<QPushButton>(IDC_GROUPS[std::size_t(group - 1)],
                                                QStringLiteral("Group %1").arg(group));
        button->setCheckable(true);
        // Push buttons in a QDialog are auto-default, so without this Enter could press a group
        // button instead of OK.
        button->setAutoDefault(false);
        button->setEnabled(m_form.IsUsable(group));
        m_groupButtons->addButton(button, group);
        buttons->addWidget(button, (group - 1) / 4, (group - 1) % 4);
    }
    layout->addLayout(buttons);
    // Digits only, so no sign can be typed. The empty text matches too, which matters because
    // QLineEdit holds back editingFinished on Enter while the text is not acceptable.
    auto* validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    m_gapH = MakeControl<QLineEdit>(IDC_GAP_H);
    m_gapV = MakeControl<QLineEdit>(IDC_GAP_V);
    m_gapHSpin = MakeControl<QSpinBox>(IDC_GAP_H_SPIN);
    m_gapVSpin = MakeControl<QSpinBox>(IDC_GAP_V_SPIN);
    auto* gaps = new QHBoxLayout;
    gaps->addWidget(MakeControl<QLabel>(IDC_GAP_H_LABEL, QStringLiteral("水平缝隙:")));
    // The casts give the braced list one common type; an edit and a spin pointer alone would not
    // deduce.
    for (QWidget* widget : {static_cast<QWidget*>(m_gapH), static_cast<QWidget*>(m_gapHSpin)}) {
        gaps->addWidget(widget);
    }
    gaps->addWidget(MakeControl<QLabel>(IDC_GAP_V_LABEL, QStringLiteral("垂直缝隙:")));
    for (QWidget* widget : {static_cast<QWidget*>(m_gapV), static_cast<QWidget*>(m_gapVSpin)}) {
        gaps->addWidget(widget);
    }
    layout->addLayout(gaps);
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_GAP_H_LABEL, IDC_GAP_V_LABEL, IDOK, IDCANCEL});

    m_gapH->setValidator(validator);
    m_gapV->setValidator(validator);
    SizeEdit::Bind(m_gapH, m_gapHSpin, GroupGapForm::kMostGap, QString::number(m_form.Gap(true)));
    SizeEdit::Bind(m_gapV, m_gapVSpin, GroupGapForm::kMostGap, QString::number(m_form.Gap(false)));
    // The button group is exclusive by default, so checking this button unchecks the others.
    m_groupButtons->button(m_form.CurrentGroup())->setChecked(true);

    connect(m_groupButtons, &QButtonGroup::idClicked, this, &CBCGPSpliceScreenGroupGapDlg::OnGroup);
    // textEdited follows the operator's edits and not setText(), so a text set by code does not
    // come back as a change.
    connect(m_gapH, &QLineEdit::textEdited, this, [this] { OnGapTyped(true); });
    connect(m_gapV, &QLineEdit::textEdited, this, [this] { OnGapTyped(false); });
    // An edit left empty shows its gap again once the operator moves on.
    for (QLineEdit* edit : {m_gapH, m_gapV}) {
        connect(edit, &QLineEdit::editingFinished, this, &CBCGPSpliceScreenGroupGapDlg::ShowGaps);
    }
}

// The gaps and the checked button are taken from the form after the call, not from the clicked
// number. If the form keeps its group, the old button is checked again.
void CBCGPSpliceScreenGroupGapDlg::OnGroup(int group)
{
    m_form.SelectGroup(group);
    ShowGaps();
    m_groupButtons->button(m_form.CurrentGroup())->setChecked(true);
}

void CBCGPSpliceScreenGroupGapDlg::OnGapTyped(bool horizontal)
{
    QLineEdit* edit = horizontal ? m_gapH : m_gapV;
    // Retyping passes through an empty edit; the gap stays until there is something to read.
    if (edit->text().isEmpty()) {
        return;
    }
    // toInt() gives 0 for digits that do not fit an int, so the form is asked about 0 in that
    // case.
    const GroupGapForm::Change change = m_form.ChangeGap(horizontal, edit->text().toInt());
    // After a refusal both edits return to the gaps the form still holds, and nothing is sent.
    if (!change.accepted) {
        ShowGaps();
        return;
    }
    // An accepted change may come without a frame; there is then nothing to send.
    if (!change.frame.isEmpty()) {
        m_link.SendFrameTextQuiet(change.frame);
    }
}

void CBCGPSpliceScreenGroupGapDlg::ShowGaps()
{
    SizeEdit::Show(m_gapH, m_gapHSpin, QString::number(m_form.Gap(true)));
    SizeEdit::Show(m_gapV, m_gapVSpin, QString::number(m_form.Gap(false)));
}
