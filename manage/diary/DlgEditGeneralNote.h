// "General note": the editor of one dated note, for the general notes manager and the calendar
// (date locked). The caller marks the note's select groups before
// (DlgAddToSelectGroups::MarkGroups), calls SetNote and runs it; OK writes the note's date (its
// time stays), type and text, and the caller then makes the note's membership follow the marks.
// Cancel writes nothing.
#pragma once

#include "core/VDate.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/KiroDateTimeCtrl.h"

class VGeneralNote;
class VSelectList;

class DlgEditGeneralNote : public CKiroDialog {
public:
    explicit DlgEditGeneralNote(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    VSelectList* m_pGroups = nullptr;
    // The calendar opens a note on its day: the date stays.
    BOOL m_bDateFixed = FALSE;

    // Takes the note's date and remembers the note.
    void SetNote(VGeneralNote* note);
    // A select group was made while the editor ran.
    BOOL AreGroupsChanged() const { return m_bGroupsChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTextChange();
    afx_msg void OnAddToSelectGroups();
    DECLARE_MESSAGE_MAP()

private:
    void ShowCharacterCount();

    VGeneralNote* m_pNote = nullptr;
    VDate m_date;
    CString m_strText;
    BOOL m_bGroupsChanged = FALSE;

    KiroDateTimeCtrl m_datePicker;
    CComboBox m_types;
    CKiroNoteEdit m_text;
};
