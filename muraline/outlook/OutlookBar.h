#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

#include <vector>

class QLabel;
class QToolButton;
class QVBoxLayout;
class QVariantAnimation;

// A bar of pages, one shown at a time: the active page's caption on top, its control below and
// one button per visible page at the bottom that activates it. Pages are addressed by the index
// they were added under; none is ever removed, they are shown and hidden instead. A page holds any
// control: a tree, a button pane, a pane of its own.
class OutlookBar : public QWidget
{
    Q_OBJECT

public:
    explicit OutlookBar(QWidget* parent = nullptr);

    // The pictures of the page buttons, by image index.
    void SetPageImages(const QList<QIcon>& images);

    // Appends a page holding control (which the bar takes over) under the next index and returns
    // that index. image -1 shows no picture. A new page is visible; the first one becomes active.
    int AddPage(QWidget* control, const QString& caption, int image, bool detachable = true);

    int PageCount() const { return int(m_pages.size()); }
    // The control of a page, or null for an index out of range.
    QWidget* PageControl(int index) const;
    QString PageName(int index) const;
    void SetPageName(int index, const QString& name);
    bool IsPageDetachable(int index) const;

    // Shows or hides a page's button without activating it; indices out of range are ignored.
    // Hiding the active page makes the first visible page active.
    void ShowPage(int index, bool show);
    bool IsPageVisible(int index) const;

    // Makes a visible page the active one; anything else is ignored.
    void SetActivePage(int index);
    // The active page; -1 while no page is visible.
    int ActivePage() const { return m_active; }

    // With animation on, the page that becomes active slides in over the old one.
    void EnableAnimation(bool enable);
    bool IsAnimationEnabled() const { return m_animate; }

signals:
    void ActivePageChanged(int index);
    // A right click anywhere in the bar that no child handled, at a point in screen coordinates.
    void ContextMenuRequested(const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page
    {
        QWidget* control;
        QToolButton* button;
        QString caption;
        bool detachable;
        bool visible;
    };

    void Activate(int index, bool animate);
    void PlaceActivePage();
    int FirstVisiblePage() const;

    std::vector<Page> m_pages;
    QList<QIcon> m_images;
    QLabel* m_caption;
    QWidget* m_pageArea;
    QVBoxLayout* m_buttons;
    QVariantAnimation* m_slide;
    int m_active = -1;
    bool m_animate = true;
};
