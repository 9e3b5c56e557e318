/*
 * Builds the overlay dialog and sends its contents to the device. Text, mode, start and size stay
 * in the controls until a send reads them into m_taken and m_font, while the font and colour
 * choosers write to m_font, m_textColour and m_backColour at once; Settings() joins the two
 * halves. OnSend hands that record to PrepareCharOverlay, then either shows the verdict's message
 * and stops, or queues the frames in m_pacer and waits for them in a nested event loop. accept()
 * goes through the same send before closing.
 */
#include "osd/dialogs/CCharactarOverlayDlg.h"

#include "DecimalText.h"
#include "MessageBoxSeam.h"
#include "link/protocol/HexText.h"
#include "osd/CanvasFont.h"
#include "osd/CharOverlayFrames.h"
#include "osd/CharOverlaySend.h"
#include "osd/dialogs/ColourChoice.h"
#include "outlook/CMyFontDialog.h"
#include "scenes/dialogs/SettingFonts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Verdict = CharOverlayOutcome::Verdict;

// How often a send looks whether its last frame went out, and how long beyond the frames'
// pauses it waits at most.
constexpr int kPollMs = 10;
constexpr int kSendMarginMs = 1000;
// The slash belongs to the name because the constructor appends it directly to modelFolder.
const QString kPictureName = QStringLiteral("/1_Overlap.bmp");

// The default for m_chooseFont; an empty result means the dialog was cancelled, and ChooseFont
// then changes nothing.
std::optional<QFont> ChooseFontByDialog(const QFont& initial, QWidget* parent)
{
    CMyFontDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.SelectedFont();
}

} // namespace

// The pacer's callback holds its own copy of the link, so it does not depend on the caller's
// opening. The font and colours are copied out of the settings as well, so a choice made before
// the first send does not touch m_taken.
CCharactarOverlayDlg::CCharactarOverlayDlg(const CharOverlayOpening& opening, QWidget* parent)
    : IdDialog(IDD, parent), m_opening(opening),
      m_pacer(this,
              [link = opening.link](const QString& frame) { link.SendFrameTextQuiet(frame); }),
      m_chooseFont(ChooseFontByDialog), m_chooseColour(ChooseColourByDialog),
      m_taken(opening.settings), m_font(opening.settings.font),
      m_textColour(opening.settings.textColour), m_backColour(opening.settings.backColour),
      m_picturePath(opening.modelFolder + kPictureName)
{
    static constexpr const char* kLabels[] = {
        "Text:", "Size:", "Start H:", "Start V:", "Mode:", "Font:"};
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_text = MakeControl<QLineEdit>(IDC_TEXT, opening.settings.text);
    m_size = MakeControl<QLineEdit>(IDC_SIZE, CharOverlaySizeText(m_font));
    m_startH = MakeControl<QLineEdit>(IDC_START_H, QString::number(opening.settings.startH));
    m_startV = MakeControl<QLineEdit>(IDC_START_V, QString::number(opening.settings.startV));
    m_mode = MakeControl<QComboBox>(IDC_MODE);
    m_face = MakeControl<QLabel>(IDC_FACE, m_font.faceName);
    // Labels, ids and fields run in parallel: 1154 to 1159 gives rows 0 to 5, one for each of the
    // six labels and six fields. A new row needs an entry in both arrays and a larger
    // IDC_LAST_LABEL.
    QWidget* fields[] = {m_text, m_size, m_startH, m_startV, m_mode, m_face};
    for (int row = 0; row <= IDC_LAST_LABEL - IDC_FIRST_LABEL; ++row) {
        grid->addWidget(
            MakeControl<QLabel>(IDC_FIRST_LABEL + row, QString::fromLatin1(kLabels[row])), row, 0);
        grid->addWidget(fields[row], row, 1);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* send = MakeControl<QPushButton>(IDC_SEND, QStringLiteral("Send"));
    auto* font = MakeControl<QPushButton>(IDC_FONT, QStringLiteral("Font"));
    auto* textColour = MakeControl<QPushButton>(IDC_TEXT_COLOUR, QStringLiteral("Text Colour"));
    auto* backColour = MakeControl<QPushButton>(IDC_BACK_COLOUR, QStringLiteral("Background"));
    for (QPushButton* button : {send, font, textColour, backColour}) {
        // Push buttons in a dialog are auto-default, so without this a focused one would take the
        // Enter key in place of the dialog's default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(opening.language, this);
    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, 1157, 1158, 1159, IDC_SEND, IDC_FONT,
                                 IDC_TEXT_COLOUR, IDC_BACK_COLOUR, IDOK, IDCANCEL});
    const QString section = LanguageSection();
    const int modes = m_texts.GetLangInt(1, section);
    // The keys count from 1 but the list's rows from 0: with a count of 3, Param1_1 to Param1_3
    // become modes 0 to 2. A stored mode beyond the list leaves no row selected, which OnSend
    // reads as mode 0.
    for (int i = 1; i <= modes; ++i) {
        m_mode->addItem(m_texts.GetLangString(section, QStringLiteral("Param1_%1").arg(i)));
    }
    m_mode->setCurrentIndex(opening.settings.mode);

    connect(send, &QPushButton::clicked, this, [this] { OnSend(); });
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(); });
    connect(textColour, &QPushButton::clicked, this, [this] { ChooseColour(m_textColour); });
    connect(backColour, &QPushButton::clicked, this, [this] { ChooseColour(m_backColour); });
}

// Takes effect from the next click, since the buttons reach the choosers through the members. Both
// have to be callable, because calling an empty std::function throws.
void CCharactarOverlayDlg::SetChoosers(FontChooser font, ColourChooser colour)
{
    m_chooseFont = std::move(font);
    m_chooseColour = std::move(colour);
}

// Starts from m_taken, so fields without a control here keep the values they were opened with,
// then lays the current font and colours over it.
CharOverlayInfo CCharactarOverlayDlg::Settings() const
{
    CharOverlayInfo info = m_taken;
    info.font = m_font;
    info.textColour = m_textColour;
    info.backColour = m_backColour;
    return info;
}

void CCharactarOverlayDlg::OnSend()
{
    // Set before anything can stop the send, so that the opener also stores the settings of one
    // that ended in a message.
    m_sent = true;
    // currentIndex() is -1 when no row is selected; that becomes mode 0.
    m_taken.mode = std::max(0, m_mode->currentIndex());
    m_taken.text = m_text->text();
    m_taken.startH = DecimalText::Leading(m_startH->text());
    m_taken.startV = DecimalText::Leading(m_startV->text());
    // The typed size has to be in m_font before Settings() copies the font into the request below.
    m_font = CharOverlayFont(m_font, m_size->text());
    CharOverlayRequest request;
    request.card = m_opening.card;
    request.input = m_opening.input;
    request.group = m_opening.group;
    request.settings = Settings();
    const CharOverlayOutcome outcome = PrepareCharOverlay(request, m_picturePath);
    const QString key = CharOverlayMessageKey(outcome.verdict);
    // An empty key means there is nothing to report and the frames may go. Any other verdict ends
    // here with no frame queued; the picture's path goes into the message only when the file
    // itself failed.
    if (!key.isEmpty()) {
        const unsigned type = outcome.verdict == Verdict::TooLarge
                                  ? MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OKCANCEL
                                  : MessageBoxSeam::MB_ICONINFORMATION;
        const bool namesFile =
            outcome.verdict == Verdict::WriteFailed || outcome.verdict == Verdict::LoadFailed;
        m_texts.LangMessageBox(type, key, namesFile ? m_picturePath : QString());
        return;
    }
    for (const QByteArray& frame : outcome.frames) {
        // Only a frame filled to the mask limit asks for the pause; a shorter one is queued with
        // none.
        const bool full = frame.size() ==
                          CharOverlayFrames::kMaskBytesPerFrame + CharOverlayFrames::kFrameOverhead;
        m_pacer.Send(BytesToFrameText(frame), full ? CharOverlayFrames::kFramePauseMs : 0);
    }
    // The device takes the whole mask before the dialog answers again.
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    // The limit counts a pause for every frame, even the short ones: at 200 ms, three frames give
    // 3 * 200 + 1000 = 1600 ms. It ends the wait even if the pacer never becomes idle.
    const qint64 limit =
        qint64(outcome.frames.size()) * CharOverlayFrames::kFramePauseMs + kSendMarginMs;
    // The lambda refers to locals of this method, which is sound because they all outlive the
    // loop.exec() call below.
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (m_pacer.IsIdle() || waited.elapsed() > limit) {
            loop.quit();
        }
    });
    poll.start(kPollMs);
    // Timers still run in this loop, so the pacer and the poll go on, while clicks and keys are
    // held back and cannot start a second send inside this one.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    setWindowTitle(
        m_texts.GetLangString(LanguageSection(), outcome.verdict == Verdict::Upload
                                                     ? QStringLiteral("TitleOverlaped")
                                                     : QStringLiteral("TitleUnOverlaped")));
}

void CCharactarOverlayDlg::accept()
{
    // OnSend returns only after its nested loop has ended, so the dialog does not close in the
    // middle of a wait.
    OnSend();
    IdDialog::accept();
}

// Replaces the whole font and also sets the text colour back to black; cancelling keeps both. The
// new size goes into the size box too, because the next send takes the size from there.
void CCharactarOverlayDlg::ChooseFont()
{
    const std::optional<QFont> chosen = m_chooseFont(CanvasFont(m_font), this);
    if (!chosen) {
        return;
    }
    m_font = ToLogFont(*chosen);
    m_textColour = MakeColorRef(0, 0, 0);
    // Pixel heights are stored negative, so -24 shows as 24. Widening to 64 bits first keeps the
    // negation from overflowing at the lowest int.
    m_size->setText(QString::number(-qint64(m_font.height)));
    m_face->setText(m_font.faceName);
}

// Works on the member passed in, so one method serves both the text and the background colour.
// Cancelling leaves it as it was, and a choice reaches the device only with the next send.
void CCharactarOverlayDlg::ChooseColour(ColorRef& colour)
{
    if (const std::optional<QColor> chosen = m_chooseColour(CanvasColour(colour), this)) {
        colour = MakeColorRef(chosen->red(), chosen->green(), chosen->blue());
    }
}
