/*
 * Draws the curve and lets the mouse move one point at a time, up or down only. PointAt turns a
 * value into a pixel and ValueAt turns a pixel back into a value; both use the rectangle from
 * Plot, so drawing and dragging agree. A press sets m_grabbed, moves change that point in
 * m_points, and the release clears the grab and emits pointReleased.
 */
#include "fusion/dialogs/FusionCurvePlot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMargin = 12;
constexpr int kColumn = 30;
constexpr int kPlotHeight = 256;
constexpr int kPointRadius = 4;
// A press this close to a point's column grabs it.
constexpr int kGrabDistance = kColumn / 2;

} // namespace

FusionCurvePlot::FusionCurvePlot(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

// Sixteen points have fifteen gaps: 24 + 30 * 15 = 474 pixels wide and 24 + 256 = 280 high.
QSize FusionCurvePlot::sizeHint() const
{
    return {2 * kMargin + kColumn * (FusionChannel::kCurvePoints - 1), 2 * kMargin + kPlotHeight};
}

QRect FusionCurvePlot::Plot() const
{
    return {kMargin, kMargin, kColumn * (FusionChannel::kCurvePoints - 1), kPlotHeight};
}

// Values are limited here so that PointAt stays inside the plot; pointReleased is not emitted.
void FusionCurvePlot::SetPoints(const FusionChannel::Curve& points)
{
    std::transform(points.begin(), points.end(), m_points.begin(),
                   [](int value) { return std::clamp(value, 0, kHighest); });
    update();
}

QPoint FusionCurvePlot::PointAt(int k) const
{
    const QRect plot = Plot();
    const int value = m_points[std::size_t(std::clamp(k, 0, FusionChannel::kCurvePoints - 1))];
    // QRect's bottom() is the last row inside, so the 256 rows span 255 steps. The value 512 gives
    // 512 * 255 / 1024 = 127 and is drawn at 267 - 127 = 140.
    return {plot.left() + kColumn * k, plot.bottom() - (value * (plot.height() - 1)) / kHighest};
}

// A y outside the plot counts as its nearest edge. Half the divisor is added to round to the
// nearest value: 127 rows up give 510, where plain division would give 509. A row covers about
// four values, so 512 drawn and read back becomes 510.
int FusionCurvePlot::ValueAt(int y) const
{
    const QRect plot = Plot();
    const int inside = std::clamp(plot.bottom() - y, 0, plot.height() - 1);
    return (inside * kHighest + (plot.height() - 1) / 2) / (plot.height() - 1);
}

void FusionCurvePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plot = Plot();
    painter.fillRect(rect(), palette().base());
    painter.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int y = plot.bottom() - quarter * (plot.height() - 1) / 4;
        painter.drawLine(plot.left(), y, plot.right(), y);
    }
    painter.setPen(palette().text().color());
    painter.drawRect(plot);
    // Set after the frame and grid lines are drawn, so only the curve and its points fade.
    if (!isEnabled()) {
        painter.setOpacity(0.4);
    }
    QPainterPath line(PointAt(0));
    for (int k = 1; k < FusionChannel::kCurvePoints; ++k) {
        line.lineTo(PointAt(k));
    }
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.drawPath(line);
    painter.setBrush(palette().highlight());
    for (int k = 0; k < FusionChannel::kCurvePoints; ++k) {
        painter.drawEllipse(PointAt(k), kPointRadius, kPointRadius);
    }
}

void FusionCurvePlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int x = event->position().toPoint().x();
    // Half a column is added to round to the nearest point: x = 50 gives (50 - 12 + 15) / 30 = 1,
    // whose column is at 42. The height of the press plays no part.
    const int nearest =
        std::clamp((x - Plot().left() + kColumn / 2) / kColumn, 0, FusionChannel::kCurvePoints - 1);
    if (std::abs(PointAt(nearest).x() - x) <= kGrabDistance) {
        m_grabbed = nearest;
        // The point jumps to the height of the press at once, before any move.
        mouseMoveEvent(event);
    }
}

void FusionCurvePlot::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grabbed) {
        m_points[std::size_t(*m_grabbed)] = ValueAt(event->position().toPoint().y());
        update();
    }
}

void FusionCurvePlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_grabbed || event->button() != Qt::LeftButton) {
        return;
    }
    mouseMoveEvent(event);
    const int k = *m_grabbed;
    // Cleared before the signal, so a receiver finds no drag under way; the number was copied
    // first because reset empties it.
    m_grabbed.reset();
    emit pointReleased(k, m_points[std::size_t(k)]);
}

void FusionCurvePlot::changeEvent(QEvent* event)
{
    // A disabled widget gets no mouse events, so the release could be missed and the grab would
    // outlast the drag. The value reached so far stays, without a signal.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_grabbed.reset();
    }
    QWidget::changeEvent(event);
}
