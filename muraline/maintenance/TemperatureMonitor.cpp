/*
 * Keeps a short temperature history for each card slot and turns it into chart points. Open
 * empties the histories and starts the timer, whose expiries call the poll function; the answers
 * come back through OnReply, which stores them and adds samples while open. Curve then maps a
 * history onto the axis that Range derives from the drawn curves. Temperatures are in tenths of a
 * degree throughout.
 */
#include "maintenance/TemperatureMonitor.h"

#include <algorithm>
#include <utility>

namespace {

// The axis grows in steps of 10 degrees.
constexpr int kRangeStep = 100;

} // namespace

const std::array<TemperatureMonitor::Slot, TemperatureMonitor::kSlots>& TemperatureMonitor::Slots()
{
    // The position in the table is the slot number. The control ids do not run in step with it, so
    // look them up here rather than computing them.
    static constexpr std::array<Slot, kSlots> kSlotTable = {{
        {1059, 1154, 0, 0, 0},
        {1074, 1155, 127, 127, 127},
        {1091, 1156, 237, 28, 36},
        {1094, 1157, 255, 127, 39},
        {1191, 1158, 0, 162, 232},
        {1192, 1159, 34, 177, 76},
        {1203, 1160, 63, 72, 204},
        {1206, 1152, 163, 74, 164},
        {1060, 1161, 185, 122, 87},
        {1061, 1162, 255, 174, 201},
        {1062, 1163, 255, 201, 14},
        {1210, 1164, 239, 228, 176},
        {1211, 1165, 181, 230, 29},
        {1212, 1166, 0, 64, 128},
        {1213, 1167, 112, 146, 190},
        {1214, 1168, 200, 191, 231},
        {1215, 1169, 255, 0, 255},
    }};
    return kSlotTable;
}

// Sample 0 lies at the left edge and older ones to its right: sample 120 gives 180 + 120 * 360 /
// 121 = 537. On the default range 750 gives 390 - 150 * 240 / 400 = 300. The range must not be
// empty, or the division fails; Range only ever widens 600 to 1000.
QPoint TemperatureMonitor::ChartPoint(std::size_t sample, int tenthsCelsius, ChartRange range)
{
    const int v = std::clamp(tenthsCelsius, range.lowest, range.highest);
    const int x = kChartLeft + int(sample) * kChartWidth / int(kMaxSamples);
    const int y = kY60 - (v - range.lowest) * (kY60 - kY100) / (range.highest - range.lowest);
    return {x, y};
}

TemperatureMonitor::ChartRange TemperatureMonitor::Range() const
{
    ChartRange range;
    for (int slot = 0; slot < std::min(m_record.cardCount, kSlots); ++slot) {
        if (!ShowsCurve(slot)) {
            continue;
        }
        // Samples are unsigned 16-bit values: whole division rounds them down.
        for (const int sample : History(slot)) {
            // A sample of 573 lowers the floor to 500 and one of 1034 lifts the top to 1100; an
            // exact 1000 leaves it at 1000.
            range.lowest = std::min(range.lowest, sample / kRangeStep * kRangeStep);
            range.highest =
                std::max(range.highest, (sample + kRangeStep - 1) / kRangeStep * kRangeStep);
        }
    }
    return range;
}

QString TemperatureMonitor::LabelText(int tenthsCelsius)
{
    return QString::number(tenthsCelsius / 10.0, 'f', 1) + QChar(0x2103);
}

const char* TemperatureMonitor::KindNameKey(int kind)
{
    switch (kind) {
    case 1:
    case 5:
        return "OutputCard";
    case 2:
        return "MonitorCard";
    case 3:
        return "NoneCard";
    case 6:
        return "ControlCard";
    case 7:
        return "SyncCard";
    default:
        return "InputCard";
    }
}

TemperatureMonitor::TemperatureMonitor(std::function<void()> poll, QObject* parent)
    : QObject(parent), m_poll(std::move(poll))
{
    m_showCurve.fill(true);
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &TemperatureMonitor::Poll);
}

void TemperatureMonitor::Open()
{
    for (std::deque<int>& history : m_history) {
        // Swapping with an empty deque drops the samples together with their storage. The last
        // record is kept, so its values remain until a reply replaces them.
        std::deque<int>().swap(history);
    }
    m_open = true;
    m_timer.start();
}

void TemperatureMonitor::Close()
{
    m_timer.stop();
    m_open = false;
}

void TemperatureMonitor::OnReply(const TemperatureRecord& record)
{
    m_record = record;
    if (!m_open) {
        return;
    }
    for (int slot = 0; slot < std::min(record.cardCount, kSlots); ++slot) {
        std::deque<int>& history = m_history[std::size_t(slot)];
        history.push_front(record.tenthsCelsius[std::size_t(slot)]);
        // One sample is added at a time, so removing one is enough to hold the limit.
        if (history.size() > kMaxSamples) {
            history.pop_back();
        }
    }
    emit changed();
}

void TemperatureMonitor::Poll()
{
    // Does nothing once closed or when no poll function was given.
    if (m_open && m_poll) {
        m_poll();
    }
}

std::vector<QPoint> TemperatureMonitor::Curve(int slot) const
{
    std::vector<QPoint> points;
    // The bounds must be tested before ShowsCurve, which indexes its array unchecked.
    if (slot < 0 || slot >= std::min(m_record.cardCount, kSlots) || !ShowsCurve(slot)) {
        return points;
    }
    const std::deque<int>& history = History(slot);
    // The range covers all drawn curves, not just this one, so that they share one axis; hiding a
    // curve can therefore shift the others.
    const ChartRange range = Range();
    points.reserve(history.size());
    for (std::size_t i = 0; i < history.size(); ++i) {
        points.push_back(ChartPoint(i, history[i], range));
    }
    return points;
}
