#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// The layout of the screen thumbnail pane, used alike by its painting and its hit test: one row
// of thumbnails per page, with paging buttons left of the first and right of the last when the
// entries do not fit one page. Plain arithmetic on the pane's client rectangle.
class ThumbnailStrip
{
public:
    // Most screen entries the pane holds.
    static constexpr int kMaxEntries = 448;

    // A thumbnail of the page shown: its position on the page (from 0), the entry it shows and
    // where it is drawn; the label goes below it.
    struct Thumbnail
    {
        int position = 0;
        int entry = 0;
        QRect rect;
        QRect labelRect;
    };

    // count is held to 0 to kMaxEntries and perPage to at least 1 (a page of none would divide
    // the page count by zero); the page to 1 to the page count.
    ThumbnailStrip(int count, int perPage, int page);

    int Count() const { return m_count; }
    int PerPage() const { return m_perPage; }
    int Page() const { return m_page; }
    // The number of pages, rounded up; at least 1.
    int PageCount() const;
    bool NeedsPaging() const { return m_perPage < m_count; }

    // The thumbnails of the page within the client rectangle.
    std::vector<Thumbnail> Thumbnails(const QRect& client) const;
    // The thumbnail under the point, if any.
    std::optional<Thumbnail> HitTest(const QRect& client, const QPoint& point) const;
    // The entry number over all pages (from 1) of a position on the page.
    int SelectedNumber(int position) const { return (m_page - 1) * m_perPage + position + 1; }

    // The places of the paging buttons (valid only while NeedsPaging) and whether they act.
    QRect BackButton(const QRect& client) const;
    QRect ForwardButton(const QRect& client) const;
    bool CanPageBack() const { return m_page > 1; }
    bool CanPageForward() const { return m_page < PageCount(); }

    // A thumbnail's label: "S<position + 1>" on every page, or in label mode "S<a + 1>_<b + 1>"
    // with the entry's keys.
    static QString Label(int position, bool labelMode, int keyA, int keyB);

private:
    int m_count;
    int m_perPage;
    int m_page;
};
