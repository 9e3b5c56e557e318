#pragma once

#include "NicCommands.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// One network interface as the ZR_NIC functions see it: its name, the texts that the last refresh
// or change left, and the changes. Not locked: one thread uses an adapter at a time. Every
// failure is logged under "ZR_Common" with its reason and gives -1.
class NicAdapter
{
public:
    // The text slots; the numbers are those that the texts have always had.
    enum Slot
    {
        kName = 0,
        kIndex = 1,
        kHwAddress = 2,
        kAddress = 3,
        kNetmask = 5,
        kGateway = 6,
        kPrimaryDns = 8,
        kSecondaryDns = 10,
        kSlotCount = 12
    };

    NicAdapter(std::string name, std::u16string wideName);

    // Reads the interface again: 0 when it is present, else -1 with a log line and the texts
    // left as they were.
    int Refresh();

    const char* Text(Slot slot) const { return m_texts[slot].c_str(); }
    const char16_t* WideText(Slot slot) const { return m_wideTexts[slot].c_str(); }

    // A static address; gateway NULL or empty for none. On success the address, netmask and
    // gateway texts take the new values (the netmask dotted, also when given as a prefix).
    int SetIpv4(const char* caller, const char* address, const char* netmask, const char* gateway);

    // Static DNS servers, secondary NULL or empty for none: through the interface's
    // NetworkManager profile when it has one, else written to the resolver file.
    int SetDns(const char* caller, const char* primary, const char* secondary);

    // Address and DNS servers from DHCP, through the interface's NetworkManager profile.
    int EnableDhcpAddress();
    int EnableDhcpDns();

    // 1 when the last refresh found the interface with a leased (time-limited) first address.
    int IsDhcpEnabled() const { return m_found && m_dynamic ? 1 : 0; }

    // 1 when the interface's NetworkManager profile takes its DNS servers from DHCP alone.
    int IsDnsFromDhcp() const;

private:
    // The program and profile that NetworkManager changes go through.
    struct Profile
    {
        std::string nmcli;
        std::string uuid;
    };

    void SetText(Slot slot, const std::string& text);
    // True when the name can be handed to a program; else logs why not.
    bool CheckedName(const char* caller) const;
    // The interface's active NetworkManager profile; nullopt with the reason in problem when
    // nmcli is not installed or the interface has no active profile.
    std::optional<Profile> ActiveProfile(std::string& problem) const;
    // Runs a profile change that needs NetworkManager for what (as "an address from DHCP").
    int ChangeProfile(const char* caller, const char* what,
                      std::vector<CommandLine> (*plan)(const std::string&, const std::string&,
                                                       const std::string&));

    std::array<std::string, kSlotCount> m_texts;
    std::array<std::u16string, kSlotCount> m_wideTexts;
    bool m_found = false;
    bool m_dynamic = false;
};

} // namespace zr
