// The accounting report (type 19): a table row per chosen account record, chosen by account class,
// date range, amount range and select group, with the totals per currency at the end. The account
// sub-report derives from it and writes the same body inside its parent's output.
#pragma once

#include "core/VDate.h"
#include "log/VAccount.h"
#include "report/engine/VColumnReport.h"

class CKiroDoc;
class VBikeList;
class VSelectList;

class VAccountColumnReport : public VColumnReport {
    DECLARE_SERIAL(VAccountColumnReport)
public:
    static constexpr int kType = 19;
    enum Failure : int {
        codeNoColumns = 901,
        codeUnknownColumn = 15200,   // id: the column id
        codeClassCell = 15201,
        codeAmountCell = 15202,
        codeCurrencyCell = 15203,
        codeDescriptionCell = 15204,
        codeCounterCell = 15205,
        codeBikeCell = 15206,
        codeIdCell = 15296,
        codeRevisionCell = 15297,
        codeUpdatedCell = 15298,
        codeCreatedCell = 15299,
    };
    enum MissingObject : int { missingDocument = 15200, missingSelectList = 15201 };
    enum Column : int {
        idRecordId = 15,
        idRevisions = 16,
        idUpdated = 17,
        idCreated = 18,
        idBike = 160,
        idDescription = 200,
        idClass = 208,
        idAmount = 209,
        idCurrency = 210,
        idCounter = 355,
    };

    VAccountColumnReport();
    VAccountColumnReport(const VAccountColumnReport& other);
    ~VAccountColumnReport() override = default;

    // ---- the filter
    CWordArray& GetClassIds() { return m_classIds; }
    const CWordArray& GetClassIds() const { return m_classIds; }
    const VDate& GetFromDate() const { return m_fromDate; }
    const VDate& GetToDate() const { return m_toDate; }
    void SetDateRange(const VDate& from, const VDate& to)
    {
        m_fromDate = from;
        m_toDate = to;
    }
    float GetMinAmount() const { return m_fMinAmount; }
    float GetMaxAmount() const { return m_fMaxAmount; }
    void SetAmountRange(float minimum, float maximum)
    {
        m_fMinAmount = minimum;
        m_fMaxAmount = maximum;
    }
    // The "Include all" boxes of the date and the amount range.
    BOOL IsAllDates() const { return m_bAllDates; }
    void SetAllDates(BOOL on) { m_bAllDates = on ? 1 : 0; }
    BOOL IsAllAmounts() const { return m_bAllAmounts; }
    void SetAllAmounts(BOOL on) { m_bAllAmounts = on ? 1 : 0; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // The column report, the dates, the amounts, the two switches and the class ids.
    void Serialize(CArchive& ar) override;
    // A deleted account class leaves the filter.
    BOOL OnDeleteObject(int kind, WORD id) override;
    // The classes of another database.
    void ClearObjectRefs() override { m_classIds.RemoveAll(); }

    // ---- the body, for this report and its sub-report
    // Takes the document's account, class and bike lists for the run.
    void BindLists(CKiroDoc& document);
    // Marks the account records (and the classes) the template covers.
    void SelectRecords();
    // The table of the marked records and, for this report, the totals under it.
    void WriteBody();
    void WriteRow(VAccount& record);
    // The number of records and a total per currency as summary lines.
    void AddTotals();

protected:
    // ---- stored
    CWordArray m_classIds;
    VDate m_fromDate;
    VDate m_toDate;
    float m_fMinAmount = 0;
    float m_fMaxAmount = 0;
    BYTE m_bAllDates = 1;
    BYTE m_bAllAmounts = 1;

    // ---- the state of one run
    VAccountList* m_pAccounts = nullptr;
    VAccountClassList* m_pClasses = nullptr;
    VBikeList* m_pBikes = nullptr;
    VSelectList* m_pGroups = nullptr;
    VAccountSummary m_totals;

private:
    void CopyFilter(const VAccountColumnReport& other);
    CString CellText(const VAccount& record, WORD id, int& code);
};
