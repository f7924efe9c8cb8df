/*
 * Each report class pairs one sport with one kind of period, and the macro below builds it from
 * its report type, period, sport and missing-object id and registers it with the factory under
 * that type. VPeriodReport holds those values. A sport of kUserSport marks a user-sport report,
 * whose actual sport is set afterwards, copied only between reports of the same class and written
 * to the archive. Run checks for the entry list before the base run opens the output, then hands
 * the list to the tables.
 */
#include "report/entry/VPeriodReports.h"

#include "document/CKiroDoc.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_DYNAMIC(VPeriodReport, VEntrySummaryReport)

namespace period_reports_detail {

constexpr int kFirstUserSport = VEntry::SportFirstUser;
constexpr int kLastUserSport = VEntry::SportLastUser;

} // namespace period_reports_detail

// m_bUserSport is fixed here from the sport passed in and never changes afterwards.
VPeriodReport::VPeriodReport(int type, int period, int sport, int missingDocumentId)
    : m_nPeriod(period), m_nSport(sport), m_nMissingDocument(missingDocumentId), m_bUserSport(sport == kUserSport)
{
    m_nType = type;
}

void VPeriodReport::SetSportType(int sport)
{
    // Fixed-sport reports ignore the call, so their sport stays the one given at construction.
    if (m_bUserSport)
        m_nSport = sport;
}

void VPeriodReport::CopyFrom(const VReport& other)
{
    VEntrySummaryReport::CopyFrom(other);
    // The user sport is copied only between reports of exactly the same class, so a weekly
    // user-sport report does not take the sport of a monthly one.
    if (m_bUserSport && other.GetRuntimeClass() == GetRuntimeClass())
        m_nSport = other.GetSportType();
}

void VPeriodReport::Serialize(CArchive& ar)
{
    VEntrySummaryReport::Serialize(ar);
    // Fixed-sport reports write nothing beyond the base, so their archive layout is the base's
    // alone. A user sport is stored as a WORD and read back into m_nSport.
    if (!m_bUserSport)
        return;
    if (ar.IsStoring()) {
        ar << (WORD)m_nSport;
    } else {
        WORD sport;
        ar >> sport;
        m_nSport = sport;
    }
}

BOOL VPeriodReport::Run(LPCTSTR fileName)
{
    using namespace period_reports_detail;
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    // A fixed sport always asks the document for its list. A user sport must lie between the first
    // and last user sport, so one still at kUserSport (0) gets no list.
    const bool sportHasList = !m_bUserSport || (m_nSport >= kFirstUserSport && m_nSport <= kLastUserSport);
    VEntryList* entries = document && sportHasList ? document->GetEntryList(m_nSport) : nullptr;
    if (!entries) {
        // Monthly reports fail with codeCannotRun and 0; the others fail with code 9 and the id
        // given in the macro, for example 30050 for weekly biking.
        if (m_nPeriod == periodMonthly)
            throw VReportException(codeCannotRun, 0);
        throw VReportException(VReportException::codeMissingObject, m_nMissingDocument);
    }
    if (!VEntrySummaryReport::Run(fileName))
        return FALSE;
    // The list is set after the base run has opened the output and before the header and the
    // period tables are written.
    SetEntryList(entries);
    WriteUserSportHeader();
    WritePeriods(m_nPeriod);
    Close(FALSE);
    return TRUE;
}

// ---- the fifteen reports: type, period, sport and the code-9 id without the program's document

#define KIRO_PERIOD_REPORT(cls, type, period, sport, missingDocumentId)                       \
    IMPLEMENT_SERIAL(cls, VPeriodReport, 1)                                                  \
    cls::cls() : VPeriodReport(type, VEntrySummaryReport::period, sport, missingDocumentId) {} \
    static const VReportTypeRegistration g_register##cls(type, RUNTIME_CLASS(cls));

KIRO_PERIOD_REPORT(VMonthlyBikingReport, 0, periodMonthly, VEntry::SportBiking, 0)
KIRO_PERIOD_REPORT(VMonthlyRunningReport, 38, periodMonthly, VEntry::SportRunning, 0)
KIRO_PERIOD_REPORT(VMonthlySkiingReport, 39, periodMonthly, VEntry::SportSkiing, 0)
KIRO_PERIOD_REPORT(VMonthlySwimmingReport, 40, periodMonthly, VEntry::SportSwimming, 0)
KIRO_PERIOD_REPORT(VMonthlyUsersportReport, 49, periodMonthly, kUserSport, 0)
KIRO_PERIOD_REPORT(VWeeklyBikingReport, 1, periodWeekly, VEntry::SportBiking, 30050)
KIRO_PERIOD_REPORT(VWeeklyRunningReport, 41, periodWeekly, VEntry::SportRunning, 30060)
KIRO_PERIOD_REPORT(VWeeklySkiingReport, 42, periodWeekly, VEntry::SportSkiing, 30070)
KIRO_PERIOD_REPORT(VWeeklySwimmingReport, 43, periodWeekly, VEntry::SportSwimming, 30080)
KIRO_PERIOD_REPORT(VWeeklyUsersportReport, 50, periodWeekly, kUserSport, 30090)
KIRO_PERIOD_REPORT(VWeekdayBikingReport, 2, periodWeekday, VEntry::SportBiking, 30000)
KIRO_PERIOD_REPORT(VWeekdayRunningReport, 44, periodWeekday, VEntry::SportRunning, 30010)
KIRO_PERIOD_REPORT(VWeekdaySkiingReport, 45, periodWeekday, VEntry::SportSkiing, 30020)
KIRO_PERIOD_REPORT(VWeekdaySwimmingReport, 46, periodWeekday, VEntry::SportSwimming, 30030)
KIRO_PERIOD_REPORT(VWeekdayUsersportReport, 51, periodWeekday, kUserSport, 30040)
