// Holidays that the calendar marks: a named date with a recurrence rule (once, every year, the
// n-th weekday of a month, or days from Easter Sunday), and the Easter date of the reformed
// calendar.
#pragma once

#include "core/VBase.h"
#include "core/VBaseList.h"

class VHoliday : public VBaseDate {
    DECLARE_SERIAL(VHoliday)
public:
    // Recurrence kinds, the items of the holiday-recurrence string table.
    enum Kind : int { KindOnce, KindEveryYear, KindWeekdayOfMonth, KindFromEaster };

    VHoliday() = default;
    // The VBaseDate copy (no id, fresh stamp), kind, name and value.
    VHoliday(const VHoliday& other) = default;
    ~VHoliday() override = default;

    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // Weekday of month: which occurrence (1 the first); from Easter: signed days after Easter
    // Sunday.
    int GetValue() const { return m_nValue; }
    void SetValue(int value) { m_nValue = value; }

    // Whether the holiday falls on the date under its recurrence rule.
    BOOL FallsOn(const VDate& date) const;

    void Serialize(CArchive& ar) override;

private:
    BOOL FallsOnWeekdayOfMonth(const VDate& date) const;
    BOOL FallsOnEasterOffset(const VDate& date) const;

    int m_nKind = KindOnce;
    CString m_strName;
    int m_nValue = 0;
};

class VHolidayList : public VBaseDateList {
    DECLARE_SERIAL(VHolidayList)
public:
    VHolidayList();
    ~VHolidayList() override = default;

    VHoliday* GetByID(WORD id) const { return static_cast<VHoliday*>(FindByID(id)); }

    // The id of the first holiday in list order that falls on the date; 0 when none does.
    WORD FindHoliday(const VDate& date) const;
};

// Easter Sunday of a year by Knuth's Algorithm E (the Gregorian rule). Years before 1582 have
// no Easter date: month and day 0.
class VEasterDate {
public:
    explicit VEasterDate(int year) { SetYear(year); }
    ~VEasterDate() = default;

    void SetYear(int year);
    void Compute();

    int GetYear() const { return m_nYear; }
    // 3 or 4; 0 when the year has no Easter date.
    int GetMonth() const { return m_nMonth; }
    int GetDay() const { return m_nDay; }
    // The day number of the Easter date, as VDate numbers days.
    int GetDayNumber() const;

private:
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
};
