/*
 * Reads one network interface into cached texts and changes its IPv4 address and DNS servers by
 * running ip or nmcli or by rewriting the resolver file. A change checks its arguments and the
 * interface name before it runs a program, and stops at the first failure. SetIpv4 and SetDns
 * update the cached texts themselves on success; the DHCP changes do not, so their effect shows
 * only after another Refresh. Whether the interface was found and whether its address is leased is
 * recorded by Refresh alone.
 */
#include "NicAdapter.h"

#include "AdapterTables.h"
#include "ChildProcess.h"
#include "CommonLog.h"
#include "NicHost.h"
#include "ResolverFile.h"
#include "Utf.h"

#include <net/if.h>

#include <algorithm>

namespace zr {
namespace {

// NULL and "" both mean that the caller gave no value.
bool IsEmpty(const char* text)
{
    return text == nullptr || *text == '\0';
}

std::string Dotted(const std::optional<uint32_t>& address)
{
    return address ? DottedIpv4(*address) : std::string();
}

// Runs the command lines in order until one fails: true when all succeeded; a failure is logged
// with the caller's name and the program's reason.
bool RunCommandLines(const char* caller, const std::vector<CommandLine>& commands)
{
    const auto timeout = CurrentNicHost().commandTimeout;
    for (const CommandLine& command : commands) {
        // The timeout is passed to each command anew, so it does not bound the whole list. When a
        // command fails, those before it have already taken effect and are not undone here.
        const CommandResult result = RunCommand(command, timeout);
        if (!result.Succeeded()) {
            LogCommon(ZR_LOG_ERROR, "%s: %s", caller, DescribeFailure(command, result).c_str());
            return false;
        }
    }
    return true;
}

} // namespace

// The wide name is kept as given, not converted from the narrow one, and Refresh never rewrites
// it. The result of Refresh is not needed here: an absent interface still makes a usable object,
// with m_found false and the texts other than the name empty.
NicAdapter::NicAdapter(std::string name, std::u16string wideName)
{
    m_texts[kName] = std::move(name);
    m_wideTexts[kName] = std::move(wideName);
    Refresh();
}

// Keeps the two forms of a slot in step: the narrow text holds the bytes as given, the wide one is
// converted from a sanitized copy. Pointers obtained earlier from Text or WideText for this slot
// may no longer be valid afterwards.
void NicAdapter::SetText(Slot slot, const std::string& text)
{
    std::u16string wide;
    Utf8ToUtf16(SanitizedUtf8(text), wide);
    m_texts[slot] = text;
    m_wideTexts[slot] = std::move(wide);
}

int NicAdapter::Refresh()
{
    const auto snapshot = ReadAdapter(m_texts[kName], CurrentNicHost());
    if (!snapshot) {
        LogCommon(ZR_LOG_ERROR, "unable to get adapter addresses & information");
        // m_dynamic keeps its old value, but IsDhcpEnabled answers 0 as long as m_found is false.
        m_found = false;
        return -1;
    }
    m_found = true;
    SetText(kIndex, std::to_string(snapshot->index));
    if (snapshot->hardware) {
        SetText(kHwAddress, FormatHwAddress(*snapshot->hardware));
    }
    const auto& addresses = snapshot->addresses;
    const auto& servers = snapshot->nameservers;
    // Only the first address is shown. The netmask and m_dynamic are taken from that same entry so
    // that the three belong together; a prefix of 24 gives the netmask 255.255.255.0.
    SetText(kAddress, addresses.empty() ? "" : DottedIpv4(addresses[0].address));
    SetText(kNetmask, addresses.empty() ? "" : DottedIpv4(NetmaskOfPrefix(addresses[0].prefix)));
    SetText(kGateway, Dotted(DefaultGateway(snapshot->routes, m_texts[kName])));
    SetText(kPrimaryDns, servers.empty() ? "" : DottedIpv4(servers[0]));
    SetText(kSecondaryDns, servers.size() < 2 ? "" : DottedIpv4(servers[1]));
    m_dynamic = !addresses.empty() &&
                std::find(snapshot->dynamicAddresses.begin(), snapshot->dynamicAddresses.end(),
                          addresses[0].address) != snapshot->dynamicAddresses.end();
    return 0;
}

// An empty problem text means that the name is acceptable. The changes call this first because the
// name becomes an argument of ip or nmcli.
bool NicAdapter::CheckedName(const char* caller) const
{
    const std::string problem = InterfaceNameProblem(m_texts[kName]);
    if (!problem.empty()) {
        LogCommon(ZR_LOG_ERROR, "%s: %s", caller, problem.c_str());
    }
    return problem.empty();
}

// Everything up to RunCommandLines only checks and reads, so a refusal there leaves the interface
// untouched.
int NicAdapter::SetIpv4(const char* caller, const char* address, const char* netmask,
                        const char* gateway)
{
    if (IsEmpty(address) || IsEmpty(netmask)) {
        LogCommon(ZR_LOG_ERROR, "%s: an address and a netmask are needed", caller);
        return -1;
    }
    if (!CheckedName(caller)) {
        return -1;
    }
    std::string problem;
    const auto wanted =
        CheckStaticIpv4(address, netmask, gateway != nullptr ? gateway : "", problem);
    if (!wanted) {
        LogCommon(ZR_LOG_ERROR, "%s: %s", caller, problem.c_str());
        return -1;
    }
    const NicHostSettings settings = CurrentNicHost();
    const std::string ip = LocateProgram(settings.ipProgram, "ip");
    if (ip.empty()) {
        LogCommon(ZR_LOG_ERROR, "%s: the ip program (iproute2) is not installed", caller);
        return -1;
    }
    // The commands are planned from the addresses and routes that the interface has now, not from
    // the cached texts, which may be out of date.
    const auto now = ReadAdapter(m_texts[kName], settings);
    if (!now) {
        LogCommon(ZR_LOG_ERROR, "%s: the interface %s is not present", caller,
                  m_texts[kName].c_str());
        return -1;
    }
    // On failure the texts keep their old values even if some commands have already run; a Refresh
    // then shows the real state.
    if (!RunCommandLines(
            caller, StaticIpv4Commands(ip, m_texts[kName], *wanted, now->addresses, now->routes))) {
        return -1;
    }
    // The texts come from the parsed values, and a missing gateway empties its slot. m_dynamic is
    // not touched, so IsDhcpEnabled still reports what the last Refresh saw.
    SetText(kAddress, DottedIpv4(wanted->local.address));
    SetText(kNetmask, DottedIpv4(NetmaskOfPrefix(wanted->local.prefix)));
    SetText(kGateway, Dotted(wanted->gateway));
    return 0;
}

int NicAdapter::SetDns(const char* caller, const char* primary, const char* secondary)
{
    if (IsEmpty(primary)) {
        LogCommon(ZR_LOG_ERROR, "%s: a primary DNS server is needed", caller);
        return -1;
    }
    if (!CheckedName(caller)) {
        return -1;
    }
    std::string problem;
    std::vector<uint32_t> servers;
    for (const char* server : {primary, secondary}) {
        const auto checked =
            IsEmpty(server) ? std::optional<uint32_t>(0) : CheckDnsServer(server, problem);
        if (!checked) {
            LogCommon(ZR_LOG_ERROR, "%s: %s", caller, problem.c_str());
            return -1;
        }
        if (!IsEmpty(server)) {
            servers.push_back(*checked);
        }
    }
    // if_nametoindex gives 0 for an unknown name. Without this test, the resolver file could be
    // written and success reported for an interface that does not exist.
    if (if_nametoindex(m_texts[kName].c_str()) == 0) {
        LogCommon(ZR_LOG_ERROR, "%s: the interface %s is not present", caller,
                  m_texts[kName].c_str());
        return -1;
    }
    // Having no profile is no error here: the reason in problem is dropped and the resolver file
    // is used instead, also when the nmcli query itself fails. Once a profile is found, a failing
    // nmcli command ends the change without trying the file.
    if (const auto profile = ActiveProfile(problem)) {
        if (!RunCommandLines(caller, StaticDnsCommands(profile->nmcli, profile->uuid,
                                                       m_texts[kName], servers))) {
            return -1;
        }
    } else {
        const std::string path = CurrentNicHost().resolverFile;
        // The new content is derived from the present one, so a file that cannot be read ends the
        // change before anything is written.
        const auto text = ReadResolverFile(path);
        if (!text) {
            LogCommon(ZR_LOG_ERROR, "%s: %s cannot be read", caller, Printable(path).c_str());
            return -1;
        }
        if (!WriteResolverFile(path, WithNameservers4(*text, servers), problem)) {
            LogCommon(ZR_LOG_ERROR, "%s: %s", caller, problem.c_str());
            return -1;
        }
    }
    SetText(kPrimaryDns, DottedIpv4(servers[0]));
    SetText(kSecondaryDns, servers.size() > 1 ? DottedIpv4(servers[1]) : "");
    return 0;
}

// Finds nmcli, asks it for the active profiles and picks the one on this interface. It logs
// nothing itself, because its callers treat a missing profile differently: SetDns falls back to
// the resolver file, ChangeProfile logs the reason and fails, IsDnsFromDhcp answers 0.
std::optional<NicAdapter::Profile> NicAdapter::ActiveProfile(std::string& problem) const
{
    const NicHostSettings settings = CurrentNicHost();
    const std::string nmcli = LocateProgram(settings.nmcliProgram, "nmcli");
    if (nmcli.empty()) {
        problem = "NetworkManager's nmcli is not installed";
        return std::nullopt;
    }
    const CommandLine query = ActiveProfilesQuery(nmcli);
    const CommandResult answer = RunCommand(query, settings.commandTimeout);
    if (!answer.Succeeded()) {
        problem = DescribeFailure(query, answer);
        return std::nullopt;
    }
    const auto uuid = ProfileOfDevice(answer.output, m_texts[kName]);
    if (!uuid) {
        problem = "NetworkManager has no active connection on " + m_texts[kName];
        return std::nullopt;
    }
    return Profile{nmcli, *uuid};
}

// The plan receives nmcli, the profile's uuid and the interface name, in that order; all three are
// strings, so the compiler would not notice a swap. Unlike SetDns, there is no way round a missing
// profile.
int NicAdapter::ChangeProfile(const char* caller, const char* what,
                              std::vector<CommandLine> (*plan)(const std::string&,
                                                               const std::string&,
                                                               const std::string&))
{
    if (!CheckedName(caller)) {
        return -1;
    }
    std::string problem;
    const auto profile = ActiveProfile(problem);
    if (!profile) {
        LogCommon(ZR_LOG_ERROR, "%s: %s needs a NetworkManager connection: %s", caller, what,
                  problem.c_str());
        return -1;
    }
    return RunCommandLines(caller, plan(profile->nmcli, profile->uuid, m_texts[kName])) ? 0 : -1;
}

int NicAdapter::EnableDhcpAddress()
{
    return ChangeProfile("ZR_NIC_EnableDHCPv4", "an address from DHCP", &DhcpAddressCommands);
}

int NicAdapter::EnableDhcpDns()
{
    return ChangeProfile("ZR_NIC_EnableDDNSv4", "DNS servers from DHCP", &DhcpDnsCommands);
}

int NicAdapter::IsDnsFromDhcp() const
{
    std::string problem;
    // The name is checked directly and not through CheckedName, so that a mere question logs
    // nothing. An interface that was not found is answered without starting a program.
    const auto profile = m_found && InterfaceNameProblem(m_texts[kName]).empty()
                             ? ActiveProfile(problem)
                             : std::nullopt;
    if (!profile) {
        return 0;
    }
    const CommandResult answer =
        RunCommand(DnsSourceQuery(profile->nmcli, profile->uuid), CurrentNicHost().commandTimeout);
    // 0 also covers a query that failed, so it does not prove that the servers are static.
    return answer.Succeeded() && DnsComesFromDhcp(answer.output) ? 1 : 0;
}

} // namespace zr
