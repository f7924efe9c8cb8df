// "User-defined sports": the nine slots of the user's own sports (sport numbers 6 to 14), of which
// the used ones are listed in slot order, created, copied, edited and deleted. The manager changes
// the records at once: an edit can clear what the sport's entries recorded for fields it no longer
// uses, and a delete takes the sport's entries, select groups, report templates and objects with
// it. Only "Close" keeps the column widths (key 1032).
#pragma once

#include <memory>

#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"

class CKiroDoc;
class VEntryUserList;
class VUserSport;

class DlgCtrlUserDefinedSport : public CKiroManageDialog {
    DECLARE_DYNAMIC(DlgCtrlUserDefinedSport)
public:
    static constexpr int kSlots = 9;
    static constexpr int kFirstSport = 6;
    static constexpr WORD kStoreKey = 1032;

    explicit DlgCtrlUserDefinedSport(CWnd* parent = nullptr);
    ~DlgCtrlUserDefinedSport() override;

    // The document whose user sports, entries, objects, select groups and templates it changes.
    void SetDocument(CKiroDoc* doc);

    // The editor on the definition with the names and icons the other sports keep; TRUE after OK.
    BOOL EditSport(VUserSport& sport);
    // The sport number leaves the catalogue lists the old definition used (training types,
    // trails, road conditions) and joins those the new one uses; either may be absent.
    void UpdateObjectListSports(const VUserSport* oldSport, const VUserSport* newSport, int sport);
    // The sport's entry options follow its altitude, road-condition and weather fields.
    void UpdateEntryOptions(const VUserSport& sport, int sportNumber);

    BOOL OnInitDialog() override;

protected:
    class XSlot;

    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase&, const VBase&, int) const override { return 0; }
    BOOL IsSortable(int) const override { return FALSE; }
    BOOL IsShown(const VBase& record) const override;
    int RowImage(const VBase& record) const override;
    void InsertRecord(VBase& record) override;
    void TakeEdited(VBase& record, const VBase& copy) override;
    BOOL ConfirmDelete(VBase& record) override;
    void DeleteRecord(VBase& record) override;
    CString CountText() const override;
    BOOL CanCreate() const override { return FirstFreeSlot() >= 0; }
    void UpdateButtons() override;

private:
    VEntryUserList& SlotList(int slot) const;
    int FirstFreeSlot() const;
    static XSlot& SlotOf(VBase& record);
    static const XSlot& SlotOf(const VBase& record);
    // The questions and the clearing of entry data for the fields an edit turns off.
    void ClearUnusedFields(const VUserSport& oldSport, const VUserSport& newSport, int slot);
    // A sport's objects of one catalogue list go, and the templates hear of each.
    void DeleteSportObjects(int objectType, int sport);

    CKiroDoc* m_pDoc = nullptr;
    std::unique_ptr<VBaseList> m_pSlots;
    std::unique_ptr<XSlot> m_slots[kSlots];
    CKiroHelpButton m_helpButton;
};
