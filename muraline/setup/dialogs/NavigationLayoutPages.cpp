/*
 * Builds the pages that divide the screen among two or three windows: a choice of five pictured
 * arrangements, and the sizes for windows side by side or stacked. The pictures come from a
 * scratch record run through the same WindowSizes and PresetSources functions the pages use, so
 * drawing them leaves the shared record alone. On the size page a typed size is clamped, the next
 * size is refilled from it, and the label of the last window shows what is left. These steps run
 * through textChanged, so the order in which the edits are set matters.
 */
#include "setup/dialogs/NavigationLayoutPages.h"

#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/CardParams.h"
#include "setup/PresetSources.h"
#include "setup/WindowSizes.h"
#include "setup/WizardFlow.h"
#include "shell/language/LanguageText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// The screen the pictures show: wider than 16:9, so that both centred boxes stand apart.
constexpr int kPictureScreenWidth = 2160;
constexpr int kPictureScreenHeight = 1080;
// Must keep the 2:1 shape of the picture screen, because LayoutPicture uses one scale for both
// axes: 144 / 2160 is 1/15, and 1080 / 15 is 72.
constexpr QSize kPictureSize(144, 72);

int& Word(WizardSettings& record, int word)
{
    return record.words[static_cast<std::size_t>(word)];
}

// The rectangles of `windows` windows in `layout` on the pictures' screen, as the wizard's own
// arithmetic places them; windows by hand stand where an operator might put them.
WizardSettings PictureRecord(int windows, int layout)
{
    WizardSettings record = WizardRecord::Defaults();
    // The totals, window count and layout go in before the switch, since Length and both Next
    // functions learn about the screen from the record alone.
    Word(record, WizardPlacement::kTotalWidth) = kPictureScreenWidth;
    Word(record, WizardPlacement::kTotalHeight) = kPictureScreenHeight;
    Word(record, WizardRecord::kWindowCount) = windows;
    Word(record, WizardRecord::kWindowLayout) = layout;
    switch (layout) {
    case 1:
    case 2: {
        // Despite the name this is a half when there are two windows. The outcome of NextFromSizes
        // is ignored: only the rectangles it leaves in the record are drawn.
        const int third = WindowSizes::Length(record) / windows;
        WindowSizes::NextFromSizes(record, windows, {third, third});
        break;
    }
    case 3:
    case 4:
        // Each window gets the first entry of a list one entry long, as the source itself does not
        // show in the picture.
        PresetSources::Next(record, windows, {0, 0, 0}, 1);
        break;
    default:
        // All three rectangles are set whatever the count is; LayoutPicture draws only as many as
        // there are windows. The numbers are left, top, right and bottom.
        WizardRecord::SetWindowRect(record, 0, 120, 120, 1100, 760);
        WizardRecord::SetWindowRect(record, 1, 900, 420, 1900, 1000);
        WizardRecord::SetWindowRect(record, 2, 1400, 80, 2060, 460);
        break;
    }
    return record;
}

// windows may be at most 3, one per colour. They are painted in order, so a later window covers an
// earlier one where they overlap.
QPixmap LayoutPicture(int windows, int layout)
{
    static const std::array<QColor, 3> kColours = {QColor(70, 130, 200), QColor(90, 170, 90),
                                                   QColor(210, 150, 60)};
    QPixmap picture(kPictureSize);
    picture.fill(QColor(40, 40, 40));
    QPainter painter(&picture);
    const double scale = static_cast<double>(kPictureSize.width()) / kPictureScreenWidth;
    const WizardSettings record = PictureRecord(windows, layout);
    for (int window = 0; window < windows; ++window) {
        // A rectangle takes four consecutive words, so the right edge of the second window is at 4
        // * 1 + 2 = 6 from the first. With the scale of 1/15, a left edge at 900 is drawn at 60.
        const auto at = [&](int offset) {
            return record.words[static_cast<std::size_t>(WizardRecord::kFirstWindowRect +
                                                         4 * window + offset)] *
                   scale;
        };
        const QRectF rect(QPointF(at(0), at(1)), QPointF(at(2), at(3)));
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(kColours[static_cast<std::size_t>(window)]);
        // Moved in by half a pixel so that the outline, one pixel wide, stays inside the
        // rectangle.
        painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.drawText(rect, Qt::AlignCenter, QString::number(window + 1));
    }
    return picture;
}

} // namespace

CNavWindowLayout717Dlg::CNavWindowLayout717Dlg(NavigationState& state)
    : NavigationPage(WizardFlow::kWindowLayout, state)
{
    auto* layout = new QHBoxLayout(this);
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
        auto* button = MakeControl<QToolButton>(kButtons[k]);
        button->setCheckable(true);
        button->setIconSize(kPictureSize);
        // The by-hand button's text stands under its picture.
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Here the button's index is the arrangement value itself, as 0 is the arrangement by
        // hand.
        const int value = static_cast<int>(k);
        connect(button, &QToolButton::clicked, this, [this, value] { Choose(value); });
        m_buttons[k] = button;
        layout->addWidget(button);
    }
    layout->addStretch();
}

void CNavWindowLayout717Dlg::Load()
{
    // Set before ApplyTexts, so that the language file's text can replace it and the button still
    // has a name without one.
    m_buttons[0]->setText(QStringLiteral("By hand"));
    ApplyTexts({kButtons[0]});
    Choose(Word(m_state.record, WizardRecord::kWindowLayout));
}

void CNavWindowLayout717Dlg::initializePage()
{
    NavigationPage::initializePage();
    // The count can change between two visits to the page, so the icons are drawn here and not in
    // the constructor.
    const int windows = Word(m_state.record, WizardRecord::kWindowCount);
    for (std::size_t k = 0; k < m_buttons.size(); ++k)
        m_buttons[k]->setIcon(LayoutPicture(windows, static_cast<int>(k)));
}

// Checks the one button whose index equals the value, and checks it again if its own click has
// toggled it off. setChecked emits no clicked, so there is no loop.
void CNavWindowLayout717Dlg::Choose(int layout)
{
    m_chosen = layout;
    for (std::size_t k = 0; k < m_buttons.size(); ++k)
        m_buttons[k]->setChecked(static_cast<int>(k) == layout);
}

int CNavWindowLayout717Dlg::Store()
{
    return WindowSizes::NextFromLayout(m_state.record, m_chosen).next;
}

int CNavWindowLayout717Dlg::Following() const
{
    // Passes m_chosen rather than the layout word of the record, so the answer follows a click
    // before Store has run.
    return WizardFlow::Next(Dialog(), {m_state.model, m_state.cardCount,
                                       m_state.record.words[WizardRecord::kWindowCount], m_chosen});
}

CNavWindowsSizeDlg::CNavWindowsSizeDlg(int dialog, int windows, NavigationState& state)
    : NavigationPage(dialog, state), m_windows(windows)
{
    // Per row: which window, what is measured (from "Layout1" or "Layout2"), its size.
    struct Row
    {
        int window;
        int measure;
    };
    // The ids differ between the two pages. The window column must match the ids in Load, and the
    // measure column those in initializePage. With two windows the third row stays zero and the
    // loop below does not reach it.
    const std::array<Row, 3> rows =
        windows == 2 ? std::array<Row, 3>{{{1155, 1154}, {1156, 1157}}}
                     : std::array<Row, 3>{{{1156, 1154}, {1157, 1155}, {1158, 1159}}};
    auto* grid = new QGridLayout(this);
    const auto makeEdit = [this](int id) {
        auto* edit = MakeControl<QLineEdit>(id, QStringLiteral("0"));
        edit->setValidator(new QIntValidator(0, CardParams::kMaxTypedSize, edit));
        return edit;
    };
    m_first = makeEdit(IDC_FIRST);
    // With two windows m_second stays null, and the other methods test it to tell the pages apart.
    if (windows == 3)
        m_second = makeEdit(IDC_SECOND);
    m_remaining = MakeControl<QLabel>(windows == 2 ? 1158 : 1160, QStringLiteral("0"));
    // The last window gets the label instead of an edit, as its size is not typed but left over.
    const std::array<QWidget*, 3> values = {
        m_first, windows == 2 ? static_cast<QWidget*>(m_remaining) : m_second, m_remaining};
    for (int row = 0; row < windows; ++row) {
        const Row& r = rows[static_cast<std::size_t>(row)];
        grid->addWidget(MakeControl<QLabel>(r.window, QStringLiteral("Window %1").arg(row + 1)),
                        row, 0);
        grid->addWidget(MakeControl<QLabel>(r.measure, QStringLiteral("Size:")), row, 1);
        grid->addWidget(values[static_cast<std::size_t>(row)], row, 2);
    }
    // Empty until a typed size is cut: then it names the limit that cut it.
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    grid->addWidget(m_note, windows, 0, 1, 3);
    // The empty row below the note takes the spare height and keeps the others together at the
    // top.
    grid->setRowStretch(windows + 1, 1);
    connect(m_first, &QLineEdit::textChanged, this, &CNavWindowsSizeDlg::OnFirstChanged);
    if (m_second)
        connect(m_second, &QLineEdit::textChanged, this, &CNavWindowsSizeDlg::OnSecondChanged);
}

// An empty edit reads as 0, because toInt returns 0 when it cannot convert.
int CNavWindowsSizeDlg::Value(const QLineEdit* edit)
{
    return edit->text().toInt();
}

void CNavWindowsSizeDlg::Load()
{
    ApplyTexts(m_windows == 2 ? std::vector<int>{1155, 1156} : std::vector<int>{1156, 1157, 1158});
}

void CNavWindowsSizeDlg::initializePage()
{
    NavigationPage::initializePage();
    // Cleared before the sizes are set, since setting them can itself cut a size and write a new
    // note.
    m_note->clear();
    const bool stacked = m_state.record.words[WizardRecord::kWindowLayout] == 2;
    const QString key = stacked ? QStringLiteral("Layout2") : QStringLiteral("Layout1");
    const QString text = Texts().GetLangString(LanguageSection(), key);
    for (const int id :
         m_windows == 2 ? std::vector<int>{1154, 1157} : std::vector<int>{1154, 1155, 1159}) {
        Control<QLabel>(id)->setText(
            !text.isEmpty() ? text
                            : (stacked ? QStringLiteral("Height:") : QStringLiteral("Width:")));
    }
    const WindowSizes::Sizes sizes = WindowSizes::Defaults(m_state.record, m_windows);
    // The first size must be set before the second: its change runs OnFirstChanged, which fills
    // the second edit with a suggestion, and the line for the second edit then puts the intended
    // size back.
    m_first->setText(QString::number(sizes.first));
    if (m_second)
        m_second->setText(QString::number(sizes.second));
    // Called directly because edits whose text did not change emit nothing, while the length may
    // differ from the last visit.
    ShowRemaining();
}

void CNavWindowsSizeDlg::OnFirstChanged()
{
    // An empty edit counts as 0 and changes nothing else.
    if (m_first->text().isEmpty())
        return;
    const int length = WindowSizes::Length(m_state.record);
    const int typed = Value(m_first);
    const int first = m_windows == 2 ? WindowSizes::ClampFirstOfTwo(typed, length)
                                     : WindowSizes::ClampFirstOfThree(typed, length);
    // The inner call started by setText updates the second size and the remainder, so this outer
    // call has only the note left to write.
    if (first != typed) {
        // The corrected size goes back into the edit, which comes here again with it.
        m_first->setText(QString::number(first));
        ShowCut(1, first);
        return;
    }
    // Changing the first size discards what was typed in the second: it is computed anew from the
    // first size and the length.
    if (m_second)
        m_second->setText(QString::number(WindowSizes::SecondAfterFirst(first, length)));
    ShowRemaining();
}

void CNavWindowsSizeDlg::OnSecondChanged()
{
    if (m_second->text().isEmpty())
        return;
    const int length = WindowSizes::Length(m_state.record);
    const int typed = Value(m_second);
    // The limit depends on the first size as well. Only the second size gives way; the first stays
    // as typed.
    const int second = WindowSizes::ClampSecondOfThree(Value(m_first), typed, length);
    if (second != typed) {
        m_second->setText(QString::number(second));
        ShowCut(2, second);
        return;
    }
    ShowRemaining();
}

void CNavWindowsSizeDlg::ShowCut(int window, int largest)
{
    // As a control keeps its resource text, the note keeps this one when the language lacks it.
    QString text = Texts().GetLangString(QStringLiteral("MessageText"),
                                         QLatin1String(WindowSizes::kSizeCutText));
    if (text.isEmpty())
        text = QStringLiteral("Window %s can be at most %s here: every other window keeps %s.");
    // The arguments follow the order of the three %s in the built-in text: the window, its largest
    // size, then the smallest size of a window.
    m_note->setText(LanguageText::FormatMessage(text, QString::number(window),
                                                QString::number(largest),
                                                QString::number(WindowSizes::kMinWindowSize)));
}

void CNavWindowsSizeDlg::ShowRemaining()
{
    // With a length of 3840 and two edits at 1280, the last window gets 1280. With two windows
    // only the first size is subtracted.
    const int left =
        WindowSizes::Length(m_state.record) - Value(m_first) - (m_second ? Value(m_second) : 0);
    m_remaining->setText(QString::number(left));
}

int CNavWindowsSizeDlg::Store()
{
    // Two windows pass 0 as the second size, as there is no edit for it. The outcome gives both
    // the message and the next page.
    const WindowSizes::Outcome outcome = WindowSizes::NextFromSizes(
        m_state.record, m_windows, {Value(m_first), m_second ? Value(m_second) : 0});
    ShowInformation(outcome);
    return outcome.next;
}

int CNavWindowsSizeDlg::Following() const
{
    // The source page depends on the window count alone, so the flow table is not asked.
    return m_windows == 2 ? WizardFlow::kSource2 : WizardFlow::kSource3;
}
