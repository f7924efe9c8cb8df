// The date picker of the editors: it shows its date in the database's date style (order of day,
// month and year, month as a name, an abbreviation or a number, the two separators) and its
// drop-down calendar starts the week on the settings' first weekday. It reads and writes VDate.
#pragma once

#include "core/VDate.h"
#include "gui/afxcmn.h"

class KiroDateTimeCtrl : public CDateTimeCtrl {
public:
    // Parts of the display format.
    enum : int { PartDay = 1, PartMonth = 2, PartYear = 4, PartsAll = 7 };

    KiroDateTimeCtrl() = default;

    // Shows the date (at midnight); FALSE, and the shown date kept, for a date outside the range.
    BOOL SetDate(const VDate& date);
    // The day number of the date shown.
    int GetDate() const;
    // FALSE, and nothing set, unless the maximum lies after the minimum.
    BOOL SetRange(const VDate& minimum, const VDate& maximum);
    // The format of the active database's date style for the parts (PartDay | PartMonth | ...).
    void SetDisplayFormat(int parts);
    // The picker format of a date style: the order (0 month-day-year, 1 day-month-year, 2
    // year-month-day), the month style (0 name, 1 abbreviation, 2 number) and the two separator
    // characters; empty for an unknown order.
    static CString MakeFormat(int parts, int order, int monthStyle, int separator0, int separator1);

protected:
    afx_msg void OnDropDown(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
