// The record choosers "Select on equipment", "Select on wheel" and "Select on tire": the user
// picks records of a list box, one row per record, and sees how many are picked. The dialogs touch
// no record: the caller reads the ids chosen. Each kind says which records it offers and how a row
// reads.
#pragma once

#include "gui/afxwin.h"

class VBase;

class DlgSelectOnRecords : public CDialog {
public:
    ~DlgSelectOnRecords() override;

    // Results after IDOK: the ids chosen, in list order, owned here. Choosing nothing is accepted:
    // the count is 0 and no array is made.
    int m_nCount = 0;
    WORD* m_pIds = nullptr;

    BOOL OnInitDialog() override;

protected:
    // The list box and its two tab stops (dialog units).
    DlgSelectOnRecords(UINT templateId, UINT listId, int firstTab, int secondTab, CWnd* parent);

    // Adds the rows of the records offered, in list order, through AddRow.
    virtual void Fill() = 0;
    void AddRow(const CString& text, const VBase& record);
    // Empties the list and fills it again.
    void Refill();

    void OnOK() override;
    // The list's selection changes and double clicks, whatever its id.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CListBox& List();
    void ShowCount();

    UINT m_nListId;
    int m_tabStops[2];
};
