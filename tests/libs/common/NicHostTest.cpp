// The interface functions against the host: programs started from argument vectors, the
// interface folder, and every change inside network namespaces that the tests make, so that no
// test touches the host's interfaces or its resolver file.
#include "NicHost.h"

#include "ChildProcess.h"
#include "CommonTestSupport.h"
#include "HostInterfaces.h"
#include "NicArguments.h"
#include "ProcTables.h"
#include "ResolverFile.h"
#include "ZR_Common.h"

#include <QDir>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using common_test::LogCapture;
using common_test::ReadWholeFile;
using common_test::WriteWholeFile;
using namespace std::chrono_literals;

// The child answers through a pipe that carries only text, so this value stands for "nothing was
// checked". The leading control byte keeps it from being equal to a findings text, and
// InOwnNetworkNamespace compares the whole report with it.
constexpr char kCannotBuild[] = "\x01 the namespace or its links cannot be made here";

// The interpreter line has to come first for the kernel to run the file as a program. The execute
// bits are set afterwards, because a start without them is refused.
void WriteScript(const std::string& path, const std::string& body)
{
    WriteWholeFile(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
}

// A stand-in for ip or nmcli: appends its arguments to the record file, each in brackets, one
// call a line, then runs the rest of its script.
std::string RecordingScript(const std::string& record, const std::string& rest = "exit 0\n")
{
    // The brackets keep an empty argument visible as [] and show where one with spaces ends.
    // Appending lets several calls add up in order. The file appears only with the first call, so
    // tests take its absence as proof that the program never ran. The path stands in single quotes
    // and so must not contain one.
    return "for a in \"$@\"; do printf '[%s]' \"$a\"; done >> '" + record + "'\n" +
           "printf '\\n' >> '" + record + "'\n" + rest;
}

// Level and module have to match exactly, while the text only has to contain the part, since
// messages also carry paths that differ from run to run.
bool HasRecordWith(int level, const std::string& part)
{
    for (const auto& record : LogCapture::Records()) {
        if (record.level == level && record.module == "ZR_Common" &&
            record.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// True when the process is gone, or is a zombie that only waits for its reaper.
bool IsDead(const std::string& pid)
{
    std::string stat;
    if (!zr::ReadSmallFile("/proc/" + pid + "/stat", stat)) {
        return true;
    }
    // The program name stands in parentheses and may itself hold spaces or a closing parenthesis,
    // so the last one is searched for. In "123 (sleep) Z 1" it is at index 10, and the state
    // letter is at index 12.
    const size_t close = stat.rfind(')');
    return close != std::string::npos && stat.substr(close + 2, 1) == "Z";
}

// What a check inside a child process found; empty when everything held.
class Findings
{
public:
    // A gtest expectation that fails in a forked child is not counted by the parent, so failures
    // are gathered as text, one line each, and sent back for the parent to compare with an empty
    // string.
    void Equal(const std::string& actual, const std::string& expected, const std::string& what)
    {
        if (actual != expected) {
            m_text += what + ": \"" + actual + "\", expected \"" + expected + "\"\n";
        }
    }
    void Equal(int actual, int expected, const std::string& what)
    {
        Equal(std::to_string(actual), std::to_string(expected), what);
    }
    void Holds(bool condition, const std::string& what)
    {
        if (!condition) {
            m_text += what + "\n";
        }
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// A null from a getter stays distinct from an empty text in the comparison, and no std::string is
// built from a null pointer, which is undefined.
std::string Shown(const char* text)
{
    return text != nullptr ? text : "(null)";
}

// The address, netmask and gateway texts, then the two DNS texts.
std::string Texts(ZR_NIC* nic)
{
    // The separators stay even when the texts are empty, so a missing value shows as a gap: five
    // empty texts give three spaces, the bar and two spaces, and one DNS server leaves a space at
    // the end.
    return Shown(ZR_NIC_GetAddressV4(nic)) + " " + Shown(ZR_NIC_GetNetmaskV4(nic)) + " " +
           Shown(ZR_NIC_GetGatewayV4(nic)) + " | " + Shown(ZR_NIC_GetPrimaryDNSv4(nic)) + " " +
           Shown(ZR_NIC_GetSecondaryDNSv4(nic));
}

// The same texts of a new handle: what the host's tables hold now.
std::string ReadBack(const char* name)
{
    // A handle keeps texts of its own, so asking the one that made the change could merely return
    // what it was told. There is no Refresh here: the values are those that opening the handle
    // read.
    ZR_NIC* nic = ZR_NIC_Open(name);
    const std::string texts = Texts(nic);
    ZR_NIC_Close(nic);
    return texts;
}

std::string NetNamespace()
{
    // The inode number behind this link identifies the namespace, so two different values mean two
    // namespaces. A failure gives an empty text, which the caller must not take for a namespace.
    struct stat info = {};
    return stat("/proc/self/ns/net", &info) == 0 ? std::to_string(info.st_ino) : std::string();
}

bool WriteProcFile(const std::string& path, const std::string& text)
{
    // There is no O_CREAT because the kernel provides these files. The text goes out in one write,
    // as the id map files accept a single write only, and a short write counts as a failure.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    const bool written =
        fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) {
        close(fd);
    }
    return written;
}

// A network namespace of the process's own: directly when root, else inside a user namespace
// whose root is the caller. False unless the process really sits in a new one.
bool EnterOwnNetworkNamespace()
{
    const std::string before = NetNamespace();
    // The ids have to be read before unshare: in a new user namespace without a map, getuid and
    // getgid return the overflow id instead of the caller's.
    const std::string uid = std::to_string(getuid());
    const std::string gid = std::to_string(getgid());
    if (unshare(CLONE_NEWNET) != 0) {
        // An unprivileged caller may write gid_map only after setgroups has been denied, so this
        // order matters. For user 1000 the uid map is "0 1000 1": id 0 inside is id 1000 outside,
        // for a range of one id.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0 ||
            !WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1")) {
            return false;
        }
    }
    // Comparing the namespaces catches an unshare that reported success without moving the
    // process. An empty earlier value makes the comparison worthless, so it counts as a failure.
    return !before.empty() && NetNamespace() != before;
}

// Runs body in a child process inside a network namespace of its own and returns what it found
// (empty when every check held); nullopt when the namespace or its links cannot be made.
std::optional<std::string> InOwnNetworkNamespace(const std::function<std::string()>& body)
{
    int fds[2] = {-1, -1};
    // Close-on-exec keeps the write end out of the programs the child starts. One that lived on
    // with a copy would hold back the end of file the parent reads up to.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    // Output still in the stdio buffers would be copied by fork and could then be printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The child starts without the callback the parent may have set. A body that checks log
        // records makes its own LogCapture, which happens after this call.
        ZR_LogSetCallback(nullptr);
        const std::string report = EnterOwnNetworkNamespace() ? body() : kCannotBuild;
        const bool sent =
            write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // The child must end here and not return into the test, where the fixture's destruction
        // would remove the temporary folder the parent still uses. _exit also skips the exit
        // handlers copied from the parent.
        _exit(sent ? 0 : 1);
    }
    // The parent's copy of the write end has to go before reading starts, or read would wait for
    // ever instead of returning 0 once the child has ended.
    close(fds[1]);
    std::string report;
    char chunk[4096];
    ssize_t count = 0;
    // The pipe is emptied before waitpid, because a report larger than the pipe's buffer blocks
    // the child in write until somebody reads it.
    while (pid > 0 && (count = read(fds[0], chunk, sizeof chunk)) > 0) {
        report.append(chunk, static_cast<size_t>(count));
    }
    close(fds[0]);
    int status = 0;
    // A failed fork is tested first, so waitpid is never called with -1, which would wait for any
    // child. A crash in the body ends up here too and so cannot pass for an empty report, which
    // means success.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return "the child process failed";
    }
    if (report == kCannotBuild) {
        return std::nullopt;
    }
    return report;
}

bool RunTool(const std::vector<std::string>& command)
{
    // Called from a namespace body, the program inherits that namespace and changes only its
    // interfaces.
    return common_test::RunProgram(command) == 0;
}

// A veth pair, both ends up, the first with its hardware address.
bool BuildLinks(const std::string& name, const std::string& peer, const std::string& hardware)
{
    // One command creates both ends, so the pair exists before either is brought up, and a failure
    // stops the chain. A veth end has a carrier only when its peer is up too. The links vanish
    // with the namespace, which is why no test removes them.
    return RunTool({"ip", "link", "add", name, "address", hardware, "type", "veth", "peer", "name",
                    peer}) &&
           RunTool({"ip", "link", "set", name, "up"}) && RunTool({"ip", "link", "set", peer, "up"});
}

// Files and programs of the test's own for the interface functions: the resolver file in a
// temporary folder, and no ip or nmcli until a test names one.
class NicHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.interfaceFolder = Path("sys/class/net");
        m_settings.resolverFile = Path("resolv.conf");
        // These paths name no file, so a start fails, and a test that does not choose a program
        // cannot run the host's ip or nmcli by accident.
        m_settings.ipProgram = Path("no-ip");
        m_settings.nmcliProgram = Path("no-nmcli");
        m_settings.commandTimeout = 5s;
        // Later changes to m_settings are handed over by another SetNicHost call, as the helpers
        // below do.
        zr::SetNicHost(m_settings);
    }
    // The settings outlive the fixture, so the defaults come back before the temporary folder they
    // point into is removed.
    void TearDown() override { zr::SetNicHost(zr::NicHostSettings{}); }

    std::string Path(const std::string& relative) const
    {
        return m_dir.path().toStdString() + "/" + relative;
    }

    // In a namespace child: the real ip for the library, or a stand-in script.
    void UseRealIp()
    {
        // RunCommand does not search PATH, so the full path is looked up here. This belongs in a
        // namespace body only: elsewhere the library would get a program that changes the host's
        // interfaces.
        m_settings.ipProgram = zr::LocateProgram("", "ip");
        zr::SetNicHost(m_settings);
    }
    // The member pointer picks which program is replaced, so one helper serves both ipProgram and
    // nmcliProgram.
    void UseFakeProgram(std::string zr::NicHostSettings::*program, const std::string& script)
    {
        const std::string path = Path("fake-" + std::to_string(m_fakes++));
        WriteScript(path, script);
        m_settings.*program = path;
        zr::SetNicHost(m_settings);
    }

    QTemporaryDir m_dir;
    zr::NicHostSettings m_settings;
    int m_fakes = 0;
};

void SkipWithoutNamespaces()
{
    for (const char* program : {"ip", "sh"}) {
        if (!common_test::ProgramAvailable(program)) {
            GTEST_SKIP() << program << " is needed for the test's network namespace";
        }
    }
}

TEST_F(NicHost, CommandsGetExactlyTheirArgumentsAndNothingElse)
{
    const std::string script = Path("echo-arguments");
    // A descriptor of the test without close-on-exec, which the program must not get.
    const int open = ::open(Path(".").c_str(), O_RDONLY);
    ASSERT_GE(open, 0);
    // The script prints its arguments, then three environment variables, then a word if the test's
    // descriptor is open in it. cat copies the standard input, so an input that did not end at
    // once would hang the script until the time limit.
    WriteScript(script, "for a in \"$@\"; do printf '[%s]' \"$a\"; done\n"
                        "printf '|%s|%s|%s|' \"$PATH\" \"$LC_ALL\" \"$HOME\"\n"
                        "[ -e /proc/$$/fd/" +
                            std::to_string(open) +
                            " ] && printf 'inherited'\n"
                            "cat\n"
                            "echo 'to the error output' >&2\n"
                            "exit 3\n");
    // Nearly all of these would change meaning if a shell saw them: spaces split, quotes vanish,
    // $(id) runs, * expands to file names. The empty argument and the bare newline show that
    // nothing is dropped or trimmed.
    const zr::CommandResult result = zr::RunCommand(
        {script, "a b", "", "'q'", "\"d\"", "$(id)", "; reboot", "*", "--", "-x", "\n"}, 5s);
    close(open);
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_FALSE(result.Succeeded());
    // PATH and LC_ALL have fixed values and HOME is empty, so the caller's environment is not
    // passed on. Nothing follows the last bar, which rules out both the inherited descriptor and
    // any input for cat.
    EXPECT_EQ(result.output, "[a b][]['q'][\"d\"][$(id)][; reboot][*][--][-x][\n]"
                             "|/usr/sbin:/usr/bin:/sbin:/bin|C||");
    EXPECT_EQ(result.errors, "to the error output\n");
    EXPECT_EQ(zr::DescribeFailure({script}, result),
              zr::Printable(script) + ": to the error output (exit 3)");

    // The explicit length keeps the NUL in the string. An argument vector of C strings would cut
    // it to "a", so the command is refused rather than run with a different argument.
    const zr::CommandResult withNul = zr::RunCommand({script, std::string("a\0b", 3)}, 5s);
    EXPECT_FALSE(withNul.started);
    const zr::CommandResult absent = zr::RunCommand({Path("absent")}, 5s);
    EXPECT_FALSE(absent.started);
    EXPECT_EQ(zr::DescribeFailure({Path("absent")}, absent),
              zr::Printable(Path("absent")) + " could not be started");
    // sh exists on practically every host, so a start that fails here means the bare name was not
    // looked up.
    EXPECT_FALSE(zr::RunCommand({"sh", "-c", "exit 0"}, 5s).started) << "PATH was searched";

    const std::string talkative = Path("talkative");
    // Each stream gets 300000 bytes, far more than a pipe holds by default. The script can finish
    // only if both pipes are drained beyond the point where storing stops, so success together
    // with the exact limit shows that the excess is read and dropped.
    WriteScript(talkative, "head -c 300000 /dev/zero\nhead -c 300000 /dev/zero >&2\n");
    const zr::CommandResult flood = zr::RunCommand({talkative}, 5s);
    EXPECT_TRUE(flood.Succeeded());
    EXPECT_EQ(flood.output.size(), zr::kCommandOutputLimit);
    EXPECT_EQ(flood.errors.size(), zr::kCommandOutputLimit);
}

TEST_F(NicHost, ACommandThatDoesNotEndIsKilledWithItsChildrenAndReaped)
{
    const std::string script = Path("hangs");
    const std::string pidFile = Path("sleeper.pid");
    // The background sleep is a grandchild of the test, and its process id is written out before
    // the shell waits. Killing the shell alone would leave it running.
    WriteScript(script, "sleep 30 &\necho $! > '" + pidFile + "'\nwait\n");
    const zr::CommandResult result = zr::RunCommand({script}, 300ms);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(zr::DescribeFailure({script}, result),
              zr::Printable(script) + " did not end in time and was stopped");
    errno = 0;
    // With no children left, waitpid returns -1 and ECHILD. It would return 0 for one still
    // running and a process id for a zombie, so both kinds of leftover are caught.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child was left unreaped";
    EXPECT_EQ(errno, ECHILD);

    std::string sleeper = ReadWholeFile(pidFile);
    // The id becomes part of a /proc path, where the newline from echo would name a process that
    // does not exist and so look dead.
    while (!sleeper.empty() && sleeper.back() == '\n') {
        sleeper.pop_back();
    }
    ASSERT_FALSE(sleeper.empty());
    bool dead = false;
    // The orphaned sleep is reaped by another process, so its end may show a little late. 200
    // rounds of 10 ms allow about 2 seconds, well below its own 30, so a sleep that simply ran out
    // cannot pass for a killed one.
    for (int i = 0; i < 200 && !(dead = IsDead(sleeper)); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(dead) << "the program's own child outlived the time-out";
}

TEST_F(NicHost, SelectableNamesComeFromTheInterfaceFolder)
{
    EXPECT_EQ(ZR_NIC_GetAllNames(), nullptr) << "no interface folder";
    struct Link
    {
        const char* name;
        const char* type;
        const char* index;
        bool device;
    };
    // A name is listed when its type reads exactly 1 and it has a device entry. veth0 and br0 lack
    // the device, ib0 has another type, and "1x" is not taken as 1. The order follows the index,
    // not the name: wlan0 has 2, eth1 has 3, and enx1, whose index is empty, comes last.
    const Link links[] = {
        {"eth1", "1\n", "3\n", true},  {"wlan0", "1\n", "2\n", true},
        {"lo", "772\n", "1\n", false}, {"veth0", "1\n", "4\n", false},
        {"br0", "1\n", "5\n", false},  {"ib0", "32\n", "6\n", true},
        {"odd", "1x\n", "7\n", true},  {"enx1", "1\n", "", true},
    };
    for (const Link& link : links) {
        const std::string folder = Path("sys/class/net/") + link.name;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        WriteWholeFile(folder + "/type", link.type);
        WriteWholeFile(folder + "/ifindex", link.index);
        if (link.device) {
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder + "/device")));
        }
    }
    char** names = ZR_NIC_GetAllNames();
    ASSERT_NE(names, nullptr);
    std::vector<std::string> listed;
    // The array ends with a null pointer and carries no count. The names are copied out because
    // ZR_Freev then releases the list.
    for (char** name = names; *name != nullptr; ++name) {
        listed.emplace_back(*name);
    }
    ZR_Freev(names);
    EXPECT_EQ(listed, (std::vector<std::string>{"wlan0", "eth1", "enx1"}));

    char16_t** wide = ZR_NIC_GetAllNamesW();
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide[0]), u"wlan0");
    EXPECT_EQ(std::u16string(wide[2]), u"enx1");
    // The terminator at index 3 shows that the wide list has the same three names and no more.
    EXPECT_EQ(wide[3], nullptr);
    ZR_Freev(wide);

    // This folder holds only the files type and ifindex, so no entry qualifies. Having nothing to
    // list gives null, the same as a folder that does not exist, and not an array with just its
    // terminator.
    m_settings.interfaceFolder = Path("sys/class/net/lo");
    zr::SetNicHost(m_settings);
    EXPECT_EQ(ZR_NIC_GetAllNames(), nullptr) << "only virtual links";
    EXPECT_EQ(ZR_NIC_GetAllNamesW(), nullptr);
}

TEST_F(NicHost, AnAbsentInterfaceAndNullHandles)
{
    const LogCapture capture;
    UseFakeProgram(&zr::NicHostSettings::ipProgram, RecordingScript(Path("ip-calls")));
    ZR_NIC* absent = ZR_NIC_Open("nic-absent0");
    // An interface that does not exist still gives a handle, with the problem logged. Callers
    // learn of it from Refresh and the setters, which return -1, while the text getters return
    // empty texts.
    ASSERT_NE(absent, nullptr);
    EXPECT_TRUE(HasRecordWith(ZR_LOG_ERROR, "unable to get adapter addresses & information"));
    // Clearing first makes the count below belong to Refresh alone, which must log its failure
    // once.
    LogCapture::Clear();
    EXPECT_EQ(ZR_NIC_Refresh(absent), -1);
    EXPECT_EQ(LogCapture::Records().size(), 1u);
    EXPECT_TRUE(HasRecordWith(ZR_LOG_ERROR, "unable to get adapter addresses & information"));
    EXPECT_EQ(Texts(absent), "   |  ");
    EXPECT_EQ(std::u16string(ZR_NIC_GetHwAddressW(absent)), u"");
    EXPECT_EQ(ZR_NIC_IsDHCPv4Enabled(absent), 0);
    EXPECT_EQ(ZR_NIC_SetIPv4(absent, "192.168.1.10", "24", "192.168.1.1"), -1);
    EXPECT_TRUE(HasRecordWith(ZR_LOG_ERROR, "ZR_NIC_SetIPv4: the interface nic-absent0 is not "
                                            "present"));
    EXPECT_EQ(ZR_NIC_SetDNSv4(absent, "192.168.1.53", nullptr), -1);
    // The arguments of both setters are well formed, so it is the absent interface alone that
    // keeps ip from running and the resolver file from being created.
    EXPECT_FALSE(common_test::FileExists(Path("ip-calls")));
    EXPECT_FALSE(common_test::FileExists(Path("resolv.conf")));
    EXPECT_EQ(ZR_NIC_Close(absent), 0);

    const std::function<int()> nullCalls[] = {
        [] { return ZR_NIC_Close(nullptr); },
        [] { return ZR_NIC_Refresh(nullptr); },
        [] { return ZR_NIC_SetIPv4(nullptr, "10.0.0.2", "8", nullptr); },
        [] { return ZR_NIC_SetIPv4W(nullptr, u"10.0.0.2", u"8", nullptr); },
        [] { return ZR_NIC_SetAddressV4(nullptr, "10.0.0.2"); },
        [] { return ZR_NIC_SetNetmaskV4W(nullptr, u"8"); },
        [] { return ZR_NIC_SetGatewayV4(nullptr, "10.0.0.1"); },
        [] { return ZR_NIC_SetDNSv4(nullptr, "10.0.0.53", nullptr); },
        [] { return ZR_NIC_SetPrimaryDNSv4W(nullptr, u"10.0.0.53"); },
        [] { return ZR_NIC_SetSecondaryDNSv4(nullptr, "10.0.0.54"); },
        [] { return ZR_NIC_IsDHCPv4Enabled(nullptr); },
        [] { return ZR_NIC_EnableDHCPv4(nullptr); },
        [] { return ZR_NIC_IsDDNSv4Enabled(nullptr); },
        [] { return ZR_NIC_EnableDDNSv4(nullptr); },
        [] { return ZR_NIC_IsDHCPv6Enabled(nullptr); },
        [] { return ZR_NIC_IsDDNSv6Enabled(nullptr); },
        [] { return ZR_NIC_EnableDHCPv6(nullptr); },
        [] { return ZR_NIC_SetIPv6(nullptr, "::1", "64", nullptr); },
        [] { return ZR_NIC_SetDNSv6W(nullptr, u"::1", nullptr); },
    };
    for (const auto& call : nullCalls) {
        EXPECT_EQ(call(), -1);
    }
    // These two return 1 even for a null handle, unlike the other queries, which return -1, so
    // they stay out of the table above.
    EXPECT_EQ(ZR_NIC_IsIPv4Enabled(nullptr), 1);
    EXPECT_EQ(ZR_NIC_IsIPv6Enabled(nullptr), 1);
    EXPECT_EQ(ZR_NIC_GetAddressV4(nullptr), nullptr);
    EXPECT_EQ(ZR_NIC_GetSecondaryDNSv4W(nullptr), nullptr);
    EXPECT_EQ(ZR_NIC_Open(nullptr), nullptr);
    // 0xD800 is the first half of a surrogate pair and needs a second half, but an ordinary letter
    // follows. Such text has no valid UTF-8 form, so no handle is made for it.
    const char16_t unpaired[] = {u'l', 0xD800, u'o', 0};
    EXPECT_EQ(ZR_NIC_OpenW(unpaired), nullptr);
}

TEST_F(NicHost, TheLoopbackIsReadFromTheHostsTables)
{
    WriteWholeFile(Path("resolv.conf"), "nameserver 127.0.0.53\nnameserver 192.0.2.1\n");
    ZR_NIC* loopback = ZR_NIC_OpenW(u"lo");
    ASSERT_NE(loopback, nullptr);
    // The host's own loopback is only read here, never changed. The handle is closed before the
    // skip because GTEST_SKIP returns from the test at once.
    if (ZR_NIC_Refresh(loopback) != 0 || *ZR_NIC_GetAddressV4(loopback) == '\0') {
        ZR_NIC_Close(loopback);
        GTEST_SKIP() << "this host has no IPv4 loopback";
    }
    EXPECT_EQ(std::string(ZR_NIC_GetHwAddress(loopback)), "00:00:00:00:00:00");
    EXPECT_EQ(std::string(ZR_NIC_GetNetmaskV4(loopback)), "255.0.0.0");
    // The DNS texts come from the test's resolver file and not from the host's, in the order of
    // its nameserver lines.
    EXPECT_EQ(std::u16string(ZR_NIC_GetPrimaryDNSv4W(loopback)), u"127.0.0.53");
    EXPECT_EQ(std::u16string(ZR_NIC_GetSecondaryDNSv4W(loopback)), u"192.0.2.1");
    EXPECT_EQ(ZR_NIC_IsDHCPv4Enabled(loopback), 0);
    EXPECT_EQ(ZR_NIC_Close(loopback), 0);
}

TEST_F(NicHost, TheResolverFileIsReplacedWholeThroughItsLink)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("run"))));
    const std::string target = Path("run/resolv.conf");
    WriteWholeFile(target, "search example.test\nnameserver 192.0.2.53\n");
    // 0640 differs from the 0644 that a new file gets below, so finding it again shows that the
    // old mode was carried over.
    chmod(target.c_str(), 0640);
    ASSERT_EQ(symlink(target.c_str(), Path("resolv.conf").c_str()), 0);
    std::string problem;
    ASSERT_TRUE(zr::WriteResolverFile(Path("resolv.conf"), "nameserver 10.0.0.53\n", problem))
        << problem;
    struct stat info = {};
    // lstat looks at the link itself, and the stat that follows looks at its target. Replacing the
    // link by a plain file would cut the connection to the program that owns the target.
    ASSERT_EQ(lstat(Path("resolv.conf").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link was replaced by a file";
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadWholeFile(target), "nameserver 10.0.0.53\n");

    // Under this mask a file created with 0644 would end up as 0600, so the check fails unless the
    // mode is set apart from creation. The old mask returns before the assertion, which may leave
    // the test.
    const mode_t mask = umask(077);
    const bool created = zr::WriteResolverFile(Path("new.conf"), "nameserver 10.0.0.54\n", problem);
    umask(mask);
    ASSERT_TRUE(created) << problem;
    ASSERT_EQ(stat(Path("new.conf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u) << "resolvers of other users could not read it";
    EXPECT_EQ(QDir(QString::fromStdString(Path("run"))).entryList(QDir::Files).size(), 1)
        << "a temporary file was left";

    // An absent file reads as empty text, while one that cannot be read whole gives nullopt. The
    // setter relies on the difference: it stops on the second so as not to lose lines it did not
    // see.
    EXPECT_EQ(zr::ReadResolverFile(Path("absent.conf")), std::string());
    // The nameserver line stands behind 70000 filler characters, so a reader that cut the file
    // short would miss it and a rewrite would drop it.
    const std::string huge = "# " + std::string(70000, 'x') + "\nnameserver 192.0.2.53\n";
    WriteWholeFile(target, huge);
    EXPECT_EQ(zr::ReadResolverFile(Path("resolv.conf")), std::nullopt);
    const LogCapture capture;
    ZR_NIC* loopback = ZR_NIC_Open("lo");
    EXPECT_EQ(ZR_NIC_SetDNSv4(loopback, "10.0.0.53", nullptr), -1);
    EXPECT_TRUE(HasRecordWith(ZR_LOG_ERROR, "resolv.conf cannot be read"));
    EXPECT_EQ(ReadWholeFile(target), huge) << "a file too large to read whole was rewritten";
    ZR_NIC_Close(loopback);
}

TEST_F(NicHost, SettingsAreSetAndReadBackInANamespace)
{
    SkipWithoutNamespaces();
    const std::string resolver = Path("resolv.conf");
    // The body runs in the forked child, so its changes to m_settings stay in the child's copy.
    // Files in the temporary folder are shared with the parent.
    const auto report = InOwnNetworkNamespace([&] {
        if (!BuildLinks("v0", "v1", "02:00:00:00:00:10")) {
            return std::string(kCannotBuild);
        }
        UseRealIp();
        WriteWholeFile(resolver, "# test\nsearch example.test\nnameserver 192.0.2.53\n"
                                 "nameserver 2001:db8::1\noptions edns0\n");
        Findings found;
        ZR_NIC* nic = ZR_NIC_Open("v0");
        found.Equal(ZR_NIC_Refresh(nic), 0, "refresh");
        found.Equal(Shown(ZR_NIC_GetHwAddress(nic)), "02:00:00:00:00:10", "hardware address");
        // The file has two nameserver lines, but the second is an IPv6 address, so the secondary
        // IPv4 text stays empty.
        found.Equal(Texts(nic), "   | 192.0.2.53 ", "before any change");

        // Each change is checked through the same handle or through a new one: the first shows
        // that the texts were updated, the second that the host's tables or the resolver file
        // were.
        found.Equal(ZR_NIC_SetIPv4(nic, "10.77.0.5", "255.255.255.0", "10.77.0.1"), 0, "SetIPv4");
        found.Equal(Texts(nic), "10.77.0.5 255.255.255.0 10.77.0.1 | 192.0.2.53 ", "SetIPv4 texts");
        found.Equal(ReadBack("v0"), "10.77.0.5 255.255.255.0 10.77.0.1 | 192.0.2.53 ", "SetIPv4");
        // A prefix length is accepted as well as a dotted mask: 16 reads back as 255.255.0.0.
        // Address and gateway must survive a change of the netmask alone.
        found.Equal(ZR_NIC_SetNetmaskV4(nic, "16"), 0, "SetNetmaskV4");
        found.Equal(ReadBack("v0"), "10.77.0.5 255.255.0.0 10.77.0.1 | 192.0.2.53 ", "netmask");
        found.Equal(ZR_NIC_SetAddressV4(nic, "10.77.3.9"), 0, "SetAddressV4");
        found.Equal(ReadBack("v0"), "10.77.3.9 255.255.0.0 10.77.0.1 | 192.0.2.53 ", "address");
        std::vector<zr::HostInterface> interfaces;
        zr::ReadHostInterfaces(interfaces);
        // The texts show one address only, so a leftover second one would not be noticed there.
        // The number of addresses has to be taken from the host's list.
        for (const auto& entry : interfaces) {
            found.Holds(entry.name != "v0" || entry.addresses.size() == 1,
                        "the earlier address stayed beside the new one");
        }
        found.Equal(ZR_NIC_SetGatewayV4(nic, nullptr), 0, "SetGatewayV4 to none");
        found.Equal(ReadBack("v0"), "10.77.3.9 255.255.0.0  | 192.0.2.53 ", "no gateway");

        found.Equal(ZR_NIC_SetDNSv4(nic, "10.77.0.53", "10.77.0.54"), 0, "SetDNSv4");
        // The IPv4 servers are exchanged where they stood, and the comment, the search line, the
        // IPv6 server and the options keep their places.
        found.Equal(ReadWholeFile(resolver),
                    "# test\nsearch example.test\nnameserver 10.77.0.53\nnameserver 10.77.0.54\n"
                    "nameserver 2001:db8::1\noptions edns0\n",
                    "resolver file");
        // Setting one server keeps the other: after .55 as secondary and .56 as primary, the .53
        // and .54 from before are both gone.
        found.Equal(ZR_NIC_SetSecondaryDNSv4(nic, "10.77.0.55"), 0, "SetSecondaryDNSv4");
        found.Equal(ZR_NIC_SetPrimaryDNSv4(nic, "10.77.0.56"), 0, "SetPrimaryDNSv4");
        found.Equal(ReadBack("v0"), "10.77.3.9 255.255.0.0  | 10.77.0.56 10.77.0.55", "DNS");
        // Passing null as the secondary here removes it, in contrast to SetPrimaryDNSv4, which
        // leaves it alone.
        found.Equal(ZR_NIC_SetDNSv4W(nic, u"10.77.0.57", nullptr), 0, "SetDNSv4W");
        found.Equal(Texts(nic), "10.77.3.9 255.255.0.0  | 10.77.0.57 ", "SetDNSv4W texts");
        found.Equal(ReadBack("v0"), "10.77.3.9 255.255.0.0  | 10.77.0.57 ", "one DNS server");

        found.Equal(ZR_NIC_SetIPv4W(nic, u"10.77.4.4", u"255.255.255.0", u"10.77.4.1"), 0,
                    "SetIPv4W");
        found.Holds(std::u16string(ZR_NIC_GetGatewayV4W(nic)) == u"10.77.4.1", "W gateway text");
        found.Equal(ReadBack("v0"), "10.77.4.4 255.255.255.0 10.77.4.1 | 10.77.0.57 ", "W");

        // A limited lifetime is what a DHCP client gives an address, and it is enough for the
        // library to report DHCP, so no DHCP server is needed.
        found.Holds(RunTool({"ip", "address", "replace", "10.77.4.4/24", "valid_lft", "300",
                             "preferred_lft", "300", "dev", "v0"}),
                    "a leased address could not be made");
        found.Equal(ZR_NIC_Refresh(nic), 0, "refresh after the lease");
        found.Equal(ZR_NIC_IsDHCPv4Enabled(nic), 1, "a leased address");
        // The address does not change, yet the call must not be skipped as a repeat: it has to
        // replace the 300 second lifetime by an unlimited one.
        found.Equal(ZR_NIC_SetAddressV4(nic, "10.77.4.4"), 0, "the same address set for good");
        found.Equal(ZR_NIC_Refresh(nic), 0, "refresh after the static address");
        found.Equal(ZR_NIC_IsDHCPv4Enabled(nic), 0, "a static address");
        found.Equal(ZR_NIC_Close(nic), 0, "close");
        return found.Text();
    });
    if (!report) {
        GTEST_SKIP() << "network namespaces and veth links cannot be made here";
    }
    EXPECT_EQ(*report, "");
}

TEST_F(NicHost, AGatewayNeverTakesOverAnotherInterfacesDefaultRoute)
{
    SkipWithoutNamespaces();
    const auto report = InOwnNetworkNamespace([&] {
        // w0 plays the interface that already carries the host's traffic. Its default route has
        // metric 20, and the checks below want it unchanged after each step.
        if (!BuildLinks("v0", "v1", "02:00:00:00:00:10") ||
            !BuildLinks("w0", "w1", "02:00:00:00:00:20") ||
            !RunTool({"ip", "address", "add", "10.88.0.2/24", "dev", "w0"}) ||
            !RunTool({"ip", "route", "add", "default", "via", "10.88.0.1", "dev", "w0", "metric",
                      "20"})) {
            return std::string(kCannotBuild);
        }
        UseRealIp();
        Findings found;
        // Lists the default routes, those with destination and mask 0, in table order. /proc/net
        // shows the namespace of the reading process, so this sees the child's routes only.
        const auto defaults = [] {
            std::string table;
            zr::ReadSmallFile("/proc/net/route", table);
            std::string shown;
            for (const zr::Route4& route : zr::ParseRoutes4(table)) {
                if (route.destination == 0 && route.mask == 0) {
                    // The gateway is stored in network byte order, just as in_addr wants it.
                    // inet_ntoa returns a static buffer, which is copied into the string before
                    // the next call.
                    in_addr gateway{route.gateway};
                    shown += route.device + " " + inet_ntoa(gateway) + " " +
                             std::to_string(route.metric) + "; ";
                }
            }
            return shown;
        };
        ZR_NIC* nic = ZR_NIC_Open("v0");
        found.Equal(ZR_NIC_SetIPv4(nic, "10.77.0.5", "24", "10.77.0.1"), 0, "SetIPv4");
        // The kernel prefers the lower metric. The new route gets 21, one above the 20 already
        // there, so w0 keeps the traffic.
        found.Equal(defaults(), "w0 10.88.0.1 20; v0 10.77.0.1 21; ", "first gateway");
        found.Equal(ZR_NIC_SetGatewayV4(nic, "10.77.0.254"), 0, "SetGatewayV4");
        // The old v0 route must go when the gateway changes, or two would be listed. The metric is
        // worked out as before and does not climb to 22.
        found.Equal(defaults(), "w0 10.88.0.1 20; v0 10.77.0.254 21; ", "changed gateway");
        // An empty text means no gateway, as null does in the test above. Only v0's default route
        // may disappear.
        found.Equal(ZR_NIC_SetGatewayV4(nic, ""), 0, "SetGatewayV4 to none");
        found.Equal(defaults(), "w0 10.88.0.1 20; ", "no gateway");
        ZR_NIC_Close(nic);
        return found.Text();
    });
    if (!report) {
        GTEST_SKIP() << "network namespaces and veth links cannot be made here";
    }
    EXPECT_EQ(*report, "");
}

TEST_F(NicHost, MalformedArgumentsNeverReachIp)
{
    SkipWithoutNamespaces();
    const std::string record = Path("ip-calls");
    const std::string resolver = Path("resolv.conf");
    const std::string resolverText = "nameserver 192.0.2.53\n";
    const auto report = InOwnNetworkNamespace([&] {
        if (!BuildLinks("v0", "v1", "02:00:00:00:00:10") ||
            !RunTool({"ip", "address", "add", "192.168.1.10/24", "dev", "v0"})) {
            return std::string(kCannotBuild);
        }
        UseFakeProgram(&zr::NicHostSettings::ipProgram, RecordingScript(record));
        WriteWholeFile(resolver, resolverText);
        const LogCapture capture;
        Findings found;
        ZR_NIC* nic = ZR_NIC_Open("v0");
        // 0xDC00 is the second half of a surrogate pair without its first, so the text cannot be
        // converted.
        const char16_t unpaired[] = {u'1', 0xDC00, 0};
        // Each entry breaks one rule and keeps its other arguments valid, so the refusal can be
        // traced to that rule. The name is used as the message when a check fails.
        const std::pair<const char*, std::function<int()>> refused[] = {
            {"words after the address",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "192.168.1.20 dev lo", "24", nullptr);
             }},
            {"a prefix in the address",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "192.168.1.20/8", "24", nullptr);
             }},
            {"a command after the netmask",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "192.168.1.20", "255.255.255.0; reboot", nullptr);
             }},
            {"a netmask with holes",
             [&] {
                 // The set bits of a mask must be contiguous from the left, so this one has no
                 // prefix length.
                 return ZR_NIC_SetIPv4(nic, "192.168.1.20", "255.0.255.0", nullptr);
             }},
            {"five parts",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "1.2.3.4.5", "24", nullptr);
             }},
            {"letters",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "a.b.c.d", "24", nullptr);
             }},
            {"an octal-looking part",
             [&] {
                 // Some parsers read a leading zero as octal, so the same text could mean
                 // different addresses to different programs. It is refused instead of
                 // interpreted.
                 return ZR_NIC_SetIPv4(nic, "192.168.001.20", "24", nullptr);
             }},
            {"a quoted gateway",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "192.168.1.20", "24", "192.168.1.1\" x=\"y");
             }},
            {"a gateway off the subnet",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "192.168.1.20", "24", "10.0.0.1");
             }},
            {"the broadcast address",
             [&] {
                 // With prefix 24 the last address of the subnet is its broadcast address, which
                 // no host may have. With a shorter prefix the same digits could be an ordinary
                 // address.
                 return ZR_NIC_SetIPv4(nic, "192.168.1.255", "24", nullptr);
             }},
            {"no address",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "", "24", nullptr);
             }},
            {"no netmask",
             [&] {
                 return ZR_NIC_SetIPv4(nic, "192.168.1.20", nullptr, nullptr);
             }},
            {"an option as gateway",
             [&] {
                 return ZR_NIC_SetGatewayV4(nic, "-force");
             }},
            {"a broken W text",
             [&] {
                 return ZR_NIC_SetAddressV4W(nic, unpaired);
             }},
            {"a forged resolver line",
             [&] {
                 // Written as it stands, the line break would put a second nameserver line of the
                 // text's own choosing into the file.
                 return ZR_NIC_SetDNSv4(nic, "8.8.8.8\nnameserver 6.6.6.6", nullptr);
             }},
            {"an option as DNS server",
             [&] {
                 // The first server is valid, so this also shows that both are checked before
                 // anything is written: the resolver file is compared with its old text below.
                 return ZR_NIC_SetDNSv4(nic, "8.8.8.8", "-x");
             }},
            {"no DNS server",
             [&] {
                 // An empty primary server is an error, whereas an empty gateway is a request to
                 // remove it.
                 return ZR_NIC_SetPrimaryDNSv4(nic, "");
             }},
        };
        for (const auto& [what, call] : refused) {
            LogCapture::Clear();
            found.Equal(call(), -1, what);
            // Exactly one error per refusal: none would leave the caller without a reason, and two
            // would report the same problem twice.
            found.Holds(LogCapture::CountAt(ZR_LOG_ERROR) == 1, std::string(what) + ": no reason");
        }
        // Names with spaces, a leading dash, a line break, a path or a colon could be taken for
        // further arguments, options, another folder or an alias. Opening them is harmless, but
        // each setter has to refuse them by name.
        for (const char* name : {"v0 type dummy", "-v0", "v0\n", "../v0", "v0:1"}) {
            ZR_NIC* odd = ZR_NIC_Open(name);
            LogCapture::Clear();
            found.Equal(ZR_NIC_SetIPv4(odd, "192.168.1.20", "24", nullptr), -1, name);
            found.Equal(ZR_NIC_SetDNSv4(odd, "192.168.1.53", nullptr), -1, name);
            found.Holds(HasRecordWith(ZR_LOG_ERROR, "the interface name"), "name refused");
            ZR_NIC_Close(odd);
        }
        found.Holds(!common_test::FileExists(record), "ip was run: " + ReadWholeFile(record));
        found.Equal(ReadWholeFile(resolver), resolverText, "the resolver file");
        found.Equal(Texts(nic), "192.168.1.10 255.255.255.0  | 192.0.2.53 ", "texts kept");

        found.Equal(ZR_NIC_SetGatewayV4(nic, "192.168.1.1"), 0, "a valid gateway");
        // The address is written again before the route that depends on it, with unlimited
        // lifetimes, and the + lets ip work out the broadcast address. The metric is 0 because
        // this namespace has no other default route to stay behind.
        found.Equal(ReadWholeFile(record),
                    "[-4][address][replace][192.168.1.10/24][broadcast][+][valid_lft][forever]"
                    "[preferred_lft][forever][dev][v0]\n"
                    "[-4][route][replace][default][via][192.168.1.1][dev][v0][metric][0]\n",
                    "the calls of a valid gateway");
        found.Equal(Texts(nic), "192.168.1.10 255.255.255.0 192.168.1.1 | 192.0.2.53 ",
                    "texts after a valid gateway");
        ZR_NIC_Close(nic);
        return found.Text();
    });
    if (!report) {
        GTEST_SKIP() << "network namespaces and veth links cannot be made here";
    }
    EXPECT_EQ(*report, "");
}

TEST_F(NicHost, FailedAndHangingCommandsLeaveTheTextsAsTheyWere)
{
    SkipWithoutNamespaces();
    const auto report = InOwnNetworkNamespace([&] {
        if (!BuildLinks("v0", "v1", "02:00:00:00:00:10") ||
            !RunTool({"ip", "address", "add", "192.168.1.10/24", "dev", "v0"})) {
            return std::string(kCannotBuild);
        }
        const LogCapture capture;
        Findings found;
        ZR_NIC* nic = ZR_NIC_Open("v0");
        // The handle was opened before, so it holds the real address, and a failing change has
        // something to spoil.
        UseFakeProgram(&zr::NicHostSettings::ipProgram,
                       "echo 'RTNETLINK answers: File exists' >&2\nexit 2\n");
        found.Equal(ZR_NIC_SetGatewayV4(nic, "192.168.1.1"), -1, "a failing ip");
        // The command's path stands between the two parts and varies with the temporary folder, so
        // they are looked for separately.
        found.Holds(HasRecordWith(ZR_LOG_ERROR, "ZR_NIC_SetGatewayV4: ") &&
                        HasRecordWith(ZR_LOG_ERROR, ": RTNETLINK answers: File exists (exit 2)"),
                    "the reason of the failure is logged");
        found.Equal(Texts(nic), "192.168.1.10 255.255.255.0  |  ", "texts after a failure");

        // The new limit takes effect through the SetNicHost call inside UseFakeProgram, so it has
        // to be set first.
        m_settings.commandTimeout = 300ms;
        UseFakeProgram(&zr::NicHostSettings::ipProgram, "sleep 30 &\nwait\n");
        found.Equal(ZR_NIC_SetIPv4(nic, "192.168.1.20", "24", nullptr), -1, "a hanging ip");
        found.Holds(HasRecordWith(ZR_LOG_ERROR, "did not end in time and was stopped"),
                    "the time-out is logged");
        found.Equal(Texts(nic), "192.168.1.10 255.255.255.0  |  ", "texts after a time-out");
        errno = 0;
        // No child may remain after the time-out, neither running nor as a zombie. errno is
        // cleared first so that an older ECHILD cannot satisfy the check.
        found.Holds(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD, "a child was left");
        ZR_NIC_Close(nic);
        return found.Text();
    });
    if (!report) {
        GTEST_SKIP() << "network namespaces and veth links cannot be made here";
    }
    EXPECT_EQ(*report, "");
}

TEST_F(NicHost, NetworkManagerProfilesForDhcpAndDns)
{
    SkipWithoutNamespaces();
    const std::string record = Path("nmcli-calls");
    const std::string resolver = Path("resolv.conf");
    const auto report = InOwnNetworkNamespace([&] {
        if (!BuildLinks("v0", "v1", "02:00:00:00:00:10")) {
            return std::string(kCannotBuild);
        }
        WriteWholeFile(resolver, "nameserver 192.0.2.53\n");
        const LogCapture capture;
        Findings found;
        ZR_NIC* nic = ZR_NIC_Open("v0");
        ZR_NIC* loopback = ZR_NIC_Open("lo");
        const char* needs = "ZR_NIC_EnableDHCPv4: an address from DHCP needs a NetworkManager "
                            "connection: NetworkManager's nmcli is not installed";
        // The part without nmcli comes first, while the setting still names a file that does not
        // exist. DHCP has no other way and fails with a reason, whereas static DNS falls back on
        // the resolver file.
        found.Equal(ZR_NIC_EnableDHCPv4(nic), -1, "DHCP without nmcli");
        found.Holds(HasRecordWith(ZR_LOG_ERROR, needs), "the missing nmcli is named");
        found.Equal(ZR_NIC_IsDDNSv4Enabled(nic), 0, "DNS source without nmcli");
        found.Equal(ZR_NIC_SetDNSv4(nic, "10.0.0.53", nullptr), 0, "DNS without nmcli");
        found.Equal(ReadWholeFile(resolver), "nameserver 10.0.0.53\n", "the resolver file");

        UseFakeProgram(&zr::NicHostSettings::nmcliProgram,
                       RecordingScript(record,
                                       "case \"$*\" in\n"
                                       "*'UUID,DEVICE connection show --active')\n"
                                       "  printf 'aaaaaaaa-0c2d-4c55-9f00-0123456789ab:w9\\n"
                                       "6b1a3b1e-0c2d-4c55-9f00-0123456789ab:v0\\n' ;;\n"
                                       "*'ipv4.method,ipv4.ignore-auto-dns,ipv4.dns'*)\n"
                                       "  printf 'auto\\nno\\n\\n' ;;\n"
                                       "esac\n"));
        found.Equal(ZR_NIC_EnableDHCPv4(nic), 0, "DHCP");
        found.Equal(ZR_NIC_EnableDDNSv4(nic), 0, "DNS from DHCP");
        found.Equal(ZR_NIC_IsDDNSv4Enabled(nic), 1, "DNS source");
        found.Equal(ZR_NIC_SetDNSv4(nic, "10.0.0.53", "10.0.0.54"), 0, "static DNS");
        const std::string query = "[--escape][no][--get-values][UUID,DEVICE][connection][show]"
                                  "[--active]\n";
        const std::string uuid = "[uuid][6b1a3b1e-0c2d-4c55-9f00-0123456789ab]";
        const std::string reapply = "[device][reapply][v0]\n";
        // Each library call looks up the connection again, so a profile switched in between is
        // noticed. A change is a modify followed by a reapply, which brings it to the running
        // device. The DNS source query only reads and has no reapply. Two servers go into one
        // argument, joined by a comma.
        found.Equal(ReadWholeFile(record),
                    query + "[connection][modify]" + uuid +
                        "[ipv4.method][auto][ipv4.addresses][][ipv4.gateway][]\n" + reapply +
                        query + "[connection][modify]" + uuid +
                        "[ipv4.ignore-auto-dns][no][ipv4.dns][]\n" + reapply + query +
                        "[--escape][no][--get-values][ipv4.method,ipv4.ignore-auto-dns,ipv4.dns]"
                        "[connection][show]" +
                        uuid + "\n" + query + "[connection][modify]" + uuid +
                        "[ipv4.ignore-auto-dns][yes][ipv4.dns][10.0.0.53,10.0.0.54]\n" + reapply,
                    "the nmcli calls");
        // With an active connection the servers go into its profile only. The file still has the
        // single line written before nmcli was available.
        found.Equal(ReadWholeFile(resolver), "nameserver 10.0.0.53\n",
                    "the resolver file of a managed interface");
        // The resolver file holds one server, so the second text shows that the handle took over
        // the values from the successful call.
        found.Equal(Texts(nic), "   | 10.0.0.53 10.0.0.54", "DNS texts");

        LogCapture::Clear();
        found.Equal(ZR_NIC_EnableDDNSv4(loopback), -1, "an interface without a connection");
        found.Holds(HasRecordWith(ZR_LOG_ERROR, "NetworkManager has no active connection on lo"),
                    "the missing connection is named");
        ZR_NIC_Close(loopback);
        ZR_NIC_Close(nic);
        return found.Text();
    });
    if (!report) {
        GTEST_SKIP() << "network namespaces and veth links cannot be made here";
    }
    EXPECT_EQ(*report, "");
}

} // namespace
