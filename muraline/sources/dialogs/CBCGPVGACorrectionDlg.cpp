/*
 * Asks for two numbers, each in an edit paired with a spin control, and hands them back as text.
 * Run holds the dialog for one modal showing and reads the edits only after OK; any other ending
 * gives no value. The texts are returned as typed, without conversion, and since the validator
 * accepts an empty edit, a caller has to expect an empty text.
 */
#include "sources/dialogs/CBCGPVGACorrectionDlg.h"

#include "screens/dialogs/SizeEdit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kHorizontalLabel = 1154;
constexpr int kVerticalLabel = 1155;

} // namespace

CBCGPVGACorrectionDlg::CBCGPVGACorrectionDlg(int language, int horizontal, int vertical,
                                             QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    // One row per value. The field pointer says which member receives the edit made for the row,
    // so that Run can find it after the loop.
    const struct
    {
        int label;
        const char* text;
        int edit;
        int spin;
        int value;
        QLineEdit** field;
    } rows[] = {
        {kHorizontalLabel, "Horizontal position:", IDC_HORIZONTAL, IDC_HORIZONTAL_SPIN, horizontal,
         &m_horizontal},
        {kVerticalLabel, "Vertical position:", IDC_VERTICAL, IDC_VERTICAL_SPIN, vertical,
         &m_vertical},
    };
    int gridRow = 0;
    for (const auto& row : rows) {
        grid->addWidget(MakeControl<QLabel>(row.label, QLatin1String(row.text)), gridRow, 0);
        auto* edit = MakeControl<QLineEdit>(row.edit);
        edit->setValidator(digits);
        auto* spin = MakeControl<QSpinBox>(row.spin);
        grid->addWidget(edit, gridRow, 1);
        grid->addWidget(spin, gridRow, 2);
        // The edit starts with the caller's value, and the spin control is bound with kMostValue
        // as its upper limit.
        SizeEdit::Bind(edit, spin, kMostValue, QString::number(row.value));
        connect(edit, &QLineEdit::textEdited, this,
                [edit, spin] { SizeEdit::Show(edit, spin, edit->text()); });
        *row.field = edit;
        ++gridRow;
    }
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(language, this);
    // Comes after the controls are made, because it addresses them by id.
    ApplyLanguageTexts(m_texts, {kHorizontalLabel, kVerticalLabel, IDOK, IDCANCEL});
}

std::optional<std::pair<QString, QString>> CBCGPVGACorrectionDlg::Run(int language, int horizontal,
                                                                      int vertical, QWidget* parent)
{
    CBCGPVGACorrectionDlg dialog(language, horizontal, vertical, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The texts are copied out here, while the dialog and its edits still exist.
    return std::pair{dialog.m_horizontal->text(), dialog.m_vertical->text()};
}
