// "Edit equipment usage": the training entries one piece of equipment was used on, with entries
// added through the document's entry selection, some removed or all removed; OK writes the
// result back. Two kinds of equipment:
//   - a usage object (a cyclo-computer, a wheel, free-form equipment): its bit set of biking
//     entry ids (SetObject);
//   - a heart-rate monitor: the monitor id each training entry of every sport holds
//     (SetMonitor). The selection flags of all entries are kept aside while the dialog runs and
//     come back however it ends.
// The caller sets one of the two, the settings and the selection service before DoModal and
// reads IsStored and IsSelectionUsed afterwards.
#pragma once

#include <memory>
#include <vector>

#include "core/VTimeParser.h"
#include "manage/equipment/DlgUsageList.h"
#include "ui/KiroDocServices.h"

class VBike;
class VBikeList;
class VBitArray;
class VEntry;
class VEntryList;
class VMonitor;
class VSetup;
class VTrail;
class VTrailList;
class VUsageObject;

class DlgEditUsage : public DlgUsageList {
public:
    // Sport indexes 1 to 14 of the monitor's table of entry lists; 0 is not used.
    static constexpr int kSportSlots = 15;

    explicit DlgEditUsage(CWnd* parent = nullptr);
    ~DlgEditUsage() override;

    // ---- inputs, borrowed for the run
    VSetup* m_pSetup = nullptr;
    // Replaces the template's caption when not empty.
    CString m_strCaption;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    CDocument* m_pDocument = nullptr;

    // A usage object's bit set of the biking entries of the list, with the bikes and trails
    // their rows name.
    void SetObject(VBitArray* usage, VEntryList* bikingEntries, VBikeList* bikes, VTrailList* trails);
    // A monitor and the entry lists of the sports 1 to 14 (index 0 not used; a null list is
    // taken as empty).
    void SetMonitor(VMonitor* monitor, VEntryList* const (&entryLists)[kSportSlots]);

    // What a run on a usage object did.
    struct XObjectRun {
        BOOL stored = FALSE;
        BOOL selectionUsed = FALSE;
    };
    // The editor on the rides of an object, as the object managers run it: captioned with the
    // object's name, which is stamped when OK stored its rides.
    static XObjectRun RunOnObject(CWnd* parent, VUsageObject& object, VSetup* setup, SelectEntriesFn select,
                                  CDocument* document, VEntryList* bikingEntries, VBikeList* bikes, VTrailList* trails);

    // ---- results
    // OK wrote the entries back.
    BOOL IsStored() const { return m_bStored; }
    // The entry selection ran to its OK ("&Add entries..."), so the selection flags changed.
    BOOL IsSelectionUsed() const { return m_bSelectionUsed; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnCancel() override;
    void FillList() override;
    CString RowText(const void* row, int column) const override;
    void KeepRow(const void* row) override;
    void OnSelectionChanged() override { UpdateButtons(); }
    void OnAdd() override;
    void OnDelete() override;
    void OnDeleteAll() override;

private:
    // One shown entry, with the bike and trail its row names (null when gone or none).
    struct XUsageRef {
        VEntry* entry = nullptr;
        VBike* bike = nullptr;
        VTrail* trail = nullptr;
    };
    struct SortContext;

    BOOL IsMonitorMode() const { return m_pMonitor != nullptr; }
    // The list of a sport index (object mode: only 1); null when there is none.
    VEntryList* ListOf(int sport) const;
    // The used flag of an entry of the sport's list.
    int& FlagOf(int sport, WORD id) { return m_flags[(size_t)sport][id]; }
    // Puts the entries' selection flags back (monitor mode).
    void RestoreSelections();
    void UpdateStatusLine();
    void UpdateButtons();
    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM context);

    VBitArray* m_pUsage = nullptr;
    VEntryList* m_pBikingEntries = nullptr;
    VBikeList* m_pBikes = nullptr;
    VTrailList* m_pTrails = nullptr;
    VMonitor* m_pMonitor = nullptr;
    VEntryList* m_pEntryLists[kSportSlots] = {};

    BOOL m_bStored = FALSE;
    BOOL m_bSelectionUsed = FALSE;
    // Per sport index, one flag per possible entry id (0 to the list's last id): 1 used.
    std::vector<std::vector<int>> m_flags;
    // The selected entries of each list before the dialog cleared them (monitor mode).
    CWordArray m_savedSelections[kSportSlots];
    BOOL m_bSelectionsSaved = FALSE;
    std::vector<std::unique_ptr<XUsageRef>> m_rows;
    // The entry whose row is selected again after a refill: its sport and id (0: none).
    int m_nKeptSport = 0;
    WORD m_wKeptId = 0;
    CImageList m_images;
    VTimeParser m_duration;
};
