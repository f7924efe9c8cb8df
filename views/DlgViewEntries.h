// The frame of the graph views over training entries: one tab per shown sport, the value radio
// buttons and which of them the sport offers, the view-style combo and applying a style,
// "&Select..." (a selection that lasts while the view is open), "Vie&w styles...", the update
// that fills and draws, and the value-store items the views keep per sport. A view derives from
// it and gives its kind, its store key, how it fills its tables from the counted entries and
// how it draws them.
#pragma once

#include <memory>
#include <vector>

#include "document/VEntryView.h"
#include "log/VEntryList.h"
#include "log/VSelectGroup.h"
#include "ui/CLabel.h"
#include "ui/DlgViewGraph.h"

class CDocument;
class VEntryOptionList;
class VEntryViewList;
class VSelectList;
class VSetup;
class VValueList;

class DlgViewEntries : public DlgViewGraph {
public:
    // Value codes and graph kinds are the view styles' (VEntryViewData).
    static constexpr int kSports = 14;
    static constexpr int kFirstUserSport = 6;
    // A value radio button with the code it stands for.
    struct XValueButton {
        UINT id;
        int code;
    };

    // ---- inputs the opener sets (borrowed; the view frees none of them)
    VEntryList* const* m_pEntryLists = nullptr;   // indexed by sport 1 to 14
    VEntryOptionList* m_pEntryOptions = nullptr;
    VEntryViewList* m_pViewStyles = nullptr;
    VSelectList* m_pSelectGroups = nullptr;
    BOOL* m_pRestoreFlags = nullptr;               // indexed by sport: the view sets 1 on a new selection
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValues = nullptr;
    CDocument* m_pDocument = nullptr;
    int (*m_pfnSelectEntries)(CDocument* document, int sportType, BOOL lockSport) = nullptr;
    // ---- output: the view changed records of the document (view styles)
    BOOL m_bModified = FALSE;

    BOOL OnInitDialog() override;

    int GetSport() const { return m_nSport; }
    int GetValueCode() const { return m_nValueCode; }
    WORD GetStyleId() const { return m_wStyleId; }
    // The number of entries the last update counted.
    int GetEntryCount() const { return m_nEntries; }

protected:
    DlgViewEntries(UINT nIDTemplate, CWnd* parent);

    // ---- what a view gives
    // The kind its view styles have.
    virtual int GetViewKind() const = 0;
    // Its key in the value store and the item that holds its style id.
    virtual WORD GetStoreKey() const = 0;
    virtual WORD GetStyleItem() const { return kItemStyle; }
    // The id of its "Vie&w styles..." button.
    virtual UINT GetViewStylesButton() const = 0;
    // The per-sport items of the sport, read when it becomes current and written when it is left.
    virtual void LoadSportSettings(int sport) = 0;
    virtual void SaveSportSettings(int sport) = 0;
    // Whether the start reads the stored sport's items also when a stored style follows.
    virtual BOOL LoadsSettingsUnderStyle() const { return TRUE; }
    // What a style sets beyond sport, value and select group.
    virtual void ApplyStyleSettings(const VEntryViewData& /*style*/) {}
    // The chart's set-up, once at the start: labels every 30 points, the Y axis as the view
    // scales it, a large title.
    virtual void SetUpViewChart();
    // The value buttons in the order the fallback takes them.
    virtual std::vector<XValueButton> GetValueButtons() const;
    // Whether the current sport offers the value code.
    virtual BOOL IsValueOffered(int code) const;
    // A value code read from a style: as it is when the view has it, else one it falls back from.
    virtual int StyleValueCode(int code) const { return StoredValueCode(code); }
    // Whether a user sport's tab needs its entry options (besides an icon).
    virtual BOOL UserSportsNeedOptions() const { return TRUE; }
    // The sport, the value or the selection changed (not by a style).
    virtual void CountingChanged() {}
    // The style the "Vie&w styles..." manager seeds new styles from: what the view shows.
    virtual std::unique_ptr<VEntryViewData> NewStyleTemplate() const;
    // The view's own controls, once at the start before the first update.
    virtual void SetUpViewControls() {}
    // Fills the view's tables from the counted entries; returns how many were counted.
    virtual int Fill() = 0;
    // Draws the filled tables (the view has counted entries).
    virtual void Draw() = 0;
    // The label's text for a number of counted entries.
    virtual CString EntryCountText(int count) const;

    // ---- the frame's services
    // Clears the graph, fills and draws, or shows the blank state and "No data".
    void Update();
    // Calls fn(entry) for each entry of the current sport that counts: a member of the current
    // select group, or selected when there is none.
    template <class Fn>
    void ForEachCountedEntry(Fn fn) const;
    // The current sport's entry list; null without lists.
    const VEntryList* CurrentList() const;
    // The current select group; null for none or one that no longer exists.
    const VSelectGroup* FindGroup() const;
    // Whether the entry counts: a member of the group, or selected when there is none.
    static BOOL IsCounted(const VEntry& entry, const VSelectGroup* group)
    {
        return group ? group->IsMember(entry.GetID()) : entry.IsSelected();
    }
    // The entry's value by the current value code, in the user's units (times in seconds).
    float EntryValue(const VEntry& entry) const;
    // The graph title and left title of the current value code.
    CString GetValueTitle() const;
    CString GetUnitTitle() const;
    // Exercise or total time: shown in hours.
    BOOL IsTimeValue() const;
    // Turns summed values of a time value from seconds into the hours shown; others stay.
    void ShowTimesInHours(std::vector<float>& values) const;
    // One series per year, 1 on: its legend and, when coloured, the palette's colours in turn.
    void SetYearLegends(const std::vector<int>& years, BOOL coloured);
    // The span of years of all fourteen entry lists (first entry's year to last entry's year).
    int GetYearSpan() const;
    // The slot of the year in the list of years found, appended when absent.
    static int YearSlot(std::vector<int>& years, int year);
    // A stored value code: as it is when 1 to 7, else 0 (offered by no sport).
    static int StoredValueCode(int code);
    // The value code a view read from its stored items; the value buttons follow at the next
    // availability check.
    void SetValueCode(int code) { m_nValueCode = code; }
    VValueList& Values() const { return *m_pValues; }

    static constexpr WORD kItemSport = 1;
    static constexpr WORD kItemStyle = 2;

    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelect();
    afx_msg void OnValueButton(UINT id);
    afx_msg void OnStyleChange();
    afx_msg void OnViewStyles();
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* pDX) override;

private:
    void BuildTabs();
    // The tab of the sport; -1 for a sport without one.
    int TabOf(int sport) const;
    void SelectTabOf(int sport);
    // Enables the value buttons the current sport offers and falls back to the first offered
    // one when the current code is not; the combo is enabled when the view has styles.
    void UpdateValueButtons();
    void FillStyleCombo();
    // The style of the view's kind with the id whose sport has a tab; null for any other id.
    const VEntryViewData* FindStyle(WORD id) const;
    void ApplyStyle(WORD id);

    CTabCtrl m_tabs;
    CComboBox m_styles;
    CLabel m_count;
    int m_nSport = 1;
    int m_nValueCode = VEntryViewData::ValueExerciseTime;
    WORD m_wStyleId = 0;
    // Looked up at each count: the selection dialog may delete groups while the view is open.
    WORD m_wGroupId = 0;
    int m_nEntries = 0;
};

template <class Fn>
void DlgViewEntries::ForEachCountedEntry(Fn fn) const
{
    const VEntryList* list = CurrentList();
    if (!list)
        return;
    const VSelectGroup* group = FindGroup();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        const VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
        if (IsCounted(*entry, group))
            fn(*entry);
    }
}
