#pragma once

#include "device/IntRect.h"
#include "preview/api/PreviewPicture.h"
#include "wall/commands/DropSource.h"
#include "wall/paint/PreviewCells.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QPushButton;

// The display pane of the main frame: the monitor frame of the wall cut into one thumbnail per
// screen, a page of them at a time with paging buttons, labelled "S<n>" (or "S<group>_<item>").
// A thumbnail dragged onto the wall drawing carries its number and keys (DropSource). The view
// feeds it the layout, the screens' rectangles and each picture, which it paints from where it
// lies; it never changes them itself.
class CDisplayOutlookPane : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ID_PAGE_BACK = 12501;
    static constexpr int ID_PAGE_FORWARD = 12502;
    static constexpr int kFrameCapacity = 1920 * 1080 * 3;

    explicit CDisplayOutlookPane(QWidget* parent = nullptr);

    // Keeps the picture (no copy of its pixels; the last one is let go) and repaints.
    void SetPicture(const PreviewPicture& picture);
    // Copies the layout's frame width x height x 3 bytes of the frame into a picture of its own
    // and repaints. A frame size beyond kFrameCapacity, or a frame shorter than its size, is
    // refused (false) and the last picture stays.
    bool SetFrame(std::span<const std::uint8_t> frame);
    // count, per page (the layout value), frame size and label mode (the separation flag).
    void SetLayout(const PreviewLayout& layout);
    // The keys and rectangles of the first count entries; their names stay.
    void SetScreens(const std::vector<PreviewCell>& cells);
    void ResetPaging();
    void PageBack();
    void PageForward();

    // A copy of the current picture; a null image when the layout's frame size is beyond
    // kFrameCapacity.
    QImage GetFrameBitmap() const;
    // The rectangle of the first of the count entries with both keys; none when none matches.
    std::optional<IntRect> GetScreenRect(int keyA, int keyB) const;

    int Page() const { return m_page; }
    int Selected() const { return m_selected; }
    // The drag data of the thumbnail pressed last.
    std::optional<DropSource> PressedSource() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Entry
    {
        int keyA = 0;
        int keyB = 0;
        IntRect rect;
    };

    void PlaceButtons();
    bool FrameFits() const;
    QImage FrameView() const;
    void StartDrag();

    QPushButton* m_back;
    QPushButton* m_forward;
    std::vector<Entry> m_entries;
    PreviewPicture m_picture;
    int m_count = 6;
    int m_perPage = 6;
    int m_frameWidth = 1920;
    int m_frameHeight = 1080;
    bool m_labelMode = false;
    int m_page = 1;
    int m_selected = 1;
    // The press that may become a drag: where it was and the thumbnail's place.
    std::optional<QPoint> m_pressPoint;
    QRect m_hitRect;
};
