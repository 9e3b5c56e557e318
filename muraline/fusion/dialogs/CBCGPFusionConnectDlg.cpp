/*
 * Edits a controller's address and port and hands them back only when both parse. The constructor
 * fills the edits, accept checks them through FusionControllerAddress and stores the result in
 * m_connection, and Run turns the outcome into a value or nothing. While either entry is refused,
 * IdDialog::accept is not reached and the typed text stays for correction.
 */
#include "fusion/dialogs/CBCGPFusionConnectDlg.h"

#include "MessageBoxSeam.h"
#include "fusion/FusionControllerAddress.h"
#include "fusion/dialogs/FusionDialogTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;

constexpr Text kCaption{"Communicate Setting", "通讯设置", "通訊設定"};
constexpr Text kBadAddress{"Enter the address as four numbers from 0 to 255 separated by dots.",
                           "请输入四个0到255之间、以点分隔的数字作为地址。",
                           "請輸入四個0到255之間、以點分隔的數字作為位址。"};
constexpr Text kBadPort{"Enter a port from 1 to 65535.", "请输入1到65535之间的端口。",
                        "請輸入1到65535之間的連接埠。"};

} // namespace

CBCGPFusionConnectDlg::CBCGPFusionConnectDlg(int language, const FusionConnection& connection,
                                             QWidget* parent)
    : IdDialog(IDD, parent), m_language(language), m_connection(connection)
{
    auto* address = MakeControl<QLineEdit>(IDC_ADDRESS);
    // A stored address is shown plain when it parses, and as it stands otherwise, so that OK
    // refuses it instead of reading it as another address.
    address->setText(
        FusionControllerAddress::Address(connection.address).value_or(connection.address));
    address->setMaxLength(15);
    auto* port = MakeControl<QLineEdit>(IDC_PORT);
    // The validator only limits typing to five digits, which still lets through an empty edit, 0
    // or 99999; the range is checked in accept.
    port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), port));
    port->setText(connection.port);

    auto* form = new QFormLayout;
    form->addRow(MakeControl<QLabel>(IDC_ADDRESS_LABEL), address);
    form->addRow(MakeControl<QLabel>(IDC_PORT_LABEL), port);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));
    FusionDialogTexts::Apply(*this, language, kCaption,
                             {{IDC_ADDRESS_LABEL, {"equipment", "设备IP地址:", "設備IP位址:"}},
                              {IDC_PORT_LABEL, {"Port:", "端口:", "連接埠:"}},
                              {IDOK, {"OK", "确定", "確定"}},
                              {IDCANCEL, {"Cancel", "取消", "取消"}}});
}

void CBCGPFusionConnectDlg::accept()
{
    // Both entries are parsed before either is judged. If both fail, the address is reported and
    // gets the focus, and the port's turn comes with the next OK.
    const std::optional<QString> address =
        FusionControllerAddress::Address(Control<QLineEdit>(IDC_ADDRESS)->text().trimmed());
    const std::optional<int> port =
        FusionControllerAddress::Port(Control<QLineEdit>(IDC_PORT)->text());
    if (!address || !port) {
        MessageBoxSeam::Request request;
        request.owner = this;
        request.caption = windowTitle();
        request.text = FusionDialogTexts::Pick(m_language, address ? kBadPort : kBadAddress);
        request.type = MessageBoxSeam::MB_ICONWARNING;
        // Every language other than 1 and 2 gets the English message box.
        request.langId = m_language == 1   ? MessageBoxSeam::kLangSimplifiedChinese
                         : m_language == 2 ? MessageBoxSeam::kLangTraditionalChinese
                                           : MessageBoxSeam::kLangEnglish;
        MessageBoxSeam::Show(request);
        Control<QLineEdit>(address ? IDC_PORT : IDC_ADDRESS)->setFocus();
        return;
    }
    // The port is stored as the text of the parsed number, not as it was typed.
    m_connection = {*address, QString::number(*port)};
    IdDialog::accept();
}

std::optional<FusionConnection>
CBCGPFusionConnectDlg::Run(int language, const FusionConnection& connection, QWidget* parent)
{
    CBCGPFusionConnectDlg dialog(language, connection, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The connection is copied into the result before the dialog that holds it goes out of scope.
    return dialog.Connection();
}
