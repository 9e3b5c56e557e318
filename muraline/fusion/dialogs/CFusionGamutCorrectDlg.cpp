/*
 * Edits three colour ramps at one gradation level at a time. The chosen level gives the sliders
 * their bounds and picks one entry from each ramp of the channel's record. ShowChannel sets the
 * level, test-pattern box and sliders from the record, while ShowLevel redraws only what depends
 * on the level. User actions go to the run as they happen, and m_ready keeps the level handler
 * quiet while ShowChannel moves the combo. Slider positions run opposite to the values, so reading
 * and writing them must use the same m_lower and m_upper.
 */
#include "fusion/dialogs/CFusionGamutCorrectDlg.h"

#include "fusion/dialogs/FusionDialogControls.h"
#include "fusion/dialogs/FusionDialogTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;

using FusionDialogControls::kChannelLabel;
constexpr int kGradationLabel = 1156;
constexpr int kColourLabels[3] = {1157, 1158, 1159};
constexpr Text kColourTexts[3] = {{"Red", "红", "紅"}, {"Green", "绿", "綠"}, {"Blue", "蓝", "藍"}};
// The row is the level number passed to GradationOf, setGradation and setRamp, so the order of
// these entries matters, not their text.
constexpr const char* kLevelEntries[FusionValueSpans::kGradationLevels] = {
    "255", "224", "192", "160", "128", "96", "64", "32"};

// Picks the ramp by colour, 0 for red, 1 for green and anything else for blue. The level is held
// within the ramp, so -1, which a combo reports when nothing is selected, reads entry 0.
int EntryOf(const FusionChannel& record, int colour, int level)
{
    const FusionChannel::Ramp& ramp = colour == 0   ? record.rampRed
                                      : colour == 1 ? record.rampGreen
                                                    : record.rampBlue;
    return ramp[std::size_t(std::clamp(level, 0, FusionChannel::kRampPoints - 1))];
}

} // namespace

CFusionGamutCorrectDlg::CFusionGamutCorrectDlg(const FusionGamutRun& run, QWidget* parent)
    : IdDialog(IDD, parent), m_run(run), m_channel(run.channel)
{
    auto* layout = new QVBoxLayout(this);
    QComboBox* channels = FusionDialogControls::AddChannelRow(*this, *layout, IDC_CHANNEL,
                                                              run.channelCount, m_channel);
    auto* gradation = new QHBoxLayout;
    auto* levels = MakeControl<QComboBox>(IDC_GRADATION);
    for (const char* entry : kLevelEntries) {
        levels->addItem(QString::fromLatin1(entry));
    }
    gradation->addWidget(MakeControl<QLabel>(kGradationLabel));
    gradation->addWidget(levels);
    gradation->addStretch();
    layout->addLayout(gradation);

    auto* sliders = new QGridLayout;
    sliders->addWidget(MakeControl<QLabel>(IDC_UPPER), 1, 0, Qt::AlignTop);
    sliders->addWidget(MakeControl<QLabel>(IDC_LOWER), 1, 0, Qt::AlignBottom);
    for (int colour = 0; colour < 3; ++colour) {
        sliders->addWidget(MakeControl<QLabel>(kColourLabels[colour]), 0, colour + 1,
                           Qt::AlignHCenter);
        auto* slider = MakeControl<QSlider>(IDC_SLIDER[colour], Qt::Vertical);
        // Position = lower + upper - value: the top is the upper bound.
        slider->setInvertedAppearance(true);
        slider->setMinimumHeight(160);
        // The signal comes once at the end of a drag, so the run gets one value for it and not
        // each position passed on the way.
        connect(slider, &QSlider::sliderReleased, this, [this, colour] { SliderReleased(colour); });
        sliders->addWidget(slider, 1, colour + 1, Qt::AlignHCenter);
        auto* edit = MakeControl<QLineEdit>(IDC_VALUE[colour]);
        // The edit only displays the number; the slider is the way to change it.
        edit->setEnabled(false);
        edit->setMaximumWidth(48);
        sliders->addWidget(edit, 2, colour + 1, Qt::AlignHCenter);
    }
    layout->addLayout(sliders);
    auto* useTestPattern = MakeControl<QCheckBox>(IDC_USE_TEST_PATTERN);
    layout->addWidget(useTestPattern);
    layout->addWidget(MakeStandardButtons(true));

    FusionDialogTexts::Apply(
        *this, run.language, {"Gamut Correction ", "色域校正", "色域校正"},
        {{kChannelLabel, {"Channel:", "通道:", "通道:"}},
         {kGradationLabel, {"Gradation:", "灰度等级:", "灰階等級:"}},
         {kColourLabels[0], kColourTexts[0]},
         {kColourLabels[1], kColourTexts[1]},
         {kColourLabels[2], kColourTexts[2]},
         {IDC_USE_TEST_PATTERN, {"Use Test Pattern", "使用测试图样", "使用測試圖樣"}},
         {IDOK, {"Apply", "应用", "應用"}},
         {IDCANCEL, {"Exit", "退出", "退出"}}});
    ShowChannel();
    connect(channels, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_channel = index + 1;
        ShowChannel();
    });
    connect(levels, &QComboBox::currentIndexChanged, this, [this](int level) {
        // ShowChannel moves the combo itself and calls ShowLevel afterwards; without this check,
        // viewing a channel would send its gradation to the run.
        if (!m_ready) {
            return;
        }
        m_run.setGradation(level);
        ShowLevel(level);
    });
    // clicked is emitted for the user's clicks but not for setChecked, so ShowChannel can set the
    // box without a guard.
    connect(useTestPattern, &QCheckBox::clicked, this,
            [this](bool checked) { m_run.setUseTestPattern(checked); });
}

void CFusionGamutCorrectDlg::ShowChannel()
{
    m_ready = false;
    const FusionChannel record = m_run.record(m_channel);
    // A stored index outside the list is shown as the nearest level, so a negative one selects row
    // 0.
    const int level = std::clamp(record.gradationIndex, 0, FusionValueSpans::kGradationLevels - 1);
    Control<QComboBox>(IDC_GRADATION)->setCurrentIndex(level);
    // The call has to be explicit: the combo emits nothing when its row stays the same, and its
    // handler returns early while m_ready is false.
    ShowLevel(level);
    Control<QCheckBox>(IDC_USE_TEST_PATTERN)->setChecked(record.useTestPattern);
    m_ready = true;
}

void CFusionGamutCorrectDlg::ShowLevel(int level)
{
    const FusionValueSpans::Gradation gradation = FusionValueSpans::GradationOf(level);
    m_lower = gradation.lower;
    m_upper = gradation.upper;
    Control<QLabel>(IDC_UPPER)->setText(QString::number(m_upper));
    Control<QLabel>(IDC_LOWER)->setText(QString::number(m_lower));
    const FusionChannel record = m_run.record(m_channel);
    for (int colour = 0; colour < 3; ++colour) {
        const int value = EntryOf(record, colour, level);
        auto* slider = Control<QSlider>(IDC_SLIDER[colour]);
        const QSignalBlocker blocker(slider);
        // The range comes first, since a slider holds a new value within the range it has at that
        // moment.
        slider->setRange(m_lower, m_upper);
        // With bounds 0 and 255 a value of 200 gives position 55, nearer the top. A value outside
        // the bounds stops at an end of the slider, while the edit still shows the number from the
        // record.
        slider->setValue(m_lower + m_upper - value);
        Control<QLineEdit>(IDC_VALUE[colour])->setText(QString::number(value));
    }
}

void CFusionGamutCorrectDlg::SliderReleased(int colour)
{
    // The same sum turns a position back into a value: with bounds 0 and 255, position 55 gives
    // 200.
    const int value = m_lower + m_upper - Control<QSlider>(IDC_SLIDER[colour])->value();
    Control<QLineEdit>(IDC_VALUE[colour])->setText(QString::number(value));
    if (m_ready) {
        m_run.setRamp(m_channel, Control<QComboBox>(IDC_GRADATION)->currentIndex(), colour, value);
    }
}

void CFusionGamutCorrectDlg::accept()
{
    // Only the channel is passed, because each released slider has already put its value into the
    // run through setRamp.
    m_run.apply(m_channel);
}

void CFusionGamutCorrectDlg::Run(const FusionGamutRun& run, QWidget* parent)
{
    CFusionGamutCorrectDlg dialog(run, parent);
    dialog.exec();
}
