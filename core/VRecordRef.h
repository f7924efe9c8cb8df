// A record of a list held by its id, for what goes on showing records while something else may
// delete them: the rows of a list or the items of a box behind a dialog that deletes. Reading it
// gives the record, or null once the list let it go. The record found last is given again as
// long as the list has let no record go since, so a read costs a comparison; after a release it
// is looked up by id once more.
//
// The list must own its records (not be a view sharing another list's records), and outlive
// the reference.
#pragma once

#include "core/VBaseList.h"

template <class T>
class VRecordRef {
public:
    // No record.
    VRecordRef() = default;
    // The record of the list (null: none).
    VRecordRef(const VBaseList& list, T* record)
        : m_pList(&list), m_wID(record ? record->GetID() : (WORD)0), m_pRecord(record),
          m_nReleases(list.GetReleaseCount())
    {
    }
    // The record with the id in the list (no list or id 0: none).
    VRecordRef(const VBaseList* list, WORD id)
        : m_pList(list), m_wID(list ? id : (WORD)0), m_pRecord(Find()),
          m_nReleases(list ? list->GetReleaseCount() : 0)
    {
    }

    WORD GetID() const { return m_wID; }
    // Whether it refers into a list at all (a reference made without one holds nothing).
    bool HasList() const { return m_pList != nullptr; }

    T* Get() const
    {
        if (m_pList && m_nReleases != m_pList->GetReleaseCount()) {
            m_nReleases = m_pList->GetReleaseCount();
            m_pRecord = Find();
        }
        return m_pRecord;
    }

private:
    T* Find() const { return m_wID ? static_cast<T*>(m_pList->FindByID(m_wID)) : nullptr; }

    const VBaseList* m_pList = nullptr;
    WORD m_wID = 0;
    mutable T* m_pRecord = nullptr;
    mutable unsigned m_nReleases = 0;
};
