/*
 * Shows eight numbers of one channel and sends them as a set. The tables describe the rows, the
 * constructor builds them, and ShowChannel fills them from the run's record. Nothing reaches the
 * run while the user types: accept reads all edits, hands them over and then shows the record
 * again. Selecting another channel refills the edits, so numbers not applied by then are dropped.
 */
#include "fusion/dialogs/CFusionBrightBandDlg.h"

#include "DecimalText.h"
#include "fusion/dialogs/FusionDialogControls.h"
#include "fusion/dialogs/FusionDialogTexts.h"
#include "screens/dialogs/SizeEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;

constexpr int kValues = 8;
using FusionDialogControls::kChannelLabel;

// One row of the dialog: the ids of its up-down and label, the highest value and the label's
// texts. The edit's id is not here but in IDC_VALUE at the same index.
struct Field
{
    int spin;
    int label;
    int most;
    Text text;
};

// The order must match IDC_VALUE and the record's brightBand array, with the threshold last,
// because all three are reached through the same index.
constexpr Field kFields[kValues] = {
    {1124, 1154, 2000, {"top line:", "上边界:", "上邊界:"}},
    {1125, 1155, 2000, {"bottom line:", "下边界:", "下邊界:"}},
    {1126, 1156, 2000, {"top line:", "上边界:", "上邊界:"}},
    {1127, 1157, 2000, {"bottom line:", "下边界:", "下邊界:"}},
    {1128, 1158, 255, {"R:", "红:", "紅:"}},
    {1129, 1159, 255, {"G:", "绿:", "綠:"}},
    {1130, 1160, 255, {"B:", "蓝:", "藍:"}},
    {1131, 1163, 255, {"Black Threshold", "黑色阈值", "黑色閾值"}},
};

// The groups and the fields each holds; the threshold stands apart.
struct Group
{
    int id;
    Text title;
    int first;
    int count;
};

// first and count cut a run out of kFields: the third group starts at 4 and holds 3, so it shows
// rows 4, 5 and 6.
constexpr Group kGroups[] = {
    {1152, {"Left region", "左区域", "左區域"}, 0, 2},
    {1161, {"Right region", "右区域", "右區域"}, 2, 2},
    {1162, {"Black Compensation", "黑色补偿", "黑色補償"}, 4, 3},
};

} // namespace

CFusionBrightBandDlg::CFusionBrightBandDlg(const FusionBrightBandRun& run, QWidget* parent)
    : IdDialog(IDD, parent), m_run(run), m_channel(run.channel)
{
    auto* layout = new QVBoxLayout(this);
    QComboBox* channels = FusionDialogControls::AddChannelRow(*this, *layout, IDC_CHANNEL,
                                                              run.channelCount, m_channel);
    // The run is captured by reference, which holds because the lambda is used only inside the
    // constructor.
    const auto addField = [this, &run](QGridLayout& grid, int k, int row) {
        const Field& field = kFields[k];
        FusionDialogControls::AddNumberRow(*this, grid, row, IDC_VALUE[k], field.spin, field.label,
                                           field.most,
                                           FusionDialogTexts::Pick(run.language, field.text));
    };
    for (const Group& group : kGroups) {
        auto* box = MakeControl<QGroupBox>(group.id);
        box->setTitle(FusionDialogTexts::Pick(run.language, group.title));
        auto* grid = new QGridLayout(box);
        for (int k = 0; k < group.count; ++k) {
            addField(*grid, group.first + k, k);
        }
        layout->addWidget(box);
    }
    auto* threshold = new QGridLayout;
    // The last entry belongs to no group and gets a grid of its own below the boxes.
    addField(*threshold, kValues - 1, 0);
    layout->addLayout(threshold);
    layout->addWidget(MakeStandardButtons(true));
    FusionDialogTexts::Apply(*this, run.language,
                             {"Dark Frame Compensation", "暗场补偿", "暗場補償"},
                             {{kChannelLabel, {"Channel:", "通道:", "通道:"}},
                              {IDOK, {"Apply", "应用", "應用"}},
                              {IDCANCEL, {"Exit", "退出", "退出"}}});
    ShowChannel();
    connect(channels, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_channel = index + 1;
        ShowChannel();
    });
}

void CFusionBrightBandDlg::ShowChannel()
{
    const FusionChannel record = m_run.record(m_channel);
    for (int k = 0; k < kValues; ++k) {
        // The threshold is a separate member of the record, so indexes past the band array read
        // brightBandParam instead.
        const int value = k < FusionChannel::kBrightBandValues ? record.brightBand[std::size_t(k)]
                                                               : record.brightBandParam;
        SizeEdit::Show(Control<QLineEdit>(IDC_VALUE[k]), Control<QSpinBox>(kFields[k].spin),
                       QString::number(value));
    }
}

void CFusionBrightBandDlg::accept()
{
    // The band is gathered in index order, the same order ShowChannel reads it in, and the
    // threshold is passed beside it as its own argument. The base accept is not called, which is
    // why the dialog does not end.
    std::array<int, FusionChannel::kBrightBandValues> band{};
    for (int k = 0; k < FusionChannel::kBrightBandValues; ++k) {
        band[std::size_t(k)] = DecimalText::Leading(Control<QLineEdit>(IDC_VALUE[k])->text());
    }
    m_run.apply(m_channel, band,
                DecimalText::Leading(Control<QLineEdit>(IDC_VALUE[kValues - 1])->text()));
    // What was held within its span is what the edits show.
    ShowChannel();
}

void CFusionBrightBandDlg::Run(const FusionBrightBandRun& run, QWidget* parent)
{
    // The run was given its values by accept, so the way the dialog ended tells the caller
    // nothing.
    CFusionBrightBandDlg dialog(run, parent);
    dialog.exec();
}
