/*
 * Runs text parsers on fixed samples: the kernel's ARP, route and mount tables, HTTP status lines,
 * and conversions between UTF-8 and UTF-16. Each test builds its own input, so nothing is read
 * from the host and the tests can run in any order. The tables mix good rows with damaged ones,
 * and the checks expect a damaged row to be skipped without losing the rows after it. Addresses
 * are compared in network byte order, as inet_pton stores them.
 */
#include "HttpAnswer.h"
#include "ProcTables.h"
#include "Utf.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

namespace {

in_addr Address(const char* text)
{
    in_addr address{};
    inet_pton(AF_INET, text, &address);
    return address;
}

TEST(ProcTables, ArpEntriesMustBeCompleteAndWellFormed)
{
    // Flag 0x2 marks a completed entry, so the row with 0x0 is ignored, and 0x6 still counts
    // because that bit is set in it. The other bad rows have five octets, a flag or digit that is
    // not hexadecimal, or too few fields. The last row comes after a 5000-character line, uses
    // tabs and has no newline, and must still be found.
    const std::string table =
        "IP address       HW type     Flags       HW address            Mask     Device\n"
        "192.0.2.1        0x1         0x2         02:fc:00:00:00:05     *        eth0\n"
        "192.0.2.9        0x1         0x0         00:00:00:00:00:00     *        eth0\n"
        "192.0.2.10       0x1         0x2         02:fc:00:00:00        *        eth0\n"
        "192.0.2.11       0x1         0xZ         02:fc:00:00:00:11     *        eth0\n"
        "192.0.2.12       0x1         0x2         02:fc:00:00:00:1g     *        eth0\n"
        "192.0.2.13 0x1 0x2\n" +
        std::string(5000, 'x') + "\n" + "192.0.2.14\t0x1\t0x6\t0A:0b:0C:0d:0E:0f\t*\tbr0";
    const auto found = zr::FindCompleteArpEntry(table, Address("192.0.2.1"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(zr::FormatHwAddress(*found), "02:FC:00:00:00:05");
    for (const char* absent :
         {"192.0.2.9", "192.0.2.10", "192.0.2.11", "192.0.2.12", "192.0.2.13", "192.0.2.99"}) {
        EXPECT_FALSE(zr::FindCompleteArpEntry(table, Address(absent))) << absent;
    }
    const auto last = zr::FindCompleteArpEntry(table, Address("192.0.2.14"));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(zr::FormatHwAddress(*last), "0A:0B:0C:0D:0E:0F");
    EXPECT_FALSE(zr::FindCompleteArpEntry("", Address("192.0.2.1")));
    EXPECT_FALSE(zr::FindCompleteArpEntry(table.substr(0, 40), Address("192.0.2.1")));
}

TEST(ProcTables, RoutesAndTheLongestPrefix)
{
    const std::string table =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
        "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "wg0\t008002C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "bad\tnothex\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "short\t00000000\n"
        "rej\t000300C0\t00000000\t0201\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const auto routes = zr::ParseRoutes4(table);
    ASSERT_EQ(routes.size(), 4u);
    EXPECT_EQ(routes[0].device, "eth0");
    EXPECT_EQ(routes[0].gateway, Address("192.0.2.1").s_addr);

    const auto onLink = zr::BestRoute4(routes, Address("192.0.2.77"));
    ASSERT_TRUE(onLink);
    EXPECT_EQ(onLink->flags & zr::kRouteGateway, 0u);
    const auto viaGateway = zr::BestRoute4(routes, Address("198.51.100.7"));
    ASSERT_TRUE(viaGateway);
    EXPECT_NE(viaGateway->flags & zr::kRouteGateway, 0u);
    // A rejecting route is not used; the default route remains.
    const auto rejected = zr::BestRoute4(routes, Address("192.0.3.5"));
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->mask, 0u);
    EXPECT_FALSE(zr::BestRoute4(zr::ParseRoutes4(""), Address("192.0.2.1")));
}

TEST(ProcTables, DefaultRoutesOfIpv6)
{
    // The second field is the prefix length in hexadecimal. The eth1 and lo rows both have a zero
    // destination and length 00, but lo's flags 00200200 contain the reject bit 0x200. The eth2
    // row has length 40, or 64 bits, so it is no default route.
    const std::string table =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000001 00000000 00450003     eth1\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n"
        "20010db8000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth2\n"
        "garbage line\n";
    EXPECT_EQ(zr::DefaultRouteDevices6(table), std::vector<std::string>{"eth1"});
}

TEST(ProcTables, MountsDecodeOctalEscapes)
{
    // The kernel writes a blank as \040 and a backslash as \134. An escape needs three octal
    // digits, so \09 and the cut-off \04 stay as they are. Three fields make a mount; the
    // two-field row is dropped, which leaves five.
    const std::string table = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                              "/dev/sdb1 /media/My\\040Disk vfat rw 0 0\n"
                              "tmpfs /run/a\\134b tmpfs rw 0 0\n"
                              "/dev/sdc1 /bad\\09 ext4 rw 0 0\n"
                              "/dev/sdd1 /x ext\\04\n"
                              "onlytwo fields\n";
    const auto mounts = zr::ParseMounts(table);
    ASSERT_EQ(mounts.size(), 5u);
    EXPECT_EQ(mounts[0].path, "/");
    EXPECT_EQ(mounts[1].path, "/media/My Disk");
    EXPECT_EQ(mounts[1].type, "vfat");
    EXPECT_EQ(mounts[2].path, "/run/a\\b");
    EXPECT_EQ(mounts[3].path, "/bad\\09");
    EXPECT_EQ(mounts[4].type, "ext\\04");
}

TEST(HttpAnswer, StatusCodes)
{
    struct Case
    {
        const char* answer;
        int code;
    };
    // The code has to be exactly three digits, so 20 and 2000 fail, while a version without a
    // minor number and a second blank are accepted.
    for (const Case c :
         {Case{"HTTP/1.1 200 OK\r\n", 200}, Case{"HTTP/1.0 302 Redirect", 302},
          Case{"HTTP/2 404\r\n", 404}, Case{"HTTP/1.1  503 Busy", 503}, Case{"HTTP/1.1 20 OK", -1},
          Case{"HTTP/1.1 2000 OK", -1}, Case{"HTTP/ 200 OK", -1}, Case{"HTTP/1.x 200 OK", -1},
          Case{"http/1.1 200 OK", -1}, Case{"HTTP/1.1 ", -1}, Case{"", -1},
          Case{"SSH-2.0 200 OK", -1}}) {
        EXPECT_EQ(zr::HttpStatusCode(c.answer), c.code) << c.answer;
    }
    EXPECT_EQ(zr::PrintableFirstLine("HTTP/1.1 200 \x1b[2JOK\r\nX: y"), "HTTP/1.1 200 ?[2JOK");
    EXPECT_EQ(zr::PrintableFirstLine(std::string(200, 'a')).size(), 80u);
}

TEST(Utf, StrictConversionsRefuseMalformedText)
{
    std::string utf8;
    EXPECT_TRUE(zr::Utf16ToUtf8(u"a\u00E9\u20AC\U0001F600", utf8));
    EXPECT_EQ(utf8, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0};
    const char16_t loneLow[] = {0xDE00, 0};
    EXPECT_FALSE(zr::Utf16ToUtf8(loneHigh, utf8));
    EXPECT_TRUE(utf8.empty());
    EXPECT_FALSE(zr::Utf16ToUtf8(loneLow, utf8));

    std::u16string utf16;
    EXPECT_TRUE(zr::Utf8ToUtf16("a\xC3\xA9\xF0\x9F\x98\x80", utf16));
    EXPECT_EQ(utf16, u"a\u00E9\U0001F600");
    // In order: a cut-off sequence, overlong forms of '/' in two and three bytes, the surrogate
    // U+D800, U+110000 just above the highest code point, a byte that UTF-8 never uses, a stray
    // continuation byte and another cut-off sequence.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xFF", "a\x80", "\xE2\x82"}) {
        EXPECT_FALSE(zr::Utf8ToUtf16(bad, utf16)) << bad;
        EXPECT_TRUE(utf16.empty());
    }
    EXPECT_EQ(zr::SanitizedUtf8("ok\xFF\xC3"
                                "x\xE2\x82\xAC"),
              "ok\xEF\xBF\xBD\xEF\xBF\xBDx\xE2\x82\xAC");
}

} // namespace
