// Start-up measured from outside the program: from starting kiro32 to its main window being
// mapped on an X server of the benchmark's own (Xvfb), with a profile of its own. The floor is
// the same for a Qt program that only shows a main window (bench_startup_floor). No option is
// added to the program for this: the benchmark watches the X server.
//
// Without Xvfb the benchmark ends with status 77, which the short pass's test takes as skipped.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

using namespace kiro_bench;

namespace {

constexpr int kMapTimeoutMs = 30000;

// The program's path in the folder of this executable.
std::string Beside(const char* name)
{
    return (std::filesystem::path(SelfPath()).parent_path() / name).string();
}

std::string FindOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::string();
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            posix_spawn_file_actions_t* actions = nullptr)
{
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], actions, nullptr, argv.data(), envp.data());
    if (failed != 0)
        throw std::runtime_error(arguments[0] + ": " + std::strerror(failed));
    return child;
}

void EndProcess(pid_t child)
{
    ::kill(child, SIGTERM);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

// An X server of this benchmark's own, watched for top-level windows being mapped.
class XServer {
public:
    explicit XServer(const std::string& xvfb)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            throw std::runtime_error("pipe");
        ::fcntl(ends[0], F_SETFD, FD_CLOEXEC);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        m_server = Spawn({xvfb, "-displayfd", std::to_string(ends[1]), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
                          "-noreset"},
                         environment, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        // The server writes its display number once it accepts clients.
        std::string number;
        char c;
        while (::read(ends[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ends[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        m_display = ":" + number;
        m_connection = xcb_connect(m_display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("no connection to " + m_display);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~XServer()
    {
        xcb_disconnect(m_connection);
        EndProcess(m_server);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& GetDisplay() const { return m_display; }

    // Forgets what happened on the server so far (windows of an earlier start going away).
    void Drain()
    {
        xcb_aux_sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits until a client maps a top-level window (menus and tooltips do not count) and gives
    // it; 0 after the timeout.
    xcb_window_t WaitForMainWindow(int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                xcb_window_t mapped = 0;
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!map->override_redirect)
                        mapped = map->window;
                }
                std::free(event);
                if (mapped)
                    return mapped;
            }
            if (xcb_connection_has_error(m_connection))
                return 0;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return 0;
            pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&wait, 1, (int)left.count());
        }
    }

    // The window's title (WM_NAME).
    std::string GetTitle(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        std::string title;
        if (reply)
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         (size_t)xcb_get_property_value_length(reply));
        std::free(reply);
        return title;
    }

private:
    void xcb_aux_sync()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    pid_t m_server = 0;
    std::string m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

// What a started program sees: the benchmark's display and a home of its own, so that the
// user's profile neither changes nor decides the result.
std::vector<std::string> ProgramEnvironment(const XServer& server, const std::string& home)
{
    std::vector<std::string> environment;
    const char* const kReplaced[] = {"DISPLAY=",         "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "HOME=",
                                     "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",   "XDG_STATE_HOME=",  "XDG_CACHE_HOME=",
                                     "XDG_RUNTIME_DIR="};
    for (char** variable = environ; *variable; ++variable) {
        bool replaced = false;
        for (const char* prefix : kReplaced)
            replaced = replaced || std::strncmp(*variable, prefix, std::strlen(prefix)) == 0;
        if (!replaced)
            environment.push_back(*variable);
    }
    std::filesystem::create_directories(home + "/runtime");
    ::chmod((home + "/runtime").c_str(), 0700);
    environment.push_back("DISPLAY=" + server.GetDisplay());
    environment.push_back("QT_QPA_PLATFORM=xcb");
    environment.push_back("HOME=" + home);
    environment.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    environment.push_back("XDG_DATA_HOME=" + home + "/.local/share");
    environment.push_back("XDG_STATE_HOME=" + home + "/.local/state");
    environment.push_back("XDG_CACHE_HOME=" + home + "/.cache");
    environment.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
    return environment;
}

struct XStartup {
    XStartup(XBench& bench, const std::string& xvfb) : bench(bench), server(xvfb) {}

    XBench& bench;
    XServer server;
};

// The program and the title its main window must show.
void MeasureStart(benchmark::State& state, XStartup& startup, const char* program, const char* title)
{
    const std::string path = Beside(program);
    const std::vector<std::string> environment =
        ProgramEnvironment(startup.server, startup.bench.GetWorkFolder() + "/home-" + program);
    for (auto _ : state) {
        state.PauseTiming();
        startup.server.Drain();
        state.ResumeTiming();
        const pid_t child = Spawn({path}, environment);
        const xcb_window_t window = startup.server.WaitForMainWindow(kMapTimeoutMs);
        state.PauseTiming();
        const std::string shown = window ? startup.server.GetTitle(window) : std::string();
        EndProcess(child);
        state.ResumeTiming();
        if (!Check(state, window && shown.find(title) != std::string::npos,
                   std::string(program) + " showed no main window titled " + title + (window ? " but " + shown : "")))
            break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    XBench bench(argc, argv);
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) {
        std::printf("No Xvfb: the start-up is not measured.\n");
        return 77;
    }
    auto startup = std::make_shared<XStartup>(bench, xvfb);
    bench.Register({"Start to the main window shown", "a Qt program that shows a main window",
                    [startup](benchmark::State& s) { MeasureStart(s, *startup, "kiro32", "Kirovane"); },
                    [startup](benchmark::State& s) { MeasureStart(s, *startup, "bench_startup_floor", "Floor"); },
                    {XGoal::time, 0, 0}});
    return bench.Run();
}
