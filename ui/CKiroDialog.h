// The bases of the program's dialogs and property pages. Both offer the same field operations:
// reading a typed date in any accepted form and showing it again in the user's format, the
// weekday of a date field, and putting the focus on a field after a validation message.
#pragma once

#include "gui/afxsheet.h"
#include "gui/afxwin.h"

class CTimeEdit;
class VDate;

// The field operations, once for dialogs and pages.
class DialogFieldTools {
public:
    // TRUE for an empty field (the date stays) and for a date, which the field then shows in the
    // settings' display format and which goes to date when given; FALSE, the text as typed, for
    // anything else.
    BOOL ReadDateField(CWnd* dialog, int id, VDate* date) const;
    // The weekday name of the date field's date in the label; nothing for an empty or bad date.
    void ShowWeekday(CWnd* dialog, int dateId, int labelId) const;
    // Focuses the field with all its text selected, or with the caret at its start.
    void FocusItem(CWnd* dialog, int id, BOOL selectAll) const;
    // TRUE when the number typed into the field lies within low and high; otherwise "<name> value
    // is out of range." with the range, and the field gets the focus. A number stored in a
    // 16-bit field would wrap round beyond it, so the range is a word's unless a caller says less.
    BOOL CheckFieldRange(CWnd* dialog, int id, long long value, LPCTSTR name, int low, int high) const;
    // The whole number typed into the field, 0 for an empty one. It is read wider than an int, so
    // a number that no int holds stays beyond every field's range instead of reading as 0 (more
    // digits than even that holds read as its largest or smallest). FALSE for a text that is no
    // whole number, which reads as the largest.
    static BOOL ReadWholeNumber(const CWnd* dialog, int id, long long* value);
    // CheckFieldRange on the whole number typed into the field; value takes it once it passes.
    BOOL ReadFieldInRange(CWnd* dialog, int id, LPCTSTR name, int low, int high, int* value) const;
    // The time in a time field; when it cannot be read, "Error reading <what> time.", the focus
    // on the field, and FALSE.
    BOOL ReadTimeField(CWnd* dialog, CTimeEdit& field, int id, LPCTSTR what, float* seconds) const;
};

// The largest number a 16-bit field of a record keeps.
constexpr int kLargestWordValue = 0xFFFF;

class CKiroDialog : public CDialog {
    DECLARE_DYNAMIC(CKiroDialog)
public:
    explicit CKiroDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}

    BOOL ReadDateField(int id, VDate* date) { return m_fieldTools.ReadDateField(this, id, date); }
    void ShowWeekday(int dateId, int labelId) { m_fieldTools.ShowWeekday(this, dateId, labelId); }
    void FocusItem(int id, BOOL selectAll = TRUE) { m_fieldTools.FocusItem(this, id, selectAll); }
    BOOL CheckFieldRange(int id, long long value, LPCTSTR name, int low = 0, int high = kLargestWordValue)
    {
        return m_fieldTools.CheckFieldRange(this, id, value, name, low, high);
    }
    BOOL ReadWholeNumber(int id, long long* value) const { return DialogFieldTools::ReadWholeNumber(this, id, value); }
    BOOL ReadFieldInRange(int id, LPCTSTR name, int low, int high, int* value)
    {
        return m_fieldTools.ReadFieldInRange(this, id, name, low, high, value);
    }
    BOOL ReadTimeField(CTimeEdit& field, UINT id, LPCTSTR what, float* seconds)
    {
        return m_fieldTools.ReadTimeField(this, field, (int)id, what, seconds);
    }

private:
    DialogFieldTools m_fieldTools;
};

class CKiroPropertyPage : public CPropertyPage {
    DECLARE_DYNCREATE(CKiroPropertyPage)
public:
    CKiroPropertyPage() = default;
    explicit CKiroPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate, 0), m_nTemplateId(nIDTemplate) {}

    BOOL ReadDateField(int id, VDate* date) { return m_fieldTools.ReadDateField(this, id, date); }
    void ShowWeekday(int dateId, int labelId) { m_fieldTools.ShowWeekday(this, dateId, labelId); }
    void FocusItem(int id, BOOL selectAll = TRUE) { m_fieldTools.FocusItem(this, id, selectAll); }
    BOOL CheckFieldRange(int id, long long value, LPCTSTR name, int low = 0, int high = kLargestWordValue)
    {
        return m_fieldTools.CheckFieldRange(this, id, value, name, low, high);
    }
    BOOL ReadWholeNumber(int id, long long* value) const { return DialogFieldTools::ReadWholeNumber(this, id, value); }
    BOOL ReadFieldInRange(int id, LPCTSTR name, int low, int high, int* value)
    {
        return m_fieldTools.ReadFieldInRange(this, id, name, low, high, value);
    }
    BOOL ReadTimeField(CTimeEdit& field, UINT id, LPCTSTR what, float* seconds)
    {
        return m_fieldTools.ReadTimeField(this, field, (int)id, what, seconds);
    }
    // The page's template, which its help context is counted from.
    UINT GetTemplateId() const { return m_nTemplateId; }

private:
    DialogFieldTools m_fieldTools;
    UINT m_nTemplateId = 0;
};
