// Sets a member of the report for the length of a scope and puts the old value back when the
// scope ends, also when an exception leaves it (a margin widened for indented text, the switch of
// the heading row being written).
#pragma once

#include "core/VBaseList.h"

template <class T>
class VReportScopedValue {
public:
    VReportScopedValue(T& value, T during) : m_value(value), m_saved(value) { m_value = during; }
    ~VReportScopedValue() { m_value = m_saved; }
    VReportScopedValue(const VReportScopedValue&) = delete;
    VReportScopedValue& operator=(const VReportScopedValue&) = delete;

private:
    T& m_value;
    T m_saved;
};

// The selection flags of a record list that a report borrows as its marks for one run, given back
// when the scope ends, failures included. With setAll, every flag becomes the value on the way.
class VKeptSelection {
public:
    explicit VKeptSelection(VBaseList& list, BOOL setAll = FALSE, BYTE value = 1) : m_list(list)
    {
        list.GetSelectedIDs(m_ids, setAll, value);
    }
    ~VKeptSelection() { m_list.SelectByIDs(m_ids); }
    VKeptSelection(const VKeptSelection&) = delete;
    VKeptSelection& operator=(const VKeptSelection&) = delete;

private:
    VBaseList& m_list;
    CWordArray m_ids;
};
