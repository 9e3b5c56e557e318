#pragma once

#include "shell/dialogs/IdDialog.h"

#include <optional>

// The address of a monitor card to add (resource 353, caption "Add Card"): one address text
// (edit 1068). OK ends the dialog only for a whole dotted IPv4 address; otherwise it does
// nothing, and the operator corrects the text or cancels. A handed-in text that is no address
// shows as an empty edit.
class CAddCardIpAddressDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 353;
    static constexpr int IDC_ADDRESS = 1068;
    // The label's key in the dialog's section.
    static constexpr int IDC_LABEL = -1;

    CAddCardIpAddressDlg(int language, const QString& address, QWidget* parent = nullptr);

    QString Address() const;

    void accept() override;

    static std::optional<QString> Run(int language, const QString& address, QWidget* parent);
};
