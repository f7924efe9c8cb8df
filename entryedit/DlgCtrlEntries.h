// "Training entries": the manager through which the user lists, creates, edits, copies and
// deletes the training entries of one sport at a time, and the operations on single entries
// around the entry sheet (creating the entry object, committing an edit or a new entry, and the
// bookkeeping of wheels, tires, computers, equipment, select groups and objects that follows).
// The calendar's edit of one entry uses the same object without showing its window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/VDate.h"
#include "core/VRecordRef.h"
#include "core/VTimeParser.h"
#include "entryedit/DlgPageEntryPuncture.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class DlgPageEntryAttachments;
class DlgSheetEntry;
class VEntry;
class VEntryBiking;
class VEntryList;
class VEntryOptions;
class VKiroObject;
class VObjectAttachment;
class VSelectGroup;
class VUserSport;

// The item data of one row of the manager's list. The entry and the objects it shows are held
// by id and found again when read: a dialog over the manager (the objects manager from the entry
// sheet, the user sports' manager) may delete them while the list can still be painted.
class XRefEntry : public CObject {
public:
    VRecordRef<VEntry> entry;
    // The first and second object where the sport shows them (none: a reference without a list).
    VRecordRef<VKiroObject> first;
    VRecordRef<VKiroObject> second;
    int workouts = 0;
};

class DlgCtrlEntries : public CKiroDialog {
    DECLARE_DYNAMIC(DlgCtrlEntries)
public:
    static constexpr int kSportTypes = 15;
    static constexpr int kObjectKinds = 12;

    explicit DlgCtrlEntries(CWnd* parent = nullptr);
    ~DlgCtrlEntries() override;

    // Inputs: the document whose lists the manager edits, the calendar's selected date and
    // whether the manager keeps its state in the value store.
    CKiroDoc* m_pDoc = nullptr;
    VDate m_selectedDate;
    BOOL m_bRestoreState = FALSE;

    // Results.
    BOOL m_bModified = FALSE;
    BOOL m_bSelectionChanged = FALSE;
    BOOL m_bUserSportsChanged = FALSE;

    // The document's services the notices after a commit use.
    std::function<void(CDocument*, int, const CKiroDoc::XMaintObjectRef*, BOOL, const VDateTime*, WORD)>
        m_checkMaintenanceList = &CKiroDoc::CheckMaintenanceList;
    std::function<int(CDocument*, VEntry*, const CKiroDoc::XSimilarEntryCriteria*, CObList*)> m_findSimilarEntries =
        &CKiroDoc::FindSimilaryEntries;

    // Sport and user sport, without touching a control (the calendar's single-entry edit).
    void SetSport(int sport);
    int GetSport() const { return m_nSport; }
    // Edits one stored entry through the sheet and commits it; TRUE when the user accepted.
    BOOL EditEntry(VEntry* entry);
    VEntryList* GetList();
    // Builds and runs the entry sheet; TRUE after OK.
    BOOL RunEntrySheet(VEntry* entry, int copyMode);
    // After OK: the zone times and average heart rate against the goals of the training type,
    // when the sport's options ask for it and the zones are new or changed.
    void CheckZoneGoals(VEntry* entry, const VEntryOptions* options, BOOL zonesChanged);

    // ---- single entries
    VEntry* CreateEntryObject(VEntry* source, BOOL copyAll);
    int AddDefaultUserValues(VEntry* entry);
    int CountUsedUserValues(VEntry* entry);
    void CountUserValueUse(VEntry* entry, int amount);
    // What an entry about to be deleted gives back: the uses of its user-defined values and, in
    // a user sport, its object's use of the sport's object type.
    static void ReleaseEntryCounts(CKiroDoc& doc, VEntry& entry, const VUserSport* sport);
    void CopyLastWeightZones(VEntry* entry);
    WORD AddEntry(VEntry* entry);
    void UpdateWheelAndTireUsage(VEntry* entry, BOOL after);
    void UpdateComputerUsage(VEntry* entry);
    // The ride on the equipment of its bike, wheels and tires; the conditionally attached items
    // count once the rider confirmed them in "Conditional attached equipment".
    void MarkEquipment(VEntryBiking& ride);
    void UpdateSelectGroups(VEntry* entry, BOOL existing);
    void NoteChangedGroup(VSelectGroup* group);
    void RememberObjectIds(VEntry* entry);
    void UpdateObjectsLastUse();
    // After an accepted edit of a ride: how it compares with the similar rides of its trail.
    void ShowStatistics(VEntry* entry);
    // The first of April's joke: a wait over "analysing" the log, then a name to live up to.
    void ShowTrainingTip();
    // The stored entry takes the accepted working copy's values, and only those: its checkpoints,
    // workouts, attachments (origins: the copy's attachment of each of the entry's, which keeps
    // its creation date and open count), user values and race result.
    static void CommitEdit(VEntry& entry, VEntry& copy,
                           const std::map<VObjectAttachment*, VObjectAttachment*>& origins);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKey(NMHDR* header, LRESULT* result);
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnCreate();
    afx_msg void OnEdit();
    afx_msg void OnCopy();
    afx_msg void OnDelete();
    afx_msg void OnSelectEntries();
    afx_msg void OnToggleStartTime();
    afx_msg void OnToggleSleep();
    afx_msg void OnToggleCalories();
    afx_msg void OnDeleteHrmData();
    // "&View HR data...": the current entry's recording as a graph.
    afx_msg void OnViewHrData();
    afx_msg void OnUserSports();
    afx_msg void OnUserValues();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsEditingLocked() const;
    // The distances of a ride's bike and of all bikes, in the settings' unit.
    struct XRideTotals {
        float bike = 0;
        float all = 0;
    };
    XRideTotals RideTotals(const VEntry* entry) const;
    // What a committed new entry means: the equipment it used, the due maintenance, the distance
    // milestones passed (totals before it was added) and, on the first of April, the tip.
    void ShowAddNotices(VEntry* entry, const XRideTotals& before);
    void ShowUsedEquipment();
    void CheckListOnAdd(VEntry* entry);
    void ShowMilestones(const VEntryBiking& ride, const XRideTotals& before);
    void OfferTrainingTip();
    // The tip is given once in a run of the program.
    static BOOL s_bTrainingTipShown;
    // The Attachments page, last in the sheet, for a database that has a folder.
    void AddAttachmentsPage(DlgSheetEntry& sheet, DlgPageEntryAttachments& page, VEntry* entry, int copyMode);
    // The sport's name as the status line and the titles write it.
    CString SportName() const;
    // The picture of the sport in the sport images.
    int SportImage(int sport) const;
    void FillTabs();
    void SelectSport(int sport, BOOL force);
    void SetupColumns();
    void FillList();
    void UpdateButtons();
    void UpdateStatus();
    void UpdateTitle();
    void Refresh();
    std::vector<VEntry*> SelectedEntries() const;
    void ToggleEntryFlag(int bit);
    // Creates and commits a new entry (from the selected one for a copy).
    void CreateNew(VEntry* source);
    CString CellText(const XRefEntry& row, int column) const;
    // The row's first or second object: null where the sport shows none, the placeholder where
    // the object is gone.
    static const VKiroObject* RowObject(const XRefEntry& row, bool first);
    static int CALLBACK CompareEntries(LPARAM left, LPARAM right, LPARAM info);

    struct XSortInfo : ListSortInfo {
        const DlgCtrlEntries* owner = nullptr;
    };

    int m_nSport = 1;
    VUserSport* m_pUserSport = nullptr;
    XSortInfo m_sort;
    VEntry* m_pSelected = nullptr;
    int m_tabSports[kSportTypes + 1] = {};
    std::vector<std::unique_ptr<XRefEntry>> m_rows;
    std::vector<int> m_columns;   // the column kinds of the shown sport
    // By id: "Select entries..." and "User-defined sports..." may delete a group meanwhile.
    std::vector<WORD> m_touchedGroups;
    VClockParser m_clock;
    BOOL m_bApplySelectGroups = TRUE;
    // The puncture page's hand-over.
    XPunctureHandOver m_puncture;
    BOOL m_bUpdateWheelUsage = FALSE;
    BOOL m_bUpdateTireUsage = FALSE;
    BOOL m_bRemembered = FALSE;
    std::vector<std::pair<int, WORD>> m_lastUseObjects;

    CImageList m_sportImages;
    CKiroListCtrl m_list;
    CTabCtrl m_tabs;
    CLabel m_status;
    CKiroHelpButton m_helpButton;
};
