/*
 * Stores, imports and exports account classes and account records, and totals records per
 * currency. Each record writes its base first and then its own fields, in the same order for the
 * archive, the 3.x import and the XML export. The lists look records up by id, falling back to a
 * shared placeholder; they also count and sum by class and clear a deleted bike. VAccountSummary
 * copies the first record of each currency and adds later amounts into that copy.
 */
#include "log/VAccount.h"

#include <algorithm>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/VFormat.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VAccountClass, VBaseName, 1)
IMPLEMENT_SERIAL(VAccountClassList, VBaseNameList, 1)
IMPLEMENT_SERIAL(VAccount, VBaseDate, 1)
IMPLEMENT_SERIAL(VAccountList, VBaseDateList, 1)

namespace account_detail {
// Files before this revision have no bike in their account records.
constexpr WORD kRevisionWithBike = 153;
} // namespace account_detail

// ---- VAccountClass

void VAccountClass::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strDescription;
    else
        ar >> m_strDescription;
}

void VAccountClass::Import3x(CFile& file)
{
    VBaseName::Import3x(file);
    Read3xText(file, m_strDescription);
}

void VAccountClass::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("account-class");
    VBaseName::ExportXml(writer);
    writer.WriteText("description", m_strDescription);
    writer.EndElement();
}

// ---- VAccountClassList

VAccountClassList::VAccountClassList()
{
    SetRecordClass(RUNTIME_CLASS(VAccountClass));
    SetListName("Account classes");
}

VAccountClass* VAccountClassList::GetByID(WORD id) const
{
    // Built once and shared by every caller that asks for a missing id, so changing it changes
    // what every later miss returns.
    static VAccountClass unknown("[unknown account class]");
    VBase* found = FindByID(id);
    return found ? static_cast<VAccountClass*>(found) : &unknown;
}

void VAccountClassList::Import3x(CFile& file)
{
    VBaseNameList::Import3x(file);
    WORD count = Read3xValue<WORD>(file);
    // The loop also ends when the file has no data left, so a truncated file gives fewer classes
    // without an error.
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto record = std::make_unique<VAccountClass>();
        record->Import3x(file);
        Insert(record.release());
    }
    SelectAll(1);
}

void VAccountClassList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("account-classes");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}

// ---- VAccount

VAccount::VAccount(const VAccount& other)
    : VBaseDate(other),
      m_wClassId(other.m_wClassId),
      m_wBikeId(other.m_wBikeId),
      m_fAmount(other.m_fAmount),
      m_nDecimals(other.m_nDecimals),
      m_strCurrency(other.m_strCurrency),
      m_strDescription(other.m_strDescription),
      m_nRecordCount(1)
{
}

int VAccount::GetShownDecimals() const
{
    constexpr int kMostDecimals = 6;
    // Example: a stored 9 shows 6 decimals and a stored -2 shows 0, while m_nDecimals itself keeps
    // 9 or -2.
    return std::clamp(m_nDecimals, 0, kMostDecimals);
}

CString VAccount::FormatAmount() const { return FormatNumber(m_fAmount, -GetShownDecimals(), FALSE); }

// The bike came last, after the texts, when it was added to the layout.
void VAccount::Serialize(CArchive& ar)
{
    VBaseDate::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_wClassId << m_fAmount << m_nDecimals << m_strCurrency << m_strDescription << m_wBikeId;
        return;
    }
    ar >> m_wClassId >> m_fAmount >> m_nDecimals >> m_strCurrency >> m_strDescription;
    // Older files end the record after the description. The bike is set to 0 rather than left from
    // before the load, so a reused object names no bike.
    if (VRevisionLevel::GetRevision(ar) >= account_detail::kRevisionWithBike)
        ar >> m_wBikeId;
    else
        m_wBikeId = 0;
}

void VAccount::Import3x(CFile& file)
{
    VBaseDate::Import3x(file);
    Read3x(file, m_wClassId);
    Read3x(file, m_fAmount);
    m_nDecimals = Read3xValue<short>(file);
    m_strCurrency = Read3xString(file);
    // No bike is read, so the record keeps the bike it had, which is 0 for a new one.
    m_strDescription = Read3xString(file);
}

void VAccount::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("account-entry");
    VBaseDate::ExportXml(writer);
    writer.WriteShort("class", m_wClassId);
    writer.WriteShort("bike", m_wBikeId);
    writer.WriteFloat("amount", m_fAmount);
    writer.WriteText("currency", m_strCurrency);
    writer.WriteText("description", m_strDescription);
    writer.EndElement();
}

// ---- VAccountList

VAccountList::VAccountList()
{
    SetRecordClass(RUNTIME_CLASS(VAccount));
    SetListName("Account records");
}

VAccount* VAccountList::GetByID(WORD id) const
{
    // The lambda runs once to give the placeholder its description. Like the class placeholder, it
    // is shared by every miss.
    static VAccount unknown = [] {
        VAccount record;
        record.SetDescription("[unknown account]");
        return record;
    }();
    VBase* found = FindByID(id);
    return found ? static_cast<VAccount*>(found) : &unknown;
}

int VAccountList::CountByClass(WORD classId, BOOL selectedOnly) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VAccount* record = AccountAt(GetNext(pos));
        if (record->GetClassID() == classId && (!selectedOnly || record->IsSelected()))
            ++count;
    }
    return count;
}

float VAccountList::SumByClass(WORD classId, BOOL selectedOnly) const
{
    float sum = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VAccount* record = AccountAt(GetNext(pos));
        if (record->GetClassID() == classId && (!selectedOnly || record->IsSelected()))
            sum += record->GetAmount();
    }
    return sum;
}

int VAccountList::ClearBike(WORD bikeId)
{
    int changed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VAccount* record = AccountAt(GetNext(pos));
        // A bike id of 0 matches the records without a bike: they are counted but keep 0.
        if (record->GetBikeID() == bikeId) {
            record->SetBikeID(0);
            ++changed;
        }
    }
    return changed;
}

void VAccountList::Import3x(CFile& file)
{
    VBaseDateList::Import3x(file);
    WORD count = Read3xValue<WORD>(file);
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto record = std::make_unique<VAccount>();
        record->Import3x(file);
        AddTail(record.release());
    }
}

void VAccountList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("account-entries");
    VBaseDateList::ExportXml(writer, wait);
    writer.EndElement();
}

// ---- VAccountSummary

void VAccountSummary::Add(const VAccount& record)
{
    ++m_nCount;
    for (POSITION pos = m_totals.GetHeadPosition(); pos;) {
        auto* total = static_cast<VAccount*>(m_totals.GetNext(pos));
        // Currencies match by exact text, so "EUR" and "eur" make two totals. Example: 10 EUR, 5
        // USD and 2.5 EUR give EUR 12.5 from 2 records and USD 5 from 1, with m_nCount 3.
        if (total->GetCurrency() == record.GetCurrency()) {
            total->SetAmount(total->GetAmount() + record.GetAmount());
            total->SetRecordCount(total->GetRecordCount() + 1);
            return;
        }
    }
    // The copy constructor sets its record count to 1. The copy's decimals and description stay
    // those of the first record of that currency.
    m_totals.AddTail(new VAccount(record));
}

VAccount* VAccountSummary::GetAt(int n) const
{
    // A negative n gives null without asking the list; an n past the end gives no position and so
    // null.
    POSITION pos = n >= 0 ? m_totals.FindIndex(n) : nullptr;
    return pos ? static_cast<VAccount*>(m_totals.GetAt(pos)) : nullptr;
}

void VAccountSummary::RemoveAll()
{
    while (!m_totals.IsEmpty())
        delete m_totals.RemoveHead();
    m_nCount = 0;
}
