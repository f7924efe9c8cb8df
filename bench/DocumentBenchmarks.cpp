// The database document at a user's scale: opening the sample (the document's read path without
// a window) against reading its bytes; saving it (temporary file, backup rotation, rename)
// against writing as many bytes and renaming; the XML export against writing as many bytes; each
// report class against writing as many bytes as it writes through the reports' stream; putting
// the marks of a long list back by their ids against marking every record; the pathfinder's
// "&Find" over every ride against reading each ride's values once; and the peak memory of a
// process that opened it.
//
//   bench_document [--years N] [--ci] [Google Benchmark options]
//   bench_document --measure-open-memory FILE   (the memory figure's own process)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <numeric>
#include <memory>
#include <set>
#include <string>

#include "afx/afx_clock.h"
#include "bench/BenchSupport.h"
#include "bench/ReportBenchmarks.h"
#include "core/VBaseList.h"
#include "equipment/VBike.h"
#include "equipment/VPathFinder.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "tools/sample-db/ToolEnvironment.h"

using namespace kiro_bench;

namespace {

// The sample opened once, for the benchmarks that work on an open database.
struct XOpenedSample {
    explicit XOpenedSample(XBench& bench) : bench(bench) {}

    CKiroDoc& Document()
    {
        if (!doc) {
            doc = std::make_unique<CKiroDoc>();
            if (!doc->OnOpenDocument(bench.GetSamplePath().c_str()))
                throw std::runtime_error("the sample database does not open");
        }
        return *doc;
    }
    std::string Path(const char* name) const { return bench.GetWorkFolder() + "/" + name; }

    XBench& bench;
    std::unique_ptr<CKiroDoc> doc;
    // The sizes of the files each report wrote, by its template, as its run wrote them.
    std::map<WORD, std::vector<long long>> reportBytes;
};

int CountEntries(CKiroDoc& doc)
{
    int count = 0;
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
        count += (int)doc.GetEntryList(sport)->GetCount();
    return count;
}

void MeasureOpen(benchmark::State& state, XBench& bench)
{
    const std::string& path = bench.GetSamplePath();
    const int expected = bench.GetSampleCounts().totalEntries;
    for (auto _ : state) {
        auto doc = std::make_unique<CKiroDoc>();
        const BOOL opened = doc->OnOpenDocument(path.c_str());
        state.PauseTiming();
        const int entries = opened ? CountEntries(*doc) : -1;
        // The next database opens beside this one; closing it is no part of opening.
        doc.reset();
        state.ResumeTiming();
        if (!Check(state, entries == expected,
                   "the opened sample holds " + std::to_string(entries) + " entries, not " + std::to_string(expected)))
            break;
    }
    state.counters["MB"] = (double)FileSize(path) / 1e6;
}

void ReadFloor(benchmark::State& state, XBench& bench)
{
    const std::string& path = bench.GetSamplePath();
    std::vector<char> buffer((size_t)FileSize(path));
    for (auto _ : state)
        Check(state, ReadWholeFile(path, buffer) == buffer.size(), "the sample could not be read");
}

void MeasureSave(benchmark::State& state, XOpenedSample& sample)
{
    CKiroDoc& doc = sample.Document();
    const std::string path = sample.Path("Saved.kro");
    for (auto _ : state)
        if (!Check(state, doc.OnSaveDocument(path.c_str()) != FALSE, "the sample could not be saved"))
            break;
    Check(state, FileSize(path) > 0, "the saved database is empty");
}

void WriteFloor(benchmark::State& state, const std::string& target, long long size)
{
    const std::vector<char> bytes((size_t)std::max(size, 0LL), 'k');
    for (auto _ : state)
        WriteAndReplace(target, bytes);
}

// The export must hold every training entry and every recording.
void CheckExport(benchmark::State& state, XBench& bench, const std::string& path)
{
    const XSampleCounts& counts = bench.GetSampleCounts();
    int entries = 0;
    for (const char* element : {"<bike-entry>", "<running-entry>", "<ski-entry>", "<swimming-entry>", "<weight-entry>",
                                "<entry>"})
        entries += CountLinesStartingWith(path, element);
    Check(state, entries == counts.totalEntries,
          "the export holds " + std::to_string(entries) + " entries, not " + std::to_string(counts.totalEntries));
    const int recordings = CountLinesStartingWith(path, "<monitor-data>");
    Check(state, recordings == counts.recordings,
          "the export holds " + std::to_string(recordings) + " recordings, not " + std::to_string(counts.recordings));
    Check(state, CountLinesStartingWith(path, "<fitness-entry>") == counts.fitness, "the export lacks fitness records");
}

void MeasureExport(benchmark::State& state, XOpenedSample& sample)
{
    CKiroDoc& doc = sample.Document();
    const std::string path = sample.Path("Export.xml");
    for (auto _ : state)
        if (!Check(state, doc.WriteXml(nullptr, path.c_str()) != FALSE, "the XML export failed"))
            break;
    CheckExport(state, sample.bench, path);
    state.counters["MB"] = (double)FileSize(path) / 1e6;
}

void MeasureReport(benchmark::State& state, XOpenedSample& sample, const XReportBenchmark& report)
{
    CKiroDoc& doc = sample.Document();
    const std::string path = sample.Path("Report.html");
    std::remove(path.c_str());
    // The marks are the user's doing before the run, not the report's work.
    XAllEntriesMarked marked(doc);
    for (auto _ : state)
        if (!Check(state, WriteTemplateReport(doc, report.templateId, path.c_str()) != FALSE,
                   "the report failed: " + report.name))
            break;
    Check(state, FileSize(path) > 0, "the report is empty: " + report.name);
    Check(state, CountLinesStartingWith(path, "<HTML") > 0,
          "the report is not HTML: " + report.name);
    const std::vector<long long>& sizes = sample.reportBytes[report.templateId] =
        WrittenFileSizes(doc, report.templateId, path.c_str());
    state.counters["MB"] = (double)std::accumulate(sizes.begin(), sizes.end(), 0LL) / 1e6;
}

void ReportFloor(benchmark::State& state, XOpenedSample& sample, const XReportBenchmark& report)
{
    const std::string path = sample.Path("Floor");
    auto known = sample.reportBytes.find(report.templateId);
    // The report's figure was left out by a filter: its sizes come from a run of its own.
    if (known == sample.reportBytes.end()) {
        const std::string reportPath = sample.Path("Report.html");
        XAllEntriesMarked marked(sample.Document());
        if (!Check(state, WriteTemplateReport(sample.Document(), report.templateId, reportPath.c_str()) != FALSE,
                   "the report failed: " + report.name))
            return;
        known = sample.reportBytes
                    .emplace(report.templateId,
                             WrittenFileSizes(sample.Document(), report.templateId, reportPath.c_str()))
                    .first;
    }
    for (auto _ : state)
        if (!Check(state, WriteAsManyBytes(path, known->second) != FALSE, "the floor's file was not written"))
            break;
    Check(state, FileSize(path + "0.html") == known->second[0],
          "the floor wrote " + std::to_string(FileSize(path + "0.html")) + " bytes, not " +
              std::to_string(known->second[0]));
}

// A list as long as no database holds, with ids from 1 up (ids are 16 bits wide: past 65,535
// they start again, and a later record of an id is never marked), half of them marked.
struct XLongList : VBaseList {
    static constexpr int kRecords = 100000;
    XLongList()
    {
        for (int i = 0; i < kRecords; ++i) {
            auto* record = new VBase;
            record->SetID((WORD)(i % 0xFFFF + 1));
            AddTail(record);
            if (i % 2 == 0 && i < 0xFFFF)
                marks.Add(record->GetID());
        }
    }
    ~XLongList() override { DeleteAll(); }
    CWordArray marks;
};

void MeasureSelectByIds(benchmark::State& state)
{
    XLongList list;
    int marked = 0;
    for (auto _ : state)
        marked = list.SelectByIDs(list.marks);
    Check(state, marked == (int)list.marks.GetSize() && list.CountSelected(1) == marked,
          "the list has " + std::to_string(list.CountSelected(1)) + " marks back, not " +
              std::to_string(list.marks.GetSize()));
}

void SelectAllFloor(benchmark::State& state)
{
    XLongList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(list.SelectAll(1));
}

// "&Find" as wide as the criteria go: every bike chosen, every skill level, any distance, time
// and altitude, so that every ride on a trail is gathered into its trail's statistics.
VPathCriteria WidestPathCriteria(CKiroDoc& doc)
{
    VPathCriteria criteria;
    criteria.maxDistance = criteria.maxAltitude = criteria.maxTime = 1e9f;
    for (POSITION pos = doc.GetBikeList().GetHeadPosition(); pos;)
        criteria.bikeIds.push_back(VBikeList::BikeAt(doc.GetBikeList().GetNext(pos))->GetID());
    return criteria;
}

void MeasurePathFinder(benchmark::State& state, XOpenedSample& sample)
{
    CKiroDoc& doc = sample.Document();
    const VPathCriteria criteria = WidestPathCriteria(doc);
    std::vector<std::unique_ptr<FoundTrail>> found;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPathTrails(doc.GetBikingEntryList(), doc.GetTrailList(), criteria, found));

    // Every ride on a bike and on a trail of the list, counted the plain way.
    std::set<WORD> trails;
    for (POSITION pos = doc.GetTrailList().GetHeadPosition(); pos;)
        trails.insert(VTrailList::TrailAt(doc.GetTrailList().GetNext(pos))->GetID());
    int expected = 0;
    for (POSITION pos = doc.GetBikingEntryList().GetHeadPosition(); pos;) {
        const auto* ride = static_cast<const VEntryBiking*>(VEntryList::EntryAt(doc.GetBikingEntryList().GetNext(pos)));
        expected += ride->GetBikeID() != 0 && doc.GetBikeList().GetByID(ride->GetBikeID()) && trails.count(ride->GetTrailId());
    }
    int gathered = 0;
    for (const auto& row : found)
        gathered += row->GetStatistics().GetCount();
    Check(state, expected > 0 && gathered == expected,
          "the search gathered " + std::to_string(gathered) + " rides, not " + std::to_string(expected));
}

// Each ride's four values and each trail's level, read once.
void PathFinderFloor(benchmark::State& state, XOpenedSample& sample)
{
    CKiroDoc& doc = sample.Document();
    for (auto _ : state) {
        double sum = 0;
        for (POSITION pos = doc.GetTrailList().GetHeadPosition(); pos;)
            sum += VTrailList::TrailAt(doc.GetTrailList().GetNext(pos))->GetLevel();
        for (POSITION pos = doc.GetBikingEntryList().GetHeadPosition(); pos;) {
            const VEntry* ride = VEntryList::EntryAt(doc.GetBikingEntryList().GetNext(pos));
            sum += ride->GetExerciseTime() + ride->GetTotalTime() + ride->GetDistance(TRUE) + ride->GetAltitude(TRUE);
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The peak resident memory of this process before and after it opened the database, in bytes.
long long PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6) * 1024;
    return -1;
}

int MeasureOpenMemory(int argc, char** argv)
{
    XToolEnvironment environment(argc, argv);
    AfxClockSetFake(CTime(2026, 1, 2, 12, 0, 0).GetTime());
    const long long base = PeakResidentBytes();
    CKiroDoc doc;
    if (!doc.OnOpenDocument(argv[2]))
        return 1;
    std::printf("%lld %lld %d\n", base, PeakResidentBytes(), CountEntries(doc));
    return 0;
}

void MeasureMemory(benchmark::State& state, XBench& bench)
{
    const std::string& path = bench.GetSamplePath();
    for (auto _ : state) {
        long long base = 0, peak = 0;
        int entries = 0;
        const std::string output = RunAndRead({SelfPath(), "--measure-open-memory", path});
        if (std::sscanf(output.c_str(), "%lld %lld %d", &base, &peak, &entries) != 3 ||
            !Check(state, entries == bench.GetSampleCounts().totalEntries, "the measured process did not open the sample"))
            break;
        SetMemoryCounters(state, (double)peak, (double)base, (double)FileSize(path));
    }
}

void RegisterDocumentBenchmarks(XBench& bench)
{
    auto sample = std::make_shared<XOpenedSample>(bench);
    XBench* b = &bench;
    bench.Register({"Open the database", "read its bytes", [b](benchmark::State& s) { MeasureOpen(s, *b); },
                    [b](benchmark::State& s) { ReadFloor(s, *b); }, {XGoal::time, 500, 10}});
    bench.Register({"Save the database", "write as many bytes and rename",
                    [sample](benchmark::State& s) { MeasureSave(s, *sample); },
                    [sample, b](benchmark::State& s) {
                        WriteFloor(s, sample->Path("Floor.kro"), FileSize(b->GetSamplePath()));
                    },
                    {XGoal::time, 500, 10}});
    bench.Register({"Export to XML", "write as many bytes and rename",
                    [sample](benchmark::State& s) { MeasureExport(s, *sample); },
                    [sample](benchmark::State& s) {
                        // As many bytes as the export writes.
                        const std::string path = sample->Path("Export.xml");
                        if (FileSize(path) <= 0)
                            sample->Document().WriteXml(nullptr, path.c_str());
                        WriteFloor(s, sample->Path("Floor.xml"), FileSize(path));
                    },
                    {XGoal::time, 0, 5}});
    for (const XReportBenchmark& report : GetReportBenchmarks())
        bench.Register({"Report: " + report.name, "write as many bytes",
                        [sample, &report](benchmark::State& s) { MeasureReport(s, *sample, report); },
                        [sample, &report](benchmark::State& s) { ReportFloor(s, *sample, report); },
                        {XGoal::time, 100, 10}});
    bench.Register({"Put back the marks of 100,000 records", "mark every record", MeasureSelectByIds, SelectAllFloor,
                    {XGoal::time, 0, 10}});
    bench.Register({"Pathfinder: Find over every ride", "read each ride's values once",
                    [sample](benchmark::State& s) { MeasurePathFinder(s, *sample); },
                    [sample](benchmark::State& s) { PathFinderFloor(s, *sample); }, {XGoal::time, 50, 10}});
    XFigure memory{"Peak memory after opening", "the file's size", [b](benchmark::State& s) { MeasureMemory(s, *b); },
                   nullptr, {XGoal::memory, 0, 4}};
    memory.iterations = 1;
    bench.Register(memory);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--measure-open-memory") == 0)
        return MeasureOpenMemory(argc, argv);
    XBench bench(argc, argv);
    RegisterDocumentBenchmarks(bench);
    return bench.Run();
}
