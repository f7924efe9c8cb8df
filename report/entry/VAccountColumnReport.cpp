/*
 * The accounting report: its column catalogue and type registration, copying and storing its
 * filter, and its run. A run needs the document's lists bound first (BindLists), then marks the
 * account records that pass the filter (SelectRecords), then writes a row for each marked record
 * and, for this report type only, the summary lines (WriteBody). The selection flags of the
 * account and class lists are borrowed for the run and given back afterwards. The account
 * sub-report calls the same three steps.
 */
#include "report/entry/VAccountColumnReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_ids.h"
#include "report/engine/report_scope.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VAccountColumnReport, VColumnReport, 1)

namespace account_report_detail {

// The columns a template of this type can choose. A row writes a column through WriteDateCell
// first; any other column must have a case in CellText, or the row throws codeUnknownColumn.
const VCatalogueColumn kColumns[] = {
    {23, "Short date", "Date", 10, 0x01},
    {24, "Long date", "Date", 18, 0x01},
    {25, "Week number", "Week", 4, 0x01},
    {29, "Weekday", "Day", 9, 0x01},
    {208, "Acc. class", "Class", 14, 0x01},
    {209, "Amount", nullptr, 9, 0x01},
    {210, "Currency", "Cur.", 4, 0x01},
    {160, "Bike", nullptr, 14, 0x01},
    {200, "Description", nullptr, 24, 0x01},
    {355, "# Counter", "#", 4, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VAccountColumnReport::kType, RUNTIME_CLASS(VAccountColumnReport),
                                             kColumns);

} // namespace account_report_detail

namespace ard = account_report_detail;

// Both include-all switches start at 1, so the stored date and amount ranges do not filter until a
// switch is cleared.
VAccountColumnReport::VAccountColumnReport() : m_fromDate(1, 1, 1980), m_toDate(VDate::Today()) { m_nType = kType; }

// Only the settings and the filter are copied; the bound lists and the totals of a run start
// empty.
VAccountColumnReport::VAccountColumnReport(const VAccountColumnReport& other) : VColumnReport(other)
{
    CopyFilter(other);
}

void VAccountColumnReport::CopyFilter(const VAccountColumnReport& other)
{
    m_classIds.Copy(other.m_classIds);
    m_fromDate = other.m_fromDate;
    m_toDate = other.m_toDate;
    m_fMinAmount = other.m_fMinAmount;
    m_fMaxAmount = other.m_fMaxAmount;
    m_bAllDates = other.m_bAllDates;
    m_bAllAmounts = other.m_bAllAmounts;
}

void VAccountColumnReport::CopyFrom(const VReport& other)
{
    VColumnReport::CopyFrom(other);
    // The filter comes only from another accounting report or a class derived from it. Other
    // report kinds, and this object itself, leave the filter as it is.
    if (const auto* accounts = dynamic_cast<const VAccountColumnReport*>(&other); accounts && accounts != this)
        CopyFilter(*accounts);
}

void VAccountColumnReport::Serialize(CArchive& ar)
{
    VColumnReport::Serialize(ar);
    // Reading must follow the order used for storing. Any change in this order, or in where the
    // class ids come, breaks templates stored earlier.
    if (ar.IsStoring())
        ar << m_fromDate << m_toDate << m_fMinAmount << m_fMaxAmount << m_bAllDates << m_bAllAmounts;
    else
        ar >> m_fromDate >> m_toDate >> m_fMinAmount >> m_fMaxAmount >> m_bAllDates >> m_bAllAmounts;
    m_classIds.Serialize(ar);
}

BOOL VAccountColumnReport::OnDeleteObject(int kind, WORD id)
{
    // Only the first copy of the id is removed, so an id stored twice would stay in the filter
    // once.
    return kind == kDeletedAccountClasses && RemoveFirstId(m_classIds, id);
}

// ---- the run

BOOL VAccountColumnReport::Run(LPCTSTR fileName)
{
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!document)
        return FALSE;
    // Without columns the run fails before the base run starts.
    if (GetColumnCount() < 1)
        throw VReportException(codeNoColumns, 0);
    BindLists(*document);
    if (!VColumnReport::Run(fileName))
        return FALSE;
    {
        // The kept selections restore both lists when this block ends, also when marking or
        // writing throws. On success this happens after Close.
        VKeptSelection keptRecords(*m_pAccounts);
        VKeptSelection keptClasses(*m_pClasses);
        SelectRecords();
        WriteBody();
        Close(FALSE);
    }
    return TRUE;
}

void VAccountColumnReport::BindLists(CKiroDoc& document)
{
    m_pAccounts = &document.GetAccountList();
    m_pClasses = &document.GetAccountClassList();
    m_pBikes = &document.GetBikeList();
    m_pGroups = &document.GetSelectDataList();
}

void VAccountColumnReport::SelectRecords()
{
    VSelectGroup* group = nullptr;
    // Group 0 means no group. When GetByID finds no group, group stays null and records are not
    // filtered by group.
    if (GetSelectGroup() != 0) {
        if (!m_pGroups)
            throw VReportException(VReportException::codeMissingObject, missingSelectList);
        group = m_pGroups->GetByID(GetSelectGroup());
    }
    // This also marks the chosen classes, and the IsSelected test below reads those marks. An
    // empty id list selects none, so the class filter is off.
    const BOOL classFilter = m_pClasses->SelectByIDs(m_classIds) > 0;
    if (!classFilter && m_bAllDates && m_bAllAmounts && !group) {
        m_pAccounts->SelectAll(1);
        return;
    }
    // Clearing every flag first leaves each record that fails a test unmarked.
    m_pAccounts->SelectAll(0);
    const int from = m_fromDate.GetJulianDay();
    const int to = m_toDate.GetJulianDay();
    for (POSITION pos = m_pAccounts->GetHeadPosition(); pos;) {
        VAccount& record = *VAccountList::AccountAt(m_pAccounts->GetNext(pos));
        if (group && !group->IsMember(record.GetID()))
            continue;
        if (classFilter) {
            // A class deleted since counts as none: its records leave a filtered report.
            const VAccountClass* accountClass = m_pClasses->GetByID(record.GetClassID());
            if (!accountClass || accountClass->GetID() == 0 || !accountClass->IsSelected())
                continue;
        }
        const int day = record.GetDateTime().GetJulianDay();
        // Both ends are inclusive. With the range from day N to day N+1, records on N and N+1 pass
        // and a record on N+2 does not.
        if (!m_bAllDates && (day < from || day > to))
            continue;
        // Inclusive amounts: with 10 to 20, amounts of 10 and 20 pass and 20.5 does not.
        if (!m_bAllAmounts && (record.GetAmount() < m_fMinAmount || record.GetAmount() > m_fMaxAmount))
            continue;
        record.SetSelected(1);
    }
}

void VAccountColumnReport::WriteBody()
{
    {
        // Repeated headings stay on only while the rows are written, and the old value returns
        // even if a row throws.
        VReportScopedValue<int> rows(m_bRepeatHeadings, 1);
        WriteHeadings(nullptr);
        // Emptying the totals keeps a second run from adding onto the first run's sums.
        m_totals.RemoveAll();
        const BOOL ascending = IsFlagSet(flagAscending);
        for (POSITION pos = ascending ? m_pAccounts->GetHeadPosition() : m_pAccounts->GetTailPosition(); pos;) {
            CObject* element = ascending ? m_pAccounts->GetNext(pos) : m_pAccounts->GetPrev(pos);
            VAccount& record = *VAccountList::AccountAt(element);
            if (!record.IsSelected())
                continue;
            m_totals.Add(record);
            WriteRow(record);
        }
    }
    if (IsHtmlOutput())
        Write("</TABLE>\n");
    // A derived template of another type, such as the sub-report, ends at the separator and writes
    // no summary.
    const BOOL report = m_nType == kType;
    WriteSeparatorLine('=', report, TRUE);
    if (!report)
        return;
    AddTotals();
    WriteSummary();
    WriteSeparatorLine('-', TRUE, TRUE);
}

void VAccountColumnReport::AddTotals()
{
    CString line;
    line.Format("%d account records written", m_totals.GetCount());
    AddSummaryLine(line);
    // GetCount is the number of records. The loop goes over the currency totals, so records in two
    // currencies give two "Total sum" lines.
    for (int i = 0; i < m_totals.GetTotalCount(); ++i) {
        const VAccount& total = *m_totals.GetAt(i);
        line.Format("Total sum: %s %s", (LPCTSTR)entry_report::AccountAmountText(total), (LPCTSTR)total.GetCurrency());
        AddSummaryLine(line);
    }
}

void VAccountColumnReport::WriteRow(VAccount& record)
{
    if (IsHtmlOutput())
        Write("<TR>");
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (WriteDateCell(record.GetDateTime(), i))
            continue;
        const VColumn& column = *GetColumn(i);
        int code;
        // CellText sets the code of the failing cell kind, and that code is thrown with the column
        // id when WriteCell refuses the text.
        const CString text = CellText(record, column.GetId(), code);
        if (!WriteCell(column, text))
            throw VReportException(code, column.GetId());
    }
    if (IsHtmlOutput())
        Write("</TR>");
    NewLine(1);
}

CString VAccountColumnReport::CellText(const VAccount& record, WORD id, int& code)
{
    switch (id) {
    case idRecordId:
        code = codeIdCell;
        return FormatInt(record.GetID());
    case idRevisions:
        code = codeRevisionCell;
        return FormatInt(record.GetRevisionCount());
    case idUpdated:
        code = codeUpdatedCell;
        return record.GetUpdated().Format(m_setup.GetDateFormatString());
    case idCreated:
        code = codeCreatedCell;
        return record.GetCreated().Format(m_setup.GetDateFormatString());
    case idBike: {
        code = codeBikeCell;
        // A bike id of 0, or a bike the list cannot find, shows "n/a".
        const VBase* bike = record.GetBikeID() != 0 ? m_pBikes->FindByID(record.GetBikeID()) : nullptr;
        return bike ? static_cast<const VBaseName*>(bike)->GetName() : CString("n/a");
    }
    case idDescription:
        code = codeDescriptionCell;
        return record.GetDescription();
    case idClass: {
        code = codeClassCell;
        const VAccountClass* accountClass = m_pClasses->GetByID(record.GetClassID());
        // A missing class, or a class with id 0, shows "n/a", the same rule by which SelectRecords
        // drops such records.
        return accountClass && accountClass->GetID() != 0 ? accountClass->GetName() : CString("n/a");
    }
    case idAmount:
        code = codeAmountCell;
        return entry_report::AccountAmountText(record);
    case idCurrency:
        code = codeCurrencyCell;
        return record.GetCurrency();
    case idCounter:
        code = codeCounterCell;
        // The count advances only when a row writes this column, and the cell shows the count
        // after this row was added.
        CountRow();
        return FormatInt(GetRowCount());
    default:
        // An id with no case here throws before any code is set.
        throw VReportException(codeUnknownColumn, id);
    }
}
