// Calendar dates as Julian day numbers, and dates with a time of day. Both are embedded in
// records and stored without class information (4 and 8 bytes).
#pragma once

#include "afx/CString.h"
#include "afx/CTime.h"
#include "afx/afx_coll.h"
#include "afx/afx_object.h"

class CArchive;
class VXmlWriter;

class VDate : public CObject {
    DECLARE_SERIAL(VDate)
public:
    // All bits set: no date. It orders after every real date because day numbers compare
    // as unsigned values.
    static constexpr int NoDate = -1;

    VDate() = default;
    VDate(const VDate& other) : CObject(), m_nDay(other.m_nDay) {}
    // No validation: 29 February of a common year is 1 March, day 0 the last of the month before.
    VDate(int day, int month, int year);
    explicit VDate(const CTime& time);
    explicit VDate(int julianDay) : m_nDay(julianDay) {}
    ~VDate() override = default;

    static VDate Today();
    static BOOL IsLeapYear(int year);

    int GetJulianDay() const { return m_nDay; }
    void SetJulianDay(int julianDay) { m_nDay = julianDay; }
    BOOL IsNoDate() const { return m_nDay == NoDate; }

    void GetDMY(int& day, int& month, int& year) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    // 1 Monday ... 7 Sunday.
    int GetDayOfWeek() const;
    // Midnight of the date, in one shared object that the next call overwrites.
    const COleDateTime& GetOleDate() const;

    void AddDays(int days);
    void SubtractDays(int days);
    int DiffDays(const VDate& other) const;

    VDate& operator=(const VDate& other)
    {
        m_nDay = other.m_nDay;
        return *this;
    }
    bool operator==(const VDate& other) const { return m_nDay == other.m_nDay; }
    bool operator!=(const VDate& other) const { return m_nDay != other.m_nDay; }
    bool operator<(const VDate& other) const { return Unsigned() < other.Unsigned(); }
    bool operator>(const VDate& other) const { return Unsigned() > other.Unsigned(); }
    bool operator<=(const VDate& other) const { return Unsigned() <= other.Unsigned(); }
    bool operator>=(const VDate& other) const { return Unsigned() >= other.Unsigned(); }

    // Date codes: %D %d day, %M %m month, %Y %y year, %B %b English month name; "%x" of any
    // other character gives x. At most 127 characters.
    virtual CString Format(LPCTSTR format) const;
    // One text element with the given tag: the date as "%Y-%M-%D".
    void ExportXml(LPCTSTR tag, VXmlWriter& writer) const;
    void Serialize(CArchive& ar) override;

protected:
    DWORD Unsigned() const { return (DWORD)m_nDay; }

private:
    int m_nDay = NoDate;
};

class VDateTime : public VDate {
    DECLARE_SERIAL(VDateTime)
public:
    VDateTime() = default;
    VDateTime(const VDateTime& other) : VDate(other), m_fTime(other.m_fTime) {}
    VDateTime(int day, int month, int year, float seconds = 0) : VDate(day, month, year), m_fTime(seconds) {}
    VDateTime(const VDate& date, float seconds) : VDate(date), m_fTime(seconds) {}
    ~VDateTime() override = default;

    // Today with the local time of day in whole seconds.
    static VDateTime Now();

    VDateTime& operator=(const VDateTime& other)
    {
        VDate::operator=(other);
        m_fTime = other.m_fTime;
        return *this;
    }
    // The date only; the time of day stays.
    void SetDate(const VDate& date) { VDate::operator=(date); }
    const VDate& GetDate() const { return *this; }
    void SetTime(float seconds) { m_fTime = seconds; }
    float GetTime() const { return m_fTime; }

    bool operator==(const VDateTime& other) const { return VDate::operator==(other) && m_fTime == other.m_fTime; }
    bool operator!=(const VDateTime& other) const { return !(*this == other); }
    bool operator<(const VDateTime& other) const;
    bool operator>(const VDateTime& other) const { return other < *this; }
    bool operator<=(const VDateTime& other) const { return !(other < *this); }
    bool operator>=(const VDateTime& other) const { return !(*this < other); }

    // Comparisons of the date part alone.
    BOOL IsSameDay(const VDate& date) const { return VDate::operator==(date); }
    BOOL IsBefore(const VDate& date) const { return VDate::operator<(date); }
    BOOL IsOnOrBefore(const VDate& date) const { return VDate::operator<=(date); }
    BOOL IsAfter(const VDate& date) const { return VDate::operator>(date); }
    BOOL IsOnOrAfter(const VDate& date) const { return VDate::operator>=(date); }

    // Seconds from the other moment to this one; meaningful when this one is not earlier.
    float GetSecondsFrom(const VDateTime& other) const;

    // The date codes first; then "%H", "%U" and "%S" (hours, minutes, seconds of the time of
    // day, two digits), which the caller therefore writes "%%H", "%%U", "%%S".
    CString Format(LPCTSTR format) const override;
    using VDate::ExportXml;
    // The element "date": "%Y-%M-%D %%H:%%U:%%S".
    virtual void ExportXml(VXmlWriter& writer) const;
    void Serialize(CArchive& ar) override;

private:
    float m_fTime = 0;
};

// Dates inside records are written through their own Serialize, without class information.
CArchive& operator<<(CArchive& ar, const VDate& date);
CArchive& operator>>(CArchive& ar, VDate& date);

// Arrays of dates (CArray<VDate>): new elements are no date; each element is stored as its day
// number after the element count.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VDate> = 4;
template <>
void SerializeElements<VDate>(CArchive& ar, VDate* dates, INT_PTR count);
