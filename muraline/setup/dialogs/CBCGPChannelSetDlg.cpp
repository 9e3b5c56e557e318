/*
 * Builds and runs a dialog of connection settings for four walls. The constructor, EnableControls
 * and accept all loop over kWallControls, so a wall's controls are found by its row in that table.
 * The constructor fills the shared lists once, gives each wall two grid rows and wires its
 * switches to EnableControls, which also sets the starting state at the end. On OK, accept checks
 * the ports before the base class may close the dialog.
 */
#include "setup/dialogs/CBCGPChannelSetDlg.h"

#include "MessageBoxSeam.h"
#include "link/transport/SerialSettings.h"
#include "setup/CommunicateLists.h"
#include "setup/NetAddressRules.h"
#include "setup/SerialPortEnum.h"
#include "shell/dialogs/Ipv4Edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The default address of every wall: shown, never sent.
constexpr std::uint32_t kDefaultAddress = 0xC0A80101;
const QString kDefaultPort = QStringLiteral("1024");

// One row of kTexts, whose position is the language number. The wall text carries a %1 that takes
// the wall's number, counted from 1.
struct LanguageTexts
{
    const char* caption;
    const char* wall;
    const char* advance;
    const char* ok;
    const char* cancel;
};

// English and simplified Chinese; the other languages keep the built-in texts.
const LanguageTexts kTexts[] = {
    {"Multi-Screen Setting", "Wall%1", "Advance", "OK", "Cancel"},
    {"参数设置", "屏幕墙%1", "高级", "确定", "取消"},
};

QStringList SortedAsText(QStringList entries)
{
    // The order is that of text, not of numbers: "115200" comes before "9600", and "COM10" before
    // "COM2". The list is taken by value, so sorting leaves the caller's copy alone.
    entries.sort();
    return entries;
}

} // namespace

CBCGPChannelSetDlg::CBCGPChannelSetDlg(int language,
                                       std::function<void(int language, QWidget* parent)> advance,
                                       QWidget* parent)
    : IdDialog(IDD, parent), m_language(language), m_advance(std::move(advance))
{
    // The member is set up here because accept needs it later for its message.
    m_texts.SetLanguage(language, this);
    QStringList systemPorts;
    EnumSerialPorts(nullptr, &systemPorts);
    const QStringList ports = SortedAsText(CommunicateLists::SerialPortList(systemPorts));
    QStringList bauds;
    for (int k = 0; k < SerialSettings::kBaudRateCount; ++k) {
        bauds << QString::number(SerialSettings::BaudRateOfIndex(k));
    }
    bauds = SortedAsText(bauds);
    // A language outside the table gives null rather than row 0. Captions made here then use row
    // 0, while OK and Cancel keep the texts the standard buttons came with.
    const LanguageTexts* texts =
        language >= 0 && language < int(std::size(kTexts)) ? &kTexts[language] : nullptr;
    setWindowTitle(QString::fromUtf8(texts ? texts->caption : kTexts[0].caption));

    auto* grid = new QGridLayout;
    for (int wall = 0; wall < kWalls; ++wall) {
        const WallControls& ids = kWallControls[std::size_t(wall)];
        const QString wallText =
            QString::fromUtf8(texts ? texts->wall : kTexts[0].wall).arg(wall + 1);
        auto* enable = MakeControl<QCheckBox>(ids.enable, wallText);
        enable->setChecked(wall == 0);
        auto* network = MakeControl<QRadioButton>(ids.networkRadio, QStringLiteral("IP:"));
        auto* serial = MakeControl<QRadioButton>(ids.serialRadio, QStringLiteral("COM:"));
        network->setChecked(true);
        // Radio buttons under one parent exclude each other by default. A group for each wall
        // keeps a choice on one wall from clearing that of another.
        auto* modes = new QButtonGroup(this);
        modes->addButton(network);
        modes->addButton(serial);
        auto* address = MakeControl<Ipv4Edit>(ids.address);
        address->SetAddress(kDefaultAddress);
        auto* port = MakeControl<QLineEdit>(ids.port, kDefaultPort);
        // The validator admits digits only, but also an empty text and any number of digits; the
        // range is left to accept.
        port->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), port));
        auto* portList = MakeControl<QComboBox>(ids.serialPort);
        // A pseudo terminal or an unlisted device is typed.
        portList->setEditable(true);
        portList->addItems(ports);
        auto* baudList = MakeControl<QComboBox>(ids.baud);
        // Because of the sorting, a position in this list need not be the index that
        // BaudRateOfIndex takes; go by the text of the entry.
        baudList->addItems(bauds);
        auto* more = MakeControl<QPushButton>(
            ids.advance, QString::fromUtf8(texts ? texts->advance : kTexts[0].advance));
        // The network controls take the even row and the serial ones the row below, so wall 2 uses
        // rows 2 and 3.
        const int row = wall * 2;
        grid->addWidget(enable, row, 0);
        grid->addWidget(network, row, 1);
        grid->addWidget(address, row, 2);
        grid->addWidget(port, row, 3);
        grid->addWidget(more, row, 4);
        grid->addWidget(serial, row + 1, 1);
        grid->addWidget(portList, row + 1, 2);
        grid->addWidget(baudList, row + 1, 3);
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(enable), static_cast<QAbstractButton*>(network),
              static_cast<QAbstractButton*>(serial)}) {
            // The clicked signal comes from the operator and not from setChecked, so the ticks set
            // above do not start EnableControls. That matters because it reads the controls of all
            // four walls, which do not exist until the loop ends.
            connect(button, &QAbstractButton::clicked, this, [this] { EnableControls(); });
        }
        if (wall == 0) {
            connect(more, &QPushButton::clicked, this, [this] {
                // Calling an empty std::function would throw, so a dialog made without the
                // callback ignores the click.
                if (m_advance) {
                    m_advance(m_language, this);
                }
            });
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));
    if (texts != nullptr) {
        Control<QPushButton>(IDOK)->setText(QString::fromUtf8(texts->ok));
        Control<QPushButton>(IDCANCEL)->setText(QString::fromUtf8(texts->cancel));
    }
    // This has to follow the loop, when every wall's controls exist.
    EnableControls();
}

void CBCGPChannelSetDlg::EnableControls()
{
    for (const WallControls& ids : kWallControls) {
        // Only the enabled state changes. An unticked wall keeps its mode, address and port, and
        // they are usable again once it is ticked.
        const bool ticked = Control<QCheckBox>(ids.enable)->isChecked();
        const bool network = Control<QRadioButton>(ids.networkRadio)->isChecked();
        Control<QRadioButton>(ids.networkRadio)->setEnabled(ticked);
        Control<QRadioButton>(ids.serialRadio)->setEnabled(ticked);
        Control<Ipv4Edit>(ids.address)->setEnabled(ticked && network);
        Control<QLineEdit>(ids.port)->setEnabled(ticked && network);
        Control<QComboBox>(ids.serialPort)->setEnabled(ticked && !network);
        Control<QComboBox>(ids.baud)->setEnabled(ticked && !network);
    }
}

void CBCGPChannelSetDlg::accept()
{
    for (int wall = 0; wall < kWalls; ++wall) {
        const WallControls& ids = kWallControls[std::size_t(wall)];
        // A port is checked only where it would be used: a wall that is unticked or set to serial
        // may hold any text and does not block OK.
        const bool checked = Control<QCheckBox>(ids.enable)->isChecked() &&
                             Control<QRadioButton>(ids.networkRadio)->isChecked();
        if (checked && !NetAddressRules::IsValidPortText(Control<QLineEdit>(ids.port)->text())) {
            // The first failing wall is reported, numbered from 1 as on its check box, and the
            // return skips the base class so the dialog stays open. Further wrong ports show up on
            // the next OK.
            m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                   QStringLiteral("ChannelPortRangeText"),
                                   QString::number(wall + 1));
            return;
        }
    }
    IdDialog::accept();
}

void CBCGPChannelSetDlg::Run(int language,
                             const std::function<void(int language, QWidget* parent)>& advance,
                             QWidget* parent)
{
    CBCGPChannelSetDlg dialog(language, advance, parent);
    // The result of exec is dropped, so the caller sees no difference between OK and Cancel.
    dialog.exec();
}
