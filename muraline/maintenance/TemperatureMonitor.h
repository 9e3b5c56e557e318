#pragma once

#include "maintenance/replies/MonitoringReplies.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

// The temperatures the chart's y axis spans, in tenths of a degree, drawn from the chart's floor
// (lowest) up to its top (highest) with a tick halfway.
struct TemperatureChartRange
{
    int lowest = 600;
    int highest = 1000;

    // The temperature at the middle tick.
    int Middle() const { return (lowest + highest) / 2; }
    friend bool operator==(const TemperatureChartRange&, const TemperatureChartRange&) = default;
};

// The FPGA temperatures of the device's cards as the temperature monitor shows them: the last
// reply's values, one curve per card over the last minute and which curves are drawn. The monitor
// asks the device every kPollMs while it is open; each reply taken while open adds one sample per
// card, so a repaint never changes a curve. UI thread only.
class TemperatureMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSlots = TemperatureRecord::kMaxCards;
    // 121 samples at 500 ms make the chart's 60 seconds.
    static constexpr std::size_t kMaxSamples = 121;
    static constexpr int kPollMs = 500;

    // A card slot of the dialog: its check box, its label and the colour of both its curve and
    // its label.
    struct Slot
    {
        int checkBox;
        int label;
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
    };
    static const std::array<Slot, kSlots>& Slots();

    // The chart in client pixels: the origin of the curves and the y of 60, 80 and 100 degrees.
    static constexpr int kChartLeft = 180;
    static constexpr int kChartWidth = 360;
    static constexpr int kY60 = 390;
    static constexpr int kY80 = 270;
    static constexpr int kY100 = 150;

    using ChartRange = TemperatureChartRange;

    // The point of sample i (0 the newest) of tenths of a degree on an axis of the range:
    // temperatures outside it lie on the nearest border.
    static QPoint ChartPoint(std::size_t sample, int tenthsCelsius, ChartRange range = {});
    // The range that holds every sample of the drawn curves: 60.0 to 100.0 degrees, widened in
    // whole steps of 10 degrees, so that a card running cooler or hotter is drawn where its
    // value lies and never on a border that would read as another temperature.
    ChartRange Range() const;
    // The label of a temperature: "75.0℃" for 750.
    static QString LabelText(int tenthsCelsius);
    // The language key of a card kind's name: 1 and 5 output, 2 monitor, 3 none, 6 control,
    // 7 sync, any other an input card.
    static const char* KindNameKey(int kind);

    // poll sends one temperature request, quietly; it is called every kPollMs while open.
    explicit TemperatureMonitor(std::function<void()> poll, QObject* parent = nullptr);

    // The dialog opened: the curves start empty, and polling starts.
    void Open();
    // The dialog closed: polling stops; replies are still stored, without a sample.
    void Close();
    bool IsOpen() const { return m_open; }

    // A temperature reply that the console asked for: its values replace the stored ones, and
    // while open each of its cards gains a sample and changed() is emitted.
    void OnReply(const TemperatureRecord& record);
    // The timer's expiry while open.
    void Poll();

    const TemperatureRecord& Record() const { return m_record; }
    // The samples of a slot (0-based), newest first.
    const std::deque<int>& History(int slot) const { return m_history[std::size_t(slot)]; }
    // The points of the slot's curve on the axis of Range(); empty when the card is beyond the
    // count or its curve is not shown.
    std::vector<QPoint> Curve(int slot) const;

    // Whether a slot's curve is drawn; all are until cleared, and they stay as set from one
    // opening to the next.
    bool ShowsCurve(int slot) const { return m_showCurve[std::size_t(slot)]; }
    void SetShowCurve(int slot, bool show) { m_showCurve[std::size_t(slot)] = show; }

signals:
    // The stored values changed while open: the texts and the chart are to be refreshed.
    void changed();

private:
    std::function<void()> m_poll;
    QTimer m_timer;
    bool m_open = false;
    TemperatureRecord m_record;
    std::array<std::deque<int>, kSlots> m_history;
    std::array<bool, kSlots> m_showCurve;
};
