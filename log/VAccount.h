// Account records: money spent or received, an amount in a currency on a date, optionally for a
// bike, filed under a user-defined account class. The totals per currency of the accounting
// report are gathered by VAccountSummary.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VBaseList.h"

class CWaitProgress;

class VAccountClass : public VBaseName {
    DECLARE_SERIAL(VAccountClass)
public:
    VAccountClass() = default;
    explicit VAccountClass(LPCTSTR name) : VBaseName(name) {}
    // The VBaseName copy (no id, fresh stamp) and the description.
    VAccountClass(const VAccountClass& other) = default;
    ~VAccountClass() override = default;

    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    void Serialize(CArchive& ar) override;
    // The whole 3.x class: the named base and the description.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strDescription;
};

class VAccountClassList : public VBaseNameList {
    DECLARE_SERIAL(VAccountClassList)
public:
    VAccountClassList();
    ~VAccountClassList() override = default;

    // The class with that id, or a placeholder named "[unknown account class]"; never null.
    VAccountClass* GetByID(WORD id) const;
    static VAccountClass* ClassAt(const CObject* element) { return static_cast<VAccountClass*>(RecordAt(element)); }

    // The list header, a 16-bit count and the classes in name order; then every class is
    // selected.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
};

class VAccount : public VBaseDate {
    DECLARE_SERIAL(VAccount)
public:
    VAccount() = default;
    // The VBaseDate copy (no id, fresh stamp) and every stored field; the copy stands for one
    // record.
    VAccount(const VAccount& other);
    ~VAccount() override = default;

    WORD GetClassID() const { return m_wClassId; }
    void SetClassID(WORD id) { m_wClassId = id; }
    // 0 for none.
    WORD GetBikeID() const { return m_wBikeId; }
    void SetBikeID(WORD id) { m_wBikeId = id; }
    float GetAmount() const { return m_fAmount; }
    void SetAmount(float amount) { m_fAmount = amount; }
    // The number of decimals of the currency, which the amount is shown with.
    int GetDecimals() const { return m_nDecimals; }
    void SetDecimals(int value) { m_nDecimals = value; }
    // The stored decimals kept within 0 to 6: a damaged file's number shows as the nearer end,
    // and is stored back as it was.
    int GetShownDecimals() const;
    // The amount with exactly the shown decimals ("12.50" for 12.5 with 2); no currency.
    CString FormatAmount() const;
    const CString& GetCurrency() const { return m_strCurrency; }
    void SetCurrency(const CString& currency) { m_strCurrency = currency; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // The number of records summed into a total of VAccountSummary.
    int GetRecordCount() const { return m_nRecordCount; }
    void SetRecordCount(int count) { m_nRecordCount = count; }

    void Serialize(CArchive& ar) override;
    // The whole 3.x record, which has no bike.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    WORD m_wClassId = 0;
    WORD m_wBikeId = 0;
    float m_fAmount = 0;
    int m_nDecimals = 0;
    CString m_strCurrency;
    CString m_strDescription;
    int m_nRecordCount = 0;   // never stored
};

class VAccountList : public VBaseDateList {
    DECLARE_SERIAL(VAccountList)
public:
    VAccountList();
    ~VAccountList() override = default;

    // The record with that id, or a placeholder described "[unknown account]"; never null.
    VAccount* GetByID(WORD id) const;
    static VAccount* AccountAt(const CObject* element) { return static_cast<VAccount*>(RecordAt(element)); }

    // Gives the record its id and links it in date order.
    WORD Add(VAccount* record) { return Insert(record); }

    // The records of the class (only the selected ones when asked): their number and their sum.
    int CountByClass(WORD classId, BOOL selectedOnly) const;
    float SumByClass(WORD classId, BOOL selectedOnly) const;
    // A deleted bike: its records name no bike any more. Returns how many changed.
    int ClearBike(WORD bikeId);

    // The list header, a 16-bit count and the records, appended as read.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
};

// The totals of account records per currency text (case-sensitive), in order of first
// appearance. Not stored.
class VAccountSummary : public CObject {
public:
    VAccountSummary() = default;
    VAccountSummary(const VAccountSummary&) = delete;
    VAccountSummary& operator=(const VAccountSummary&) = delete;
    ~VAccountSummary() override { RemoveAll(); }

    void Add(const VAccount& record);
    // The n-th total, or null.
    VAccount* GetAt(int n) const;
    int GetTotalCount() const { return (int)m_totals.GetCount(); }
    // The number of records added.
    int GetCount() const { return m_nCount; }
    void RemoveAll();

private:
    CObList m_totals{10};   // of VAccount, owned
    int m_nCount = 0;
};
