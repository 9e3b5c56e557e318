/*
 * Collects a subtitle's text, font and styles, draws them on a canvas it does not own, and turns
 * them into a picture on Send. Open has to supply the canvas and the receiver first; until then
 * the handlers skip the canvas. A new accepted text replaces the stored lines, a list change or
 * style icon rebuilds the font, and each of them redraws the canvas. Send copies the lines,
 * empties and hides the window, and only then renders and hands over the result.
 */
#include "osd/dialogs/CBCGPSendTextDlg.h"

#include "DecimalText.h"
#include "MessageBoxSeam.h"
#include "osd/CBmpDat.h"
#include "osd/CanvasFont.h"
#include "osd/OsdDialogs.h"
#include "osd/dialogs/ColourChoice.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using SubtitleRules::StyleIcon;

constexpr QSize kClientSize(380, 200);
// The window's outer height above its client area, as the centring counts it.
constexpr int kCaptionHeight = 30;
// The size list reads at most this many characters of its text.
constexpr int kSizeDigits = 9;

} // namespace

CBCGPSendTextDlg::CBCGPSendTextDlg(QWidget* parent)
    : IdDialog(IDD, parent), m_chooseColour(ChooseColourByDialog)
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    // The size used for centring: 380 wide and 200 + 30 = 230 high. PrepareToShow needs it before
    // the window is shown.
    m_windowSize = QSize(kClientSize.width(), kClientSize.height() + kCaptionHeight);

    m_face = MakeControl<QComboBox>(IDC_FACE);
    m_face->setGeometry(8, 14, 100, 23);
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_face->addItems(families);
    // Adding entries to an empty list selects the first one, so the selection is taken back. This
    // happens before the signals are connected, so no font is built during construction.
    m_face->setCurrentIndex(-1);

    m_size = MakeControl<QComboBox>(IDC_SIZE);
    m_size->setGeometry(112, 14, 50, 23);
    m_size->setEditable(true);
    m_size->addItems(SubtitleRules::SizeEntries());
    m_size->setCurrentIndex(-1);

    m_send = MakeControl<QPushButton>(IDC_SEND, QStringLiteral("Send"));
    m_send->setGeometry(287, 13, 85, 25);
    m_send->setAutoDefault(false);

    m_text = MakeControl<QPlainTextEdit>(IDC_TEXT);
    m_text->setGeometry(8, 45, 364, 147);

    connect(m_face, &QComboBox::currentIndexChanged, this, [this] { BuildFontFromLists(); });
    connect(m_size, &QComboBox::currentTextChanged, this, [this] { BuildFontFromLists(); });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { OnTextChanged(); });
    connect(m_send, &QPushButton::clicked, this, [this] { Send(); });
}

void CBCGPSendTextDlg::SelectFirstFont()
{
    // With the signals blocked, neither choice builds a font here; the BuildFontFromLists call
    // that ends Open applies both at once. A face that is not found gives index -1, which leaves
    // the list without a selection.
    const QSignalBlocker blockFace(m_face);
    const QSignalBlocker blockSize(m_size);
    m_face->setCurrentIndex(m_face->findText(QString::fromUtf16(SubtitleRules::kFirstFace)));
    m_size->setCurrentIndex(SubtitleRules::kFirstSizeEntry);
}

void CBCGPSendTextDlg::Open(CBmpDat* canvas, int language, const QString& modelFolder,
                            HandOver handOver, QRect viewRect)
{
    m_canvas = canvas;
    m_origin = QPoint();
    m_language = language;
    m_modelFolder = modelFolder;
    m_handOver = std::move(handOver);
    PrepareToShow(viewRect);
    showNormal();
    raise();
    activateWindow();
    // The font is built after m_canvas is set, so a newly given canvas receives the font and the
    // current lines even when the lists have not changed since the last opening.
    BuildFontFromLists();
}

void CBCGPSendTextDlg::PrepareToShow(QRect viewRect)
{
    m_texts.SetLanguage(m_language, this);
    ApplyLanguageTexts(m_texts, {IDC_SEND});
    move(SubtitleRules::WindowPosition(viewRect, m_windowSize));
}

void CBCGPSendTextDlg::BuildFontFromLists()
{
    const int size = DecimalText::Leading(QStringView(m_size->currentText()).left(kSizeDigits));
    m_fontSize = size;
    m_lineStep = size;
    m_font = SubtitleRules::BuildFont(m_face->currentText(), size, m_style, false);
    if (m_canvas) {
        m_canvas->SetFont(m_font);
    }
    DrawLines();
}

void CBCGPSendTextDlg::DrawLines()
{
    if (m_canvas) {
        m_canvas->DrawLines(m_lines, int(m_lines.size()), m_origin.x(), m_origin.y(), m_lineStep);
    }
}

// Accepts or refuses the text as a whole. A paste that breaks a limit is dropped completely, and
// m_lines and the canvas keep the last accepted state because the method returns before touching
// them.
void CBCGPSendTextDlg::OnTextChanged()
{
    const QString text = m_text->toPlainText();
    if (SubtitleRules::CheckText(text) != SubtitleRules::TextFit::Fits) {
        {
            // Putting the old text back would emit textChanged and enter this method again. The
            // block ends before the message box opens. Since setPlainText moves the cursor to the
            // start, it is sent back to the end.
            const QSignalBlocker block(m_text);
            m_text->setPlainText(m_acceptedText);
            m_text->moveCursor(QTextCursor::End);
        }
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("SubtitleLimitText"),
                               QString::number(SubtitleRules::kMaxLines),
                               QString::number(SubtitleRules::kMaxCharacters));
        return;
    }
    m_acceptedText = text;
    m_lines = SubtitleRules::SplitLines(text);
    DrawLines();
}

// Resets the edit and the state derived from it together. OnTextChanged is kept from running, so
// the canvas keeps its last drawing until the next DrawLines. The lines become one empty line, not
// an empty list.
void CBCGPSendTextDlg::ClearText()
{
    {
        const QSignalBlocker block(m_text);
        m_text->clear();
    }
    m_acceptedText.clear();
    m_lines = QStringList{QString()};
    m_origin = QPoint();
}

void CBCGPSendTextDlg::Send()
{
    // A face alone or a size alone is enough to send; only when both are missing is the request
    // ignored. On this return the window stays open with its text.
    if (m_acceptedText.isEmpty() || !m_canvas ||
        (m_face->currentText().isEmpty() && DecimalText::Leading(m_size->currentText()) == 0)) {
        return;
    }
    // Copies are needed because ClearText resets both members before the rendering below uses
    // them.
    const QStringList lines = m_lines;
    const QPoint origin = m_origin;
    ClearText();
    hide();
    setResult(QDialog::Accepted);
    QString path;
    const std::optional<TextBitmapInfo> info = SubtitleRules::RenderSubtitle(
        *m_canvas, lines, m_style.italic, origin, m_lineStep, m_modelFolder, path);
    if (!info) {
        // Nothing to hand over: the view would only find no picture, or an older one, there.
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("LoadPictureFailText"), path);
        return;
    }
    // An empty std::function throws when it is called, so a missing receiver is skipped.
    if (m_handOver) {
        m_handOver(*info);
    }
}

// Send returns early when there is nothing to send and then leaves the window visible, so it is
// hidden here in any case. After a completed Send, both calls merely repeat what was done.
void CBCGPSendTextDlg::accept()
{
    Send();
    hide();
    setResult(QDialog::Accepted);
}

void CBCGPSendTextDlg::reject()
{
    ClearText();
    hide();
    setResult(QDialog::Rejected);
}

void CBCGPSendTextDlg::keyPressEvent(QKeyEvent* event)
{
    // Return reaches this handler only when the focused control has not used it; in the text edit
    // it starts a new line instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    IdDialog::keyPressEvent(event);
}

// The icons are painted on the window and are not controls of their own, so clicks are matched to
// them by position. Other buttons and clicks beside the icons go to the base class.
void CBCGPSendTextDlg::mousePressEvent(QMouseEvent* event)
{
    const StyleIcon icon = SubtitleRules::IconAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || icon == StyleIcon::Outside) {
        IdDialog::mousePressEvent(event);
        return;
    }
    if (icon == StyleIcon::Colour) {
        if (m_canvas) {
            // The text colour is kept in the canvas, not in this class. A cancelled choice returns
            // no colour and leaves the old one in place.
            if (const std::optional<QColor> chosen =
                    m_chooseColour(CanvasColour(m_canvas->GetTextColour()), this)) {
                m_canvas->SetTextColour(
                    MakeColorRef(chosen->red(), chosen->green(), chosen->blue()));
            }
        }
    } else {
        // Each comparison is true for one icon only, so a single style flips: a click on Italic
        // leaves bold and underline as they were.
        m_style.bold ^= icon == StyleIcon::Bold;
        m_style.italic ^= icon == StyleIcon::Italic;
        m_style.underline ^= icon == StyleIcon::Underline;
        m_font = SubtitleRules::BuildFont(m_face->currentText(), m_fontSize, m_style, true);
        if (m_canvas) {
            m_canvas->SetFont(m_font);
        }
    }
    DrawLines();
    update();
}

void CBCGPSendTextDlg::PaintIcon(QPainter& painter, StyleIcon icon, bool on) const
{
    static constexpr struct
    {
        StyleIcon icon;
        char16_t letter;
    } kLetters[] = {
        {StyleIcon::Bold, u'B'}, {StyleIcon::Italic, u'I'}, {StyleIcon::Underline, u'U'}};
    const QRect box = SubtitleRules::IconRect(icon);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(on ? palette().color(QPalette::Highlight) : palette().color(QPalette::Button));
    // An outline drawn with a one-pixel pen extends one pixel beyond the rectangle's width and
    // height, hence the reduction by 1.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (icon == StyleIcon::Colour) {
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int i = 0; i < 4; ++i) {
            // Four squares of 9 pixels at a spacing of 10, which leaves a gap of one pixel. For i
            // = 3 the offsets are 3 + 10 = 13 both ways, so yellow lies at the lower right.
            painter.fillRect(box.x() + 3 + (i % 2) * 10, box.y() + 3 + (i / 2) * 10, 9, 9,
                             colours[i]);
        }
        return;
    }
    // The painter still carries the font of the icon painted before, so all three attributes are
    // set each time, also to false.
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(icon == StyleIcon::Bold);
    font.setItalic(icon == StyleIcon::Italic);
    font.setUnderline(icon == StyleIcon::Underline);
    painter.setFont(font);
    painter.setPen(on ? palette().color(QPalette::HighlightedText)
                      : palette().color(QPalette::ButtonText));
    for (const auto& row : kLetters) {
        if (row.icon == icon) {
            painter.drawText(box, Qt::AlignCenter, QString(QChar(row.letter)));
        }
    }
}

void CBCGPSendTextDlg::paintEvent(QPaintEvent* event)
{
    IdDialog::paintEvent(event);
    QPainter painter(this);
    PaintIcon(painter, StyleIcon::Bold, m_style.bold);
    PaintIcon(painter, StyleIcon::Italic, m_style.italic);
    PaintIcon(painter, StyleIcon::Underline, m_style.underline);
    PaintIcon(painter, StyleIcon::Colour, false);
}
