#pragma once

#include "fusion/api/FusionChannels.h"

#include <QWidget>

#include <optional>

// A blend curve of sixteen points drawn as a line over its plot, 0 at the bottom and 1024 at the
// top. The operator grabs a point with the mouse and drags it up or down; it stays inside the
// plot and within 0 to 1024. The line follows the drag, and the point's new value is told once
// the button is released.
class FusionCurvePlot : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHighest = 1024;

    explicit FusionCurvePlot(QWidget* parent = nullptr);

    void SetPoints(const FusionChannel::Curve& points);
    const FusionChannel::Curve& Points() const { return m_points; }

    // Where point k is drawn, in the widget's pixels.
    QPoint PointAt(int k) const;

    QSize sizeHint() const override;

signals:
    void pointReleased(int k, int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect Plot() const;
    int ValueAt(int y) const;

    FusionChannel::Curve m_points{};
    std::optional<int> m_grabbed;
};
