/*
 * Stores and exports one feeling value per dated record, written after the base date fields. The
 * list is kept to one record per calendar date: the insert override checks the date first, and
 * FindByDate uses the same date lookup.
 */
#include "log/VDailyFeeling.h"

#include "afx/CArchive.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VDailyFeeling, VBaseDate, 1)
IMPLEMENT_SERIAL(VDailyFeelingList, VBaseDateList, 1)

// ---- VDailyFeeling

void VDailyFeeling::Serialize(CArchive& ar)
{
    VBaseDate::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nFeeling;
    else
        ar >> m_nFeeling;
}

void VDailyFeeling::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("daily-feeling");
    VBaseDate::ExportXml(writer);
    writer.WriteInt("feeling", m_nFeeling);
    writer.EndElement();
}

// ---- VDailyFeelingList

VDailyFeelingList::VDailyFeelingList() { SetRecordClass(RUNTIME_CLASS(VDailyFeeling)); }

WORD VDailyFeelingList::Insert(VBaseDate* record)
{
    if (FindFirstOnDate(record->GetDateTime()))
        return 0;
    return VBaseDateList::Insert(record);
}

VDailyFeeling* VDailyFeelingList::FindByDate(const VDate& date) const
{
    POSITION pos = FindFirstOnDate(date);
    // FindFirstOnDate gives the first position on the date; with duplicates refused by Insert,
    // that is the date's only record.
    return pos ? static_cast<VDailyFeeling*>(DateAt(GetAt(pos))) : nullptr;
}

// The element name is the one files have always carried.
void VDailyFeelingList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("daily-feelins");
    VBaseDateList::ExportXml(writer, wait);
    writer.EndElement();
}
