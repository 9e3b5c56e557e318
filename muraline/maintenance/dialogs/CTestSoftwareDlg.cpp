/*
 * Shows a device's self-test record as a painted table instead of child controls. The constructor
 * resolves the captions in the chosen language, then has SelfTestTable lay the record out into
 * cells with them. After that paintEvent reads only m_table, so a repaint neither looks up texts
 * nor measures anything again. Run is the usual way in: it builds, centres and blocks on one
 * dialog.
 */
#include "maintenance/dialogs/CTestSoftwareDlg.h"

#include "shell/language/LanguageText.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

namespace {

// The texts of the table, with the English ones a language file without them leaves.
struct TableText
{
    const char* key;
    const char* english;
};
constexpr TableText kTableTexts[] = {
    {"Mem_OK", "Memory"},
    {"Video_OK", "Video"},
    {"Control_OK", "Control"},
    {"FlashSafe_OK", "Flash Safety"},
    {"Type", "Type"},
    {"InputCard", "Input Card"},
    {"OutputCard", "Output Card"},
    {"MonitorCard", "Monitor Card"},
    {"NoneCard", "None"},
    {"ControlCard", "Control Card"},
    {"SyncCard", "Sync Card"},
};

// Any icon other than pass and fail gets the yellow of the default branch.
QColor BallColour(SelfTestTable::Icon icon)
{
    switch (icon) {
    case SelfTestTable::kPassIcon:
        return QColor(40, 190, 60);
    case SelfTestTable::kFailIcon:
        return QColor(220, 40, 40);
    default:
        return QColor(240, 200, 30);
    }
}

// The status icons are balls: a lit spot up left over the icon's colour.
void DrawBall(QPainter& painter, int x, int y, SelfTestTable::Icon icon)
{
    const int size = SelfTestTable::kIconSize;
    const QRectF ball(x + 2, y + 2, size - 4, size - 4);
    // The light's centre lies a sixth of the size up and left of the ball's: for a size of 24 the
    // ball is 20 across and the spot sits 4 pixels off its centre.
    QRadialGradient light(ball.center() - QPointF(size / 6.0, size / 6.0), size / 2.0);
    light.setColorAt(0, Qt::white);
    light.setColorAt(0.35, BallColour(icon));
    light.setColorAt(1, BallColour(icon).darker(160));
    // Without save and restore the missing pen would carry over and the borders of the following
    // cells would vanish.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(ball);
    painter.restore();
}

} // namespace

CTestSoftwareDlg::CTestSoftwareDlg(int language, const DeviceTestRecord& record, QWidget* parent)
    : IdDialog(IDD, parent)
{
    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {});
    for (const TableText& text : kTableTexts) {
        const QString key = QLatin1String(text.key);
        const QString shown = texts.GetLangString(LanguageSection(), key);
        // An empty text counts as missing, so a caption is never blank for a key listed above.
        m_texts[key] = shown.isEmpty() ? QLatin1String(text.english) : shown;
    }
    // Must come after the loop: Build fetches its captions through Text, which finds nothing until
    // m_texts is filled.
    m_table = SelfTestTable::Build(record, [this](const QString& key) { return Text(key); });
    // Without the extension the client area is 880 - 130 = 750 pixels wide.
    setFixedSize(kClientWidth - (record.extension ? 0 : kNarrowing), kClientHeight);
    setModal(true);
}

void CTestSoftwareDlg::Run(int language, const DeviceTestRecord& record, QWidget* parent)
{
    CTestSoftwareDlg dialog(language, record, parent);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    dialog.exec();
}

QString CTestSoftwareDlg::Text(const QString& key) const
{
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? QString() : found->second;
}

void CTestSoftwareDlg::paintEvent(QPaintEvent* event)
{
    IdDialog::paintEvent(event);
    if (m_table.cells.empty()) {
        return;
    }
    QPainter painter(this);
    for (const SelfTestTable::Cell& cell : m_table.cells) {
        if (cell.fill) {
            // The fill stays inside the border: a cell from 0 to 100 is filled from pixel 1 to 98
            // and outlined at 0 and 99.
            painter.fillRect(QRect(cell.left + 1, cell.top + 1, cell.right - cell.left - 2,
                                   cell.bottom - cell.top - 2),
                             QColor(cell.fill->red, cell.fill->green, cell.fill->blue));
        }
        painter.drawRect(cell.left, cell.top, cell.right - cell.left - 1,
                         cell.bottom - cell.top - 1);
        if (!cell.text.isEmpty()) {
            // Only the top left corner of this box matters; its generous size keeps a long text
            // from being cut at the cell's edge.
            painter.drawText(QRect(cell.textX, cell.textY, 1000, 100), Qt::AlignLeft | Qt::AlignTop,
                             cell.text);
        }
        if (cell.icon != SelfTestTable::kNoIcon) {
            DrawBall(painter, cell.iconX, cell.iconY, cell.icon);
        }
    }
    // Drawn last, so that the table's outline lies over the cells' fills.
    painter.drawRect(m_table.left, m_table.top, m_table.right - m_table.left,
                     m_table.bottom - m_table.top);
}
