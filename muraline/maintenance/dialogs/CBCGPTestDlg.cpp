/*
 * Builds a small modal window whose captions come from a table row chosen by language. The
 * constructor picks the row first, then makes the colour group, the grid group and the standard
 * buttons, and fills in the texts. Its own controls get no handlers here.
 */
#include "maintenance/dialogs/CBCGPTestDlg.h"

#include "shell/language/ControlId.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The texts of the two languages the dialog knows; its own texts, which any other language keeps,
// are the English ones.
struct Texts
{
    // The texts are UTF-8 and must be read with QString::fromUtf8, or the Chinese row would come
    // out garbled.
    const char* caption;
    const char* color;
    const char* grid;
    const char* ok;
    const char* cancel;
};
// The row number is the language number, so the order of the rows matters.
constexpr Texts kLanguageTexts[] = {
    {"Test Window", "Color", "Grid Graph", "OK", "Cancel"},
    {"测试窗口", "颜色", "网格图形", "确定", "取消"},
};

} // namespace

CBCGPTestDlg::CBCGPTestDlg(int language, QWidget* parent) : IdDialog(IDD, parent)
{
    // Guards the table lookup: with two rows, languages 0 and 1 are known, while -1 or 2 falls
    // back to row 0.
    const bool known = language >= 0 && language < int(std::size(kLanguageTexts));
    const Texts& texts = kLanguageTexts[known ? language : 0];
    setWindowTitle(QString::fromUtf8(texts.caption));

    auto* color = MakeControl<QGroupBox>(IDC_COLOR_GROUP, QString::fromUtf8(texts.color));
    auto* colorLayout = new QHBoxLayout(color);
    auto* buttons = new QVBoxLayout;
    for (const int id : kColorButtons) {
        // Made without a caption; the minimum width below keeps the empty buttons from shrinking.
        auto* button = MakeControl<QPushButton>(id, QString());
        button->setMinimumWidth(120);
        buttons->addWidget(button);
    }
    colorLayout->addLayout(buttons);
    colorLayout->addWidget(MakeControl<QSlider>(IDC_SLIDER, Qt::Vertical));

    auto* grid = MakeControl<QGroupBox>(IDC_GRID_GROUP, QString::fromUtf8(texts.grid));
    auto* gridLayout = new QVBoxLayout(grid);
    gridLayout->addWidget(MakeControl<QPushButton>(IDC_GRID_BUTTON, QString()));

    QDialogButtonBox* box = MakeStandardButtons(true);

    auto* groups = new QHBoxLayout;
    groups->addWidget(color);
    // Aligned to the top, so the group with one button is not stretched to the height of the
    // colour group.
    groups->addWidget(grid, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(box);
    // OK and Cancel are looked up by identifier, so this must come after MakeStandardButtons has
    // made them; it replaces their standard captions.
    ControlId::SetText(Control<QPushButton>(IDOK), QString::fromUtf8(texts.ok));
    ControlId::SetText(Control<QPushButton>(IDCANCEL), QString::fromUtf8(texts.cancel));
    setModal(true);
}

void CBCGPTestDlg::Run(int language, QWidget* parent)
{
    CBCGPTestDlg dialog(language, parent);
    dialog.exec();
}
