/*
 * Edits a rotation angle, a zoom and a crop window, and hands them over as one set. The
 * constructor turns each table entry into a row filled from the run's values, Values collects the
 * rows again, and accept passes the set to the run's callback. Nothing is sent while the user
 * types, and closing the dialog leaves out whatever was not applied.
 */
#include "fusion/dialogs/CFusionRotatedConfigDlg.h"

#include "DecimalText.h"
#include "fusion/dialogs/FusionDialogTexts.h"
#include "screens/dialogs/SizeEdit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;

// Each field: its edit, up-down and label, the up-down's range, and its label's texts.
struct Field
{
    int edit;
    int spin;
    int label;
    int least;
    int most;
    Text text;
};

// This is the only field with a negative lower bound, and that bound is what lets its edit take a
// minus sign.
constexpr Field kAngle{CFusionRotatedConfigDlg::IDC_ANGLE,           1154, 1161, -45, 45,
                       {"Rotation angle:", "旋转角度:", "旋轉角度:"}};
constexpr Field kZoom{CFusionRotatedConfigDlg::IDC_ZOOM, 1156, 1162, 0, 100,
                      {"Zoom:", "缩放:", "縮放:"}};
// The order is x, y, width, height and must match windowValues in the constructor. Horizontal
// fields go up to 640 and vertical ones up to 360; each has its own limit, and nothing here checks
// a start and a size together.
constexpr Field kWindow[] = {
    {CFusionRotatedConfigDlg::IDC_X, 1124, 1157, 0, 640, {"X start:", "水平起点:", "水平起點:"}},
    {CFusionRotatedConfigDlg::IDC_Y, 1125, 1158, 0, 360, {"Y start:", "垂直起点:", "垂直起點:"}},
    {CFusionRotatedConfigDlg::IDC_WIDTH, 1126, 1159, 0, 640, {"Width:", "水平大小:", "水平大小:"}},
    {CFusionRotatedConfigDlg::IDC_HEIGHT,
     1127,
     1160,
     0,
     360,
     {"Height:", "垂直大小:", "垂直大小:"}},
};

} // namespace

// Only the callback is kept from the run; the values and the language are used up while the
// controls are built.
CFusionRotatedConfigDlg::CFusionRotatedConfigDlg(const FusionRotationRun& run, QWidget* parent)
    : IdDialog(IDD, parent), m_apply(run.apply)
{
    const FusionRotationValues& values = run.values;
    // The value comes in as text because the angle is held as text in the set; the other numbers
    // are converted by the callers below.
    const auto addField = [this](QGridLayout& grid, int row, const Field& field,
                                 const QString& text) {
        auto* edit = MakeControl<QLineEdit>(field.edit);
        // The pattern limits the characters, not the range: "99" passes for the angle although its
        // bound is 45. The bounds themselves go to Bind, with the lower one as its last argument.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(field.least < 0 ? QStringLiteral("-?[0-9]*")
                                               : QStringLiteral("[0-9]*")),
            edit));
        auto* spin = MakeControl<QSpinBox>(field.spin);
        spin->setFixedWidth(18);
        SizeEdit::Bind(edit, spin, field.most, text, field.least);
        grid.addWidget(MakeControl<QLabel>(field.label), row, 0);
        grid.addWidget(edit, row, 1);
        grid.addWidget(spin, row, 2);
    };
    auto* top = new QGridLayout;
    addField(*top, 0, kAngle, values.angle);
    addField(*top, 1, kZoom, QString::number(values.zoom));
    auto* group = MakeControl<QGroupBox>(IDC_CROP_GROUP);
    auto* window = new QGridLayout(group);
    // These are paired with kWindow by index, so the two lists must keep the same order.
    const int windowValues[] = {values.x, values.y, values.width, values.height};
    for (int k = 0; k < 4; ++k) {
        addField(*window, k, kWindow[k], QString::number(windowValues[k]));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(group);
    layout->addWidget(MakeStandardButtons(true));

    // The labels were created without text in addField and get it here by id.
    FusionDialogTexts::Apply(*this, run.language, {"Rotation Setting", "旋转设置", "旋轉設定"},
                             {{kAngle.label, kAngle.text},
                              {kZoom.label, kZoom.text},
                              {kWindow[0].label, kWindow[0].text},
                              {kWindow[1].label, kWindow[1].text},
                              {kWindow[2].label, kWindow[2].text},
                              {kWindow[3].label, kWindow[3].text},
                              {IDOK, {"Apply", "应用", "應用"}},
                              {IDCANCEL, {"Exit", "退出", "退出"}}});
    group->setTitle(
        FusionDialogTexts::Pick(run.language, {"Crop Setting", "剪切设置", "裁切設定"}));
}

FusionRotationValues CFusionRotatedConfigDlg::Values() const
{
    const auto number = [this](int id) {
        return DecimalText::Leading(Control<QLineEdit>(id)->text());
    };
    // The members are filled by position: the angle stays text, as it came in, and the other five
    // are parsed as whole numbers.
    return {Control<QLineEdit>(IDC_ANGLE)->text(),
            number(IDC_ZOOM),
            number(IDC_X),
            number(IDC_Y),
            number(IDC_WIDTH),
            number(IDC_HEIGHT)};
}

void CFusionRotatedConfigDlg::accept()
{
    // Without a callback Apply does nothing. The base accept is not called, so the dialog stays
    // open and every further press sends the values as they are then.
    if (m_apply) {
        m_apply(Values());
    }
}

void CFusionRotatedConfigDlg::Run(const FusionRotationRun& run, QWidget* parent)
{
    CFusionRotatedConfigDlg dialog(run, parent);
    // The return value is ignored, since accept has already delivered whatever the user applied.
    dialog.exec();
}
