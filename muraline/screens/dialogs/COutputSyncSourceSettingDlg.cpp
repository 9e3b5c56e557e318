/*
 * Shows a stored sync choice in three combo boxes and reads the new choice back from them. The
 * switch is kept as an index into a list from the language file, while card and port are kept as
 * texts that SyncSource turns into numbers. The port list depends on the card, so FillPorts builds
 * it at opening and again after each pick of a card.
 */
#include "screens/dialogs/COutputSyncSourceSettingDlg.h"

#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Most sync switch entries read from the language file: the count is outside input.
constexpr int kMostSwitchEntries = 64;

} // namespace

COutputSyncSourceSettingDlg::COutputSyncSourceSettingDlg(int language,
                                                         const SyncSource::Cards& cards,
                                                         const SyncSource::Choice& stored,
                                                         QWidget* parent)
    : IdDialog(IDD, parent), m_cards(cards)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_card = MakeControl<QComboBox>(IDC_CARD);
    m_port = MakeControl<QComboBox>(IDC_PORT);
    m_switch = MakeControl<QComboBox>(IDC_SWITCH);
    grid->addWidget(MakeControl<QLabel>(1154, QStringLiteral("Source Card:")), 0, 0);
    grid->addWidget(m_card, 0, 1);
    grid->addWidget(MakeControl<QLabel>(1155, QStringLiteral("Source Port:")), 1, 0);
    grid->addWidget(m_port, 1, 1);
    grid->addWidget(MakeControl<QLabel>(1156, QStringLiteral("Control Card Sync:")), 2, 0);
    grid->addWidget(m_switch, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {1154, 1155, 1156, IDOK, IDCANCEL});
    const QString section = LanguageSection();
    // Text that is no number reads as 0 and gives an empty list; -3 also becomes 0, and 500 is cut
    // to 64.
    const int switches = std::clamp(
        texts.GetLangString(section, QStringLiteral("SyncSwitch")).toInt(), 0, kMostSwitchEntries);
    for (int entry = 0; entry < switches; ++entry) {
        m_switch->addItem(texts.GetLangString(section, QStringLiteral("SyncSwitch%1").arg(entry)));
    }
    // A stored index outside the list falls back to entry 0, or to no selection when the list is
    // empty.
    m_switch->setCurrentIndex(stored.syncSwitch >= 0 && stored.syncSwitch < switches
                                  ? stored.syncSwitch
                                  : (switches > 0 ? 0 : -1));

    const QStringList cardEntries = SyncSource::CardEntries(cards);
    m_card->addItems(cardEntries);
    m_card->setCurrentIndex(SyncSource::EntryOf(cardEntries, SyncSource::Text(stored.card)));
    // The card must be selected first, because its text decides which ports are listed.
    FillPorts(m_card->currentText(), SyncSource::Text(stored.port));
    // activated comes only from the operator's picks, so the selection made above does not discard
    // the stored port.
    connect(m_card, &QComboBox::activated, this,
            [this] { FillPorts(m_card->currentText(), QString()); });
}

void COutputSyncSourceSettingDlg::FillPorts(const QString& cardText, const QString& portText)
{
    const QStringList ports = SyncSource::PortEntries(m_cards, cardText);
    // addItems appends, so without this the previous card's ports would stay in the list.
    m_port->clear();
    m_port->addItems(ports);
    m_port->setCurrentIndex(SyncSource::EntryOf(ports, portText));
}

SyncSource::Choice COutputSyncSourceSettingDlg::Choice() const
{
    // Card and port are read from the texts, as an entry's position need not be its number.
    return {m_switch->currentIndex(), SyncSource::Number(m_card->currentText()),
            SyncSource::Number(m_port->currentText())};
}
