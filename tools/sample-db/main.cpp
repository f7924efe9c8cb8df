// Writes a sample database at a user's scale through the program's record classes and its
// document save, the same on every run for the same options. The program opens what it writes.
//
//   sample-db [--years N] [--seed S] [--last-year Y] FILE
//
// N years (default 20) ending with the year Y (default 2025); S seeds the random numbers.
// An existing FILE is replaced.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/sample-db/SampleDatabase.h"
#include "tools/sample-db/ToolEnvironment.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: sample-db [--years N] [--seed S] [--last-year Y] FILE\n");
    return 2;
}

bool ReadNumber(const char* text, int low, int high, int& value)
{
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (!*text || *end || number < low || number > high)
        return false;
    value = (int)number;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    XToolEnvironment environment(argc, argv);
    XSampleSpec spec;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        int number = 0;
        if (i + 1 < argc && option == "--years" && ReadNumber(argv[i + 1], 1, 60, number)) {
            spec.years = number;
            ++i;
        } else if (i + 1 < argc && option == "--seed" && ReadNumber(argv[i + 1], 0, 2000000000, number)) {
            spec.seed = (unsigned)number;
            ++i;
        } else if (i + 1 < argc && option == "--last-year" && ReadNumber(argv[i + 1], 1990, 2100, number)) {
            spec.lastYear = number;
            ++i;
        } else if (!path && option.rfind("--", 0) != 0) {
            path = argv[i];
        } else {
            return Usage();
        }
    }
    if (!path)
        return Usage();

    XSampleCounts counts;
    CString error;
    if (!WriteSampleDatabase(spec, path, &counts, &error)) {
        std::fprintf(stderr, "sample-db: %s\n", error.GetString());
        return 1;
    }
    std::printf("%s: %d years, %d training entries (%d with a recording, %lld samples), %d fitness records, "
                "%d maintenance entries\n",
                path, spec.years, counts.totalEntries, counts.recordings, counts.samples, counts.fitness,
                counts.maintEntries);
    return 0;
}
