/*
 * Cuts one frame image into thumbnails, shows them a page at a time and lets the user drag one
 * out. The layout comes first, because its count limits how many screens are taken and its frame
 * size decides which frames are accepted. Painting, hit testing and button placement each build a
 * ThumbnailStrip from the same count, page size and page, so they agree on where things are. A
 * left press selects a thumbnail, and a long enough move then starts a drag with its number and
 * keys.
 */
#include "shell/frame/CDisplayOutlookPane.h"

#include "shell/frame/ThumbnailStrip.h"
#include "shell/language/ControlId.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// The buttons' font: MulDiv(8, dpi, 50) pixels high.
QFont ButtonFont(int dpi)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Adding 25 before dividing by 50 rounds to the nearest pixel: at 96 dpi, (768 + 25) / 50
    // gives 15. The lower bound of 1 keeps the size valid for setPixelSize.
    font.setPixelSize(std::max(1, (8 * dpi + 25) / 50));
    return font;
}

QRect ToQRect(const IntRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

CDisplayOutlookPane::CDisplayOutlookPane(QWidget* parent)
    : QWidget(parent), m_back(new QPushButton(QStringLiteral("<"), this)),
      m_forward(new QPushButton(QStringLiteral(">"), this)), m_entries(ThumbnailStrip::kMaxEntries)
{
    m_back->setObjectName(ControlId::ObjectName(ID_PAGE_BACK));
    m_forward->setObjectName(ControlId::ObjectName(ID_PAGE_FORWARD));
    for (QPushButton* button : {m_back, m_forward}) {
        button->setFont(ButtonFont(logicalDpiY()));
    }
    connect(m_back, &QPushButton::clicked, this, &CDisplayOutlookPane::PageBack);
    connect(m_forward, &QPushButton::clicked, this, &CDisplayOutlookPane::PageForward);
    PlaceButtons();
}

bool CDisplayOutlookPane::FrameFits() const
{
    // The product is worked out in 64 bits, because a large width and height from the layout could
    // overflow an int before the comparison.
    return m_frameWidth >= 1 && m_frameHeight >= 1 &&
           std::int64_t{m_frameWidth} * m_frameHeight * 3 <= kFrameCapacity;
}

bool CDisplayOutlookPane::SetFrame(std::span<const std::uint8_t> frame)
{
    if (!FrameFits()) {
        return false;
    }
    const std::size_t bytes = std::size_t(m_frameWidth) * std::size_t(m_frameHeight) * 3;
    if (frame.size() < bytes) {
        return false;
    }
    // The pixels are copied because the span belongs to the caller. Bytes beyond the frame size
    // are dropped, and the shared vector is handed over together with the pointer into it.
    auto copy = std::make_shared<std::vector<std::uint8_t>>(frame.begin(), frame.begin() + bytes);
    SetPicture(PreviewPicture(copy->data(), m_frameWidth, m_frameHeight,
                              qsizetype(m_frameWidth) * 3, copy));
    return true;
}

void CDisplayOutlookPane::SetPicture(const PreviewPicture& picture)
{
    m_picture = picture;
    update();
}

void CDisplayOutlookPane::SetLayout(const PreviewLayout& layout)
{
    // The count may not exceed kMaxEntries, the size of m_entries, because other methods index the
    // entries up to this count.
    m_count = std::clamp(layout.cellCount, 0, ThumbnailStrip::kMaxEntries);
    m_perPage = std::max(layout.layoutValue, 1);
    m_frameWidth = layout.frameWidth;
    m_frameHeight = layout.frameHeight;
    m_labelMode = layout.separation;
    // A smaller count may no longer have the current page, so the page is taken back from a strip
    // built with the new values.
    m_page = ThumbnailStrip(m_count, m_perPage, m_page).Page();
    PlaceButtons();
    update();
}

void CDisplayOutlookPane::SetScreens(const std::vector<PreviewCell>& cells)
{
    // The smallest of the three sizes keeps both index accesses in range. With a count of 6 and 4
    // cells, entries 0 to 3 change and the other two keep their old keys and rectangles.
    const std::size_t taken = std::min({std::size_t(m_count), cells.size(), m_entries.size()});
    for (std::size_t i = 0; i < taken; ++i) {
        m_entries[i] = {cells[i].keyA, cells[i].keyB, cells[i].rect};
    }
    update();
}

void CDisplayOutlookPane::ResetPaging()
{
    m_page = 1;
    m_selected = 1;
    PlaceButtons();
    update();
}

void CDisplayOutlookPane::PageBack()
{
    // The wanted page goes through the strip, and the page it reports is kept, so the limits of
    // paging are the strip's and not repeated here.
    m_page = ThumbnailStrip(m_count, m_perPage, m_page - 1).Page();
    PlaceButtons();
    update();
}

void CDisplayOutlookPane::PageForward()
{
    m_page = ThumbnailStrip(m_count, m_perPage, m_page + 1).Page();
    PlaceButtons();
    update();
}

QImage CDisplayOutlookPane::FrameView() const
{
    if (!FrameFits()) {
        return {};
    }
    // A copy of the image, not of its pixels: it holds the picture while the paint lasts.
    return m_picture.Image();
}

QImage CDisplayOutlookPane::GetFrameBitmap() const
{
    // copy() duplicates the pixels, so the result does not depend on the picture held here. A null
    // image stays null.
    return FrameView().copy();
}

std::optional<IntRect> CDisplayOutlookPane::GetScreenRect(int keyA, int keyB) const
{
    for (int i = 0; i < m_count; ++i) {
        const Entry& entry = m_entries[std::size_t(i)];
        if (entry.keyA == keyA && entry.keyB == keyB) {
            return entry.rect;
        }
    }
    return std::nullopt;
}

std::optional<DropSource> CDisplayOutlookPane::PressedSource() const
{
    // The selection counts from 1 and the entries from 0. It can lie beyond a count that has since
    // become smaller, in which case there is nothing to drag.
    const int entry = m_selected - 1;
    if (entry < 0 || entry >= m_count) {
        return std::nullopt;
    }
    const Entry& pressed = m_entries[std::size_t(entry)];
    // The keys also go out counted from 1: selection 3 with keys 0 and 2 gives 3, 1, 3.
    return DropSource{m_selected, pressed.keyA + 1, pressed.keyB + 1};
}

void CDisplayOutlookPane::PlaceButtons()
{
    // Has to run after each change of count, page size, page or widget size, since the buttons'
    // place and state depend on all of them.
    const ThumbnailStrip strip(m_count, m_perPage, m_page);
    const bool paging = strip.NeedsPaging();
    m_back->setVisible(paging);
    m_forward->setVisible(paging);
    if (!paging) {
        return;
    }
    m_back->setGeometry(strip.BackButton(rect()));
    m_forward->setGeometry(strip.ForwardButton(rect()));
    m_back->setEnabled(strip.CanPageBack());
    m_forward->setEnabled(strip.CanPageForward());
}

void CDisplayOutlookPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceButtons();
}

void CDisplayOutlookPane::paintEvent(QPaintEvent* /*event*/)
{
    if (rect().isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage frame = FrameView();
    const ThumbnailStrip strip(m_count, m_perPage, m_page);
    for (const ThumbnailStrip::Thumbnail& thumbnail : strip.Thumbnails(rect())) {
        const Entry& entry = m_entries[std::size_t(thumbnail.entry)];
        // Without a frame the labels are still drawn, so the pane shows its screens before the
        // first picture arrives.
        if (!frame.isNull()) {
            painter.drawImage(thumbnail.rect, frame, ToQRect(entry.rect));
        }
        // Saving and restoring limits the clip to this label; otherwise it would cut off the next
        // thumbnail.
        painter.save();
        painter.setClipRect(thumbnail.labelRect);
        painter.setPen(palette().buttonText().color());
        painter.drawText(
            thumbnail.labelRect, Qt::AlignLeft | Qt::AlignTop,
            ThumbnailStrip::Label(thumbnail.position, m_labelMode, entry.keyA, entry.keyB));
        painter.restore();
    }
}

void CDisplayOutlookPane::mousePressEvent(QMouseEvent* event)
{
    const ThumbnailStrip strip(m_count, m_perPage, m_page);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A press beside the thumbnails keeps the last selection and sets no press point, so it
        // cannot start a drag.
        if (const auto hit = strip.HitTest(rect(), at)) {
            m_hitRect = hit->rect;
            m_selected = strip.SelectedNumber(hit->position);
            m_pressPoint = at;
        }
    }
    QWidget::mousePressEvent(event);
}

void CDisplayOutlookPane::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: a move from (100, 100) to (106, 104) counts as 10.
    if (m_pressPoint && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *m_pressPoint).manhattanLength() >=
            QApplication::startDragDistance()) {
        StartDrag();
    }
    QWidget::mouseMoveEvent(event);
}

void CDisplayOutlookPane::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint.reset();
    QWidget::mouseReleaseEvent(event);
}

void CDisplayOutlookPane::StartDrag()
{
    const QPoint press = *m_pressPoint;
    // Cleared before the drag runs, so that further moves of the same press do not start a second
    // one.
    m_pressPoint.reset();
    const std::optional<DropSource> source = PressedSource();
    if (!source) {
        return;
    }
    auto* mime = new QMimeData;
    DropSourceMime::Write(*source, *mime);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The thumbnail as it is shown follows the pointer, held where it was pressed.
    drag->setPixmap(grab(m_hitRect));
    // The hot spot is relative to the pixmap: a press at (130, 50) on a thumbnail at (120, 40)
    // gives (10, 10).
    drag->setHotSpot(press - m_hitRect.topLeft());
    drag->exec(Qt::CopyAction);
}
