// Durations and times of day typed by the user ("1:25:30", "90m", "1h 5s") turned into seconds,
// and seconds written back in a field layout such as hh:mm:ss, mmm:ss, dd:hh:mm:ss or mm:s0.
#pragma once

#include "afx/CString.h"
#include "afx/afx_object.h"

class VTimeParser : public CObject {
public:
    // Field kinds of a layout.
    enum Kind { kindNone = 0, kindDays = 1, kindHours = 2, kindMinutes = 3, kindSeconds = 4, kindTenSeconds = 5 };
    static constexpr int kFields = 4;

    VTimeParser() { Init(); }
    VTimeParser(const VTimeParser& other) : CObject() { Init(); *this = other; }
    // The layout and the last parse and value; the error flag and the text stay.
    VTimeParser& operator=(const VTimeParser& other);

    // Layout hours, minutes, seconds; value 0; separator ':'.
    void Init();

    virtual void SetSeconds(float seconds) { m_fValue = seconds; }
    virtual float GetSeconds() const { return m_fValue; }

    // Each run of one of the letters d, h, m, s (either case) is one field, "s0" seconds in tens;
    // other characters are passed over. FALSE when a letter comes twice.
    BOOL SetFormat(LPCTSTR format);
    // Field i's kind in bits 4i to 4i + 3, field 0 lowest.
    void SetFormatCode(WORD code);
    WORD GetFormatCode() const;
    BOOL HasKind(int kind) const;
    BOOL HasError() const { return m_nError != 0; }
    // How many numbers the last parse read (at most four).
    int GetNumberCount() const { return m_nNumberCount; }

    // Unit letters in the text choose the fields, else the layout does; numbers are matched to
    // fields from the right. Out-of-range minutes or seconds set the error flag but still count.
    virtual float Parse(LPCTSTR text);
    // The value in the layout; the pointer stays valid until the next call.
    virtual LPCTSTR Format();

protected:
    int m_nKinds[kFields];
    int m_nParseKinds[kFields];
    int m_nNumbers[kFields];
    int m_nNumberCount;
    float m_fValue;
    char m_cSeparator;
    int m_nError;
    CString m_strText;

private:
    void TakeUnitLetters(LPCTSTR text);
    void CollectNumbers(LPCTSTR text);
};

// A time of day in seconds since midnight, optionally read and shown on a 12-hour clock: the
// value then holds the clock reading (1:00 to 12:59:59) and the PM flag the half of the day.
class VClockParser : public VTimeParser {
public:
    VClockParser() = default;
    explicit VClockParser(LPCTSTR format) { SetFormat(format); }

    void Set24Hour(BOOL on) { m_n12Hour = !on; }

    void SetSeconds(float seconds) override;
    float GetSeconds() const override;
    // Read as a clock reading in the current half of the day; "AM"/"PM" in the text are not read.
    float Parse(LPCTSTR text) override;
    // Sets the error flag for a time outside the day; TRUE when valid.
    BOOL Validate();
    // "#Error" after an invalid time; on a 12-hour clock with suffix, " AM" or " PM" appended.
    CString FormatClock(BOOL withSuffix);

private:
    int m_n12Hour = 0;
    int m_nPM = 0;
};
