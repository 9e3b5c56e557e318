/*
 * Lets the operator pick baud rates for one or both serial ports of a device, working in table
 * indices rather than in the rates themselves. Run() builds the dialog, waits for it to close and,
 * after OK, reads the controls back through Choice(). The constructor and Choice() must branch on
 * the same port flag, since the second port's controls exist only in the two-port form.
 */
#include "setup/dialogs/CCOMBaudRateDlg.h"

#include "link/transport/SerialSettings.h"
#include "setup/dialogs/RedNoteLabel.h"
#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Items are added in table order, so a list position is the same number as the baud index in
// DeviceBaudChoice. Returning the list lets the constructor fill it inside the addRow() call.
QComboBox* FillBauds(QComboBox* list, int index)
{
    for (int k = 0; k < SerialSettings::kBaudRateCount; ++k) {
        list->addItem(QString::number(SerialSettings::BaudRateOfIndex(k)));
    }
    // An index outside the table (a damaged state report) shows the default rate.
    list->setCurrentIndex(index >= 0 && index < SerialSettings::kBaudRateCount
                              ? index
                              : SerialSettings::kDefaultBaudIndex);
    return list;
}

} // namespace

CCOMBaudRateDlg::CCOMBaudRateDlg(int language, bool bothPorts, const DeviceBaudChoice& current,
                                 QWidget* parent)
    : IdDialog(bothPorts ? IDD_BOTH_PORTS : IDD_COM1, parent), m_current(current),
      m_bothPorts(bothPorts)
{
    auto* form = new QFormLayout;
    form->addRow(MakeControl<QLabel>(1154, QStringLiteral("COM1 BaudRate:")),
                 FillBauds(MakeControl<QComboBox>(IDC_COM1_BAUD), current.com1Baud));
    if (bothPorts) {
        form->addRow(MakeControl<QLabel>(1155, QStringLiteral("COM2 BaudRate:")),
                     FillBauds(MakeControl<QComboBox>(IDC_COM2_BAUD), current.com2Baud));
        auto* modes = new QHBoxLayout;
        auto* loopOut = MakeControl<QRadioButton>(IDC_LOOP_OUT, QStringLiteral("Loop-out Mode"));
        auto* control = MakeControl<QRadioButton>(IDC_CONTROL, QStringLiteral("Control Mode"));
        (current.com2Control ? control : loopOut)->setChecked(true);
        modes->addWidget(loopOut);
        modes->addWidget(control);
        form->addRow(MakeControl<QLabel>(1156, QStringLiteral("COM2 Control Mode:")), modes);
    }
    auto* note = MakeControl<QLabel>(IDC_NOTE);
    MakeRedNote(note);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    // The one-port form leaves out the ids of the controls it did not make.
    if (bothPorts) {
        ApplyLanguageTexts(texts,
                           {1154, 1155, 1156, IDC_NOTE, IDC_LOOP_OUT, IDC_CONTROL, IDOK, IDCANCEL});
    } else {
        ApplyLanguageTexts(texts, {1154, IDC_NOTE, IDOK, IDCANCEL});
    }
}

DeviceBaudChoice CCOMBaudRateDlg::Choice() const
{
    // Starts as a copy, so a field without a control in this form keeps the value it came with.
    DeviceBaudChoice choice = m_current;
    // A list without a selection reports -1, which becomes index 0.
    choice.com1Baud = std::max(0, Control<QComboBox>(IDC_COM1_BAUD)->currentIndex());
    if (m_bothPorts) {
        choice.com2Baud = std::max(0, Control<QComboBox>(IDC_COM2_BAUD)->currentIndex());
        // Reading one radio button is enough: loop-out is simply "not control".
        choice.com2Control = Control<QRadioButton>(IDC_CONTROL)->isChecked();
    }
    return choice;
}

std::optional<DeviceBaudChoice>
CCOMBaudRateDlg::Run(int language, bool bothPorts, const DeviceBaudChoice& current, QWidget* parent)
{
    CCOMBaudRateDlg dialog(language, bothPorts, current, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Read here because the controls go away with the local dialog.
    return dialog.Choice();
}
