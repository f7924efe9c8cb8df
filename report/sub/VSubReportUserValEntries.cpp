/*
 * Writes the rows of the sub-report that lists the training entries carrying one user-defined
 * value. Run looks the value's definition up by id in the document, keeps it and its id as run
 * state, takes the units from the copied settings and hands the list to WriteEntryList.
 * WriteEntryCell, an override of the entry-column base, lets the base serve the common entry
 * columns first and handles only the five ids of its own. Each of these cells reads the entry's
 * last reference to the stored value id. SportText and SpeedText build the sport name and the
 * average speed.
 */
#include "report/sub/VSubReportUserValEntries.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "report/engine/VReportFactory.h"
#include "report/sub/VSubReportEntryColumns.h"
#include "report/sub/VSubReportEntryValues.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VSubReportUserValEntries, VEntryColumnReport, 1)

namespace user_value_entries_detail {

// A namespace-scope object, so type 527 is entered in the entry sub-report catalogue during static
// initialisation, before any code in main runs.
const VReportTypeRegistration g_registration(VSubReportUserValEntries::kType, RUNTIME_CLASS(VSubReportUserValEntries),
                                             kEntrySubreportCatalogue);

// WriteEntryCell switches on these ids and returns FALSE for any other id the base did not serve.
enum Column : int { idSport = 201, idTraining = 162, idSpeed = 145, idValue = 803, idUnit = 804 };

// A single space, not an empty string, marks a cell with no training or no speed.
const CString kBlank = " ";

} // namespace user_value_entries_detail

namespace uved = user_value_entries_detail;

VSubReportUserValEntries::VSubReportUserValEntries() : VEntryListSubreport(kType) {}

void VSubReportUserValEntries::Run(VReport& parent, WORD valueId, VEntryList& entries)
{
    RunInParent(parent, [&] {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        // A null result means the document has no definition with this id, and the run stops with
        // missingDefinition.
        m_pValue = document.GetUserValueList().GetByID(valueId);
        if (!m_pValue)
            throw VReportException(VReportException::codeMissingObject, missingDefinition);
        // The id is stored only once its definition is known, so WriteEntryCell never matches an
        // id that has no definition.
        m_wValueId = valueId;
        // No file of its own is opened: the units are those of the settings the attach copied.
        TakeUnitsFromSettings();
        WriteEntryList(entries, missingEntry);
    });
}

int VSubReportUserValEntries::WriteEntryCell(VEntry& entry, int index)
{
    // A nonzero result means the base column report wrote a shared entry column, so nothing more
    // is done.
    if (VEntryColumnReport::WriteEntryCell(entry, index))
        return TRUE;
    const VColumn& column = ColumnForCell(index, missingColumn);
    // The parent lists only entries with the value; the last reference is the one in force.
    const CArray<VUserValRef, const VUserValRef&>& references = entry.GetUserValues();
    const VUserValRef* reference = nullptr;
    // Walking from the end stops at the first match, so with references to the same id at indexes
    // 0 and 2, index 2 is used.
    for (INT_PTR i = references.GetSize() - 1; i >= 0 && !reference; --i)
        if (references[i].GetId() == m_wValueId)
            reference = &references[i];
    if (!reference)
        throw VReportException(codeMissingValue, 1, index);
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingCellDocument);
    CString text;
    int code;
    switch (column.GetId()) {
    case uved::idValue:
        code = codeValueCell;
        text = VSubReportEntryValues::FormatValue(*m_pValue, *reference, "Err");
        break;
    case uved::idUnit:
        code = codeUnitCell;
        // Without optUnit the text stays empty and an empty cell is still written.
        if (m_pValue->TestOption(VUserValue::optUnit))
            text = m_pValue->GetUnit();
        break;
    case uved::idSport:
        code = codeSportCell;
        text = SportText(entry);
        break;
    case uved::idSpeed:
        code = codeSpeedCell;
        text = SpeedText(entry);
        break;
    case uved::idTraining: {
        code = codeTrainingCell;
        const VKiroObject* training = document.FindObject(ObjectTypeTraining, entry.GetObjectId(ObjectTypeTraining));
        // A training type the document does not hold gives a blank cell, not an exception.
        text = training ? training->GetName() : uved::kBlank;
        break;
    }
    default:
        return FALSE;
    }
    // A refused write throws the code chosen in the switch, with the column index.
    if (!WriteCell(column, text))
        throw VReportException(code, index);
    return TRUE;
}

CString VSubReportUserValEntries::SportText(const VEntry& entry) const
{
    const int sport = entry.GetSportType();
    // Sports below kFirstUserSport carry their own name. A user sport takes its name from the
    // document's list for that sport type.
    if (sport < CKiroDoc::kFirstUserSport)
        return entry.GetSportName();
    const auto* users = dynamic_cast<const VEntryUserList*>(GetDocument()->GetEntryList(sport));
    // dynamic_cast gives null both for a missing list and for a list that is not a VEntryUserList.
    if (!users)
        throw VReportException(VReportException::codeMissingObject, missingUserSportList);
    return users->GetSport().GetName();
}

CString VSubReportUserValEntries::SpeedText(const VEntry& entry) const
{
    const float distance = entry.GetDistance(m_nSpeedUnit);
    const float seconds = entry.GetExerciseTime();
    // Without exercise time there is no speed to show, as without distance.
    if (distance <= 0 || seconds <= 0)
        return uved::kBlank;
    // Distance per hour in the speed unit: 15 over 1800 seconds gives 3600 / 1800 * 15 = 30.
    return FormatNumber(3600 / seconds * distance, -1, FALSE);
}
