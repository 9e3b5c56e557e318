/*
 * Edits a device's address, gateway and subnet mask as dotted texts. The constructor fills three
 * address controls from the given texts, and Texts() reads them back at any time while the dialog
 * lives. OK arrives in accept(), which compares address and gateway before it lets the dialog
 * close, so Run() returns only a set that passed this test, or nothing after Cancel.
 */
#include "setup/dialogs/CNetIpConfigfDlg.h"

#include "MessageBoxSeam.h"
#include "setup/NetAddressRules.h"
#include "setup/dialogs/RedNoteLabel.h"
#include "shell/dialogs/Ipv4Edit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// All 32 bits set. A text that really holds this address looks the same in the control as one that
// could not be parsed.
constexpr std::uint32_t kUnparsable = 0xFFFFFFFF;

} // namespace

CNetIpConfigfDlg::CNetIpConfigfDlg(int language, const NetAddressTexts& current, QWidget* parent)
    : IdDialog(IDD, parent)
{
    // Each row ties a label to its control and start text. The value is a reference into
    // `current`, which outlives the constructor's use of it.
    const struct
    {
        int label;
        const char* text;
        int control;
        const QString& value;
    } rows[] = {{1154, "&IP Addr:", IDC_ADDRESS, current.deviceIp},
                {1155, "&Gateway IP:", IDC_GATEWAY, current.gateway},
                {1157, "&Subnet Mask:", IDC_MASK, current.subnetMask}};
    auto* form = new QFormLayout;
    for (const auto& row : rows) {
        auto* edit = MakeControl<Ipv4Edit>(row.control);
        edit->SetAddress(NetAddressRules::ParseIpv4(row.value).value_or(kUnparsable));
        auto* label = MakeControl<QLabel>(row.label, QLatin1String(row.text));
        // The label's "&" marks its shortcut to the address.
        label->setBuddy(edit);
        form->addRow(label, edit);
    }
    auto* note = MakeControl<QLabel>(IDC_NOTE);
    MakeRedNote(note);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, 1157, IDOK, IDCANCEL});
}

NetAddressTexts CNetIpConfigfDlg::Texts() const
{
    return {Control<Ipv4Edit>(IDC_ADDRESS)->Text(), Control<Ipv4Edit>(IDC_GATEWAY)->Text(),
            Control<Ipv4Edit>(IDC_MASK)->Text()};
}

void CNetIpConfigfDlg::accept()
{
    const NetAddressTexts texts = Texts();
    // The mask is not passed on, so it has no influence on the result.
    if (!NetAddressRules::SameNetwork(texts.deviceIp, texts.gateway)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("IpAndGatewayIpStateText"));
        return;
    }
    // The base call is what closes the dialog; an unqualified accept() would call this function
    // again without end.
    IdDialog::accept();
}

std::optional<NetAddressTexts> CNetIpConfigfDlg::Run(int language, const NetAddressTexts& current,
                                                     QWidget* parent)
{
    CNetIpConfigfDlg dialog(language, current, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Texts();
}
