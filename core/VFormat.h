// The free helpers that dialogs, views and reports share: reading a typed date in the order of
// the database settings, the program's text style for durations, clock times and numbers,
// ordinal suffixes, week numbers, small comparisons, enabling ranges of dialog controls and
// the internal-error report.
#pragma once

#include "afx/CString.h"
#include "core/VDate.h"

// Which parts ParseDate expects in the text.
enum : int {
    PARSE_DAY = 1,
    PARSE_MONTH = 2,
    PARSE_YEAR = 4,
    PARSE_DATE = PARSE_DAY | PARSE_MONTH | PARSE_YEAR,
    // A year not typed is the latest leap year up to today's, so that a day and month alone
    // read as any year's (29 February too).
    PARSE_IN_LEAP_YEAR = 8,
};

// Reads up to three numbers or month words, assigned in the order of the settings' numeric
// date format; parts not expected default to today's. FALSE (outputs unchanged) for text that
// is not a valid date after 1900.
BOOL ParseDate(LPCTSTR text, int& year, int& month, int& day, int flags);
BOOL ParseDate(const CString& text, int& year, int& month, int& day, int flags);

// "m:ss" or "hh:mm:ss", with " am"/" pm" on a 12-hour clock. The text lives in one shared
// buffer that the next call overwrites.
const CString& FormatTime(float seconds, BOOL forceHours, BOOL hours24);
// The value with at most |decimals| decimals (trailing zeros dropped when decimals > 0, exactly
// that many when decimals < 0), in exponent form from 1e8 on. Shared buffer as above.
const CString& FormatNumber(float value, int decimals, BOOL plusSign);
// Appends the integer as "%.*d" (and "%0N.Nd") write it: a minus sign when negative, then at
// least minDigits digits (1 to 10). Reports write tens of thousands of times and counts; the
// printf engine would take most of their time.
void AppendDigits(CString& text, int value, int minDigits);
// The integer as "%d" writes it.
CString IntegerText(int value);
// 1st, 2nd, 3rd, 4th, 11th ... Shared buffer as above.
const CString& OrdinalSuffix(int n);

// Week number by the settings' first day of the week: ISO 8601 for Monday weeks, the same
// rule on Sunday-to-Saturday weeks otherwise; -1 for a date with a negative year.
int GetWeekNumber(const VDate& date);
// Prepares the shared month-length table for the year; returns the table (12 entries).
const int* SetFebruaryLength(int year);

// TRUE when |a - b| > |a * fraction|.
BOOL DiffersByMore(float a, float b, float fraction);
// 0 equal, 1 when a is later (unsigned day numbers), else -1.
int CompareDates(const VDate& a, const VDate& b);
int CompareInt(int a, int b);

// Enables or disables the dialog's controls listed in ids (ended by a value below 1) from
// first up to and including last, or to the end of the array when last does not follow.
// Nothing changes when first is not listed.
template <class Dialog>
void EnableDlgItemRange(Dialog* dialog, const int* ids, int first, int last, BOOL enable)
{
    const int* p = ids;
    while (*p >= 1 && *p != first)
        ++p;
    for (; *p >= 1; ++p) {
        if (auto* item = dialog->GetDlgItem(*p))
            item->EnableWindow(enable);
        if (*p == last)
            break;
    }
}

// The internal-error box ("Internal error in routine: ..."). Without continue the program ends
// right after the box, without saving.
void InternalError(LPCTSTR routine, LPCTSTR label, BOOL tryToContinue);
