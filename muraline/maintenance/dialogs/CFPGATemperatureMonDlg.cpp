/*
 * Draws temperature curves by hand in the upper part of a dialog and lays out a check box and a
 * coloured label per card slot below them. The constructor builds controls for all slots once, and
 * UpdateCardTexts later shows or hides them as the record's card count changes. The monitor's
 * changed signal drives both the texts and a repaint, while a toggled box goes straight back to
 * the monitor. Painting asks the monitor afresh for its range and curves, so the dialog keeps no
 * readings of its own.
 */
#include "maintenance/dialogs/CFPGATemperatureMonDlg.h"

#include "shell/language/LanguageText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The card kinds named in the dialog's section, by the keys the kind codes map to.
constexpr const char* kKindKeys[] = {"InputCard", "OutputCard",  "MonitorCard",
                                     "NoneCard",  "ControlCard", "SyncCard"};
constexpr int kSlotsPerRow = 5;
// The chart's room above the card rows, and its width.
constexpr int kChartHeight = 440;
constexpr int kChartWidth = 600;

// The axes in client pixels.
constexpr int kXAxisY = 410;
constexpr int kXAxisLeft = 160;
constexpr int kXAxisRight = 560;
// The 60 second mark stands 20 pixels short of the axis's right end.
constexpr int kSecondsTickX = 540;
constexpr int kYAxisTop = 130;
// The vertical axis runs 20 pixels below the horizontal one at 410.
constexpr int kYAxisBottom = 430;
constexpr int kTick = 5;
constexpr int kDegreesTextX = 148;
constexpr int kDegreesTextAbove = 18;
constexpr int kSecondsTextBelow = 2;

// Maps a key to its place in kKindKeys, which is also its place in m_kindNames. A key that is not
// listed gives 0, so such a card is captioned as an input card.
int KindIndex(const char* key)
{
    for (int k = 0; k < int(std::size(kKindKeys)); ++k) {
        if (QLatin1String(kKindKeys[k]) == QLatin1String(key)) {
            return k;
        }
    }
    return 0;
}

void DrawText(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(QRect(x, y, 200, 40), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

CFPGATemperatureMonDlg::CFPGATemperatureMonDlg(TemperatureMonitor& monitor, int language,
                                               QWidget* parent)
    : IdDialog(IDD, parent), m_monitor(monitor)
{
    LanguageText texts;
    texts.SetLanguage(language, this);
    auto* buttons = MakeStandardButtons(true);
    for (std::size_t k = 0; k < std::size(kKindKeys); ++k) {
        m_kindNames[k] = texts.GetLangString(LanguageSection(), QLatin1String(kKindKeys[k]));
    }

    auto* layout = new QVBoxLayout(this);
    // The layout already starts below its top margin, so the margin is taken off to measure the
    // chart's room from the client area's top, as the painted coordinates are.
    layout->addSpacing(kChartHeight - layout->contentsMargins().top());
    auto* cards = new QGridLayout;
    for (int slot = 0; slot < TemperatureMonitor::kSlots; ++slot) {
        const TemperatureMonitor::Slot& table = TemperatureMonitor::Slots()[std::size_t(slot)];
        QCheckBox* box = MakeControl<QCheckBox>(table.checkBox);
        // Set before the signal is connected, so showing the monitor's present choice does not
        // write it back.
        box->setChecked(m_monitor.ShowsCurve(slot));
        connect(box, &QCheckBox::toggled, this,
                [this, slot](bool checked) { m_monitor.SetShowCurve(slot, checked); });
        QLabel* label = MakeControl<QLabel>(table.label);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, QColor(table.red, table.green, table.blue));
        colours.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        // Each slot takes two neighbouring columns, box then label: slot 7 lands in row 1, columns
        // 4 and 5.
        cards->addWidget(box, slot / kSlotsPerRow, 2 * (slot % kSlotsPerRow));
        cards->addWidget(label, slot / kSlotsPerRow, 2 * (slot % kSlotsPerRow) + 1);
        m_checkBoxes[std::size_t(slot)] = box;
        m_labels[std::size_t(slot)] = label;
    }
    layout->addLayout(cards);
    layout->addWidget(buttons);
    // The buttons are found among the dialog's children only once their box is laid out in it.
    ApplyLanguageTexts(texts, {IDOK, IDCANCEL});
    setMinimumWidth(kChartWidth);
    // Needs the kind names and both control arrays filled above.
    UpdateCardTexts();
    // With the dialog as context object, the connection ends when the dialog is destroyed,
    // although the monitor lives on.
    connect(&m_monitor, &TemperatureMonitor::changed, this, [this] {
        UpdateCardTexts();
        update();
    });
    setModal(true);
}

void CFPGATemperatureMonDlg::Run(TemperatureMonitor& monitor, int language, QWidget* parent)
{
    CFPGATemperatureMonDlg dialog(monitor, language, parent);
    dialog.exec();
}

void CFPGATemperatureMonDlg::UpdateCardTexts()
{
    const TemperatureRecord& record = m_monitor.Record();
    for (int slot = 0; slot < TemperatureMonitor::kSlots; ++slot) {
        const std::size_t s = std::size_t(slot);
        const bool present = slot < record.cardCount;
        if (present) {
            m_labels[s]->setText(TemperatureMonitor::LabelText(record.tenthsCelsius[s]));
            const int kind = KindIndex(TemperatureMonitor::KindNameKey(record.kinds[s]));
            // Slots count from 0 but captions from 1, so slot 0 holding an input card reads "1_"
            // and that kind's name.
            m_checkBoxes[s]->setText(
                QStringLiteral("%1_%2").arg(slot + 1).arg(m_kindNames[std::size_t(kind)]));
        }
        m_checkBoxes[s]->setVisible(present);
        m_labels[s]->setVisible(present);
    }
}

void CFPGATemperatureMonDlg::paintEvent(QPaintEvent* event)
{
    IdDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawLine(kXAxisLeft, kXAxisY, kXAxisRight, kXAxisY);
    painter.drawLine(kSecondsTickX, kXAxisY, kSecondsTickX, kXAxisY - kTick);
    DrawText(painter, kSecondsTickX, kXAxisY + kSecondsTextBelow, QStringLiteral("%1(s)").arg(60));
    const int axisX = TemperatureMonitor::kChartLeft;
    painter.drawLine(axisX, kYAxisBottom, axisX, kYAxisTop);
    // The ticks name the axis the curves are drawn on: 60, 80 and 100 degrees unless a reading
    // lies outside them.
    const TemperatureMonitor::ChartRange range = m_monitor.Range();
    // The pixel heights are fixed and the values move: each tick is labelled with whatever
    // temperature the range now puts at that height.
    const std::pair<int, int> ticks[] = {{TemperatureMonitor::kY60, range.lowest},
                                         {TemperatureMonitor::kY80, range.Middle()},
                                         {TemperatureMonitor::kY100, range.highest}};
    for (const auto& [y, tenths] : ticks) {
        painter.drawLine(axisX, y, axisX + kTick, y);
        // Values are in tenths of a degree and the division drops the fraction: 600 gives 60, 655
        // gives 65. QChar 0x2103 is the degree Celsius sign.
        DrawText(painter, kDegreesTextX, y - kDegreesTextAbove,
                 QStringLiteral("%1").arg(tenths / 10) + QChar(0x2103));
    }
    for (int slot = 0; slot < TemperatureMonitor::kSlots; ++slot) {
        const std::vector<QPoint> curve = m_monitor.Curve(slot);
        if (curve.empty()) {
            continue;
        }
        const TemperatureMonitor::Slot& table = TemperatureMonitor::Slots()[std::size_t(slot)];
        // The pen is changed only after the axes and their texts are drawn, which therefore keep
        // the painter's default colour.
        painter.setPen(QPen(QColor(table.red, table.green, table.blue), 1));
        painter.drawPolyline(curve.data(), int(curve.size()));
    }
}
