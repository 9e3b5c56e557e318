/*
 * Offers four monitor modes as radio buttons and reports each click at once through a callback.
 * The mode number ties everything together: it is the row in the grid, the index into the text and
 * id tables and the button's id in the group, so the id reported or read back needs no
 * translation. Closing by either button does not undo a reported choice.
 */
#include "maintenance/dialogs/CMonitorModeSettingDlg.h"

#include "maintenance/dialogs/MonitorModePictures.h"
#include "shell/language/LanguageText.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Indexed by mode; the order must match kModeButtons in the class.
constexpr std::array<const char*, 4> kModeTexts = {"monitor All", "monitor Output ",
                                                   "monitor Input", "monitor Close"};
constexpr std::array<int, 3> kLabels = {1154, 1155, 1156};

} // namespace

CMonitorModeSettingDlg::CMonitorModeSettingDlg(int language, int mode,
                                               std::function<void(int mode)> choose,
                                               QWidget* parent)
    : IdDialog(IDD, parent), m_choose(std::move(choose))
{
    // One row per mode: the picture of what the monitor then shows, named below it, and the
    // choice beside it.
    auto* grid = new QGridLayout;
    m_modes = new QButtonGroup(this);
    for (std::size_t k = 0; k < kModeTexts.size(); ++k) {
        const int row = int(k);
        // A mode without a picture has bitmap 0 and gets the radio alone. Mode 3 has to be such a
        // mode, since kLabels ends at index 2.
        if (const int bitmap = MonitorModePictures::BitmapOf(row); bitmap != 0) {
            auto* picture = MakeControl<QLabel>(bitmap);
            picture->setPixmap(MonitorModePictures::Draw(row));
            auto* shows = new QVBoxLayout;
            shows->addWidget(picture, 0, Qt::AlignHCenter);
            shows->addWidget(MakeControl<QLabel>(kLabels[k]), 0, Qt::AlignHCenter);
            grid->addLayout(shows, row, 0);
        }
        auto* radio = MakeControl<QRadioButton>(kModeButtons[k], QLatin1String(kModeTexts[k]));
        m_modes->addButton(radio, row);
        grid->addWidget(radio, row, 1);
    }
    grid->setColumnStretch(1, 1);
    // A mode outside 0 to 3 finds no button, so the dialog opens with none checked.
    if (QAbstractButton* shown = m_modes->button(mode)) {
        shown->setChecked(true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {1154, 1155, 1156, 1058, 1152, 1153, 1194, IDOK, IDCANCEL});
    if (windowTitle().isEmpty()) {
        setWindowTitle(QStringLiteral("Monitor Mode Setting"));
    }
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int chosen) {
        // An empty callback is allowed; the choice is then seen only through Mode.
        if (m_choose) {
            m_choose(chosen);
        }
    });
}

// Gives -1 while no radio is checked, which QButtonGroup uses for no id.
int CMonitorModeSettingDlg::Mode() const
{
    return m_modes->checkedId();
}

int CMonitorModeSettingDlg::Run(int language, int mode, const std::function<void(int mode)>& choose,
                                QWidget* parent)
{
    CMonitorModeSettingDlg dialog(language, mode, choose, parent);
    // The result of exec is not needed, as Cancel returns the current mode just as OK does.
    dialog.exec();
    return dialog.Mode();
}
