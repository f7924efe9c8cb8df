/*
 * Runs the program's benchmarks under Google Benchmark and prints a table that sets each
 * registered figure against its floor and its goal. XBench's constructor takes --ci, --years and
 * --benchmark_color off the command line, passes every other argument to Google Benchmark, and
 * replaces the message box, the shell opener and the clock for the run. GetSamplePath writes the
 * sample database the first time it is needed. Register adds a figure with an optional floor
 * benchmark. Run reports through XFloorReporter, which keeps the best repetition of each
 * benchmark, and then clears the registrations. Fail and Check set the shared failure flag that
 * Run's exit code and AnyFailure read.
 */
#include "bench/BenchSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>

#include "afx/afx_clock.h"
#include "afx/afx_msgbox.h"
#include "win/win_shell.h"
#include "tools/sample-db/ToolEnvironment.h"

namespace kiro_bench {

namespace detail {

// Set by Fail and by any run that reports an error. Once it is set, Run returns 1.
bool g_failed = false;

// A message box has no one to answer it here: its text goes to the log and its default answer
// back.
int ShowMessageBox(const char* text, const char* caption, UINT type, UINT)
{
    std::fprintf(stderr, "message box [%s]: %s\n", caption, text);
    // The box's default answer goes back to the caller, so the code that asked carries on without
    // anyone clicking.
    return AfxDefaultMessageBoxAnswer(type);
}

[[noreturn]] void ThrowErrno(const std::string& what)
{
    // errno is read here, so this must be called right after the call that failed. RunAndRead
    // copies posix_spawn's result into errno before calling it.
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Returns what follows the first colon of the first line that starts with key, with leading blanks
// and tabs removed. For example "model name\t: X" gives "X". A line with no colon comes back
// whole, and no matching line gives an empty string.
std::string FirstLineOf(const char* path, const char* key)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) {
            const size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(line.find_first_not_of(" \t", colon + 1));
        }
    return std::string();
}

std::string LoadAverage()
{
    // The first three fields are the 1-, 5- and 15-minute load averages. If the file cannot be
    // read, the result is just two spaces.
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string Format(const char* format, double value)
{
    // Longer results are cut at 63 characters.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FormatMs(double ms)
{
    // Keeps about three significant digits: 250.4 gives "250 ms", 12.34 gives "12.3 ms" and 3.456
    // gives "3.46 ms".
    if (ms >= 100)
        return Format("%.0f ms", ms);
    if (ms >= 10)
        return Format("%.1f ms", ms);
    return Format("%.2f ms", ms);
}

// Decimal megabytes: 2,500,000 bytes gives "2.5 MB".
std::string FormatMB(double bytes) { return Format("%.1f MB", bytes / 1e6); }

// What the runs of one benchmark gave: the best of its repetitions, which is the least disturbed
// by the other work of a shared machine.
struct XResult {
    bool present = false;
    double ms = 0;            // the shortest time of an iteration
    double bytesPerSecond = 0;
    // The peak, base and file figures always come together from the one repetition with the lowest
    // peak.
    double peak = 0, base = 0, file = 0;
};

// Prints the usual console output, then the table of figures, each with its floor and goal, and
// then the machine and its load.
class XFloorReporter : public benchmark::ConsoleReporter {
public:
    XFloorReporter(const std::vector<XFigure>& figures, bool colour)
        : ConsoleReporter(colour ? OO_Defaults : OO_Tabular), m_figures(figures)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows such as means and medians are skipped. Only single repetitions count.
            if (run.run_type != Run::RT_Iteration)
                continue;
            if (run.error_occurred) {
                // A failed repetition marks the whole run as failed and adds nothing to the
                // results.
                g_failed = true;
                continue;
            }
            // Keyed by the benchmark's name, so the repetitions of one benchmark merge into a
            // single result.
            XResult& result = m_results[run.run_name.function_name];
            const double ms = run.GetAdjustedRealTime();
            result.ms = result.present ? std::min(result.ms, ms) : ms;
            auto counter = [&](const char* name) {
                auto found = run.counters.find(name);
                return found == run.counters.end() ? 0.0 : (double)found->second;
            };
            // The best throughput is taken on its own, so it can come from a different repetition
            // than the shortest time.
            result.bytesPerSecond = std::max(result.bytesPerSecond, counter("bytes_per_second"));
            // A benchmark without memory counters reads them as 0, so its first repetition sets a
            // peak of 0.
            if (!result.present || counter("peak") < result.peak) {
                result.peak = counter("peak");
                result.base = counter("base");
                result.file = counter("file");
            }
            result.present = true;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n| Figure | Measured | Floor | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n");
        for (const XFigure& figure : m_figures)
            PrintRow(figure);
        std::printf("\nMachine: %s, %u cores; load average %s at the start, %s at the end.\n",
                    FirstLineOf("/proc/cpuinfo", "model name").c_str(), std::thread::hardware_concurrency(),
                    m_startLoad.c_str(), LoadAverage().c_str());
        std::fflush(stdout);
    }

    bool ReportContext(const Context& context) override
    {
        // The load is read once the context is reported, before any benchmark runs.
        m_startLoad = LoadAverage();
        return ConsoleReporter::ReportContext(context);
    }

private:
    void PrintRow(const XFigure& figure)
    {
        // operator[] adds an empty result for a name with no runs, and that result reads as not
        // present.
        const XResult& result = m_results[figure.name];
        const XResult& floor = m_results[figure.name + kFloorSuffix];
        // A figure left out by a filter.
        if (!result.present)
            return;
        std::string measured, floorText, ratio, goal, met = "yes";
        switch (figure.goal.kind) {
        case XGoal::time: {
            measured = FormatMs(result.ms);
            double times = 0;
            // The ratio needs a floor that ran and took measurable time. Without one, times stays
            // 0 and the ratio goal cannot fail.
            if (floor.present && floor.ms > 0) {
                // For example, 30 ms against a 12 ms floor gives 2.5.
                times = result.ms / floor.ms;
                floorText = FormatMs(floor.ms) + " (" + figure.floorName + ")";
                // A goal close to the floor reads in hundredths.
                ratio = Format(figure.goal.maxRatio > 0 && figure.goal.maxRatio < 2 ? "%.2f" : "%.1f", times);
            }
            if (figure.goal.maxMs > 0) {
                goal = "under " + FormatMs(figure.goal.maxMs);
                // Reaching the limit exactly counts as missing the goal.
                if (result.ms >= figure.goal.maxMs)
                    met = "no";
            }
            if (figure.goal.maxRatio > 0) {
                // Both goals can apply at once, giving for example "under 50 ms, at most 3 x
                // floor".
                goal += std::string(goal.empty() ? "" : ", ") + "at most " + Format("%g", figure.goal.maxRatio) +
                        " x floor";
                if (times > figure.goal.maxRatio)
                    met = "no";
            }
            break;
        }
        case XGoal::throughput: {
            const double mbps = result.bytesPerSecond / 1e6;
            measured = Format("%.0f MB/s", mbps) + " (" + FormatMs(result.ms) + ")";
            if (floor.present && floor.bytesPerSecond > 0) {
                floorText = Format("%.0f MB/s", floor.bytesPerSecond / 1e6) + " (" + figure.floorName + ")";
                // The ratio is floor over measured, so, as with time, a larger number is worse. A
                // floor of 900 MB/s against 300 MB/s measured gives 3.0. The max keeps the divisor
                // at least 1.
                ratio = Format("%.1f", floor.bytesPerSecond / std::max(result.bytesPerSecond, 1.0));
            }
            goal = "at least " + Format("%.0f MB/s", figure.goal.minMBps);
            if (mbps < figure.goal.minMBps)
                met = "no";
            break;
        }
        case XGoal::memory: {
            // For example, a peak of 120 MB over a 40 MB start with a 20 MB file gives 80 MB
            // grown, a ratio of 6.00 (4.00 over the start). The goal is checked against 6.00.
            const double grown = result.peak - result.base;
            measured = FormatMB(result.peak) + " peak, " + FormatMB(grown) + " over the start";
            floorText = FormatMB(result.file) + " (" + figure.floorName + ")";
            const double times = result.file > 0 ? result.peak / result.file : 0;
            ratio = Format("%.2f", times) + " (" + Format("%.2f", result.file > 0 ? grown / result.file : 0) +
                    " over the start)";
            goal = "at most " + Format("%.0f", figure.goal.maxRatio) + " x file";
            if (times > figure.goal.maxRatio)
                met = "no";
            break;
        }
        }
        // A time figure with neither goal prints no goal and leaves Met blank.
        if (goal.empty())
            met = "";
        std::printf("| %s | %s | %s | %s | %s | %s |\n", figure.name.c_str(), measured.c_str(), floorText.c_str(),
                    ratio.c_str(), goal.c_str(), met.c_str());
    }

public:
    // This suffix joins a figure to its floor benchmark. It is public so Register can name the
    // floors.
    static constexpr const char* kFloorSuffix = " [floor]";

private:
    // The reporter holds a reference, so XBench's list must outlive it. Run clears the list only
    // after the reporter's block has ended.
    const std::vector<XFigure>& m_figures;
    std::map<std::string, XResult> m_results;
    std::string m_startLoad;
};

} // namespace detail

XBench::XBench(int& argc, char** argv)
{
    m_environment = std::make_unique<XToolEnvironment>(argc, argv);
    // Google Benchmark reads its own options; ours leave the list first.
    std::vector<char*> rest = {argv[0]};
    // By default, colour is used only when standard output is a terminal.
    m_bColour = ::isatty(STDOUT_FILENO);
    bool yearsGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ci") == 0) {
            m_bShortPass = true;
        } else if (std::strncmp(argv[i], "--benchmark_color=", 18) == 0) {
            // The reporter here is ours: it takes the choice, which Google Benchmark leaves to
            // its own.
            const std::string choice = argv[i] + 18;
            // Any other value, for example "false", turns colour off.
            m_bColour = choice == "true" || choice == "yes" || (choice == "auto" && ::isatty(STDOUT_FILENO));
        } else if (std::strcmp(argv[i], "--years") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, and the range check below rejects 0.
            m_spec.years = std::atoi(argv[++i]);
            yearsGiven = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    // The check covers the default as well as a value given with --years.
    if (m_spec.years < 1 || m_spec.years > 60)
        throw std::runtime_error("--years takes 1 to 60");
    // A writable array, because rest holds char* and a string literal is const.
    static char shortPass[] = "--benchmark_min_time=0";
    if (m_bShortPass) {
        // Under --ci the sample covers two years unless --years was given.
        if (!yearsGiven)
            m_spec.years = 2;
        rest.push_back(shortPass);
    }
    // The count leaves out the null that ends the list.
    int count = (int)rest.size();
    rest.push_back(nullptr);
    benchmark::Initialize(&count, rest.data());
    // Arguments that neither we nor Google Benchmark recognise end the program with status 2.
    if (benchmark::ReportUnrecognizedArguments(count, rest.data()))
        std::exit(2);
    AfxSetMessageBoxHandler(&detail::ShowMessageBox);
    // A file the program opens for the user (a group report's index when its template says
    // "view") goes to the desktop's viewer, whose start is no part of any figure: here nothing
    // starts, and the opening succeeds.
    AfxSetShellOpener([](const CString&) { return true; });
    // "Today" is the day after the sample ends, as for a user who opens it now; waits for the
    // windows to repaint take no time where there are no windows.
    AfxClockSetFake(SampleClockMoment(m_spec));
}

XBench::~XBench()
{
    // Puts back the handlers and the real clock that the constructor replaced.
    AfxSetMessageBoxHandler(nullptr);
    AfxSetShellOpener(nullptr);
    AfxClockReset();
}

const std::string& XBench::GetWorkFolder() const { return m_environment->GetWorkFolder(); }

// Only the first call writes the database and prints its figures; later calls return the stored
// path. A failure throws and leaves the path empty, so the next call tries again.
const std::string& XBench::GetSamplePath()
{
    if (m_samplePath.empty()) {
        const std::string path = GetWorkFolder() + "/Sample " + std::to_string(m_spec.years) + " years.kro";
        CString error;
        if (!WriteSampleDatabase(m_spec, path.c_str(), &m_counts, &error))
            throw std::runtime_error(std::string("the sample database could not be made: ") + error.GetString());
        m_samplePath = path;
        std::printf("Sample database: %d years ending %d, seed %u, %.1f MB, %d training entries (%d recorded).\n",
                    m_spec.years, m_spec.lastYear, m_spec.seed, (double)FileSize(path) / 1e6, m_counts.totalEntries,
                    m_counts.recordings);
    }
    return m_samplePath;
}

const XSampleCounts& XBench::GetSampleCounts()
{
    // The counts are filled in when the database is written, so the database is made first.
    GetSamplePath();
    return m_counts;
}

void XBench::Register(const XFigure& figure)
{
    m_figures.push_back(figure);
    auto* measured = benchmark::RegisterBenchmark(figure.name.c_str(), figure.measure);
    // Every figure is measured in real time and reported in milliseconds.
    measured->Unit(benchmark::kMillisecond)->UseRealTime();
    // The iteration count is fixed only when it is positive. Otherwise Google Benchmark chooses
    // it.
    if (figure.iterations > 0)
        measured->Iterations(figure.iterations);
    // The floor is registered under the figure's name plus kFloorSuffix, which is the name
    // PrintRow looks up.
    if (figure.floor)
        benchmark::RegisterBenchmark((figure.name + detail::XFloorReporter::kFloorSuffix).c_str(), figure.floor)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

int XBench::Run()
{
    {
        // The reporter lives in its own block so it is gone before the figures it refers to are
        // cleared.
        detail::XFloorReporter reporter(m_figures, m_bColour);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    // What the benchmarks hold (documents, files) goes while the environment is still there.
    benchmark::ClearRegisteredBenchmarks();
    m_figures.clear();
    benchmark::Shutdown();
    if (detail::g_failed)
        std::fprintf(stderr, "A benchmark failed its check or could not run.\n");
    return detail::g_failed ? 1 : 0;
}

void Fail(benchmark::State& state, const std::string& what)
{
    detail::g_failed = true;
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    // SkipWithError marks the run as errored, so the reporter counts it as failed too.
    state.SkipWithError(what.c_str());
}

bool Check(benchmark::State& state, bool ok, const std::string& what)
{
    if (!ok)
        Fail(state, what);
    return ok;
}

bool AnyFailure() { return detail::g_failed; }

void SetMemoryCounters(benchmark::State& state, double peakBytes, double baseBytes, double fileBytes)
{
    // These names must match the counters that ReportRuns reads.
    state.counters["peak"] = peakBytes;
    state.counters["base"] = baseBytes;
    state.counters["file"] = fileBytes;
}

// Reads at most buffer.size() bytes and returns how many arrived. The count is short when the file
// ends early or a read fails. Only a failed open throws.
size_t ReadWholeFile(const std::string& path, std::vector<char>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        detail::ThrowErrno(path);
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
        // A read interrupted by a signal is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += (size_t)got;
    }
    ::close(fd);
    return done;
}

std::vector<char> ReadWholeFile(const std::string& path)
{
    // The buffer is sized from the file's size, which is -1 and so treated as 0 for a missing
    // file. The open inside still throws in that case.
    std::vector<char> bytes((size_t)std::max(FileSize(path), 0LL));
    // The buffer shrinks when fewer bytes arrive than the size promised.
    bytes.resize(ReadWholeFile(path, bytes));
    return bytes;
}

void WriteAndReplace(const std::string& path, const std::vector<char>& bytes)
{
    // The bytes go to a neighbouring temporary file that the rename puts in place, so a reader
    // sees either the old file or the complete new one.
    const std::string temporary = path + ".floor~";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        detail::ThrowErrno(temporary);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        // Any other failed write throws, naming the temporary file.
        if (put <= 0)
            detail::ThrowErrno(temporary);
        done += (size_t)put;
    }
    ::fsync(fd);
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        detail::ThrowErrno(path);
    // The folder keeps its trailing slash. A path with no slash gives an empty folder, which means
    // the current directory.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    // Syncing the folder makes the rename itself durable.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string SelfPath()
{
    std::vector<char> buffer(4096);
    // readlink does not add a terminating null, so the returned length sets the string's size.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        detail::ThrowErrno("/proc/self/exe");
    return std::string(buffer.data(), (size_t)length);
}

// Runs arguments[0] as a path, with no PATH search, and returns everything the child writes to
// standard output. Standard error is inherited. It throws when the spawn fails or the child does
// not exit with status 0.
std::string RunAndRead(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    // Both ends are close-on-exec. The duplicate made on the child's standard output is not, so
    // the child keeps only that one.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        detail::ThrowErrno("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        // posix_spawn returns its error number instead of setting errno.
        errno = spawned;
        detail::ThrowErrno(arguments[0]);
    }
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        output.append(buffer, (size_t)got);
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // The wait is retried when interrupted, so the child's status is always collected.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal also throws.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " did not end well");
    return output;
}

long long FileSize(const std::string& path)
{
    struct stat status {};
    // A file that cannot be examined gives -1.
    return ::stat(path.c_str(), &status) == 0 ? (long long)status.st_size : -1;
}

// Counts the lines whose text, after leading spaces (not tabs), begins with text. For example "
// <tr>" counts for "<tr>". Blank lines never count.
int CountLinesStartingWith(const std::string& path, const std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, text.size(), text) == 0)
            ++count;
    }
    return count;
}

} // namespace kiro_bench
