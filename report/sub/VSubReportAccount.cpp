/*
 * Registers the account (523) and fitness (513) sub-reports with their column catalogues and runs
 * each for one period of a weekly or daily parent. Both runs follow one order: take the document
 * (code 9), work out the period's end (code 11), bind the record lists, keep the user's selection,
 * put the parent's group into the group word, select the period's records, then write either the
 * body or, when nothing is selected, the no-entries line. The kept selections and the scoped word
 * are objects inside the lambda, so they are given back when it is left, a thrown failure
 * included.
 */
#include "report/sub/VSubReportAccount.h"

#include "document/CKiroDoc.h"
#include "log/VSelectList.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_scope.h"
#include "report/entry/EntryReportSupport.h"
#include "report/sub/VPeriodSubreport.h"

IMPLEMENT_SERIAL(VSubReportAccount, VAccountColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportFitness, VFitnessColumnReport, 1)

namespace diary_subreport_detail {

// The columns an account sub-report can show: the date columns first, then the account fields, the
// description and the row counter.
const VCatalogueColumn kAccountCatalogue[] = {
    {23, "Short date", "Date", 10, 0x01},
    {24, "Long date", "Date", 18, 0x01},
    {29, "Weekday", "Week", 8, 0x01},
    {25, "Week number", "W.", 2, 0x01},
    {208, "Acc. class", nullptr, 10, 0x01},
    {160, "Bike", nullptr, 10, 0x01},
    {209, "Amount", nullptr, 6, 0x01},
    {210, "Currency", nullptr, 2, 0x01},
    {200, "Description", nullptr, 12, 0x01},
    {355, "# Counter", "#", 4, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

// The fitness columns: each "d." column 600 to 617 is the difference of the field at the same
// place among 211 to 228, so 600 goes with 211 and 617 with 228.
const VCatalogueColumn kFitnessCatalogue[] = {
    {23, "Short date", "Date", 10, 0x01},
    {24, "Long date", "Date", 18, 0x01},
    {29, "Weekday", nullptr, 8, 0x01},
    {25, "Week number", "W.", 2, 0x01},
    {205, "Time", nullptr, 5, 0x01},
    {211, "Resting rate", "RR", 3, 0x01},
    {212, "Body weight", "Weight", 6, 0x01},
    {213, "Chest size", "Chest", 5, 0x01},
    {214, "Waist size", "Waist", 5, 0x01},
    {215, "Hip size", "Hip", 5, 0x01},
    {216, "Arm size, left", "Arm L.", 5, 0x01},
    {217, "Arm size, right", "Arm R.", 5, 0x01},
    {218, "Thigh size, left", "Tgh.L.", 5, 0x01},
    {219, "Thigh size, right", "Tgh.R.", 5, 0x01},
    {220, "Calf size, left", "CalfL.", 5, 0x01},
    {221, "Calf size, right", "CalfR", 5, 0x01},
    {222, "AT", nullptr, 3, 0x01},
    {223, "Max VO2", "VO2", 5, 0x01},
    {224, "% body fat", "% fat", 5, 0x01},
    {225, "Diastolic", "Diast", 5, 0x01},
    {226, "Systolic", "Syst.", 5, 0x01},
    {227, "Total cholesterol", "Chol.", 5, 0x01},
    {228, "HDL level", "HDL", 5, 0x01},
    {600, "d. Resting rate", "dRR", 3, 0x01},
    {601, "d. Body weight", "dWght", 6, 0x01},
    {602, "d. Chest size", "dC", 5, 0x01},
    {603, "d. Waist size", "dWst", 5, 0x01},
    {604, "d. Hip size", "dHip", 5, 0x01},
    {605, "d. Arm size, left", "dArmL", 5, 0x01},
    {606, "d. Arm size, right", "dArmR", 5, 0x01},
    {607, "d. Thigh size, left", "dTghL", 5, 0x01},
    {608, "d. Thigh size, right", "dTghR", 5, 0x01},
    {609, "d. Calf size, left", "dCalL", 5, 0x01},
    {610, "d. Calf size, right", "dCalR", 5, 0x01},
    {611, "d. AT", nullptr, 3, 0x01},
    {612, "d. Max VO2", "dVO2", 5, 0x01},
    {613, "d. % body fat", "d%fat", 5, 0x01},
    {614, "d. Diastolic", "dDia", 5, 0x01},
    {615, "d. Systolic", "dSyst", 5, 0x01},
    {616, "d. Total cholesterol", "dChol", 5, 0x01},
    {617, "d. HDL level", "dHDL", 5, 0x01},
    {200, "Description", nullptr, 12, 0x01},
    {355, "# Counter", "#", 4, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

// Namespace-scope objects built at start-up, each pairing a type number with its run-time class
// and its catalogue.
const VReportTypeRegistration g_account(VSubReportAccount::kType, RUNTIME_CLASS(VSubReportAccount),
                                        kAccountCatalogue);
const VReportTypeRegistration g_fitness(VSubReportFitness::kType, RUNTIME_CLASS(VSubReportFitness),
                                        kFitnessCatalogue);

} // namespace diary_subreport_detail

// ---- account records

VSubReportAccount::VSubReportAccount() : VSubreport(kType) {}

void VSubReportAccount::Run(VReport& parent, const VDate& start, WORD groupId)
{
    RunInParent(parent, [&] {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, kFailureId);
        // Worked out before any list is bound or selection kept, so a run in a parent of another
        // type fails with code 11 while the user's selections are still untouched.
        const VDate end = period_subreport::PeriodEnd(GetParentType(), start, kFailureId);
        BindLists(document);
        // Both the records' and the classes' marks are kept, since selecting by class changes the
        // class list's marks as well.
        VKeptSelection keptRecords(*m_pAccounts);
        VKeptSelection keptClasses(*m_pClasses);
        // During the run the word holds the parent's group, not the reference count.
        VReportScopedValue<WORD> group(m_wGroup, groupId);
        // The period goes into the template's own date filter and stays there after the run;
        // switching off "all dates" is what lets that range narrow the selection.
        SetDateRange(start, end);
        SetAllDates(FALSE);
        SetAllAmounts(TRUE);
        SelectRecords();
        // An empty period writes the no-entries line only when the placement has a leading text;
        // without one the sub-report writes nothing at all.
        if (m_pAccounts->CountSelected(1) == 0) {
            if (!GetPlacement().GetLeadingText().IsEmpty())
                WriteNoEntries("account records", TRUE);
            return;
        }
        WriteBody();
    });
}

// The HTML paragraph after the table keeps whatever the parent writes next from running on from
// the table.
void VSubReportAccount::WriteBody()
{
    VAccountColumnReport::WriteBody();
    if (IsHtmlOutput())
        Write("<P>\n");
}

// ---- fitness records

VSubReportFitness::VSubReportFitness() : VSubreport(kType) {}

void VSubReportFitness::Run(VReport& parent, const VDate& start, WORD groupId)
{
    RunInParent(parent, [&] {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, kFailureId);
        const VDate end = period_subreport::PeriodEnd(GetParentType(), start, kFailureId);
        BindList(document);
        // Only the record list's marks are kept here; the fitness selection changes no other list.
        VKeptSelection kept(*m_pRecords);
        VReportScopedValue<WORD> word(m_wGroup, groupId);
        // The period is the one range of the run; none outlives it.
        struct XRangesEmptier {
            VReportDateRanges& ranges;
            ~XRangesEmptier() { ranges.RemoveAll(); }
        } emptier{m_ranges};
        // Emptied first so that ranges a stored template brought along cannot widen the selection
        // beyond the period.
        m_ranges.RemoveAll();
        m_ranges.Add(start, end);
        SelectRecords();
        // The fitness report's selection leaves a sub-report's group aside; the parent's group
        // narrows the period's records as it does the other diary records.
        if (const VSelectGroup* group = groupId != 0 ? m_pGroups->GetByID(groupId) : nullptr)
            for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
                VFitness& record = *VFitnessList::FitnessAt(m_pRecords->GetNext(pos));
                // A record already left out stays so; a selected one outside the group is dropped,
                // so with members 3 and 5 and records 3 and 4 selected, 4 is unselected. A group
                // id of 0, or one naming no group, narrows nothing.
                if (record.IsSelected() && !group->IsMember(record.GetID()))
                    record.SetSelected(0);
            }
        if (m_pRecords->CountSelected(1) == 0) {
            if (!GetPlacement().GetLeadingText().IsEmpty())
                WriteNoEntries("fitness", TRUE);
            return;
        }
        // The differences are those from the averages of the period's records.
        CollectStatistics();
        // The statistics are collected after the group narrowing, so the averages cover only the
        // records the table lists.
        WriteBody();
    });
}

// As for the account records, an HTML paragraph ends the table.
void VSubReportFitness::WriteBody()
{
    VFitnessColumnReport::WriteBody();
    if (IsHtmlOutput())
        Write("<P>\n");
}
