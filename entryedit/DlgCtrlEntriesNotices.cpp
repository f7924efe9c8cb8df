// What the manager tells the user after a committed entry: the equipment a new ride used, the
// maintenance now due, the distance milestones it passed, how an edited ride compares with
// similar ones, and the first of April's training tip.
#include <iterator>

#include "app/CKiroApp.h"
#include "app/DlgWait.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VStringTblIds.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryNoticeIds.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "log/VEntrySummary.h"
#include "ui/DlgViewTextStrings.h"
#include "win/win.h"

namespace entry_notices_detail {

// Distance milestones in the settings' unit.
const float kBikeMilestones[] = {5000,   10000,  15000,  20000,  25000,  30000,  35000,  40000,
                                 45000,  50000,  60000,  70000,  80000,  90000,  100000, 150000,
                                 200000, 300000, 400000, 500000, 750000, 1000000};
// Both tables ascend, so PassedMilestone returns the smallest milestone passed when one ride
// crosses several: a total going from 9,900 to 30,500 passes 10000, 20000 and 30000 and reports
// 10000 only.
const float kAllBikesMilestones[] = {10000,  20000,  30000,  50000,  75000,  100000, 125000,
                                     150000, 175000, 200000, 250000, 300000, 400000, 500000,
                                     600000, 700000, 800000, 900000, 1000000};

// The tip takes the user's log for more than this many entries.
constexpr int kTipMinimumEntries = 10;
// The "analysis" waits this long per step, and one step more per this many entries of a sport.
constexpr DWORD kTipStepMs = 500;
// A sport with 450 entries waits 450 / 200 + 2 = 4 steps, that is 4 × 500 = 2000 ms; an empty or
// missing list still waits the two base steps.
constexpr int kTipEntriesPerStep = 200;
constexpr int kTipBaseSteps = 2;
// The wait walks sports 1 to 5 only, while OfferTrainingTip counts entries over every sport below
// kSportTypes.
constexpr int kTipSports = 5;

// Rides similar to an edited one: their exercise times differ by at most this part of its.
constexpr float kSimilarTimeTolerance = 0.25f;
// More than this many similar rides make statistics worth showing.
constexpr int kStatisticsMinimumRides = 3;
// Handed to the statistics viewer so its lines split into a label column and the two number
// columns.
const int kStatisticsTabStops[] = {90, 140};

// The first milestone the distance passed (before < m <= after), or 0.
template <size_t N>
float PassedMilestone(const float (&milestones)[N], float before, float after)
{
    // The lower bound is strict, so a total that already sat exactly on a milestone before the
    // ride does not report it again.
    for (float milestone : milestones)
        if (before < milestone && milestone <= after)
            return milestone;
    return 0;
}

} // namespace entry_notices_detail

namespace ntc = entry_notices_detail;

// Static, so it is shared by every DlgCtrlEntries and holds for the rest of the program's run:
// once the tip has been shown, it is never offered again.
BOOL DlgCtrlEntries::s_bTrainingTipShown = FALSE;

// Gives the bike's used distance and the used distance over all bikes (ID 0) in the distance unit
// of the settings. Entries that are not rides return the totals as constructed, and the bike total
// is left unset when the ride has no bike. ShowMilestones compares the totals it is given as
// before with a fresh call after the entry is in the list.
DlgCtrlEntries::XRideTotals DlgCtrlEntries::RideTotals(const VEntry* entry) const
{
    XRideTotals totals;
    const auto* ride = dynamic_cast<const VEntryBiking*>(entry);
    if (!ride)
        return totals;
    const BOOL km = m_pDoc->GetSetup().GetUnit(VSetup::UnitDistance);
    const VEntryBikingList& rides = m_pDoc->GetBikingEntryList();
    if (ride->GetBikeID())
        totals.bike = rides.GetUsedDistance(ride->GetBikeID(), km);
    totals.all = rides.GetUsedDistance(0, km);
    return totals;
}

// A ride gets the equipment list (only when its sport's entry options ask for it), then the
// maintenance check, then milestones; any other entry gets only the maintenance check. The tip
// offer follows for every entry kind.
void DlgCtrlEntries::ShowAddNotices(VEntry* entry, const XRideTotals& before)
{
    if (auto* ride = dynamic_cast<VEntryBiking*>(entry)) {
        // Without options for this sport the equipment list is not shown.
        const VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID((WORD)m_nSport);
        if (options && options->TestFlag(VEntryOptions::FlagShowEquipmentUsage))
            ShowUsedEquipment();
        CheckListOnAdd(entry);
        ShowMilestones(*ride, before);
    } else {
        CheckListOnAdd(entry);
    }
    OfferTrainingTip();
}

// Lists the names of the equipment marked in the equipment list; nothing is shown when none is
// marked, and marked IDs with no item are skipped. The viewer gets no parent while this dialog has
// no window.
void DlgCtrlEntries::ShowUsedEquipment()
{
    VEquipmentList& equipment = m_pDoc->GetEquipmentList();
    const CWordArray& used = equipment.GetMarkedIDs();
    if (used.GetSize() == 0)
        return;
    DlgViewTextStrings viewer(GetSafeHwnd() ? this : nullptr);
    viewer.m_strCaption = "Used equipment";
    viewer.m_strLabel.Format("&%s:", viewer.m_strCaption.GetString());
    for (INT_PTR i = 0; i < used.GetSize(); ++i)
        if (const VEquipment* item = equipment.GetByID(used[i]))
            viewer.m_lines.Add(item->GetName());
    viewer.DoModal();
}

// Builds (kind, ID) pairs for every object the entry may wear and passes them, with the entry's
// time, to the maintenance check. Rides give bike, both tires, both wheels, monitor and the bike's
// equipment; skiing gives ski and monitor; other sports give the monitor only. IDs of 0 are passed
// as they are, and entryId stays 0 for entries that are not rides.
void DlgCtrlEntries::CheckListOnAdd(VEntry* entry)
{
    if (!m_pDoc->GetSetup().IsOption(VSetup::OptCheckScheduleOnAdd))
        return;
    std::vector<CKiroDoc::XMaintObjectRef> references;
    WORD entryId = 0;
    if (auto* ride = dynamic_cast<VEntryBiking*>(entry)) {
        entryId = ride->GetID();
        const VBike* bike = m_pDoc->GetBikeList().GetByID(ride->GetBikeID());
        // A wheel of the bike counts when its usage holds the ride.
        auto wheelOf = [&](BOOL front) -> WORD {
            // Without a bike both wheels give ID 0.
            const WORD id = bike ? (front ? bike->GetFrontWheelID() : bike->GetBackWheelID()) : 0;
            const VWheel* wheel = m_pDoc->GetWheelList().GetByID(id);
            return wheel && wheel->IsUsedBy(entryId) ? id : 0;
        };
        references = {{MaintKindBike, ride->GetBikeID()},     {MaintKindTire, ride->GetTireId(TRUE)},
                      {MaintKindTire, ride->GetTireId(FALSE)}, {MaintKindWheel, wheelOf(TRUE)},
                      {MaintKindWheel, wheelOf(FALSE)},        {MaintKindMonitor, ride->GetMonitorId()},
                      {MaintKindEquipment, ride->GetBikeID()}};
    } else if (auto* skiing = dynamic_cast<VEntrySkiing*>(entry)) {
        references = {{MaintKindSki, skiing->GetSkiId()}, {MaintKindMonitor, entry->GetMonitorId()}};
    } else {
        references = {{MaintKindMonitor, entry->GetMonitorId()}};
    }
    const VDateTime time = entry->GetDateTime();
    m_checkMaintenanceList(m_pDoc, (int)references.size(), references.data(), FALSE, &time, entryId);
}

// Shows up to two messages: one for the bike, only when the ride's bike exists, and one for all
// bikes. Both compare the totals given with those read now, after the entry was added.
void DlgCtrlEntries::ShowMilestones(const VEntryBiking& ride, const XRideTotals& before)
{
    const XRideTotals after = RideTotals(&ride);
    const VSetup& setup = m_pDoc->GetSetup();
    const CString unit = setup.GetUnitName(VSetup::UnitDistance, TRUE);
    if (const VBike* bike = m_pDoc->GetBikeList().GetByID(ride.GetBikeID())) {
        if (float milestone = ntc::PassedMilestone(ntc::kBikeMilestones, before.bike, after.bike)) {
            const CString distance = FormatNumber(milestone, 0, FALSE);
            AfxMessageBox(
                KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_MILESTONE_BIKE, bike->GetName(), distance, unit),
                MB_ICONINFORMATION);
        }
    }
    if (float milestone = ntc::PassedMilestone(ntc::kAllBikesMilestones, before.all, after.all)) {
        const CString distance = FormatNumber(milestone, 0, FALSE);
        AfxMessageBox(
            KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_MILESTONE_ALL_BIKES, distance, unit), MB_ICONINFORMATION);
    }
}

// Only entries with a trail are compared. The similar entries found are summed, and the list
// appears only for more than kStatisticsMinimumRides of them, so at least 4.
void DlgCtrlEntries::ShowStatistics(VEntry* entry)
{
    if (!entry->GetObjectId(ObjectTypeTrail))
        return;
    const CKiroDoc::XSimilarEntryCriteria criteria{FALSE, ntc::kSimilarTimeTolerance, 0};
    CObList similar;
    m_findSimilarEntries(m_pDoc, entry, &criteria, &similar);
    VEntrySummary summary(entry->GetSportType());
    for (POSITION pos = similar.GetHeadPosition(); pos;)
        summary.Add(*static_cast<VEntry*>(similar.GetNext(pos)));
    if (summary.GetCount() <= ntc::kStatisticsMinimumRides)
        return;
    DlgViewTextStrings viewer(GetSafeHwnd() ? this : nullptr);
    viewer.m_strCaption = "Statistical info";
    viewer.m_strLabel.Format("&%s:", viewer.m_strCaption.GetString());
    viewer.m_tabStops.assign(std::begin(ntc::kStatisticsTabStops), std::end(ntc::kStatisticsTabStops));
    CString line;
    line.Format("Total count:\t%d", summary.GetCount());
    viewer.m_lines.Add(line);
    // The second number is the average minus this entry's time: positive when this entry was
    // shorter than the average.
    line.Format("Average exercise time:\t%f\t%f", summary.GetAverageExeTime(),
                summary.GetAverageExeTime() - entry->GetExerciseTime());
    viewer.m_lines.Add(line);
    line.Format("Average total time:\t%f\t%f", summary.GetAverageTotalTime(),
                summary.GetAverageTotalTime() - entry->GetTotalTime());
    viewer.m_lines.Add(line);
    viewer.DoModal();
}

// Offered only on 1 April, only once a run, and only when all sports hold 11 or more entries
// together.
void DlgCtrlEntries::OfferTrainingTip()
{
    const VDate today = VDate::Today();
    if (s_bTrainingTipShown || today.GetDay() != 1 || today.GetMonth() != 4)
        return;
    int entries = 0;
    for (int sport = 1; sport < kSportTypes; ++sport)
        if (VEntryList* list = m_pDoc->GetEntryList(sport))
            entries += (int)list->GetCount();
    if (entries <= ntc::kTipMinimumEntries)
        return;
    // A No asks again at the next new entry.
    if (KiroApp().MessageBox1(IDS_ASK_TRAINING_TIP, "", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The flag is set after the tip, so a declined offer comes back at the next entry.
    ShowTrainingTip();
    s_bTrainingTipShown = TRUE;
}

void DlgCtrlEntries::ShowTrainingTip()
{
    {
        // The inner block ends the wait window (its unique_ptr goes out of scope) before the tip's
        // message box opens. A null wait only skips the progress display; the delays still run.
        std::unique_ptr<DlgWait> wait = DlgWait::Open(KiroApp().GetAppTitle(), "Analysing...");
        if (wait)
            wait->SetStepTable(1, IDS_TBL_SPORTS);
        for (int sport = 1; sport <= ntc::kTipSports; ++sport) {
            if (wait)
                wait->NextStep();
            const VEntryList* list = m_pDoc->GetEntryList(sport);
            const int steps = (list ? (int)list->GetCount() : 0) / ntc::kTipEntriesPerStep + ntc::kTipBaseSteps;
            CKiroApp::Wait(steps * ntc::kTipStepMs, TRUE);
        }
    }
    VStringTbl names(IDS_TBL_TIP_NAMES);
    int count = 0;
    // The name table is counted up to its first missing item, and one name is chosen by the tick
    // count modulo that count; an empty table gives an empty name.
    while (names.GetItem(count))
        ++count;
    const CString name = count > 0 ? CString(names.GetItem((int)(GetTickCount() % (DWORD)count))) : CString();
    KiroApp().MessageBox1(IDS_TRAINING_TIP, name, MB_ICONINFORMATION);
}
