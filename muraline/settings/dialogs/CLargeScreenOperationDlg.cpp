/*
 * Edits the display-wall settings of one ini file. The constructor loads the file into the
 * controls, Settings collects the controls into a new record, and accept checks that record and
 * saves it, so the file is the dialog's only result. Two parts follow other controls while the
 * dialog is open: the example labels follow the numbering radios, and the command lists are
 * enabled by the wall type.
 */
#include "settings/dialogs/CLargeScreenOperationDlg.h"

#include "MessageBoxSeam.h"
#include "link/transport/SerialSettings.h"
#include "screens/dialogs/LanguageList.h"
#include "screens/dialogs/SizeEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The labels: type, order, delay, its unit, switch note, open, close, baud, format, example.
constexpr std::array<int, 10> kLabels = {1154, 1155, 1156, 1157, 1158,
                                         1159, 1160, 1161, 1162, 1163};
// Entry k is the starting text of the label whose id is entry k of kLabels. The constructor's
// label(k) indexes both arrays, so an insertion in one needs the same in the other.
constexpr std::array<const char*, 10> kLabelTexts = {"Type:",
                                                     "Screen ID:",
                                                     "Delay:",
                                                     "ms",
                                                     "(0-2000)",
                                                     "Open Command:",
                                                     "Close Command:",
                                                     "COM BaudRate:",
                                                     "HEX command format: A1 B2 33 55",
                                                     "Example:"};

// One numbering order: the caption of its radio and the two rows of its example. Order k is entry
// k - 1 of the table, matching kOrderButtons.
struct OrderExample
{
    const char* button;
    const char* first;
    const char* second;
};

// Laid out as a wall of two rows of three screens.
constexpr std::array<OrderExample, 4> kOrderExamples = {{
    {"Order by Row First", " 1   2   3", " 4   5   6\t "},
    {"Order by Col First", " 1   3   5", " 2   4   6\t "},
    {"Matrix Of Row+Col", "11  12  13", "21  22  23\t "},
    {"Matrix Of Col+Row", "11  21  31", "12  22  32"},
}};

} // namespace

CLargeScreenOperationDlg::CLargeScreenOperationDlg(int language, const QString& iniPath,
                                                   QWidget* parent)
    : IdDialog(IDD, parent), m_iniPath(iniPath)
{
    // Loaded before the controls are made, because several of them take their starting value as
    // they are created.
    const ScreenOperationSettings loaded = ScreenOperationFile::Load(iniPath);
    m_texts.SetLanguage(language, this);

    auto* grid = new QGridLayout;
    const auto label = [this](std::size_t k) {
        return MakeControl<QLabel>(kLabels[k], QLatin1String(kLabelTexts[k]));
    };
    auto* type = MakeControl<QComboBox>(IDC_TYPE);
    type->addItems(LanguageListEntries(m_texts, LanguageSection(), 1));
    grid->addWidget(label(0), 0, 0);
    grid->addWidget(type, 0, 1, 1, 3);

    m_orders = new QButtonGroup(this);
    grid->addWidget(label(1), 1, 0);
    for (std::size_t k = 0; k < kOrderExamples.size(); ++k) {
        auto* radio =
            MakeControl<QRadioButton>(kOrderButtons[k], QLatin1String(kOrderExamples[k].button));
        // The button's id is the order itself, 1 to 4, so checkedId can be stored without
        // conversion.
        m_orders->addButton(radio, int(k) + 1);
        // Two radios share a grid row: k = 3 lands in row 2, column 2.
        grid->addWidget(radio, 1 + int(k) / 2, 1 + int(k) % 2);
    }
    grid->addWidget(label(9), 3, 0);
    for (const int example : {IDC_EXAMPLE_1, IDC_EXAMPLE_2}) {
        // The blanks line the example up as a wall.
        auto* shown = MakeControl<QLabel>(example);
        shown->setTextFormat(Qt::PlainText);
        shown->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        grid->addWidget(shown, example == IDC_EXAMPLE_1 ? 3 : 4, 1);
    }

    auto* delay = MakeControl<QLineEdit>(IDC_DELAY);
    // The pattern admits digits or an empty text but sets no upper limit; kMostDelayMs goes to
    // SizeEdit::Bind.
    delay->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), delay));
    auto* spin = MakeControl<QSpinBox>(IDC_DELAY_SPIN);
    SizeEdit::Bind(delay, spin, kMostDelayMs, loaded.delay);
    grid->addWidget(label(2), 5, 0);
    grid->addWidget(delay, 5, 1);
    grid->addWidget(spin, 5, 2);
    grid->addWidget(label(3), 5, 3);
    grid->addWidget(label(4), 6, 1);

    auto* switchBox =
        MakeControl<QCheckBox>(IDC_SWITCH, QStringLiteral("Allow Power On/Off every screen"));
    switchBox->setChecked(loaded.switchOn);
    grid->addWidget(switchBox, 7, 0, 1, 4);

    auto* bauds = MakeControl<QComboBox>(IDC_BAUD);
    for (int k = 0; k < SerialSettings::kBaudRateCount; ++k) {
        bauds->addItem(QString::number(SerialSettings::BaudRateOfIndex(k)));
    }
    // An index from the file that the table lacks moves to the nearer end, so -3 selects the first
    // rate.
    bauds->setCurrentIndex(std::clamp(loaded.baudIndex, 0, SerialSettings::kBaudRateCount - 1));
    grid->addWidget(label(7), 8, 0);
    grid->addWidget(bauds, 8, 1);

    auto* openText = MakeControl<QPlainTextEdit>(IDC_OPEN_TEXT);
    openText->setPlainText(loaded.openText);
    auto* closeText = MakeControl<QPlainTextEdit>(IDC_CLOSE_TEXT);
    closeText->setPlainText(loaded.closeText);
    grid->addWidget(label(5), 9, 0);
    grid->addWidget(openText, 9, 1, 1, 3);
    grid->addWidget(label(6), 10, 0);
    grid->addWidget(closeText, 10, 1, 1, 3);
    grid->addWidget(label(8), 11, 1, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1161, 1162, 1163,
                                 IDC_SWITCH, 1058, 1152, 1153, 1194, IDOK, IDCANCEL});
    // An index the list lacks (an edited file) shows the first type rather than none.
    type->setCurrentIndex(loaded.type >= 0 && loaded.type < type->count() ? loaded.type : 0);
    // ShowOrder uses the order as an array index, so a value from the file is first brought into
    // range: 0 becomes 1 and 9 becomes 4.
    ShowOrder(std::clamp(loaded.screenIdOrder, 1, int(kOrderExamples.size())));
    // The type was selected before its signal is connected, so the first enabling has to be done
    // by hand.
    EnableCommandLists();
    connect(type, &QComboBox::currentIndexChanged, this, [this] { EnableCommandLists(); });
    // idClicked comes from the user's clicks only, so the setChecked in ShowOrder does not call
    // back into it.
    connect(m_orders, &QButtonGroup::idClicked, this, [this](int order) { ShowOrder(order); });
}

// The order must be 1 to 4, since it is both a button id and, less one, an index into the
// examples. Order 2, for instance, shows 1 3 5 above 2 4 6. Checking the radio here lets the
// constructor and the click handler share this method.
void CLargeScreenOperationDlg::ShowOrder(int order)
{
    m_orders->button(order)->setChecked(true);
    const OrderExample& example = kOrderExamples[std::size_t(order - 1)];
    Control<QLabel>(IDC_EXAMPLE_1)->setText(QLatin1String(example.first));
    Control<QLabel>(IDC_EXAMPLE_2)->setText(QLatin1String(example.second));
}

// Disabling a list keeps its text, so changing the type and back loses nothing and Settings still
// reads both lists.
void CLargeScreenOperationDlg::EnableCommandLists()
{
    const bool custom =
        Control<QComboBox>(IDC_TYPE)->currentIndex() == ScreenOperationSettings::kCustomType;
    Control<QPlainTextEdit>(IDC_OPEN_TEXT)->setEnabled(custom);
    Control<QPlainTextEdit>(IDC_CLOSE_TEXT)->setEnabled(custom);
}

ScreenOperationSettings CLargeScreenOperationDlg::Settings() const
{
    ScreenOperationSettings settings;
    // Qt reports -1 for a list without a selection or a group without a checked button; the lists
    // then count as 0 and the order as 1, its lowest value.
    settings.type = std::max(0, Control<QComboBox>(IDC_TYPE)->currentIndex());
    settings.baudIndex = std::max(0, Control<QComboBox>(IDC_BAUD)->currentIndex());
    settings.screenIdOrder = std::max(1, m_orders->checkedId());
    settings.switchOn = Control<QCheckBox>(IDC_SWITCH)->isChecked();
    settings.delay = Control<QLineEdit>(IDC_DELAY)->text();
    settings.openText = Control<QPlainTextEdit>(IDC_OPEN_TEXT)->toPlainText();
    settings.closeText = Control<QPlainTextEdit>(IDC_CLOSE_TEXT)->toPlainText();
    return settings;
}

// Takes the controls' values once, so that what was checked is also what gets saved. The base
// accept closes the dialog, so both early returns must come before it to keep the user's input on
// screen.
void CLargeScreenOperationDlg::accept()
{
    const ScreenOperationSettings settings = Settings();
    if (settings.type == ScreenOperationSettings::kCustomType &&
        (ScreenOperationFile::FirstBadLine(settings.openText) ||
         ScreenOperationFile::FirstBadLine(settings.closeText))) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("LScreenOperationLimitText"));
        return;
    }
    if (!ScreenOperationFile::Save(m_iniPath, settings)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("ScreenOperationSaveFailText"), m_iniPath);
        return;
    }
    IdDialog::accept();
}

// The result of exec is not needed: on OK accept has already written the file, and cancel leaves
// it as it was.
void CLargeScreenOperationDlg::Run(int language, const QString& iniPath, QWidget* parent)
{
    CLargeScreenOperationDlg dialog(language, iniPath, parent);
    dialog.exec();
}
