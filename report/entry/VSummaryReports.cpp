/*
 * Implements the four summary reports as one class whose subclasses differ only in their
 * constructor arguments: the report type, the sport whose entry list is totalled, the object types
 * of the tables, and the id reported with code 9. Run finds the document first, lets the base run
 * open the output, and then hands the base the sport's entry list and one object list per table
 * slot. It then writes the tables and closes the output. A macro gives each subclass its serial
 * support, its constructor and its registration under the type number.
 */
#include "report/entry/VSummaryReports.h"

#include "document/CKiroDoc.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_DYNAMIC(VSummaryReport, VEntrySummaryReport)

namespace summary_reports_detail {

// kEnd fills the last two of the swimming list's four slots, because that sport has only two
// object types.
constexpr int kEnd = VEntrySummaryReport::kNoObjectType;
const int kBikingObjects[] = {ObjectTypeBike, ObjectTypeTrail, ObjectTypeTraining, ObjectTypeRating};
const int kRunningObjects[] = {ObjectTypeShoe, ObjectTypeTrail, ObjectTypeTraining, ObjectTypeRating};
const int kSkiingObjects[] = {ObjectTypeSki, ObjectTypeTrail, ObjectTypeTraining, ObjectTypeRating};
const int kSwimmingObjects[] = {ObjectTypeTraining, ObjectTypeRating, kEnd, kEnd};

} // namespace summary_reports_detail

VSummaryReport::VSummaryReport(int type, int sport, const int* objectTypes, int missingDocumentId)
    : m_nSport(sport), m_pObjectTypes(objectTypes), m_nMissingDocument(missingDocumentId)
{
    m_nType = type;
}

BOOL VSummaryReport::Run(LPCTSTR fileName)
{
    // Looked up before the base run so that a document that is not the program's fails before any
    // output is opened.
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_nMissingDocument);
    if (!VEntrySummaryReport::Run(fileName))
        return FALSE;
    SetEntryList(document.GetEntryList(m_nSport));
    // Slot i gets the document's list for the i-th object type of the table order.
    for (int slot = 0; slot < GetObjectSlotCount(); ++slot)
        SetObjectList(slot, document.GetObjectList(m_pObjectTypes[slot]));
    WriteObjectReport();
    Close(FALSE);
    return TRUE;
}

// ---- the four reports: type, sport, object types and the code-9 id without the program's
// document

#define KIRO_SUMMARY_REPORT(cls, type, sport, objectTypes, missingDocumentId)      \
    IMPLEMENT_SERIAL(cls, VSummaryReport, 1)                                       \
    cls::cls() : VSummaryReport(type, sport, objectTypes, missingDocumentId) {}   \
    static const VReportTypeRegistration g_register##cls(type, RUNTIME_CLASS(cls));

// Each line expands to IMPLEMENT_SERIAL, a default constructor that passes the four settings on,
// and a static registration of the type number with the factory.
KIRO_SUMMARY_REPORT(VSummaryBikingReport, 3, VEntry::SportBiking, summary_reports_detail::kBikingObjects, 18000)
KIRO_SUMMARY_REPORT(VSummaryRunningReport, 35, VEntry::SportRunning, summary_reports_detail::kRunningObjects, 18010)
KIRO_SUMMARY_REPORT(VSummarySkiingReport, 36, VEntry::SportSkiing, summary_reports_detail::kSkiingObjects, 18020)
KIRO_SUMMARY_REPORT(VSummarySwimmingReport, 37, VEntry::SportSwimming, summary_reports_detail::kSwimmingObjects, 18030)
