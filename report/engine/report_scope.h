// Sets a member of the report for the length of a scope and puts the old value back when the
// scope ends, also when an exception leaves it (a margin widened for indented text, the switch of
// the heading row being written).
#pragma once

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
