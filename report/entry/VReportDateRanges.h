// The date ranges of the reports over dated diary records (events, general notes, fitness
// records): pairs of a first and a last day, both inclusive. Without ranges every date counts;
// a record in several ranges is chosen once.
#pragma once

#include <algorithm>

#include "afx/afx_coll.h"
#include "core/VBaseList.h"
#include "core/VDate.h"
#include "log/VSelectGroup.h"
#include "report/engine/VReportException.h"

class VReportDateRanges {
public:
    int GetCount() const { return (int)std::min(m_from.GetSize(), m_to.GetSize()); }
    BOOL IsEmpty() const { return GetCount() == 0; }
    const VDate& GetFrom(int i) const { return m_from[i]; }
    const VDate& GetTo(int i) const { return m_to[i]; }
    void Add(const VDate& from, const VDate& to)
    {
        m_from.Add(from);
        m_to.Add(to);
    }
    void RemoveAll()
    {
        m_from.RemoveAll();
        m_to.RemoveAll();
    }
    void Copy(const VReportDateRanges& other)
    {
        m_from.Copy(other.m_from);
        m_to.Copy(other.m_to);
    }
    // The two parallel arrays, for the template editor.
    CArray<VDate>& GetFromDates() { return m_from; }
    CArray<VDate>& GetToDates() { return m_to; }
    BOOL Contains(const VDate& date) const
    {
        const int day = date.GetJulianDay();
        for (int i = 0; i < GetCount(); ++i)
            if (m_from[i].GetJulianDay() <= day && day <= m_to[i].GetJulianDay())
                return TRUE;
        return FALSE;
    }

    // The first days, then the last days, each array as a count and the day numbers.
    void Serialize(CArchive& ar)
    {
        m_from.Serialize(ar);
        m_to.Serialize(ar);
    }

    // Marks the records of the list the report covers: without ranges every record, or the
    // group's members; with ranges the records dated in one of them (and members of the group,
    // when there is one). Every element must be a Record, else code 9 with the id.
    template <class Record>
    void SelectRecords(VBaseList& records, VSelectGroup* group, int notARecordId) const
    {
        if (IsEmpty()) {
            if (group)
                group->SelectMembers(records, FALSE);
            else
                records.SelectAll(1);
            return;
        }
        records.SelectAll(0);
        for (POSITION pos = records.GetHeadPosition(); pos;) {
            auto* record = dynamic_cast<Record*>(records.GetNext(pos));
            if (!record)
                throw VReportException(VReportException::codeMissingObject, notARecordId);
            if (Contains(record->GetDateTime()) && (!group || group->IsMember(record->GetID())))
                record->SetSelected(1);
        }
    }

private:
    CArray<VDate> m_from;
    CArray<VDate> m_to;
};
