// The pure parts of the interface settings: argument checks, the Windows tool's lines, the ip and
// nmcli argument vectors, and the resolver file's text.
#include "NetshLines.h"
#include "NicArguments.h"
#include "NicCommands.h"
#include "ResolverFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::vector<std::string>>;

uint32_t Ip(const char* text)
{
    return zr::ParseDottedIpv4(text).value();
}

TEST(NicArguments, DottedAddressesAreStrict)
{
    struct Case
    {
        const char* text;
        std::optional<uint32_t> address;
    };
    const Case cases[] = {
        {"192.168.1.10", 0xC0A8010Au},
        {"0.0.0.0", 0u},
        {"255.255.255.255", ~0u},
        {"1.2.3.4.5", std::nullopt},
        {"a.b.c.d", std::nullopt},
        {"1.2.3", std::nullopt},
        {"01.2.3.4", std::nullopt},
        {"256.1.1.1", std::nullopt},
        {"1.2.3.1000", std::nullopt},
        {" 1.2.3.4", std::nullopt},
        {"1.2.3.4 ", std::nullopt},
        {"1.2.3.4\n", std::nullopt},
        {"1..3.4", std::nullopt},
        {"+1.2.3.4", std::nullopt},
        {"", std::nullopt},
        {"0x1.2.3.4", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zr::ParseDottedIpv4(c.text), c.address) << c.text;
    }
    EXPECT_EQ(zr::ParseDottedIpv4(std::string_view("1.2.3.4\0"
                                                   "5",
                                                   9)),
              std::nullopt);
    EXPECT_EQ(zr::DottedIpv4(0xC0A8010Au), "192.168.1.10");
}

TEST(NicArguments, StaticSettingsAreCheckedWhole)
{
    struct Case
    {
        const char* address;
        const char* netmask;
        const char* gateway;
        const char* problem; // empty: accepted
    };
    const Case cases[] = {
        {"192.168.1.10", "255.255.255.0", "192.168.1.1", ""},
        {"192.168.1.10", "24", "", ""},
        {"10.0.0.1", "255.255.255.254", "10.0.0.0", ""},
        {"10.0.0.1", "32", "", ""},
        {"169.254.7.7", "16", "", ""},
        {"192.168.1.10", "255.0.255.0", "", "neither a contiguous dotted netmask"},
        {"192.168.1.10", "0.0.0.0", "", "neither a contiguous dotted netmask"},
        {"192.168.1.10", "0", "", "neither a contiguous dotted netmask"},
        {"192.168.1.10", "33", "", "neither a contiguous dotted netmask"},
        {"192.168.1.10", "024", "", "neither a contiguous dotted netmask"},
        {"192.168.1.10", "/24", "", "neither a contiguous dotted netmask"},
        {"192.168.1.10 dev lo", "24", "", "is not a dotted IPv4 address"},
        {"192.168.1.10/8", "24", "", "is not a dotted IPv4 address"},
        {"192.168.1.0", "24", "", "cannot be given to a host in /24"},
        {"192.168.1.255", "24", "", "cannot be given to a host in /24"},
        {"0.1.2.3", "8", "", "cannot be given to a host"},
        {"127.0.0.2", "8", "", "cannot be given to a host"},
        {"224.0.0.9", "4", "", "cannot be given to a host"},
        {"255.255.255.255", "32", "", "cannot be given to a host"},
        {"192.168.1.10", "24", "192.168.2.1", "not another host of the subnet 192.168.1.0/24"},
        {"192.168.1.10", "24", "192.168.1.10", "not another host of the subnet"},
        {"192.168.1.10", "24", "192.168.1.255", "not another host of the subnet"},
        {"10.0.0.1", "32", "10.0.0.2", "not another host of the subnet 10.0.0.1/32"},
        {"192.168.1.10", "24", "192.168.1.1 metric 0", "is not a dotted IPv4 address"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto checked = zr::CheckStaticIpv4(c.address, c.netmask, c.gateway, problem);
        const std::string expected = c.problem;
        EXPECT_EQ(checked.has_value(), expected.empty()) << c.address << " " << c.netmask;
        // An empty text is found at position 0 of any string, so for accepted cases this line
        // passes whatever the message says, and the check above decides.
        EXPECT_NE(problem.find(expected), std::string::npos) << problem;
    }
    std::string problem;
    const auto accepted =
        zr::CheckStaticIpv4("10.20.30.40", "255.255.240.0", "10.20.16.1", problem);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->local, (zr::Ipv4Interface{0x0A141E28u, 20}));
    EXPECT_EQ(accepted->gateway, 0x0A141001u);
}

TEST(NicArguments, InterfaceNamesAndServers)
{
    // The last name has 15 characters, the most that fit Linux's 16-byte interface name with its
    // closing zero; one letter more is refused below.
    for (const char* good : {"eth0", "enp3s0f1", "wlan0", "br-lan.10", "a", "abcdefghijklmno"}) {
        EXPECT_EQ(zr::InterfaceNameProblem(good), "") << good;
    }
    for (const char* bad : {"", "abcdefghijklmnop", "eth0 type", "eth0\n", "a/b", "..", ".",
                            "eth0:1", "-v0", "\xC3\xA9th0", "eth\t0"}) {
        EXPECT_NE(zr::InterfaceNameProblem(bad), "") << bad;
    }
    EXPECT_EQ(zr::InterfaceNameProblem("v0\nERROR x"),
              "the interface name \"v0?ERROR x\" holds a blank, '/', ':' or a byte that is "
              "not printable ASCII");

    std::string problem;
    // A loopback address is accepted here, though CheckStaticIpv4 refuses one for an interface,
    // because a resolver may run on the host itself.
    EXPECT_EQ(zr::CheckDnsServer("127.0.0.53", problem), 0x7F000035u);
    for (const char* bad : {"0.0.0.0", "224.0.0.251", "255.255.255.255", "8.8.8.8 ", "-x"}) {
        EXPECT_FALSE(zr::CheckDnsServer(bad, problem)) << bad;
    }
    std::string cut(64, 'x');
    cut += "...";
    EXPECT_EQ(zr::Printable(std::string(70, 'x')), cut);
}

TEST(NetshLines, TheWindowsToolsLines)
{
    const std::optional<std::string> none;
    // Each pair holds the built line and the expected one; an empty optional is a refusal. Without
    // a gateway the line says gateway=none, yet the text "none" passed as a gateway is refused,
    // because that argument has to be an address. The mask must be dotted, so "24", which
    // CheckStaticIpv4 takes, is refused here.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {zr::NetshStaticAddressLine("Ethernet 2", "192.168.1.10", "255.255.255.0", "192.168.1.1"),
         "netsh interface ip set address name=\"Ethernet 2\" source=static "
         "address=192.168.1.10 mask=255.255.255.0 gateway=192.168.1.1"},
        {zr::NetshStaticAddressLine("LAN", "10.0.0.5", "255.0.0.0", std::nullopt),
         "netsh interface ip set address name=\"LAN\" source=static address=10.0.0.5 "
         "mask=255.0.0.0 gateway=none"},
        {zr::NetshStaticDnsLine("LAN", "10.0.0.53"),
         "netsh interface ip set dns name=\"LAN\" source=static address=10.0.0.53 validate=no"},
        {zr::NetshAddDnsLine("LAN", "10.0.0.54"),
         "netsh interface ip add dns name=\"LAN\" address=10.0.0.54 validate=no"},
        {zr::NetshDhcpAddressLine("\xE4\xBB\xA5\xE5\xA4\xAA\xE7\xBD\x91"),
         "netsh interface ip set address name=\"\xE4\xBB\xA5\xE5\xA4\xAA\xE7\xBD\x91\" "
         "source=dhcp"},
        {zr::NetshDhcpDnsLine("LAN"),
         "netsh interface ip set dns name=\"LAN\" source=dhcp validate=no"},
        // Text that would close the quote, start a line or add a word is refused.
        {zr::NetshDhcpAddressLine("LAN\" source=static address=1.2.3.4 mask=255.0.0.0 \""), none},
        {zr::NetshDhcpDnsLine("LAN\r\nnetsh firewall"), none},
        {zr::NetshDhcpDnsLine(""), none},
        {zr::NetshStaticDnsLine("LAN", "10.0.0.53 validate=yes"), none},
        {zr::NetshAddDnsLine("LAN", "dhcp"), none},
        {zr::NetshStaticAddressLine("LAN", "10.0.0.5", "24", std::nullopt), none},
        {zr::NetshStaticAddressLine("LAN", "10.0.0.5", "255.0.255.0", std::nullopt), none},
        {zr::NetshStaticAddressLine("LAN", "10.0.0.5", "255.0.0.0", "none"), none},
    };
    for (const auto& [built, expected] : cases) {
        EXPECT_EQ(built, expected);
    }
}

// /proc/net/route text: eth1 holds the host's default route (metric 100), wg0 one of metric 50;
// eth0 has two, one of them of the highest metric there is.
const char kRouteHeader[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// Addresses stand as the kernel prints them on a little-endian machine, first octet last: 0102A8C0
// is C0.A8.02.01, or 192.168.2.1. Flag 1 means the route is up and flag 2 that it has a gateway,
// so wg0's 0001 is a default route without one.
const char kOtherDefaults[] = "eth1\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                              "wg0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n";
const char kEth0Routes[] = "eth0\t0000000A\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n"
                           "eth0\t00000000\t0100000A\t0003\t0\t0\t4294967295\t00000000\t0\t0\t0\n"
                           "eth0\t00000000\t0200000A\t0003\t0\t0\t7\t00000000\t0\t0\t0\n"
                           "bad\t00000000\t0200000A\t0003\t0\t0\t-1\t00000000\t0\t0\t0\n";

std::vector<zr::Route4> Routes(std::string rows)
{
    return zr::ParseRoutes4(kRouteHeader + rows);
}

// "ip route replace" overwrites a route of equal destination and metric even if it belongs to
// another interface. An interface with default routes therefore keeps the lowest metric of its
// own, and one without gets a number that no listed default route has.
TEST(NicCommands, DefaultRouteMetricNeverTakesAnotherInterfacesRoute)
{
    const auto routes = Routes(std::string(kOtherDefaults) + kEth0Routes);
    ASSERT_EQ(routes.size(), 5u);
    EXPECT_EQ(routes[3].metric, 4294967295u);
    EXPECT_EQ(zr::DefaultRouteMetric(routes, "eth0"), 7u);
    EXPECT_EQ(zr::DefaultRouteMetric(routes, "eth1"), 100u);
    EXPECT_EQ(zr::DefaultRouteMetric(Routes(kOtherDefaults), "eth2"), 101u);
    // Without a default route of its own, eth2 normally gets the highest metric plus one, as in
    // 100 + 1 = 101 above. Here the highest is 4294967295 and adding one would wrap to 0, so the
    // unused number below it is taken.
    EXPECT_EQ(zr::DefaultRouteMetric(routes, "eth2"), 4294967294u);
    EXPECT_EQ(zr::DefaultRouteMetric({}, "eth2"), 0u);
}

// StaticIpv4Commands compares the wanted settings with what is present and returns argument
// vectors to run in order: surplus default routes go, then surplus addresses, then the wanted
// address is set and its route last. The kernel refuses a gateway it cannot reach, so the address
// has to come before the route.
TEST(NicCommands, StaticAddressPlans)
{
    const auto routes = Routes(std::string(kOtherDefaults) + kEth0Routes);
    // eth0: 10.0.0.5/24 primary with 10.0.0.6/24 secondary, and 172.16.9.1/16.
    const std::vector<zr::Ipv4Interface> present = {
        {Ip("10.0.0.5"), 24}, {Ip("172.16.9.1"), 16}, {Ip("10.0.0.6"), 24}};
    std::string problem;
    const auto withGateway = zr::CheckStaticIpv4("10.0.0.6", "24", "10.0.0.1", problem).value();
    EXPECT_EQ(
        zr::StaticIpv4Commands("/sbin/ip", "eth0", withGateway, present, routes),
        (Lines{
            {"/sbin/ip", "-4", "route", "del", "default", "dev", "eth0", "metric", "4294967295"},
            {"/sbin/ip", "-4", "address", "del", "172.16.9.1/16", "dev", "eth0"},
            {"/sbin/ip", "-4", "address", "del", "10.0.0.5/24", "dev", "eth0"},
            {"/sbin/ip", "-4", "address", "replace", "10.0.0.6/24", "broadcast", "+", "valid_lft",
             "forever", "preferred_lft", "forever", "dev", "eth0"},
            {"/sbin/ip", "-4", "route", "replace", "default", "via", "10.0.0.1", "dev", "eth0",
             "metric", "7"},
        }));

    const auto withoutGateway = zr::CheckStaticIpv4("10.0.0.6", "255.255.0.0", "", problem).value();
    EXPECT_EQ(zr::StaticIpv4Commands("ip", "eth0", withoutGateway, present, routes),
              (Lines{
                  {"ip", "-4", "route", "del", "default", "dev", "eth0", "metric", "4294967295"},
                  {"ip", "-4", "route", "del", "default", "dev", "eth0", "metric", "7"},
                  {"ip", "-4", "address", "del", "10.0.0.6/24", "dev", "eth0"},
                  {"ip", "-4", "address", "del", "172.16.9.1/16", "dev", "eth0"},
                  {"ip", "-4", "address", "del", "10.0.0.5/24", "dev", "eth0"},
                  {"ip", "-4", "address", "replace", "10.0.0.6/16", "broadcast", "+", "valid_lft",
                   "forever", "preferred_lft", "forever", "dev", "eth0"},
              }));

    const auto fresh = zr::CheckStaticIpv4("192.168.9.2", "24", "192.168.9.1", problem).value();
    EXPECT_EQ(zr::StaticIpv4Commands("ip", "eth2", fresh, {}, Routes(kOtherDefaults)),
              (Lines{
                  {"ip", "-4", "address", "replace", "192.168.9.2/24", "broadcast", "+",
                   "valid_lft", "forever", "preferred_lft", "forever", "dev", "eth2"},
                  {"ip", "-4", "route", "replace", "default", "via", "192.168.9.1", "dev", "eth2",
                   "metric", "101"},
              }));
}

// The changing calls come in pairs: "connection modify" alters the stored profile, and "device
// reapply" then brings the change to the running interface, so swapping them would apply the old
// settings.
TEST(NicCommands, NetworkManagerCallsAndAnswers)
{
    const std::string uuid = "6b1a3b1e-0c2d-4c55-9f00-0123456789ab";
    EXPECT_EQ(zr::ActiveProfilesQuery("/usr/bin/nmcli"),
              (std::vector<std::string>{"/usr/bin/nmcli", "--escape", "no", "--get-values",
                                        "UUID,DEVICE", "connection", "show", "--active"}));
    // The empty arguments matter: nmcli clears a property that is given an empty value. Without
    // them the old static address would stay on the interface beside the leased one.
    EXPECT_EQ(zr::DhcpAddressCommands("nmcli", uuid, "eth0"),
              (Lines{{"nmcli", "connection", "modify", "uuid", uuid, "ipv4.method", "auto",
                      "ipv4.addresses", "", "ipv4.gateway", ""},
                     {"nmcli", "device", "reapply", "eth0"}}));
    EXPECT_EQ(zr::DhcpDnsCommands("nmcli", uuid, "eth0"),
              (Lines{{"nmcli", "connection", "modify", "uuid", uuid, "ipv4.ignore-auto-dns", "no",
                      "ipv4.dns", ""},
                     {"nmcli", "device", "reapply", "eth0"}}));
    EXPECT_EQ(zr::StaticDnsCommands("nmcli", uuid, "eth0", {Ip("10.0.0.53"), Ip("9.9.9.9")}),
              (Lines{{"nmcli", "connection", "modify", "uuid", uuid, "ipv4.ignore-auto-dns", "yes",
                      "ipv4.dns", "10.0.0.53,9.9.9.9"},
                     {"nmcli", "device", "reapply", "eth0"}}));
    EXPECT_EQ(zr::DnsSourceQuery("nmcli", uuid),
              (std::vector<std::string>{"nmcli", "--escape", "no", "--get-values",
                                        "ipv4.method,ipv4.ignore-auto-dns,ipv4.dns", "connection",
                                        "show", "uuid", uuid}));

    // The first eth0 row has no UUID, so the later one, with capital hex digits, has to be found.
    // The eth2 row ends in zz, which is not hexadecimal, and gives nothing. The last row has no
    // newline.
    const std::string answer = "not-a-uuid:eth0\n"
                               "6b1a3b1e-0c2d-4c55-9f00-0123456789ab:eth1\n"
                               "6b1a3b1e-0c2d-4c55-9f00-0123456789zz:eth2\n"
                               "0000AAAA-0c2d-4c55-9f00-0123456789ab:eth0\n"
                               "11111111-2222-3333-4444-555555555555:eth0.5";
    EXPECT_EQ(zr::ProfileOfDevice(answer, "eth0"), "0000AAAA-0c2d-4c55-9f00-0123456789ab");
    EXPECT_EQ(zr::ProfileOfDevice(answer, "eth1"), uuid);
    EXPECT_EQ(zr::ProfileOfDevice(answer, "eth2"), std::nullopt);
    EXPECT_EQ(zr::ProfileOfDevice(answer, "eth0.5"), "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(zr::ProfileOfDevice(answer, "eth"), std::nullopt);
    EXPECT_EQ(zr::ProfileOfDevice("", "eth0"), std::nullopt);

    // The lines follow the field order of DnsSourceQuery: method, ignore-auto-dns, static servers.
    // DHCP is the source when they read auto, no and nothing. The third line may be missing, but
    // "auto" alone lacks the second and gives false.
    EXPECT_TRUE(zr::DnsComesFromDhcp("auto\nno\n\n"));
    EXPECT_TRUE(zr::DnsComesFromDhcp("auto\nno\n"));
    EXPECT_FALSE(zr::DnsComesFromDhcp("auto\nno\n10.0.0.53\n"));
    EXPECT_FALSE(zr::DnsComesFromDhcp("auto\nyes\n\n"));
    EXPECT_FALSE(zr::DnsComesFromDhcp("manual\nno\n\n"));
    EXPECT_FALSE(zr::DnsComesFromDhcp("auto"));
    EXPECT_FALSE(zr::DnsComesFromDhcp(""));
}

TEST(ResolverFile, ServersAreReadAndReplacedInPlace)
{
    const std::string text = "# written by hand\n"
                             "search example.test\n"
                             "nameserver 2001:db8::53\n"
                             "  nameserver\t192.0.2.53   # office\n"
                             "nameserver192.0.2.99\n"
                             "options edns0\n"
                             "nameserver 198.51.100.7\n"
                             "nameserver 010.0.0.1\n"
                             "nameserver\n"
                             "nameserver 203.0.113.9";
    // Leading blanks, a tab and a trailing comment do no harm, and the last line counts without
    // its newline. Skipped are the IPv6 server, the keyword run into its address, the octet with a
    // leading zero and the bare keyword.
    EXPECT_EQ(zr::ParseNameservers4(text),
              (std::vector<uint32_t>{Ip("192.0.2.53"), Ip("198.51.100.7"), Ip("203.0.113.9")}));
    EXPECT_EQ(zr::WithNameservers4(text, {Ip("10.0.0.53"), Ip("10.0.0.54")}),
              "# written by hand\n"
              "search example.test\n"
              "nameserver 2001:db8::53\n"
              "nameserver 10.0.0.53\n"
              "nameserver 10.0.0.54\n"
              "nameserver192.0.2.99\n"
              "options edns0\n");
    EXPECT_EQ(zr::WithNameservers4("search example.test", {Ip("10.0.0.53")}),
              "search example.test\nnameserver 10.0.0.53\n");
    EXPECT_EQ(zr::WithNameservers4("", {Ip("10.0.0.53")}), "nameserver 10.0.0.53\n");
    std::string blankLines(100000, '\n');
    blankLines += "nameserver";
    EXPECT_TRUE(zr::ParseNameservers4(blankLines).empty());
}

} // namespace
