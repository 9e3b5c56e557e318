/*
 * Collects the measurements of a wall of three unequal screens and the part of the source to show
 * on it. The constructor builds the controls, gives them their language texts, and connects the
 * signals last, so filling the lists triggers no handler. While the dialog is open the fields hold
 * the working values, except for the shape, which is kept in m_values. On OK, Read turns the
 * fields into one Values record, ShapeSplice::Check judges it, and accept stays open, cancels or
 * closes according to the verdict.
 */
#include "screens/dialogs/CShapeSplice3ScreenDlg.h"

#include "screens/rules/ResolutionNames.h"
#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Most entries of list 1071 read from the language file: the count is outside input.
constexpr int kMostListEntries = 64;
// Digits enough for any wall, few enough that sums of them stay inside 32 bits.
constexpr int kMostDigits = 8;
constexpr int kPicture = 48;

// The picture of a shape: three screens of different sizes in their arrangement.
QPixmap ShapePicture(int shape)
{
    // The picture is 48 by 36 pixels.
    QPixmap picture(kPicture, kPicture * 3 / 4);
    picture.fill(QColor(200, 200, 200));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(165, 193, 165));
    // The unit is 48 / 8 = 6 pixels. Shape 1 thus has an 18 pixel square at 6,6 and two 9 pixel
    // squares at x = 24 and x = 33, ending at 42 and so leaving a margin of one unit.
    const int unit = kPicture / 8;
    switch (shape) {
    case 1: // a large screen, then two small ones side by side
        painter.drawRect(unit, unit, 3 * unit, 3 * unit);
        painter.drawRect(4 * unit, unit, unit * 3 / 2, unit * 3 / 2);
        painter.drawRect(4 * unit + unit * 3 / 2, unit, unit * 3 / 2, unit * 3 / 2);
        break;
    case 2: // two small ones below the large one
        painter.drawRect(unit, unit, 3 * unit, 2 * unit);
        painter.drawRect(unit, 3 * unit, unit * 3 / 2, 2 * unit);
        painter.drawRect(unit + unit * 3 / 2, 3 * unit, unit * 3 / 2, 2 * unit);
        break;
    case 3: // three in a row
        for (int i = 0; i < 3; ++i) {
            painter.drawRect(unit + 2 * i * unit, 2 * unit, 2 * unit, 2 * unit);
        }
        break;
    default: // three in a column
        for (int i = 0; i < 3; ++i) {
            // The tops are at 3, 12 and 21 and each screen is 9 high, so the column ends at 30 of
            // the 36 pixels.
            painter.drawRect(3 * unit, unit / 2 + i * 3 * unit / 2, 2 * unit, unit * 3 / 2);
        }
        break;
    }
    return picture;
}

// The labels, with the texts they keep when the language file has none.
struct Label
{
    int id;
    const char* text;
};
// The table serves twice: the constructor takes the starting text of each label from it, and later
// walks it to apply the language file. A new label needs an entry here for both.
constexpr std::array<Label, 20> kLabels = {{{1152, "Shape:"},
                                            {1153, "Mode:"},
                                            {1154, "Source:"},
                                            {1155, "Input Resolution:"},
                                            {1156, "Screen 1"},
                                            {1157, "Screen 2"},
                                            {1158, "Screen 3"},
                                            {1159, "P"},
                                            {1160, "P"},
                                            {1161, "P"},
                                            {1162, "(mm)"},
                                            {1163, "(mm)"},
                                            {1164, "(mm)"},
                                            {1165, "Horizontal Size"},
                                            {1166, "Vertical Size"},
                                            {1167, "Source H. Position:"},
                                            {1168, "Source V. Position:"},
                                            {1169, "Source H. Size:"},
                                            {1170, "Source V. Size:"},
                                            {1175, "Pitch"}}};

} // namespace

CShapeSplice3ScreenDlg::CShapeSplice3ScreenDlg(int language, const QStringList& sources,
                                               QWidget* parent)
    : IdDialog(IDD, parent)
{
    // The id must be listed in kLabels, because the entry found is dereferenced directly.
    const auto label = [this](int id) {
        const auto found = std::find_if(kLabels.begin(), kLabels.end(),
                                        [id](const Label& entry) { return entry.id == id; });
        return MakeControl<QLabel>(id, QLatin1String(found->text));
    };
    // One validator is shared by all digit fields; the dialog owns it, as a line edit does not
    // take ownership.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    const auto edit = [this, digits](int id, const char* text, bool digitsOnly) {
        auto* control = MakeControl<QLineEdit>(id, QLatin1String(text));
        // Eight digits allow at most 99999999, so a position plus a size stays below 200 million,
        // well inside an int.
        control->setMaxLength(kMostDigits);
        if (digitsOnly) {
            control->setValidator(digits);
        }
        return control;
    };

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(label(1152), 0, 0);
    auto* shapes = new QHBoxLayout;
    constexpr std::array<int, 4> kShapeIds = {IDC_SHAPE_1, IDC_SHAPE_2, IDC_SHAPE_3, IDC_SHAPE_4};
    for (int i = 0; i < 4; ++i) {
        QToolButton* button = MakeControl<QToolButton>(kShapeIds[std::size_t(i)]);
        button->setCheckable(true);
        button->setIcon(ShapePicture(i + 1));
        button->setIconSize(ShapePicture(i + 1).size());
        // Only the first shape is built; the others are shown for what is to come.
        button->setEnabled(i == 0);
        // A click on a checkable button toggles it, so clicking the chosen shape would switch it
        // off; ChooseShape checks it again.
        connect(button, &QToolButton::clicked, this, [this] { ChooseShape(1); });
        m_shapes[std::size_t(i)] = button;
        shapes->addWidget(button);
    }
    shapes->addStretch();
    top->addLayout(shapes, 0, 1);
    m_list = MakeControl<QComboBox>(IDC_LIST);
    m_source = MakeControl<QComboBox>(IDC_SOURCE);
    m_resolution = MakeControl<QComboBox>(IDC_RESOLUTION);
    top->addWidget(label(1153), 1, 0);
    top->addWidget(m_list, 1, 1);
    top->addWidget(label(1154), 2, 0);
    top->addWidget(m_source, 2, 1);
    top->addWidget(label(1155), 3, 0);
    top->addWidget(m_resolution, 3, 1);
    layout->addLayout(top);

    auto* screens = new QGridLayout;
    screens->addWidget(label(1175), 0, 1, 1, 3, Qt::AlignHCenter);
    screens->addWidget(label(1165), 0, 4);
    screens->addWidget(label(1166), 0, 5);
    constexpr std::array<const char*, 3> kPitches = {"5", "10", "10"};
    for (int i = 0; i < 3; ++i) {
        const std::size_t n = std::size_t(i);
        // The label ids run on by screen, so i is simply added to the first of each group. The
        // edit ids do not, which is why they come from arrays. Row 0 holds the headings.
        screens->addWidget(label(1156 + i), i + 1, 0);
        screens->addWidget(label(1159 + i), i + 1, 1);
        m_pitch[n] = edit(IDC_PITCH[n], kPitches[n], true);
        screens->addWidget(m_pitch[n], i + 1, 2);
        screens->addWidget(label(1162 + i), i + 1, 3);
        m_width[n] = edit(IDC_WIDTH[n], "0", true);
        screens->addWidget(m_width[n], i + 1, 4);
        // The vertical sizes take any text; one that is no number counts as no size.
        m_height[n] = edit(IDC_HEIGHT[n], "0", false);
        screens->addWidget(m_height[n], i + 1, 5);
    }
    layout->addLayout(screens);

    auto* window = new QGridLayout;
    // The order x, y, width, height is relied on by Read and OnResolutionChanged, which use the
    // bare indexes 0 to 3.
    constexpr std::array<int, 4> kWindowIds = {IDC_SOURCE_X, IDC_SOURCE_Y, IDC_SOURCE_W,
                                               IDC_SOURCE_H};
    constexpr std::array<const char*, 4> kWindowTexts = {"0", "0", "800", "600"};
    for (int i = 0; i < 4; ++i) {
        const std::size_t n = std::size_t(i);
        m_sourceWindow[n] = edit(kWindowIds[n], kWindowTexts[n], true);
        // Two label and field pairs go in each row: i = 3 gives row 1, columns 2 and 3, with label
        // 1170.
        window->addWidget(label(1167 + i), i / 2, (i % 2) * 2);
        window->addWidget(m_sourceWindow[n], i / 2, (i % 2) * 2 + 1);
    }
    layout->addLayout(window);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDOK, IDCANCEL});
    // SetControlText addresses the labels by id, so they must all have been created by now.
    for (const Label& entry : kLabels) {
        texts.SetControlText(entry.id, LanguageSection());
    }
    // A negative count becomes 0 and leaves the list empty. Entries are numbered from 1 in their
    // keys.
    const int entries = std::clamp(texts.GetLangInt(1, LanguageSection()), 0, kMostListEntries);
    for (int entry = 1; entry <= entries; ++entry) {
        m_list->addItem(
            texts.GetLangString(LanguageSection(), QStringLiteral("Param1_%1").arg(entry)));
    }
    m_list->setCurrentIndex(m_list->count() > 0 ? 0 : -1);
    m_source->addItems(sources);
    const auto names = ResolutionNames::NamesFor(ResolutionUser::ShapeSplice, 0);
    // The list index is later handed to ShapeSplice::InputSize, so the names must stand in the
    // order of its sizes. The second bound covers a shorter name table.
    for (int i = 0; i < ShapeSplice::kInputResolutions && i < int(names.size()); ++i) {
        m_resolution->addItem(QLatin1String(names[std::size_t(i)]));
    }
    m_resolution->setCurrentIndex(0);
    // Connected after the first selection, so the source window opens with its 800 by 600 and
    // changes only with a later choice.
    connect(m_resolution, &QComboBox::currentIndexChanged, this,
            &CShapeSplice3ScreenDlg::OnResolutionChanged);
    // While the shape is 1, screen 3 takes the size typed for screen 2.
    connect(m_width[1], &QLineEdit::textChanged, this, [this](const QString& text) {
        // The copy goes one way and also follows setText. A size typed for screen 3 stays until
        // the one for screen 2 changes again.
        if (m_values.shape == 1) {
            m_width[2]->setText(text);
        }
    });
    connect(m_height[1], &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_values.shape == 1) {
            m_height[2]->setText(text);
        }
    });
    // Sets the shape that the two handlers above test before they copy.
    ChooseShape(1);
}

void CShapeSplice3ScreenDlg::ChooseShape(int shape)
{
    m_values.shape = shape;
    for (int i = 0; i < int(m_shapes.size()); ++i) {
        // setChecked does not emit clicked, so this does not lead back into ChooseShape.
        m_shapes[std::size_t(i)]->setChecked(i + 1 == shape);
    }
}

void CShapeSplice3ScreenDlg::OnResolutionChanged(int index)
{
    // A new resolution discards the typed window and selects the whole input: for 1024 by 768 the
    // fields become 0, 0, 1024 and 768.
    const QSize size = ShapeSplice::InputSize(index);
    m_sourceWindow[0]->setText(QStringLiteral("0"));
    m_sourceWindow[1]->setText(QStringLiteral("0"));
    m_sourceWindow[2]->setText(QString::number(size.width()));
    m_sourceWindow[3]->setText(QString::number(size.height()));
}

ShapeSplice::Values CShapeSplice3ScreenDlg::Read() const
{
    using ShapeSplice::Number;
    ShapeSplice::Values values;
    values.shape = m_values.shape;
    // A list without a selection reports -1, which is stored as choice 0.
    values.listChoice = std::max(m_list->currentIndex(), 0);
    values.sourceChoice = std::max(m_source->currentIndex(), 0);
    values.input = ShapeSplice::InputSize(m_resolution->currentIndex());
    const int x = Number(m_sourceWindow[0]->text());
    const int y = Number(m_sourceWindow[1]->text());
    // The source is kept as edges, not as position and size: x 100, y 50, width 800 and height 600
    // give 100, 50, 900, 650.
    values.source = {x, y, x + Number(m_sourceWindow[2]->text()),
                     y + Number(m_sourceWindow[3]->text())};
    for (std::size_t n = 0; n < values.screens.size(); ++n) {
        values.screens[n] = {Number(m_pitch[n]->text()), Number(m_width[n]->text()),
                             Number(m_height[n]->text())};
    }
    return values;
}

// m_values takes the fields only when the dialog closes. A verdict of StayOpen leaves it and the
// fields alone, so the operator can correct the entry.
void CShapeSplice3ScreenDlg::accept()
{
    const ShapeSplice::Values values = Read();
    switch (ShapeSplice::Check(values)) {
    case ShapeSplice::Verdict::StayOpen:
        return;
    case ShapeSplice::Verdict::Cancel:
        // The values are stored here too, but reject() makes Run return none.
        m_values = values;
        reject();
        return;
    case ShapeSplice::Verdict::Accept:
        m_values = values;
        IdDialog::accept();
        return;
    }
}

std::optional<ShapeSplice::Values>
CShapeSplice3ScreenDlg::Run(int language, const QStringList& sources, QWidget* parent)
{
    CShapeSplice3ScreenDlg dialog(language, sources, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Copied into the result, because the dialog is destroyed on return.
    return dialog.Values();
}
