// "Events": the reminder of the events whose reminder period has come. The document's event check
// selects them, runs the dialog and reads the changed flag afterwards (after Cancel too). The user
// settles each event's status and reminder here; the choices reach the events only on OK, while
// what "&Edit event..." changes is written by the editor at once.
#pragma once

#include <vector>

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class VEvent;
class VEventList;

class DlgCheckEvents : public CKiroDialog {
public:
    explicit DlgCheckEvents(CWnd* parent = nullptr);

    // The events to show are those with the selection flag set.
    VEventList* m_pEvents = nullptr;

    // TRUE once OK wrote a choice or an editor run ended with OK.
    BOOL IsChanged() const { return m_bChanged; }
    VEvent* GetFocused() const { return m_pFocused; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnRowText(NMHDR* header, LRESULT* result);
    afx_msg void OnRowChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnRowDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnColumnClick(NMHDR* header, LRESULT* result);
    afx_msg void OnStatusChoice(UINT id);
    afx_msg void OnNotifyChoice();
    afx_msg void OnEditEvent();
    DECLARE_MESSAGE_MAP()

private:
    // The user's choices for one listed event, until OK writes them.
    struct XChoice {
        WORD id = 0;
        int status = 0;
        int notify = 1;
    };

    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM info);
    void FillList();
    void SortRows();
    void ShowEvent();
    void UpdateButtons();
    XChoice* FindChoice(const VEvent* event);
    // The choices that differ from their events.
    int CountChoices() const;

    std::vector<XChoice> m_choices;
    VEvent* m_pFocused = nullptr;
    ListSortInfo m_sort;
    BOOL m_bChanged = FALSE;
    CKiroListCtrl m_list;
    CImageList m_images;
};
