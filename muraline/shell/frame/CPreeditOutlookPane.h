#pragma once

#include "preedit/PreeditPane.h"
#include "wall/paint/OsdPictureCache.h"
#include "wall/paint/WallPainter.h"

#include <QWidget>

class QTreeWidget;

// The scene pre-edit pane of the live-mode bar: it holds the pane's offline copy of the wall for
// the whole run and shows its miniature; the live-mode commands fill it and take it back.
class CPreeditOutlookPane : public QWidget
{
public:
    explicit CPreeditOutlookPane(QWidget* parent = nullptr);

    PreeditPane& Pane() { return m_pane; }
    // A double click in the pre-edit source tree gives the pane's target window the tree's
    // selected source.
    void WatchSourceTree(QTreeWidget* tree);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PreeditPane m_pane;
    WallPainter m_painter;
    OsdPictureCache m_pictures;
};
