// "Conditional attached equipment": after a ride is saved, the items attached conditionally to
// its bike (and wheels and tires) with a tick for each one the rider used. An item attached with
// a preset answer of "attached" starts ticked, as far as its type's maximum count lets it; a tick
// beyond the maximum takes the tick off an earlier item of the type.
//
// Each type's selection byte counts its items used by the ride (the marking pass counted the
// plainly attached ones already), each item's selection flag says "used". The caller sets the
// items, the types and the bike before DoModal; after IDOK it records the ticked items as used.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"

class CObList;
class VEquipment;
class VEquipmentType;
class VEquipmentTypeList;
class VSetup;

class DlgConditionalEquipment : public CKiroDialog {
public:
    explicit DlgConditionalEquipment(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    // The conditionally attached items (VEquipment) the marking pass collected.
    CObList* m_pItems = nullptr;
    VEquipmentTypeList* m_pTypes = nullptr;
    // The ride's bike, whose attachments carry the preset answers.
    WORD m_wBikeId = 0;
    // The settings (the novice level asks before Cancel).
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTicked(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    enum Column : int { colName, colType, colCreated };

    VEquipmentType* TypeOf(const VEquipment& item) const;
    // The rows again, the kept item selected.
    void FillList(const VEquipment* keep);
    void SortRows();
    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM info);

    struct SortContext;

    CKiroTickListCtrl m_list;
    CLabel m_count;
    ListSortInfo m_sort;
};
