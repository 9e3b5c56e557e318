/*
 * Lets the operator describe a demo device and turns that description into a frame of bytes,
 * either for a backup file or for the answer OK leaves behind. The chosen input types live in
 * m_entries, and the grid is an editable view of them: ReadGrid takes the cells in and FillGrid
 * draws them anew. When the operator changes the model or the input count, the grid is read first
 * and refilled last. The working card counts live in their text fields and are clamped to the
 * current model whenever they are read.
 */
#include "screens/dialogs/CSeparationDemoConfigDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/ScreenGrid.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kFilter = QStringLiteral("Backup data file(*.ini)");
constexpr int kRowHeight = 27;
constexpr int kColumnWidth = 100;

QStringList Options()
{
    QStringList options;
    for (const char* option : DemoDevice::InputTypeOptions()) {
        options.append(QLatin1String(option));
    }
    return options;
}

} // namespace

CSeparationDemoConfigDlg::CSeparationDemoConfigDlg(const DemoDevice::DialogSetup& setup,
                                                   QWidget* parent)
    : IdDialog(IDD, parent), m_programFolder(setup.programFolder), m_modelCode(setup.modelCode),
      m_entries(DemoDevice::EntriesOfTreeNames(setup.typeNames))
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    m_deviceType = MakeControl<QComboBox>(IDC_DEVICE_TYPE);
    m_outputCards = MakeControl<QLineEdit>(IDC_OUTPUT_CARDS);
    m_outputCards->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    m_inputCards = MakeControl<QLineEdit>(IDC_INPUT_CARDS);
    fields->addWidget(MakeControl<QLabel>(1154, QStringLiteral("Device Type:")), 0, 0);
    fields->addWidget(m_deviceType, 0, 1);
    fields->addWidget(MakeControl<QLabel>(1155, QStringLiteral("Output Card Numbers:")), 1, 0);
    fields->addWidget(m_outputCards, 1, 1);
    fields->addWidget(MakeControl<QLabel>(1156, QStringLiteral("Input Card Numbers:")), 2, 0);
    fields->addWidget(m_inputCards, 2, 1);
    layout->addLayout(fields);

    m_grid = MakeControl<ScreenGrid>(IDC_GRID);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(12);
    m_grid->setFont(font);
    // The card labels stand in the header column; the header row of widths is not used.
    m_grid->SetHeadersEditable(false);
    m_grid->SetCellSizes(0, kRowHeight, kColumnWidth, kColumnWidth);
    // At least four columns and eight rows fit: 4 * 100 + 24 = 424 pixels wide and 8 * 27 = 216
    // high.
    m_grid->setMinimumSize(4 * kColumnWidth + 24, 8 * kRowHeight);
    layout->addWidget(m_grid);

    auto* files = new QHBoxLayout;
    auto* import = MakeControl<QPushButton>(IDC_IMPORT, QStringLiteral("Import"));
    auto* exportButton = MakeControl<QPushButton>(IDC_EXPORT, QStringLiteral("Export"));
    import->setAutoDefault(false);
    // Neither file button is an auto-default button, so Enter in a count field does not open a
    // file dialog.
    exportButton->setAutoDefault(false);
    files->addWidget(import);
    files->addWidget(exportButton);
    files->addStretch();
    layout->addLayout(files);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(setup.language, this);
    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, IDC_IMPORT, IDC_EXPORT, IDOK, IDCANCEL});

    // Items are added in the order of DeviceTypes(), because OnDeviceType uses the list index
    // directly as an index into that table.
    for (const DemoDevice::DeviceType& type : DemoDevice::DeviceTypes()) {
        m_deviceType->addItem(QLatin1String(type.name));
    }
    m_deviceType->setCurrentIndex(DemoDevice::ListIndexOf(m_modelCode));
    const DemoDevice::CardLimits limits = DemoDevice::LimitsOf(m_modelCode);
    // FillGrid takes its row count from the input field, so both fields must hold their clamped
    // numbers before it runs.
    m_outputCards->setText(
        QString::number(DemoDevice::ClampCount(setup.outputCards, limits.outputs)));
    m_inputCards->setText(QString::number(DemoDevice::ClampCount(setup.inputCards, limits.inputs)));
    FillGrid();

    // activated and textEdited fire for the operator's actions, not for setCurrentIndex or
    // setText. The handlers can therefore correct their own fields without calling themselves, and
    // ImportFile can set all three controls without a handler reading the old grid under the new
    // model.
    connect(m_deviceType, &QComboBox::activated, this, &CSeparationDemoConfigDlg::OnDeviceType);
    connect(m_outputCards, &QLineEdit::textEdited, this, &CSeparationDemoConfigDlg::OnOutputCards);
    connect(m_inputCards, &QLineEdit::textEdited, this, &CSeparationDemoConfigDlg::OnInputCards);
    connect(import, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, QString(), m_programFolder, kFilter);
        if (!path.isEmpty()) {
            ImportFile(path);
        }
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, QString(), m_programFolder, kFilter, nullptr, QFileDialog::DontUseNativeDialog);
        if (!path.isEmpty()) {
            ExportFile(path);
        }
    });
}

// The limit is that of m_modelCode at the time of the call, so the same text can give a smaller
// count once the model has changed.
int CSeparationDemoConfigDlg::InputCards() const
{
    return DemoDevice::ClampCount(m_inputCards->text(), DemoDevice::LimitsOf(m_modelCode).inputs);
}

int CSeparationDemoConfigDlg::OutputCards() const
{
    return DemoDevice::ClampCount(m_outputCards->text(), DemoDevice::LimitsOf(m_modelCode).outputs);
}

void CSeparationDemoConfigDlg::OnDeviceType(int index)
{
    const auto types = DemoDevice::DeviceTypes();
    if (index < 0 || index >= int(types.size())) {
        return;
    }
    // The cells must be read while m_modelCode is still the model they were filled for; ReadCells
    // interprets them by that code.
    ReadGrid();
    m_modelCode = types[std::size_t(index)].modelCode;
    // The counts as the new model's limits take them.
    OnOutputCards();
    m_inputCards->setText(QString::number(InputCards()));
    FillGrid();
}

// Also called after a change of model. An emptied field gets a number back at once, since its text
// differs from the clamped count. The grid needs no refill here, because its rows follow the input
// cards.
void CSeparationDemoConfigDlg::OnOutputCards()
{
    const QString clamped = QString::number(OutputCards());
    if (m_outputCards->text() != clamped) {
        m_outputCards->setText(clamped);
    }
}

void CSeparationDemoConfigDlg::OnInputCards()
{
    // Read before the count shrinks the grid, so that choices in rows about to go are passed to
    // ReadCells first.
    ReadGrid();
    const QString clamped = QString::number(InputCards());
    if (m_inputCards->text() != clamped) {
        m_inputCards->setText(clamped);
    }
    FillGrid();
}

DemoDevice::GridRead CSeparationDemoConfigDlg::ReadGrid()
{
    std::vector<QStringList> cells;
    for (int row = 0; row < m_grid->ScreenRows(); ++row) {
        QStringList texts;
        for (int column = 0; column < m_grid->ScreenColumns(); ++column) {
            texts.append(m_grid->CellText(row, column));
        }
        cells.push_back(texts);
    }
    // The entries known so far go in with the cells, and the merged result replaces them. The
    // whole GridRead is returned because BuildFrame needs it.
    DemoDevice::GridRead read = DemoDevice::ReadCells(m_modelCode, cells, m_entries);
    m_entries = read.entries;
    return read;
}

void CSeparationDemoConfigDlg::FillGrid()
{
    const int rows = InputCards();
    // One of the model's columns is the card label, which the grid shows as row header, so a model
    // with 5 columns gets 4 port cells per row.
    const int ports = DemoDevice::ColumnsOf(m_modelCode) - 1;
    const std::vector<QStringList> cells = DemoDevice::CellTexts(m_modelCode, rows, m_entries);
    const QStringList options = Options();
    m_grid->setUpdatesEnabled(false);
    m_grid->SetScreenCounts(rows, ports);
    m_grid->setRowHidden(0, true);
    for (int row = 0; row < rows; ++row) {
        m_grid->SetRowHeader(row, QStringLiteral("IN %1").arg(row + 1));
        for (int port = 0; port < ports; ++port) {
            // CellTexts has to supply one list per input card with a text for each port, as both
            // indexes are used directly.
            m_grid->SetChoiceCell(row, port, options, cells[std::size_t(row)][port]);
        }
    }
    m_grid->setUpdatesEnabled(true);
}

// An empty result means there is no frame to use; ExportFile and accept both test for it. Reading
// the grid first brings in cells changed since the last refill. m_reserved is 0 until an import
// sets it, and is then carried into later frames.
QByteArray CSeparationDemoConfigDlg::BuildFrame()
{
    const DemoDevice::GridRead read = ReadGrid();
    return DemoDevice::BuildFrame({m_modelCode, InputCards(), OutputCards(), m_reserved}, read);
}

void CSeparationDemoConfigDlg::ShowFileMessage(const QString& key, const QString& path) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, key, path);
}

bool CSeparationDemoConfigDlg::ImportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowFileMessage(QStringLiteral("DemoFileReadText"), path);
        return false;
    }
    // One byte more than the largest frame tells an oversized file without reading all of it.
    const QByteArray bytes = file.read(DemoDevice::kMaxFrameBytes + 1);
    // A failed read can also return few or no bytes, so the error state is asked before the
    // content is judged.
    if (file.error() != QFileDevice::NoError) {
        ShowFileMessage(QStringLiteral("DemoFileReadText"), path);
        return false;
    }
    const DemoDevice::BackupRead read = DemoDevice::ReadBackup(bytes, m_entries);
    if (!read.backup) {
        ShowFileMessage(read.refusalKey, path);
        return false;
    }
    // Members change only from here on, after every refusal has returned. The model code comes
    // first because FillGrid clamps the imported input count by it. The grid is not read
    // beforehand, as the imported entries replace its choices.
    const DemoDevice::Configuration& configuration = read.backup->configuration;
    m_modelCode = configuration.modelCode;
    m_reserved = configuration.reserved;
    m_entries = read.backup->entries;
    m_deviceType->setCurrentIndex(DemoDevice::ListIndexOf(m_modelCode));
    m_inputCards->setText(QString::number(configuration.inputCards));
    m_outputCards->setText(QString::number(configuration.outputCards));
    FillGrid();
    return true;
}

bool CSeparationDemoConfigDlg::ExportFile(const QString& path)
{
    const QString name = DemoDevice::BackupFileName(path);
    const QByteArray frame = BuildFrame();
    QSaveFile file(name);
    // The tests run in order, so an empty frame opens no file. QSaveFile puts the data in place
    // only at commit(), which leaves an existing file as it was when an earlier step fails.
    if (frame.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(frame) != frame.size() ||
        !file.commit()) {
        ShowFileMessage(QStringLiteral("DemoFileWriteText"), name);
        return false;
    }
    return true;
}

void CSeparationDemoConfigDlg::accept()
{
    const QByteArray frame = BuildFrame();
    // Without a frame the dialog stays open and the previous answer is untouched.
    if (frame.isEmpty()) {
        return;
    }
    // Stored before the base class closes the dialog, since Run reads the answer as soon as exec()
    // returns.
    m_answer = {m_modelCode, OutputCards(), frame};
    IdDialog::accept();
}

std::optional<DemoDevice::DialogAnswer>
CSeparationDemoConfigDlg::Run(const DemoDevice::DialogSetup& setup, QWidget* parent)
{
    CSeparationDemoConfigDlg dialog(setup, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}
