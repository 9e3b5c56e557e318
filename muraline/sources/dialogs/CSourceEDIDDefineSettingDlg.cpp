/*
 * Collects four texts and lets a CustomEdidForm turn them into a record. The edits hold what the
 * user typed and m_form holds the timing worked out from it, so Recompute has to run before the
 * form's timing or record is used; both OnTimingDetail and accept start that way. The detail
 * dialog feeds its result back through the form and the rate field. The record is stored only when
 * accept finds no refusal, and Run hands it out after that.
 */
#include "sources/dialogs/CSourceEDIDDefineSettingDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/SizeEdit.h"
#include "sources/dialogs/CSourceEDIDDetailParameterDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kDeviceLabel = 1156;
constexpr int kWidthLabel = 1154;
constexpr int kHeightLabel = 1155;
constexpr int kRateLabel = 1157;

} // namespace

CSourceEDIDDefineSettingDlg::CSourceEDIDDefineSettingDlg(int language, QWidget* parent)
    : IdDialog(IDD, parent), m_language(language)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Shared by the device, width and height edits. The pattern also matches an empty text, so the
    // code that reads these fields has to cope with one; the rate edit gets no validator here.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    m_device = MakeControl<QLineEdit>(IDC_DEVICE);
    m_width = MakeControl<QLineEdit>(IDC_WIDTH);
    m_height = MakeControl<QLineEdit>(IDC_HEIGHT);
    m_rate = MakeControl<QLineEdit>(IDC_RATE);
    m_widthSpin = MakeControl<QSpinBox>(IDC_WIDTH_SPIN);
    m_heightSpin = MakeControl<QSpinBox>(IDC_HEIGHT_SPIN);
    for (QLineEdit* edit : {m_device, m_width, m_height}) {
        edit->setValidator(digits);
    }
    grid->addWidget(MakeControl<QLabel>(kDeviceLabel, QStringLiteral("Device Number:")), 0, 0);
    grid->addWidget(m_device, 0, 1);
    grid->addWidget(MakeControl<QLabel>(kWidthLabel, QStringLiteral("Width:")), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(m_widthSpin, 1, 2);
    grid->addWidget(MakeControl<QLabel>(kHeightLabel, QStringLiteral("Height:")), 2, 0);
    grid->addWidget(m_height, 2, 1);
    grid->addWidget(m_heightSpin, 2, 2);
    grid->addWidget(MakeControl<QLabel>(kRateLabel, QStringLiteral("Frame Rate:")), 3, 0);
    grid->addWidget(m_rate, 3, 1);
    auto* detail = MakeControl<QPushButton>(IDC_TIMING_DETAIL, QStringLiteral("Timing Detail"));
    // A push button in a QDialog is auto-default unless told otherwise, which can make Enter press
    // it. Clearing the flag keeps Enter from opening the timing detail.
    detail->setAutoDefault(false);
    grid->addWidget(detail, 4, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {kWidthLabel, kHeightLabel, kDeviceLabel, kRateLabel,
                                 IDC_TIMING_DETAIL, IDOK, IDCANCEL});
    const CustomEdidTexts start;
    m_device->setText(start.device);
    m_rate->setText(start.rate);
    SizeEdit::Bind(m_width, m_widthSpin, CustomEdid::kWidthLimit, start.width);
    SizeEdit::Bind(m_height, m_heightSpin, CustomEdid::kHeightLimit, start.height);

    // textEdited is raised by the user's typing and not by setText, so text put into the field by
    // code does not run the limit check again.
    connect(m_width, &QLineEdit::textEdited, this, [this] {
        OnSizeEdited(m_width, m_widthSpin, CustomEdid::kWidthLimit, "DEDIDWidthLimitText");
    });
    connect(m_height, &QLineEdit::textEdited, this, [this] {
        OnSizeEdited(m_height, m_heightSpin, CustomEdid::kHeightLimit, "DEDIDHeightLimitText");
    });
    connect(detail, &QPushButton::clicked, this, &CSourceEDIDDefineSettingDlg::OnTimingDetail);
}

std::optional<EdidRecord> CSourceEDIDDefineSettingDlg::Run(int language, QWidget* parent)
{
    CSourceEDIDDefineSettingDlg dialog(language, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Record() refers to a member of the local dialog; the optional being returned takes its own
    // copy before that dialog is destroyed.
    return dialog.Record();
}

CustomEdidTexts CSourceEDIDDefineSettingDlg::Texts() const
{
    return CustomEdidTexts{m_device->text(), m_width->text(), m_height->text(), m_rate->text()};
}

// Keeps one size field within its limit while it is typed. With a limit of 4096, for example, 4096
// passes, and 5000 brings up the message and is then replaced by 4096. An empty text also fails
// the conversion but is let through, so the user can clear the field and type a new number.
void CSourceEDIDDefineSettingDlg::OnSizeEdited(QLineEdit* edit, QSpinBox* spin, int limit,
                                               const char* messageKey)
{
    bool ok = false;
    const qulonglong number = edit->text().toULongLong(&ok);
    // Digits only: a text that cannot be read is longer than any limit.
    if (ok ? number > qulonglong(limit) : !edit->text().isEmpty()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QLatin1String(messageKey),
                               QString::number(limit));
        SizeEdit::Show(edit, spin, QString::number(limit));
    } else {
        SizeEdit::Show(edit, spin, edit->text());
    }
}

void CSourceEDIDDefineSettingDlg::OnTimingDetail()
{
    // The fields may have changed since the form last saw them, so it is brought up to date before
    // its timing fills the detail dialog.
    m_form.Recompute(Texts());
    CSourceEDIDDetailParameterDlg detail(m_language, m_form.Timing(), this);
    if (detail.exec() != QDialog::Accepted) {
        return;
    }
    // Reached on OK only; a cancelled detail dialog leaves the rate field as it was.
    m_rate->setText(m_form.TakeDetail(detail.Timing(), detail.RefreshText()));
}

// Refusal and Record both work on the same snapshot of the texts that Recompute was given. On a
// refusal the base accept is not called, so the dialog stays open with the user's input and
// m_record keeps its earlier value.
void CSourceEDIDDefineSettingDlg::accept()
{
    const CustomEdidTexts texts = Texts();
    m_form.Recompute(texts);
    if (const std::optional<EdidRefusal> refusal = m_form.Refusal(texts)) {
        m_texts.LangMessageBox(refusal->type, refusal->key, refusal->insert);
        return;
    }
    m_record = m_form.Record(texts);
    IdDialog::accept();
}
