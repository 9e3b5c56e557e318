/*
 * Offers a card list and a port list that depends on it, both governed by one check box. FillPorts
 * rebuilds the ports from the card currently selected, once during construction and again whenever
 * the user picks a card. Run returns the switch and both texts as they stand, so an answer with
 * the switch off still carries a card and a port.
 */
#include "sources/dialogs/CSourceHotBackupDlg.h"

#include "DecimalText.h"
#include "sources/HotBackupLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kCardLabel = 1154;
constexpr int kPortLabel = 1155;

} // namespace

CSourceHotBackupDlg::CSourceHotBackupDlg(const HotBackupDialogInput& input, QWidget* parent)
    : IdDialog(IDD, parent), m_input(input)
{
    auto* layout = new QVBoxLayout(this);
    m_enable = MakeControl<QCheckBox>(IDC_ENABLE, QStringLiteral("热备份使能"));
    m_enable->setChecked(input.switchOn);
    // clicked comes from the user and not from setChecked, so the constructor has to call
    // ShowEnabled itself at the end.
    connect(m_enable, &QCheckBox::clicked, this, &CSourceHotBackupDlg::ShowEnabled);
    layout->addWidget(m_enable);
    auto* form = new QFormLayout;
    m_cards = MakeControl<QComboBox>(IDC_CARD);
    m_ports = MakeControl<QComboBox>(IDC_PORT);
    form->addRow(MakeControl<QLabel>(kCardLabel, QStringLiteral("信号源卡ID：")), m_cards);
    form->addRow(MakeControl<QLabel>(kPortLabel, QStringLiteral("信号源口ID：")), m_ports);
    layout->addLayout(form);
    const QStringList cards = HotBackupLists::Cards(input.childCounts, input.card);
    m_cards->addItems(cards);
    m_cards->setCurrentIndex(HotBackupLists::Entry(cards, input.value1));
    // The card has to be selected before this call, because FillPorts reads the current card text
    // to decide which ports to list.
    FillPorts(input.value2);
    // activated is raised by a user's choice and not by setCurrentIndex. The previous port is not
    // passed on, since it was chosen from the earlier list.
    connect(m_cards, &QComboBox::activated, this, [this] { FillPorts(QString()); });
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(input.language, this);
    ApplyLanguageTexts(m_texts, {IDC_ENABLE, kCardLabel, kPortLabel, IDOK, IDCANCEL});
    ShowEnabled();
}

void CSourceHotBackupDlg::FillPorts(const QString& portText)
{
    // addItems appends, so without clearing first the ports of the previous card would remain in
    // the list.
    m_ports->clear();
    const QStringList ports =
        HotBackupLists::Ports(m_input.childCounts, m_input.card, m_input.subIndex,
                              DecimalText::Leading(m_cards->currentText()));
    m_ports->addItems(ports);
    m_ports->setCurrentIndex(HotBackupLists::Entry(ports, portText));
}

// Disabling a list leaves its selection alone, so switching off and on again brings back the same
// card and port.
void CSourceHotBackupDlg::ShowEnabled()
{
    m_cards->setEnabled(m_enable->isChecked());
    m_ports->setEnabled(m_enable->isChecked());
}

std::optional<HotBackupAnswer> CSourceHotBackupDlg::Run(const HotBackupDialogInput& input,
                                                        QWidget* parent)
{
    CSourceHotBackupDlg dialog(input, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return HotBackupAnswer{dialog.m_enable->isChecked(), dialog.m_cards->currentText(),
                           dialog.m_ports->currentText()};
}
