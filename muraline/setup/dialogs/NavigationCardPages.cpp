/*
 * Builds the wizard pages that ask how many sending cards there are, how they are arranged and how
 * large each one is. The pages share one NavigationState: Load fills the controls from its record,
 * and Store returns the next dialog, or -1 when the number page refuses the choice. The
 * arrangement word written by the layout page decides which size edits are enabled and which
 * follow others, so it must be set before the size page is initialized. On the size page every
 * text change passes through OnEdited, and m_following stops the edits it rewrites from starting
 * further rules.
 */
#include "setup/dialogs/NavigationCardPages.h"

#include "models/WizardPlacement.h"
#include "setup/CardParams.h"
#include "setup/WizardFlow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kThreeCardsText = "NavNotSupportCardsText";

// Returns a reference into the record, so callers read and assign through it. The index is not
// checked here: word must be a valid position in words.
int& Word(NavigationState& state, int word)
{
    return state.record.words[static_cast<std::size_t>(word)];
}

// Decides two things: whether the number page offers 3 and 4, and whether the size page keeps
// three or four cards in step (see KeepsInStep).
bool HasFourCards(ModelCode model)
{
    return model == 5 || model == 7;
}

// The buttons of a layout page: their count, and the picture each draws of its arrangement.
struct LayoutButtons
{
    int dialog;
    int count;
    std::array<const char*, 4> pictures;
};

// Picture k belongs to arrangement value k + 1. The empty strings of the two-card row only fill
// the array; its count of 2 keeps the constructor from making buttons for them.
constexpr std::array<LayoutButtons, 3> kLayoutPages = {{
    {WizardFlow::kCardLayout2, 2, {"[1][2]", "[1]\n[2]", "", ""}},
    {WizardFlow::kCardLayout3, 4, {"[1][2][3]", "[1][2][3]", "[1][2][3]", "[1][2][3]"}},
    {WizardFlow::kCardLayout4,
     4,
     {"[1][2][3][4]", "[1]\n[2]\n[3]\n[4]", "[1][2]\n[3][4]", "[1][2]\n[3][4]"}},
}};

const LayoutButtons& LayoutPageOf(int dialog)
{
    // A dialog number that is not in the table falls through to the two-card row, so the result
    // always refers to a real row.
    for (const LayoutButtons& page : kLayoutPages) {
        if (page.dialog == dialog)
            return page;
    }
    return kLayoutPages[0];
}

// The labels of the parameter pages, by card count.
const std::vector<int>& ParamLabels(int cards)
{
    // Widths and heights alternate from the front of a list: a size's label is at 2 * card + side,
    // so the height of the second card (card 1, side 1) is at 3, id 1157. Ids beyond 2 * cards get
    // no label in the constructor and are used only by ApplyTexts in Load.
    static const std::array<std::vector<int>, 4> labels = {{
        {1154, 1155},
        {1154, 1155, 1156, 1157, 1158, 1159},
        {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1152, 1161},
        {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1152, 1161, 1162, 1163, 1164},
    }};
    // cards must be 1 to 4.
    return labels[static_cast<std::size_t>(cards - 1)];
}

} // namespace

CNavSendCardNumDlg::CNavSendCardNumDlg(NavigationState& state)
    : NavigationPage(WizardFlow::kCardCount, state)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeControl<QLabel>(1155, QStringLiteral("Send Card Num:")));
    m_count = MakeControl<QComboBox>(IDC_COUNT);
    m_count->addItems({QStringLiteral("1"), QStringLiteral("2")});
    if (HasFourCards(state.model))
        m_count->addItems({QStringLiteral("3"), QStringLiteral("4")});
    layout->addWidget(m_count);
    layout->addStretch();
    // Connected after the list is filled: the first addItems makes entry 0 current, and that
    // change must not reach m_state.cardCount.
    connect(m_count, &QComboBox::currentIndexChanged, this,
            [this] { m_state.cardCount = m_count->currentIndex() + 1; });
}

void CNavSendCardNumDlg::Load()
{
    ApplyTexts({1155});
    const int count = Word(m_state, WizardPlacement::kCardCount);
    // A stored count the list cannot show clears the selection, and Store then refuses to go on.
    // With a list of two entries, a stored 2 selects index 1, while a stored 4 gives -1.
    m_count->setCurrentIndex(count >= 1 && count <= m_count->count() ? count - 1 : -1);
}

int CNavSendCardNumDlg::Store()
{
    const int position = m_count->currentIndex();
    // Index 2 is the entry "3", which exists only on the models with the longer list. It is
    // refused before anything is written, so the record keeps its former count.
    if (position == 2) {
        ShowInformation(kThreeCardsText);
        return -1;
    }
    if (position < 0)
        return -1;
    // The count goes to two places: the record word that Load reads back, and m_state.cardCount,
    // which other pages pass to WizardFlow::Next.
    Word(m_state, WizardPlacement::kCardCount) = position + 1;
    m_state.cardCount = position + 1;
    return Following();
}

int CNavSendCardNumDlg::Following() const
{
    // Asks with the count selected on screen rather than the stored one, so the answer follows the
    // list before Store has run. With no selection the count passed is 0.
    return WizardFlow::Next(Dialog(), {m_state.model, m_count->currentIndex() + 1});
}

CNavSendCardLayoutDlg::CNavSendCardLayoutDlg(int dialog, NavigationState& state)
    : NavigationPage(dialog, state)
{
    const LayoutButtons& page = LayoutPageOf(dialog);
    auto* layout = new QHBoxLayout(this);
    for (int k = 0; k < page.count; ++k) {
        auto* button = MakeControl<QPushButton>(kButtons[static_cast<std::size_t>(k)],
                                                QLatin1String(page.pictures[k]));
        button->setCheckable(true);
        button->setMinimumSize(96, 72);
        // The arrangement values start at 1, the buttons at 0, hence k + 1.
        connect(button, &QPushButton::clicked, this, [this, k] { Choose(k + 1); });
        // Slots from page.count onward stay null, which is why Choose tests each pointer.
        m_buttons[static_cast<std::size_t>(k)] = button;
        layout->addWidget(button);
    }
    layout->addStretch();
}

void CNavSendCardLayoutDlg::initializePage()
{
    NavigationPage::initializePage();
    // A layout left by a run with more cards does not exist with two.
    if (Dialog() == WizardFlow::kCardLayout2 && Word(m_state, WizardPlacement::kArrangement) > 2)
        Choose(1);
}

void CNavSendCardLayoutDlg::Load()
{
    ApplyTexts({});
    Choose(Word(m_state, WizardPlacement::kArrangement));
}

// The buttons are not in an exclusive group, so this walk makes the choice exclusive. It also
// checks a button again that a second click has just toggled off. setChecked does not emit
// clicked, so the walk does not call Choose again. A value that matches no button leaves them all
// unchecked, yet is kept in m_chosen.
void CNavSendCardLayoutDlg::Choose(int layout)
{
    m_chosen = layout;
    for (std::size_t k = 0; k < m_buttons.size(); ++k) {
        if (m_buttons[k])
            m_buttons[k]->setChecked(static_cast<int>(k) + 1 == layout);
    }
}

int CNavSendCardLayoutDlg::Store()
{
    // The size page reads this word both when it enables its edits and on every text change.
    Word(m_state, WizardPlacement::kArrangement) = m_chosen;
    return Following();
}

int CNavSendCardLayoutDlg::Following() const
{
    return WizardFlow::Next(Dialog(), {m_state.model});
}

CNavSendCardParamDlg::CNavSendCardParamDlg(int dialog, int cards, NavigationState& state)
    : NavigationPage(dialog, state), m_cards(cards)
{
    auto* grid = new QGridLayout(this);
    const std::vector<int>& labels = ParamLabels(cards);
    for (int card = 0; card < cards; ++card) {
        const auto label = [&](int side) {
            const std::size_t index = static_cast<std::size_t>(2 * card + side);
            const QString text =
                QStringLiteral("Card %1 %2:")
                    .arg(card + 1)
                    .arg(side == 0 ? QStringLiteral("width") : QStringLiteral("height"));
            return index < labels.size() ? MakeControl<QLabel>(labels[index], text)
                                         : new QLabel(text, this);
        };
        for (int side = 0; side < 2; ++side) {
            auto* edit = MakeControl<QLineEdit>(
                kEdits[static_cast<std::size_t>(card)][static_cast<std::size_t>(side)],
                QStringLiteral("0"));
            // The edit is the validator's parent and deletes it.
            edit->setValidator(new QIntValidator(0, CardParams::kMaxTypedSize, edit));
            // textChanged, unlike textEdited, also fires when the program sets a text.
            // initializePage relies on this: a size it corrects with SetValue moves its followers
            // as if it had been typed.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, card, side] { OnEdited(card, side); });
            // A row is one card: width label and edit in columns 0 and 1, height label and edit in
            // columns 2 and 3.
            grid->addWidget(label(side), card, 2 * side);
            grid->addWidget(edit, card, 2 * side + 1);
        }
    }
}

QLineEdit* CNavSendCardParamDlg::Edit(int card, int side) const
{
    return Control<QLineEdit>(
        kEdits[static_cast<std::size_t>(card)][static_cast<std::size_t>(side)]);
}

int CNavSendCardParamDlg::Value(int card, int side) const
{
    return CardParams::ParseSize(Edit(card, side)->text().toStdString());
}

void CNavSendCardParamDlg::SetValue(int card, int side, int value)
{
    Edit(card, side)->setText(QString::number(value));
}

// Calls the rule directly because setText emits no textChanged when the text stays the same, and
// the followers would then keep old values.
void CNavSendCardParamDlg::Rewrite(int card, int side)
{
    // As if the size had been typed again: the sizes that follow it come in step.
    OnEdited(card, side);
}

// Two cards are kept in step on every model, three or four only on the models HasFourCards names.
bool CNavSendCardParamDlg::KeepsInStep() const
{
    return m_cards == 2 || HasFourCards(m_state.model);
}

void CNavSendCardParamDlg::Load()
{
    ApplyTexts(ParamLabels(m_cards));
    // Setting a size here already runs OnEdited, which may overwrite followers. A follower always
    // has a higher card number than its source, so its own stored size is set later and wins.
    for (int card = 0; card < m_cards; ++card) {
        SetValue(card, 0, Word(m_state, WizardPlacement::kFirstCardWidth + card));
        SetValue(card, 1, Word(m_state, WizardPlacement::kFirstCardHeight + card));
    }
}

void CNavSendCardParamDlg::initializePage()
{
    NavigationPage::initializePage();
    // Without rules every edit stays enabled and independent.
    if (m_cards == 1 || !KeepsInStep())
        return;
    const int layout = Word(m_state, WizardPlacement::kArrangement);
    const auto enable = [this](int card, int side, bool on) {
        Edit(card, side)->setEnabled(on);
    };
    // Side by side (1), the second card has its own width and takes the first card's height;
    // stacked (2), it is the other way round. The edit that follows is disabled, then brought up
    // to date by rewriting its source.
    if (m_cards == 2) {
        enable(1, 0, layout == 1);
        enable(1, 1, layout == 2);
        if (layout == 1)
            Rewrite(0, 1);
        else if (layout == 2)
            Rewrite(0, 0);
        return;
    }
    if (m_cards == 3) {
        // Arrangements 1 and 2 share one height and leave the widths free; the others share the
        // first card's width and leave the heights free.
        const bool row = layout == 1 || layout == 2;
        for (int card = 1; card < 3; ++card) {
            enable(card, 0, row);
            enable(card, 1, !row);
        }
        Rewrite(0, row ? 1 : 0);
        return;
    }
    // The first card is always free. In a row (1) the others keep their widths, in a column (2)
    // their heights. In arrangement 3 the cards of a row share a height, and in 4 the cards of a
    // column share a width; the fourth card is then fully determined, so both its edits are
    // disabled.
    enable(1, 0, layout == 1 || layout == 3 || layout == 4);
    enable(1, 1, layout == 2 || layout == 4);
    enable(2, 0, layout == 1 || layout == 3);
    enable(2, 1, layout == 2 || layout == 3 || layout == 4);
    enable(3, 0, layout == 1);
    enable(3, 1, layout == 2);
    switch (layout) {
    case 1:
        Rewrite(0, 1);
        break;
    case 2:
        Rewrite(0, 0);
        break;
    case 3:
        Rewrite(0, 1);
        Rewrite(2, 1);
        // The lower row has room for card 4 only while card 3 is narrower than cards 1 and 2
        // together. With 1920 + 1920 above and card 3 at 3840 nothing is left, so card 3 is set to
        // 1920, and that change makes OnEdited derive the width of card 4.
        if (Value(2, 0) < Value(0, 0) + Value(1, 0))
            Rewrite(2, 0);
        else
            SetValue(2, 0, (Value(0, 0) + Value(1, 0)) / 2);
        break;
    case 4:
        Rewrite(0, 0);
        Rewrite(1, 0);
        // The same test for columns: card 2 must be lower than cards 1 and 3 together. With
        // heights of 1080 + 1080 and card 2 at 2500, card 2 becomes 1080.
        if (Value(1, 1) < Value(0, 1) + Value(2, 1))
            Rewrite(1, 1);
        else
            SetValue(1, 1, (Value(0, 1) + Value(2, 1)) / 2);
        break;
    default:
        break;
    }
}

void CNavSendCardParamDlg::OnEdited(int card, int side)
{
    if (m_following || m_cards == 1 || !KeepsInStep())
        return;
    const int layout = Word(m_state, WizardPlacement::kArrangement);
    // All sizes are read before any rule writes, so the derived sizes come from the state the edit
    // left behind.
    CardParams::Cards cards;
    for (int k = 0; k < m_cards; ++k) {
        cards.width[static_cast<std::size_t>(k)] = Value(k, 0);
        cards.height[static_cast<std::size_t>(k)] = Value(k, 1);
    }
    // Each rule copies into disabled edits only; one pass is enough, so the copies do not
    // start rules of their own.
    m_following = true;
    const auto copy = [&](int from, int to, int s) {
        SetValue(to, s, Value(from, s));
    };
    const bool width = side == 0;
    if (m_cards == 2) {
        if (card == 0 && width && layout == 2)
            copy(0, 1, 0);
        if (card == 0 && !width && layout == 1)
            copy(0, 1, 1);
    } else if (m_cards == 3) {
        if (card == 0 && width && (layout == 3 || layout == 4)) {
            copy(0, 1, 0);
            copy(0, 2, 0);
        }
        if (card == 0 && !width && (layout == 1 || layout == 2)) {
            copy(0, 1, 1);
            copy(0, 2, 1);
        }
    } else {
        const int derivedWidth = CardParams::DerivedWidth(cards);
        const int derivedHeight = CardParams::DerivedHeight(cards);
        if (layout == 2 && card == 0 && width) {
            for (int k = 1; k < 4; ++k)
                copy(0, k, 0);
        }
        if (layout == 1 && card == 0 && !width) {
            for (int k = 1; k < 4; ++k)
                copy(0, k, 1);
        }
        // Two rows: a new width on any of the first three cards changes what card 4 must fill,
        // while heights are copied within a row, 1 to 2 and 3 to 4.
        if (layout == 3) {
            if (width && card <= 2)
                SetValue(3, 0, derivedWidth);
            if (card == 0 && !width)
                copy(0, 1, 1);
            if (card == 2 && !width)
                copy(2, 3, 1);
        }
        // Two columns, the mirror of arrangement 3: widths are copied downwards, 1 to 3 and 2 to
        // 4, and the height of card 4 is derived from the other three.
        if (layout == 4) {
            if (card == 0 && width)
                copy(0, 2, 0);
            if (card == 1 && width)
                copy(1, 3, 0);
            if (!width && card <= 2)
                SetValue(3, 1, derivedHeight);
        }
    }
    m_following = false;
}

int CNavSendCardParamDlg::Store()
{
    CardParams::Cards cards;
    for (int card = 0; card < m_cards; ++card) {
        cards.width[static_cast<std::size_t>(card)] = Value(card, 0);
        cards.height[static_cast<std::size_t>(card)] = Value(card, 1);
    }
    // Next gets the record together with the sizes on screen; its one outcome supplies both the
    // message and the page to go to, so Following is not asked here.
    const CardParams::Outcome outcome =
        CardParams::Next(m_state.record, m_state.model, m_cards, cards);
    ShowInformation(outcome);
    return outcome.next;
}

int CNavSendCardParamDlg::Following() const
{
    return WizardFlow::Next(Dialog(), {m_state.model});
}
