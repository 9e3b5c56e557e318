/*
 * Builds one page of splice settings from a SpliceBlock and reads it back on request. The
 * constructor turns the group into a resource and a set of control identifiers, creates the
 * controls and fills them from the block. Moving the slider runs ShowName, which looks up the
 * label for the new position. The widgets are the only store of the edits: Block() collects
 * whatever they hold at that moment, so the page must still exist when it is called.
 */
#include "screens/dialogs/CBCGPSetSpliceDlg.h"

#include "screens/dialogs/SizeEdit.h"
#include "screens/rules/ResolutionNames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What sets page 1 apart from pages 2 to 4: its resource and the identifiers of its grid edits
// and of the resolution name.
struct PageIds
{
    int resource;
    // The rows and columns edits differ only between page 1 and the rest; the interval edits have
    // one identifier on all pages.
    int rowsEdit;
    int columnsEdit;
    int name;
};

// The order is the group order, as IdsOf() indexes by group - 1: group 3 takes the third row,
// resource 198 with the name label 1146.
constexpr std::array<PageIds, kSpliceGroups> kPages = {{{196, 1142, 1144, 1141},
                                                        {197, 1069, 1083, 1145},
                                                        {198, 1069, 1083, 1146},
                                                        {199, 1069, 1083, 1147}}};

// The controls with a compiled-in text, and the text in English, simplified and traditional
// Chinese.
struct PageText
{
    int control;
    std::array<const char*, 3> texts;
};

// Every identifier passed to Text() needs a row here, because Text() uses the search result
// without testing for a miss. The texts are in the order of the language numbers.
constexpr std::array<PageText, 9> kTexts = {{
    {1154, {"Monitor Resolution", "屏幕分辨率", "屏幕解析度"}},
    {1155, {"Monitor Combination", "屏幕组合方式", "屏幕組合方式"}},
    {1156, {"Phyical Monitor:", "物理屏幕:", "物理屏幕:"}},
    {1157, {"Monitor interval:", "屏幕间隔:", "屏幕間隔:"}},
    {1158, {"Refresh Rate", "刷新频率", "刷新頻率"}},
    {1159, {"Monitor Mode", "显示器模式设置", "顯示器模式設置"}},
    {1063, {"Add", "添加", "添加"}},
    {1064, {"Delete", "删除", "刪除"}},
    {1065, {"Advanced Time", "高级计时", "高級計時"}},
}};

// The spins 1124 to 1127 step the four edits; intervals are pixels between monitors.
constexpr int kMostGridSide = ScreenGroupInfo::kCellCapacity;
constexpr int kMostInterval = 9999;

// A group outside 1 to kSpliceGroups takes the nearest page, so 0 gives the first row and 9 the
// last, and the index stays inside kPages.
const PageIds& IdsOf(int group)
{
    return kPages[static_cast<std::size_t>(std::clamp(group, 1, kSpliceGroups) - 1)];
}

// A language outside 0 to 2 is clamped as well: -1 reads the English text and 5 the traditional
// Chinese one.
QString Text(int control, int language)
{
    const auto found = std::find_if(kTexts.begin(), kTexts.end(),
                                    [control](const PageText& t) { return t.control == control; });
    return QString::fromUtf8(found->texts[static_cast<std::size_t>(std::clamp(language, 0, 2))]);
}

} // namespace

CBCGPSetSpliceDlg::CBCGPSetSpliceDlg(int group, int language, const SpliceBlock& block,
                                     QWidget* parent)
    : IdDialog(IdsOf(group).resource, parent)
{
    const PageIds& ids = IdsOf(group);
    auto* layout = new QVBoxLayout(this);
    // The identifier of a group box is also the key of its title in kTexts. The boxes stack in the
    // order of the calls below.
    const auto box = [this, layout, language](int id) {
        auto* frame = MakeControl<QGroupBox>(id, Text(id, language));
        layout->addWidget(frame);
        return frame;
    };

    auto* resolution = new QHBoxLayout(box(1154));
    m_slider = MakeControl<QSlider>(IDC_SLIDER, Qt::Horizontal);
    // The range comes first because a QSlider cuts setValue() to the range it has at that moment.
    // The stored index is clamped, so Block() returns the clamped one even if the operator touches
    // nothing.
    m_slider->setRange(0, SpliceSettings::kResolutions - 1);
    m_slider->setValue(std::clamp(block.resolutionIndex, 0, SpliceSettings::kResolutions - 1));
    m_name = MakeControl<QLabel>(ids.name);
    resolution->addWidget(m_slider, 1);
    resolution->addWidget(m_name);

    auto* grid = new QGridLayout(box(1155));
    // This order (rows, columns, interval 1, interval 2) must match the texts below and the
    // reading order in Block().
    const std::array<int, 4> editIds = {ids.rowsEdit, ids.columnsEdit, IDC_INTERVAL1,
                                        IDC_INTERVAL2};
    const std::array<QString, 4> texts = {block.rowsText, block.columnsText, block.intervalText1,
                                          block.intervalText2};
    for (std::size_t edit = 0; edit < editIds.size(); ++edit) {
        m_edits[edit] = MakeControl<QLineEdit>(editIds[edit]);
        m_spins[edit] = MakeControl<QSpinBox>(1124 + static_cast<int>(edit));
        // Edits 0 and 1 are the grid sides and get the cell limit; 2 and 3 are the intervals and
        // get the wider one.
        SizeEdit::Bind(m_edits[edit], m_spins[edit], edit < 2 ? kMostGridSide : kMostInterval,
                       texts[edit]);
    }
    grid->addWidget(MakeControl<QLabel>(1156, Text(1156, language)), 0, 0);
    grid->addWidget(MakeControl<QLabel>(1157, Text(1157, language)), 1, 0);
    for (int row = 0; row < 2; ++row) {
        const auto first = static_cast<std::size_t>(row * 2);
        grid->addWidget(m_edits[first], row, 1);
        grid->addWidget(m_spins[first], row, 2);
        grid->addWidget(new QLabel(QStringLiteral("*")), row, 3);
        grid->addWidget(m_edits[first + 1], row, 4);
        grid->addWidget(m_spins[first + 1], row, 5);
    }

    auto* refresh = new QHBoxLayout(box(1158));
    m_refresh = MakeControl<QComboBox>(IDC_REFRESH);
    // 60 is the only entry, and the choice is not part of the SpliceBlock that Block() returns.
    m_refresh->addItem(QStringLiteral("60"));
    m_refresh->setCurrentIndex(0);
    refresh->addWidget(m_refresh);

    // The monitor modes are kept by the device; the buttons have no action.
    auto* modes = new QHBoxLayout(box(1159));
    for (const int id : {1063, 1064, 1065}) {
        modes->addWidget(MakeControl<QPushButton>(id, Text(id, language)));
    }

    // The slider got its value before this connection, so the first name needs the direct call.
    connect(m_slider, &QSlider::valueChanged, this, &CBCGPSetSpliceDlg::ShowName);
    ShowName();
}

void CBCGPSetSpliceDlg::ShowName()
{
    const std::span<const char* const> names =
        ResolutionNames::NamesFor(ResolutionUser::SplicePages, kNoModelCode);
    const auto position = static_cast<std::size_t>(m_slider->value());
    // A slider position past the end of the name list shows an empty label instead of reading
    // beyond it.
    m_name->setText(position < names.size() ? QLatin1String(names[position]) : QString());
}

// The texts go out exactly as typed, without conversion to numbers, so an empty or unusable grid
// reaches the caller, who has to judge it.
SpliceBlock CBCGPSetSpliceDlg::Block() const
{
    return {m_slider->value(), m_edits[0]->text(), m_edits[1]->text(), m_edits[2]->text(),
            m_edits[3]->text()};
}
