#include "../common/BenchFolder.h"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

// The console started on the display the bench runs on (one without a window manager, such as
// xvfb-run's), beside its yardstick started the same way in the same iteration: a plain Qt
// program with a login dialog and a main window. For each program: from the start to its login
// window mapped and answering (login_ms), from Return in that window to its main window mapped
// and answering (main_ms), and the memory resident then (rss_mb); and the console's figures over
// the yardstick's. A window answers when it has replied to a ping, which its event loop does once
// it has done the work queued before it. The console runs on a fresh data folder whose device
// is on loopback.

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWindowWait = std::chrono::seconds(20);
// A start whose login did not take (keys typed before the field took them) is run again, this
// many times at most; the figures count only the starts that came through.
constexpr int kTries = 3;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

class Display
{
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection) != 0) {
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Structure notifications of the root carry the answers to pings.
        const std::uint32_t mask =
            XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = Atom("WM_PROTOCOLS");
        m_ping = Atom("_NET_WM_PING");
        xcb_flush(m_connection);
        m_valid = true;
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Valid() const { return m_valid; }

    // The next top-level window mapped whose name holds part; none after kWindowWait.
    std::optional<xcb_window_t> WaitForWindow(const std::string& part)
    {
        const Clock::time_point end = Clock::now() + kWindowWait;
        while (Clock::now() < end) {
            xcb_generic_event_t* event = NextEvent(end);
            if (event == nullptr) {
                break;
            }
            std::optional<xcb_window_t> found;
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (Name(map->window).find(part) != std::string::npos) {
                    found = map->window;
                }
            }
            std::free(event);
            if (found) {
                return found;
            }
        }
        return std::nullopt;
    }

    // Pings window and waits for its answer; false after kWindowWait.
    bool Ping(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_ping;
        message.data.data32[1] = XCB_CURRENT_TIME;
        message.data.data32[2] = window;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
        const Clock::time_point end = Clock::now() + kWindowWait;
        while (Clock::now() < end) {
            xcb_generic_event_t* event = NextEvent(end);
            if (event == nullptr) {
                break;
            }
            bool answered = false;
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
                answered = reply->data.data32[0] == m_ping && reply->data.data32[2] == window;
            }
            std::free(event);
            if (answered) {
                return true;
            }
        }
        return false;
    }

    // Waits until window holds the input focus, so that what is typed reaches it; false after
    // kWindowWait.
    bool WaitForFocus(xcb_window_t window)
    {
        const Clock::time_point end = Clock::now() + kWindowWait;
        while (Clock::now() < end) {
            xcb_get_input_focus_reply_t* reply =
                xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
            const bool focused = reply != nullptr && reply->focus == window;
            std::free(reply);
            if (focused) {
                return true;
            }
            usleep(1000);
        }
        return false;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    std::string Name(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr);
        std::string name;
        if (reply != nullptr) {
            name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        std::size_t(xcb_get_property_value_length(reply)));
        }
        std::free(reply);
        return name;
    }

    xcb_generic_event_t* NextEvent(Clock::time_point end)
    {
        while (Clock::now() < end) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                return event;
            }
            if (xcb_connection_has_error(m_connection) != 0) {
                return nullptr;
            }
            usleep(200);
        }
        return nullptr;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_ping = XCB_ATOM_NONE;
    bool m_valid = false;
};

int Run(const std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (const std::string& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return pid;
}

double ResidentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0;
}

struct StartFigures
{
    double loginMs = 0;
    double mainMs = 0;
    double rssMb = 0;
};

// Starts program, logs in as the administrator and ends it; none when a window did not come.
std::optional<StartFigures> StartOnce(Display& display, const std::string& program,
                                      const std::string& mainWindowName)
{
    BenchFolder home;
    std::filesystem::create_directories(home.File("Config"));
    std::ofstream(home.File("Config/Config.ini"))
        << "[Language]\nLanguage=0\n[CONNECT_CONFIG]\nIP=127.0.0.1\nPort=5600\n"
           "Connect_Mode=0\nLocalPort=5601\n";
    const Clock::time_point start = Clock::now();
    const pid_t pid = Run({program, "--home", home.File("")});
    if (pid <= 0) {
        return std::nullopt;
    }
    StartFigures figures;
    std::optional<xcb_window_t> login = display.WaitForWindow("Login");
    bool shown = login && display.Ping(*login);
    figures.loginMs = Milliseconds(Clock::now() - start);
    if (shown && display.WaitForFocus(*login)) {
        const int typing = Run({"xdotool", "type", "admin"});
        waitpid(typing, nullptr, 0);
        const Clock::time_point returned = Clock::now();
        const int key = Run({"xdotool", "key", "Return"});
        const std::optional<xcb_window_t> main = display.WaitForWindow(mainWindowName);
        shown = main && display.Ping(*main);
        figures.mainMs = Milliseconds(Clock::now() - returned);
        waitpid(key, nullptr, 0);
        figures.rssMb = ResidentMegabytes(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return shown ? std::optional<StartFigures>(figures) : std::nullopt;
}

void BM_StartBesidePlainQt(benchmark::State& state)
{
    Display display;
    if (!display.Valid()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    StartFigures console;
    StartFigures plain;
    int retries = 0;
    const auto start = [&display, &retries](const char* program, const char* mainWindowName) {
        std::optional<StartFigures> figures;
        for (int attempt = 0; attempt < kTries && !figures; ++attempt) {
            figures = StartOnce(display, program, mainWindowName);
            retries += figures ? 0 : 1;
        }
        return figures;
    };
    for (auto _ : state) {
        const std::optional<StartFigures> a = start(CONSOLE_PROGRAM, "MURALINE");
        const std::optional<StartFigures> b = start(YARDSTICK_PROGRAM, "MURALINE yardstick");
        if (!a || !b) {
            state.SkipWithError("a window did not come");
            return;
        }
        console.loginMs += a->loginMs;
        console.mainMs += a->mainMs;
        console.rssMb += a->rssMb;
        plain.loginMs += b->loginMs;
        plain.mainMs += b->mainMs;
        plain.rssMb += b->rssMb;
    }
    const double n = double(state.iterations());
    state.counters["login_ms"] = console.loginMs / n;
    state.counters["main_ms"] = console.mainMs / n;
    state.counters["rss_mb"] = console.rssMb / n;
    state.counters["plain_login_ms"] = plain.loginMs / n;
    state.counters["plain_main_ms"] = plain.mainMs / n;
    state.counters["plain_rss_mb"] = plain.rssMb / n;
    state.counters["login_x"] = console.loginMs / plain.loginMs;
    state.counters["main_x"] = console.mainMs / plain.mainMs;
    state.counters["rss_x"] = console.rssMb / plain.rssMb;
    state.counters["retries"] = retries;
}
BENCHMARK(BM_StartBesidePlainQt)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
