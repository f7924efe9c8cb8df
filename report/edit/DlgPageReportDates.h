// "Date ranges": the days a report over dated records covers, as a list of ranges that never
// share a day, kept in date order.
#pragma once

#include "afx/afx_coll.h"
#include "core/VDate.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CToolTipWnd.h"
#include "ui/KiroDateTimeCtrl.h"

class VSetup;

class DlgPageReportDates : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportDates)
public:
    DlgPageReportDates();

    // ---- in, set by the sheet before it opens (borrowed): entry i of both arrays is range i
    CArray<VDate>* m_pFromDates = nullptr;
    CArray<VDate>* m_pToDates = nullptr;
    VSetup* m_pSetup = nullptr;

    // Puts the range in date order into the arrays; -1 (nothing changed) when it shares a day with
    // a range already there. Returns the index it took.
    static int InsertRange(CArray<VDate>& from, CArray<VDate>& to, const VDate& first, const VDate& last);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFromChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnToChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnCopyToFrom();
    afx_msg void OnCopyFromTo();
    afx_msg void OnAdd();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    int Count() const;
    void Fill();
    void UpdateButtons();
    void RemoveRange(int index);

    VDate m_dateFrom;
    VDate m_dateTo;
    int m_nEditing = -1;   // the range whose edit is open; the selection may move meanwhile
    int m_nSelected = -1;
    KiroDateTimeCtrl m_from;
    KiroDateTimeCtrl m_to;
    CKiroListCtrl m_list;
    CToolTipWnd m_tip;
};
