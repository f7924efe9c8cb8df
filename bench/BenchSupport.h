// What every benchmark executable shares: its options beside Google Benchmark's own, the
// program's environment without windows, the sample database it measures, the figures with
// their floors and goals, the table that sets each figure beside its floor, and the checks of
// the results, which fail the run (and the test of the short pass) whatever the timings.
//
// Options:
//   --years N   the sample covers N years (default 20; 2 with --ci)
//   --ci        one short pass: every benchmark once, on a two-year sample unless --years says
//               otherwise, results checked, timings not judged
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/sample-db/SampleDatabase.h"

class XToolEnvironment;

namespace kiro_bench {

// How a figure is read and what its goal is.
struct XGoal {
    enum Kind { time, throughput, memory };
    Kind kind = time;
    double maxMs = 0;         // time: at most this long (0: no such goal)
    double maxRatio = 0;      // time: at most this many times the floor; memory: times the file size
    double minMBps = 0;       // throughput: at least this many MB/s
};

// A measured figure and its floor, both registered as benchmarks ("<name>" and
// "<name> [floor]") and set beside each other in the table at the end. A figure without a floor
// has only its goal (a memory figure gives its ratio to the file size through counters).
struct XFigure {
    std::string name;
    std::string floorName;   // what the floor does, for the table
    std::function<void(benchmark::State&)> measure;
    std::function<void(benchmark::State&)> floor;
    XGoal goal;
    int iterations = 0;   // 0: as many as Google Benchmark's minimum time asks
};

class XBench {
public:
    XBench(int& argc, char** argv);
    ~XBench();
    XBench(const XBench&) = delete;
    XBench& operator=(const XBench&) = delete;

    bool IsShortPass() const { return m_bShortPass; }
    int GetYears() const { return m_spec.years; }
    const XSampleSpec& GetSpec() const { return m_spec; }
    // A folder of this run, removed at its end.
    const std::string& GetWorkFolder() const;
    // The sample database, made on first use, and what it holds.
    const std::string& GetSamplePath();
    const XSampleCounts& GetSampleCounts();

    void Register(const XFigure& figure);
    // Runs the registered benchmarks and prints the table. 1 when a check failed or a benchmark
    // could not run, else 0.
    int Run();

private:
    std::unique_ptr<XToolEnvironment> m_environment;
    XSampleSpec m_spec;
    bool m_bShortPass = false;
    bool m_bColour = false;
    std::string m_samplePath;
    XSampleCounts m_counts;
    std::vector<XFigure> m_figures;
};

// A wrong result of a benchmark: reported, the benchmark stops and the run fails.
void Fail(benchmark::State& state, const std::string& what);
// Fail unless ok; returns ok.
bool Check(benchmark::State& state, bool ok, const std::string& what);
bool AnyFailure();

// Sets the run's counters that the table reads for a memory figure.
void SetMemoryCounters(benchmark::State& state, double peakBytes, double baseBytes, double fileBytes);

// ---- floors
// The file's bytes into memory.
std::vector<char> ReadWholeFile(const std::string& path);
// The file's bytes into a buffer of the file's size made before, so that the figure is the
// reading alone; returns the number of bytes read.
size_t ReadWholeFile(const std::string& path, std::vector<char>& buffer);
// The bytes written to a new file beside the path, synced, renamed over it and the folder synced:
// what the program's complete replacement of a file must at least do.
void WriteAndReplace(const std::string& path, const std::vector<char>& bytes);
long long FileSize(const std::string& path);

// The lines of a text file that begin (after blanks) with the text.
int CountLinesStartingWith(const std::string& path, const std::string& text);

// Runs the program with the arguments (no shell) and returns what it wrote to its standard
// output; throws when it could not run or did not end with status 0.
std::string RunAndRead(const std::vector<std::string>& arguments);
// The executable of this process.
std::string SelfPath();

} // namespace kiro_bench

// The main function of a benchmark executable whose registrations are in the function.
#define KIRO_BENCH_MAIN(registerFigures)                                                                         \
    int main(int argc, char** argv)                                                                              \
    {                                                                                                            \
        kiro_bench::XBench bench(argc, argv);                                                                    \
        registerFigures(bench);                                                                                  \
        return bench.Run();                                                                                      \
    }
