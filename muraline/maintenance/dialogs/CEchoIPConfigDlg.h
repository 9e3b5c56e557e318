#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <cstdint>
#include <optional>

// The address of the device's monitor (echo) card (resource 379): the label (1154) and the
// address control (1067). The device's answer to the console's query is written into the control
// of the dialog while it is open; the dialog does not ask the device itself.
class CEchoIPConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 379;
    static constexpr int IDC_LABEL = 1154;
    static constexpr int IDC_ADDRESS = 1067;

    explicit CEchoIPConfigDlg(int language, QWidget* parent = nullptr);
    ~CEchoIPConfigDlg() override;

    // The four parts of the control, first field first.
    std::array<std::uint8_t, 4> Address() const;

    // Runs the dialog modally over parent: the address on OK, nothing on Cancel.
    static std::optional<std::array<std::uint8_t, 4>> Run(int language, QWidget* parent);
    // Writes the dotted address into the control of the dialog that is open; false when none is
    // open or the text is not a dotted IPv4 address.
    static bool ShowAddress(const QString& address);

private:
    LanguageText m_texts;
};
