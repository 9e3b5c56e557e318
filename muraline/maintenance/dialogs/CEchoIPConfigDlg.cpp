/*
 * Shows a modal IPv4 entry that can also be filled from outside while it is up. The constructor
 * registers the dialog in a file-wide pointer and the destructor withdraws it; the static
 * ShowAddress goes through that pointer, so its caller needs no reference to the dialog. Reading
 * and writing share one packed number with the first field in the highest byte.
 */
#include "maintenance/dialogs/CEchoIPConfigDlg.h"

#include "shell/dialogs/Ipv4Edit.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The one dialog open, which the device's answer fills.
CEchoIPConfigDlg* g_open = nullptr;

} // namespace

CEchoIPConfigDlg::CEchoIPConfigDlg(int language, QWidget* parent) : IdDialog(IDD, parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(MakeControl<QLabel>(IDC_LABEL, QStringLiteral("IP Addr:")));
    row->addWidget(MakeControl<Ipv4Edit>(IDC_ADDRESS));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeStandardButtons(true));
    Control<Ipv4Edit>(IDC_ADDRESS)->SetAddress(0);

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_LABEL, IDOK, IDCANCEL});
    // Registered last, once the address control that ShowAddress writes to exists.
    g_open = this;
}

CEchoIPConfigDlg::~CEchoIPConfigDlg()
{
    // If a later dialog has taken over the pointer, its registration must stay.
    if (g_open == this) {
        g_open = nullptr;
    }
}

std::array<std::uint8_t, 4> CEchoIPConfigDlg::Address() const
{
    const std::uint32_t address = Control<Ipv4Edit>(IDC_ADDRESS)->Address();
    return {std::uint8_t(address >> 24), std::uint8_t(address >> 16), std::uint8_t(address >> 8),
            std::uint8_t(address)};
}

std::optional<std::array<std::uint8_t, 4>> CEchoIPConfigDlg::Run(int language, QWidget* parent)
{
    CEchoIPConfigDlg dialog(language, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Address();
}

bool CEchoIPConfigDlg::ShowAddress(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    if (g_open == nullptr || parts.size() != 4) {
        return false;
    }
    // Packed aside first, so a bad third or fourth part leaves the control untouched.
    std::uint32_t packed = 0;
    for (const QString& part : parts) {
        bool number = false;
        const uint value = part.toUInt(&number);
        if (!number || value > 255) {
            return false;
        }
        packed = (packed << 8) | value;
    }
    g_open->Control<Ipv4Edit>(IDC_ADDRESS)->SetAddress(packed);
    return true;
}
