/*
 * Asks how to reach a device, by network or by serial port, or which model to work on without one.
 * The constructor makes the controls, sets their language texts, fills them from m_choice, a copy
 * of the start values, and ends with OnChoiceChanged(), which enables only the fields that apply.
 * A click on a model box changes m_choice at once, while the link fields are copied into it only
 * when OnBnClickedOk() accepts them. Run() hands m_choice back after OK and drops it otherwise.
 */
#include "setup/dialogs/CNavigationConnectDlg.h"

#include "MessageBoxSeam.h"
#include "link/transport/SerialSettings.h"
#include "setup/CommunicateLists.h"
#include "shell/dialogs/Ipv4Edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The position in this table is the number kept in m_baudIndex, so the order matters: index 3 is
// "9600" and index 7 is "115200". Moving an entry would change the meaning of stored settings.
const char* const kBaudTexts[] = {"1200",  "2400",  "4800",  "9600",
                                  "19200", "38400", "57600", "115200"};

} // namespace

CNavigationConnectDlg::CNavigationConnectDlg(int language, const QString& programFolder,
                                             const NavigationConnect::Choice& start,
                                             QWidget* parent,
                                             std::function<QStringList()> listSerialPorts)
    : IdDialog(IDD, parent), m_choice(start)
{
    auto* connectChoice = MakeControl<QRadioButton>(IDC_CONNECT, QStringLiteral("Connect Device"));
    auto* notConnect =
        MakeControl<QRadioButton>(IDC_NOT_CONNECT, QStringLiteral("Not Connect Device"));
    // Two button groups keep the two questions apart: choosing between connecting and not
    // connecting must not clear the choice between network and serial.
    auto* choices = new QButtonGroup(this);
    choices->addButton(connectChoice);
    choices->addButton(notConnect);

    auto* linkGroup = MakeControl<QGroupBox>(IDC_LINK_GROUP, QStringLiteral("Communication"));
    auto* net = MakeControl<QRadioButton>(IDC_NET_MODE, QStringLiteral("&NET Connect"));
    auto* com = MakeControl<QRadioButton>(IDC_COM_MODE, QStringLiteral("&COM Connect"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(net);
    modes->addButton(com);
    auto* port = MakeControl<QLineEdit>(IDC_PORT);
    // Typing is held to at most five digits, and an empty field is accepted too. The validator
    // does not filter the setText() call below, which shows the stored port as it is.
    port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), port));
    auto* serialPorts = MakeControl<QComboBox>(IDC_SERIAL_PORT);
    // Pseudo terminals and some USB adapters are not listed: a device path can be typed.
    serialPorts->setEditable(true);
    // Pressing Enter on a typed path does not add it to the list, so findText() in OnBnClickedOk()
    // can still tell a listed port from a typed one.
    serialPorts->setInsertPolicy(QComboBox::NoInsert);
    auto* grid = new QGridLayout(linkGroup);
    grid->addWidget(net, 0, 0);
    grid->addWidget(com, 0, 1);
    grid->addWidget(MakeControl<QLabel>(IDC_ADDRESS_LABEL, QStringLiteral("equipment")), 1, 0);
    grid->addWidget(MakeControl<Ipv4Edit>(IDC_ADDRESS), 1, 1);
    grid->addWidget(MakeControl<QLabel>(IDC_PORT_LABEL, QStringLiteral("Port:")), 2, 0);
    grid->addWidget(port, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("COM:"), this), 3, 0);
    grid->addWidget(serialPorts, 3, 1);
    grid->addWidget(MakeControl<QLabel>(IDC_BAUD_LABEL, QStringLiteral("BaudRate:")), 4, 0);
    grid->addWidget(MakeControl<QComboBox>(IDC_BAUD), 4, 1);

    auto* modelGroup = MakeControl<QGroupBox>(IDC_MODEL_GROUP, QStringLiteral("Device Model"));
    auto* models = new QGridLayout(modelGroup);
    const QString configIni = programFolder + QStringLiteral("/Config/Config.ini");
    for (std::size_t k = 0; k < NavigationConnect::kModelBoxes.size(); ++k) {
        const NavigationConnect::ModelBox& box = NavigationConnect::kModelBoxes[k];
        m_boxes[k] = MakeControl<QCheckBox>(box.id, NavigationConnect::BoxLabel(configIni, box));
        // The box description is captured by value, so the handler carries its own copy of the
        // model and command to select.
        connect(m_boxes[k], &QCheckBox::clicked, this, [this, box] { OnModelBox(box); });
        // Five boxes fill a column before the next one starts: box 7 lands in row 2, column 1.
        models->addWidget(m_boxes[k], static_cast<int>(k % 5), static_cast<int>(k / 5));
    }

    auto* ok = MakeControl<QPushButton>(IDC_OK, QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = MakeControl<QPushButton>(IDCANCEL, QStringLiteral("Cancel"));
    // OK goes through the address check first; only OnBnClickedOk() calls accept(). Cancel closes
    // the dialog directly.
    connect(ok, &QPushButton::clicked, this, &CNavigationConnectDlg::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // These handlers listen to clicked, which setChecked() does not emit. Filling the dialog from
    // code therefore does not run them.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(connectChoice), static_cast<QAbstractButton*>(notConnect),
          static_cast<QAbstractButton*>(net), static_cast<QAbstractButton*>(com)})
        connect(button, &QAbstractButton::clicked, this, &CNavigationConnectDlg::OnChoiceChanged);

    auto* top = new QHBoxLayout;
    top->addWidget(connectChoice);
    top->addWidget(notConnect);
    top->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addWidget(linkGroup);
    groups->addWidget(modelGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    m_language.SetLanguage(language, this);
    ApplyLanguageTexts(m_language, {IDC_LINK_GROUP, IDC_ADDRESS_LABEL, IDC_PORT_LABEL,
                                    IDC_BAUD_LABEL, IDC_MODEL_GROUP, IDC_NET_MODE, IDC_COM_MODE,
                                    IDC_CONNECT, IDC_NOT_CONNECT, IDC_OK, IDCANCEL});

    const ConnectionSettings& settings = m_choice.link.settings;
    Control<Ipv4Edit>(IDC_ADDRESS)
        ->SetAddress(NavigationConnect::ShownAddress(settings.m_deviceIp));
    port->setText(settings.m_devicePort);
    // The callback replaces the host's real port list when one is given; an empty std::function
    // tests as false and falls back to SerialSettings.
    const QStringList systemPorts =
        listSerialPorts ? listSerialPorts() : SerialSettings::AvailablePorts();
    serialPorts->addItems(CommunicateLists::SerialPortList(systemPorts));
    // The count passed is that of the ports found on the host, not the length of the list built
    // from them.
    serialPorts->setCurrentIndex(CommunicateLists::SerialPortIndex(
        settings.m_comIndex, static_cast<int>(systemPorts.size())));
    auto* baud = Control<QComboBox>(IDC_BAUD);
    for (const char* text : kBaudTexts)
        baud->addItem(QLatin1String(text));
    // A stored index outside the table leaves the list without a selection.
    baud->setCurrentIndex(settings.m_baudIndex >= 0 && settings.m_baudIndex < baud->count()
                              ? settings.m_baudIndex
                              : -1);
    // No click has happened yet, so the start model is ticked directly, which leaves
    // m_choice.modelCommand as it was handed in.
    Tick(m_choice.model);
    (settings.m_connectMode != 0 ? com : net)->setChecked(true);
    (m_choice.connect ? connectChoice : notConnect)->setChecked(true);
    // Must come after the radio buttons are set, because it reads them to decide what is enabled.
    OnChoiceChanged();
}

std::optional<NavigationConnect::Choice>
CNavigationConnectDlg::Run(int language, const QString& programFolder,
                           const NavigationConnect::Choice& start, QWidget* parent)
{
    CNavigationConnectDlg dialog(language, programFolder, start, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

// Works from the current state of the radio buttons and not from which one was clicked, so one
// handler serves all four and the constructor can call it too. Disabled fields keep their
// contents.
void CNavigationConnectDlg::OnChoiceChanged()
{
    const NavigationConnect::Enabled enabled =
        NavigationConnect::EnabledFor(Control<QRadioButton>(IDC_CONNECT)->isChecked(),
                                      Control<QRadioButton>(IDC_COM_MODE)->isChecked());
    for (const int id : {IDC_ADDRESS, IDC_PORT})
        Control<QWidget>(id)->setEnabled(enabled.network);
    for (const int id : {IDC_SERIAL_PORT, IDC_BAUD})
        Control<QWidget>(id)->setEnabled(enabled.serial);
    for (QCheckBox* box : m_boxes)
        box->setEnabled(enabled.models);
}

// Makes the check boxes act like radio buttons: a box is ticked when its model equals the given
// one and cleared otherwise. A model that matches no box leaves them all clear. It relies on
// m_boxes and kModelBoxes having the same order.
void CNavigationConnectDlg::Tick(ModelCode model)
{
    for (std::size_t k = 0; k < m_boxes.size(); ++k)
        m_boxes[k]->setChecked(NavigationConnect::kModelBoxes[k].model == model);
}

// Model and command are stored together so that they stay a matching pair.
void CNavigationConnectDlg::OnModelBox(const NavigationConnect::ModelBox& box)
{
    m_choice.model = box.model;
    m_choice.modelCommand = box.command;
    // The click has already toggled the box, so clicking the selected one would leave it clear.
    // Ticking again restores it and clears the previous choice.
    Tick(box.model);
}

void CNavigationConnectDlg::OnBnClickedOk()
{
    const bool connectDevice = Control<QRadioButton>(IDC_CONNECT)->isChecked();
    const bool serial = Control<QRadioButton>(IDC_COM_MODE)->isChecked();
    const std::uint32_t address = Control<Ipv4Edit>(IDC_ADDRESS)->Address();
    // The address matters only for a network connection; a serial link or work without a device
    // passes with whatever the field holds. On refusal the function returns before any link field
    // is written, and the dialog stays open for a correction.
    if (connectDevice && !serial && !NavigationConnect::AcceptsAddress(address)) {
        m_language.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                  QLatin1String(NavigationConnect::kAddressText));
        return;
    }
    m_choice.connect = connectDevice;
    ConnectionSettings& settings = m_choice.link.settings;
    settings.m_connectMode = serial ? 1 : 0;
    // Fields of the unused link are saved as well, so switching between network and serial does
    // not lose the other side's values.
    settings.m_deviceIp = Control<Ipv4Edit>(IDC_ADDRESS)->Text();
    settings.m_devicePort = Control<QLineEdit>(IDC_PORT)->text();
    const int baudIndex = Control<QComboBox>(IDC_BAUD)->currentIndex();
    // Without a selection the list reports -1, as it does when the stored index was outside the
    // table, and the default index is saved in its place.
    settings.m_baudIndex = baudIndex >= 0 ? baudIndex : SerialSettings::kDefaultBaudIndex;
    auto* serialPorts = Control<QComboBox>(IDC_SERIAL_PORT);
    m_choice.link.serialPortName = serialPorts->currentText().trimmed();
    // A typed path that is not in the list gives -1, stored as 0. The index alone then does not
    // identify the port; serialPortName holds the typed text, without surrounding blanks.
    settings.m_comIndex = std::max(0, serialPorts->findText(m_choice.link.serialPortName));
    accept();
}
