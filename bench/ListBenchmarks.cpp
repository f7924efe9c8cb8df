// A manager's list refilled on the sample: the fitness records manager (a record most days of the
// twenty years, five columns whose texts the manager gives as they are asked) takes its rows out
// and puts them back, sorted, then lays out and paints, as every change of a record or of the view
// makes it do. The floor is the same refill with the list's column widening switched off: what the
// widening adds to a refill is the ratio.
//
//   bench_lists [--years N] [--ci] [Google Benchmark options]
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

#include "bench/BenchSupport.h"
#include "document/CKiroDoc.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwidgets.h"
#include "manage/diary/DlgCtrlFitness.h"
#include "manage/diary/FitnessIds.h"

using namespace kiro_bench;

namespace {

// The manager with its refill at hand.
class XFitnessManager : public DlgCtrlFitness {
public:
    using CKiroManageDialog::FillList;
    using CKiroManageDialog::GetList;
};

// The sample's fitness records in their manager, made on first use and laid out at the size it
// shows at.
struct XFitnessList {
    explicit XFitnessList(XBench& bench) : bench(bench) {}

    XFitnessManager& Manager()
    {
        if (!manager) {
            doc = std::make_unique<CKiroDoc>();
            if (!doc->OnOpenDocument(bench.GetSamplePath().c_str()))
                throw std::runtime_error("the sample database does not open");
            manager = std::make_unique<XFitnessManager>();
            manager->m_pFitness = &doc->GetFitnessList();
            manager->m_pSwitches = &doc->GetFitnessSwitches();
            manager->m_pSetup = &doc->GetSetup();
            manager->m_pGroups = &doc->GetSelectDataList();
            manager->m_pReports = &doc->GetReportTemplateList();
            manager->m_pValues = &doc->GetValueList();
            if (!manager->CDialog::Create(IDD_FITNESS_ENTRIES))
                throw std::runtime_error("the fitness records manager cannot be made");
            AfxRenderWindow(manager.get());
        }
        return *manager;
    }

    // Refills the list, then lays it out and paints it, as the event loop would next. Out of line,
    // so that callgrind can count one refill (--toggle-collect='*XFitnessList::Refill*').
    [[gnu::noinline]] void Refill()
    {
        XFitnessManager& dialog = Manager();
        dialog.FillList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        dialog.GetList().GetWidget()->grab();
    }

    void Measure(benchmark::State& state, bool widen)
    {
        static_cast<afxgui::ListView*>(Manager().GetList().GetWidget())->widenColumns = widen;
        for (auto _ : state)
            Refill();
        const int rows = Manager().GetList().GetItemCount();
        const int records = (int)doc->GetFitnessList().GetCount();
        Check(state, records > 0 && rows == records,
              "the list shows " + std::to_string(rows) + " rows of " + std::to_string(records) + " fitness records");
        state.SetLabel(std::to_string(rows) + " x " + std::to_string(Manager().GetList().GetHeaderCtrl()->GetItemCount()));
    }

    XBench& bench;
    std::unique_ptr<CKiroDoc> doc;
    std::unique_ptr<XFitnessManager> manager;
};

void RegisterListBenchmarks(XBench& bench)
{
    auto list = std::make_shared<XFitnessList>(bench);
    bench.Register({"Refill the fitness records list", "the same refill without widening its columns",
                    [list](benchmark::State& s) { list->Measure(s, true); },
                    [list](benchmark::State& s) { list->Measure(s, false); },
                    {XGoal::time, 0, 1.25}});
}

} // namespace

KIRO_BENCH_MAIN(RegisterListBenchmarks)
