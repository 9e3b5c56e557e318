/*
 * Computes where one page of thumbnails, their labels and the paging buttons go, from the client
 * rectangle and the numbers fixed at construction. Hit testing and the forward button rebuild the
 * thumbnail list instead of keeping one, so results agree only when the callers pass the same
 * rectangle.
 */
#include "shell/frame/ThumbnailStrip.h"

#include <algorithm>

namespace {

constexpr int kMargin = 10;
constexpr int kPagingMargin = 50;
constexpr int kPagingReserve = 80;
constexpr int kTopGap = 10;
constexpr int kBottomGap = 20;
constexpr int kGap = 10;
constexpr int kLabelGap = 2;
constexpr int kLabelHeight = 16;
constexpr int kButtonWidth = 40;
constexpr int kButtonGap = 5;

} // namespace

ThumbnailStrip::ThumbnailStrip(int count, int perPage, int page)
    : m_count(std::clamp(count, 0, kMaxEntries)), m_perPage(std::max(perPage, 1)), m_page(1)
{
    // Clamped here and not in the initializer list because PageCount reads the count and the page
    // size, which must be set first.
    m_page = std::clamp(page, 1, PageCount());
}

int ThumbnailStrip::PageCount() const
{
    // Nine entries at four per page give (9 + 3) / 4 = 3 pages.
    return std::max(1, (m_count + m_perPage - 1) / m_perPage);
}

std::vector<ThumbnailStrip::Thumbnail> ThumbnailStrip::Thumbnails(const QRect& client) const
{
    std::vector<Thumbnail> thumbnails;
    const int margin = NeedsPaging() ? kPagingMargin : kMargin;
    const int reserve = NeedsPaging() ? kPagingReserve : 0;
    // Dividing by one more than the page holds leaves a share for margins and gaps: 580 wide with
    // paging and four per page gives (580 - 80) / 5 = 100.
    const int width = (client.width() - reserve) / (m_perPage + 1);
    const int top = client.top() + kTopGap;
    const int bottom = client.top() + client.height() - kBottomGap;
    int left = client.left() + margin;
    for (int position = 0; position < m_perPage; ++position) {
        const int entry = (m_page - 1) * m_perPage + position;
        // The last page may be short: with nine entries at four per page, page 3 shows entry 8
        // alone.
        if (entry >= m_count) {
            break;
        }
        if (position > 0) {
            left = thumbnails.back().rect.left() + thumbnails.back().rect.width() + client.left() +
                   kGap;
        }
        const QRect rect(left, top, width, bottom - top);
        thumbnails.push_back(
            {position, entry, rect, QRect(left, bottom + kLabelGap, width, kLabelHeight)});
    }
    return thumbnails;
}

std::optional<ThumbnailStrip::Thumbnail> ThumbnailStrip::HitTest(const QRect& client,
                                                                 const QPoint& point) const
{
    for (const Thumbnail& thumbnail : Thumbnails(client)) {
        if (thumbnail.rect.contains(point)) {
            return thumbnail;
        }
    }
    return std::nullopt;
}

QRect ThumbnailStrip::BackButton(const QRect& client) const
{
    return QRect(client.left() + kButtonGap, client.top() + kTopGap, kButtonWidth,
                 client.height() - kTopGap - kBottomGap);
}

QRect ThumbnailStrip::ForwardButton(const QRect& client) const
{
    const std::vector<Thumbnail> thumbnails = Thumbnails(client);
    // Left plus width, because QRect::right() is one less. After a short page the button moves
    // left with the last thumbnail.
    const int lastRight = thumbnails.empty()
                              ? client.left() + kPagingMargin
                              : thumbnails.back().rect.left() + thumbnails.back().rect.width();
    return QRect(lastRight + kButtonGap, client.top() + kTopGap, kButtonWidth,
                 client.height() - kTopGap - kBottomGap);
}

QString ThumbnailStrip::Label(int position, bool labelMode, int keyA, int keyB)
{
    if (labelMode) {
        return QStringLiteral("S%1_%2").arg(keyA + 1).arg(keyB + 1);
    }
    return QStringLiteral("S%1").arg(position + 1);
}
