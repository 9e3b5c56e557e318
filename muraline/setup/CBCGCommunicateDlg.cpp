/*
 * Edits how the controller is reached, over the network or a serial port, working on a copy of the
 * caller's choice. The controls are built, given their language texts and filled, and only then
 * are the signals of the serial probe connected. The connection mode decides which controls are
 * enabled, while the probe reports found baud rates and read network settings back into the
 * controls. On OK accept gathers the controls into m_choice.
 */
#include "setup/CBCGCommunicateDlg.h"

#include "link/transport/CSerialPort.h"
#include "link/transport/Ipv4Address.h"
#include "link/transport/SerialSettings.h"
#include "shell/dialogs/Ipv4Edit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Stands in for an address text that does not parse, so the address edit receives a value in every
// case.
constexpr std::uint32_t kUnparsableAddress = 0xFFFFFFFF;

// An entry's position is the number kept in m_baudIndex, so reordering the table would change the
// meaning of stored settings.
const char* const kBaudTexts[] = {"1200",  "2400",  "4800",  "9600",
                                  "19200", "38400", "57600", "115200"};

} // namespace

// Passes empty sources on; the other constructor then fills in the system's list of serial ports.
CBCGCommunicateDlg::CBCGCommunicateDlg(int language, CSerialPort& serialPort,
                                       const CommunicationChoice& start, QWidget* parent)
    : CBCGCommunicateDlg(language, serialPort, start, CommunicateSources{}, parent)
{}

// The probe is told whether the port was already open when the dialog started.
CBCGCommunicateDlg::CBCGCommunicateDlg(int language, CSerialPort& serialPort,
                                       const CommunicationChoice& start, CommunicateSources sources,
                                       QWidget* parent)
    : IdDialog(IDD, parent), m_choice(start), m_sources(std::move(sources)),
      m_probe(serialPort, m_language, serialPort.IsOpen(), m_sources.searchTick)
{
    if (!m_sources.listSerialPorts) {
        m_sources.listSerialPorts = SerialSettings::AvailablePorts;
    }
    BuildControls();
    m_language.SetLanguage(language, this);
    ApplyLanguageTexts(m_language, {IDC_GROUP, IDC_ADDRESS_LABEL, IDC_PORT_LABEL, IDC_BAUD_LABEL,
                                    IDC_ADAPTER_LABEL, IDC_NET_MODE, IDC_COM_MODE, IDC_READ_CONFIG,
                                    IDC_REFRESH, IDC_SEARCH_BAUD, IDOK, IDCANCEL});
    FillControls();

    // Each step moves the bar by one, and its range is the number of baud rates.
    connect(&m_probe, &SerialConfigProbe::searchStep, this, [this] {
        auto* progress = Control<QProgressBar>(IDC_PROGRESS);
        progress->setValue(progress->value() + 1);
    });
    connect(&m_probe, &SerialConfigProbe::searchEnded, this,
            [this] { Control<QProgressBar>(IDC_PROGRESS)->hide(); });
    connect(&m_probe, &SerialConfigProbe::baudRateFound, this,
            [this](int index) { Control<QComboBox>(IDC_BAUD)->setCurrentIndex(index); });
    connect(&m_probe, &SerialConfigProbe::netSettingsRead, this,
            &CBCGCommunicateDlg::OnNetSettingsRead);
}

void CBCGCommunicateDlg::BuildControls()
{
    auto* group =
        MakeControl<QGroupBox>(IDC_GROUP, QStringLiteral("Controller Communicate Setting"));
    auto* net = MakeControl<QRadioButton>(IDC_NET_MODE, QStringLiteral("&NET Connect"));
    auto* com = MakeControl<QRadioButton>(IDC_COM_MODE, QStringLiteral("&COM Connect"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(net, 0);
    modes->addButton(com, 1);
    connect(modes, &QButtonGroup::idClicked, this, [this] { OnConnectModeChanged(); });

    auto* port = MakeControl<QLineEdit>(IDC_PORT);
    port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), port));
    auto* serialPorts = MakeControl<QComboBox>(IDC_SERIAL_PORT);
    // Pseudo terminals and some USB adapters are not listed: a device path can be typed.
    serialPorts->setEditable(true);
    // A typed path stays out of the list, so the positions that m_comIndex refers to do not shift.
    serialPorts->setInsertPolicy(QComboBox::NoInsert);
    auto* refresh = MakeControl<QPushButton>(IDC_REFRESH, QStringLiteral("Refresh"));
    auto* search = MakeControl<QPushButton>(IDC_SEARCH_BAUD, QStringLiteral("Search BaudRate"));
    auto* read = MakeControl<QPushButton>(IDC_READ_CONFIG, QStringLiteral("Read Config From COM"));
    connect(refresh, &QPushButton::clicked, this, &CBCGCommunicateDlg::OnRefreshAdapters);
    connect(search, &QPushButton::clicked, this, &CBCGCommunicateDlg::OnSearchBaudRate);
    connect(read, &QPushButton::clicked, this, &CBCGCommunicateDlg::OnReadConfigFromCom);
    auto* progress = MakeControl<QProgressBar>(IDC_PROGRESS);
    progress->setRange(0, SerialSettings::kBaudRateCount);

    auto* grid = new QGridLayout(group);
    grid->addWidget(net, 0, 0);
    grid->addWidget(com, 0, 2);
    grid->addWidget(MakeControl<QLabel>(IDC_ADAPTER_LABEL, QStringLiteral("AdapterName:")), 1, 0);
    grid->addWidget(MakeControl<QComboBox>(IDC_ADAPTER), 1, 1, 1, 2);
    grid->addWidget(refresh, 1, 3);
    grid->addWidget(MakeControl<QLabel>(IDC_ADDRESS_LABEL, QStringLiteral("equipment:")), 2, 0);
    grid->addWidget(MakeControl<Ipv4Edit>(IDC_ADDRESS), 2, 1, 1, 3);
    grid->addWidget(MakeControl<QLabel>(IDC_PORT_LABEL, QStringLiteral("Port:")), 3, 0);
    grid->addWidget(port, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("COM:")), 4, 0);
    grid->addWidget(serialPorts, 4, 1, 1, 3);
    grid->addWidget(MakeControl<QLabel>(IDC_BAUD_LABEL, QStringLiteral("BaudRate:")), 5, 0);
    grid->addWidget(MakeControl<QComboBox>(IDC_BAUD), 5, 1, 1, 2);
    grid->addWidget(search, 5, 3);
    grid->addWidget(progress, 6, 0, 1, 4);
    grid->addWidget(read, 7, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(MakeStandardButtons(true));
}

void CBCGCommunicateDlg::FillControls()
{
    const ConnectionSettings& settings = m_choice.settings;
    const std::optional<std::uint32_t> address = Ipv4Address::Parse(settings.m_deviceIp);
    Control<Ipv4Edit>(IDC_ADDRESS)->SetAddress(address.value_or(kUnparsableAddress));
    Control<QLineEdit>(IDC_PORT)->setText(settings.m_devicePort);

    const QStringList systemPorts = m_sources.listSerialPorts();
    auto* serialPorts = Control<QComboBox>(IDC_SERIAL_PORT);
    serialPorts->addItems(CommunicateLists::SerialPortList(systemPorts));
    serialPorts->setCurrentIndex(CommunicateLists::SerialPortIndex(
        settings.m_comIndex, static_cast<int>(systemPorts.size())));

    auto* baud = Control<QComboBox>(IDC_BAUD);
    for (const char* text : kBaudTexts) {
        baud->addItem(QLatin1String(text));
    }
    // A stored index outside the table leaves the list without a selection.
    baud->setCurrentIndex(settings.m_baudIndex >= 0 && settings.m_baudIndex < baud->count()
                              ? settings.m_baudIndex
                              : -1);

    m_adapters = CommunicateLists::AdapterEntries(m_sources.listAdapters());
    FillAdapters(CommunicateLists::InitialAdapterIndex(m_adapters, settings.m_adapterName));

    // Any mode other than 0 opens as serial.
    Control<QRadioButton>(settings.m_connectMode != 0 ? IDC_COM_MODE : IDC_NET_MODE)
        ->setChecked(true);
    // Checking a radio from code does not emit idClicked, so the enabling must be brought in line
    // here.
    OnConnectModeChanged();
    Control<QProgressBar>(IDC_PROGRESS)->hide();
}

// Expects m_adapters to be up to date, since the list repeats its entries in the same order.
// Without adapters nothing is selected, whatever index was passed.
void CBCGCommunicateDlg::FillAdapters(int selected)
{
    auto* list = Control<QComboBox>(IDC_ADAPTER);
    list->clear();
    for (const CommunicateLists::AdapterEntry& entry : m_adapters) {
        list->addItem(entry.name);
    }
    list->setCurrentIndex(m_adapters.empty() ? -1 : selected);
}

bool CBCGCommunicateDlg::IsSerialMode() const
{
    return Control<QRadioButton>(IDC_COM_MODE)->isChecked();
}

// Reads the edit text rather than the selected entry, so a typed device path counts as well;
// blanks around it are dropped.
QString CBCGCommunicateDlg::SerialPortName() const
{
    return Control<QComboBox>(IDC_SERIAL_PORT)->currentText().trimmed();
}

// Exactly one of the two groups of controls is enabled. IDC_READ_CONFIG is in neither, so it stays
// usable in both modes, and in network mode it works with the port and rate shown in the disabled
// lists.
void CBCGCommunicateDlg::OnConnectModeChanged()
{
    const bool serial = IsSerialMode();
    for (int id : {IDC_ADDRESS, IDC_PORT, IDC_ADAPTER, IDC_REFRESH}) {
        Control<QWidget>(id)->setEnabled(!serial);
    }
    for (int id : {IDC_SERIAL_PORT, IDC_BAUD, IDC_SEARCH_BAUD}) {
        Control<QWidget>(id)->setEnabled(serial);
    }
}

void CBCGCommunicateDlg::OnRefreshAdapters()
{
    // The name has to be saved before FillAdapters clears the list, or there would be nothing to
    // find the former choice by.
    const QString chosen = Control<QComboBox>(IDC_ADAPTER)->currentText();
    m_adapters = CommunicateLists::AdapterEntries(m_sources.listAdapters());
    FillAdapters(CommunicateLists::RefreshedAdapterIndex(m_adapters, chosen));
}

void CBCGCommunicateDlg::OnSearchBaudRate()
{
    auto* progress = Control<QProgressBar>(IDC_PROGRESS);
    // The bar is reset and shown before the search starts, so that a step or an end reported
    // during the start already finds it ready. Reversed, a search that ended at once would leave
    // the bar visible.
    progress->setValue(0);
    progress->show();
    m_probe.StartBaudSearch(SerialPortName());
}

void CBCGCommunicateDlg::OnReadConfigFromCom()
{
    const int baudIndex = Control<QComboBox>(IDC_BAUD)->currentIndex();
    // An empty baud selection (-1) is replaced by the default rate for this reading only; the list
    // itself stays unselected.
    m_probe.ReadNetSettings(SerialPortName(),
                            baudIndex >= 0 ? baudIndex : SerialSettings::kDefaultBaudIndex);
}

// Gateway and subnet mask have no controls here, so they go straight into m_choice. The address
// goes into its edit instead, where the user can still change it, and accept stores it only in
// network mode.
void CBCGCommunicateDlg::OnNetSettingsRead(const QString& deviceIp, const QString& gateway,
                                           const QString& subnetMask)
{
    m_choice.settings.m_gateway = gateway;
    m_choice.settings.m_subnetMask = subnetMask;
    Control<Ipv4Edit>(IDC_ADDRESS)
        ->SetAddress(Ipv4Address::Parse(deviceIp).value_or(kUnparsableAddress));
}

// Mode, port, baud rate, serial port and adapter name are stored in both modes, but the device and
// adapter addresses only in network mode, so a serial choice keeps the former addresses.
void CBCGCommunicateDlg::accept()
{
    ConnectionSettings& settings = m_choice.settings;
    settings.m_connectMode = IsSerialMode() ? 1 : 0;
    settings.m_devicePort = Control<QLineEdit>(IDC_PORT)->text();
    settings.m_baudIndex = Control<QComboBox>(IDC_BAUD)->currentIndex();
    auto* serialPorts = Control<QComboBox>(IDC_SERIAL_PORT);
    m_choice.serialPortName = SerialPortName();
    // A typed path that is not listed gives -1 from findText and is stored as index 0;
    // serialPortName is then what carries the real port.
    settings.m_comIndex = std::max(0, serialPorts->findText(m_choice.serialPortName));
    settings.m_adapterName = Control<QComboBox>(IDC_ADAPTER)->currentText();
    if (settings.m_connectMode == 0) {
        settings.m_deviceIp = Control<Ipv4Edit>(IDC_ADDRESS)->Text();
        // Looks the address up by name in m_adapters, so that vector must still be the one the
        // list was filled from.
        settings.m_adapterAddress =
            CommunicateLists::AdapterAddress(m_adapters, settings.m_adapterName);
    } else {
        // The opener opens the port again as its own.
        m_probe.ClosePort();
    }
    QDialog::accept();
}
