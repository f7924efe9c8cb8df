// View styles of the graph views over training entries: which view, sport, value and select
// group, and how the graph is drawn. The yearly, monthly, weekly and weekday views share the
// gallery form; the entry summary view has its own with value ranges. One list holds both.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VBaseList.h"

class VEntryViewData : public VBaseName {
    DECLARE_SERIAL(VEntryViewData)
public:
    // The view a style belongs to (0 is shown as "?").
    enum ViewType : int { ViewNone = 0, ViewEntrySummary = 1, ViewYearly = 2, ViewMonthly = 3, ViewWeekly = 4, ViewWeekday = 5 };
    // The value plotted.
    enum ValueCode : int {
        ValueStartTime = 0,
        ValueDistance = 1,
        ValueExerciseTime = 2,
        ValueTotalTime = 3,
        ValueGainedAltitude = 4,
        ValueCalories = 5,
        ValueOdoDistance = 6,
        ValueTrainings = 7,
    };
    // The two values that are durations (seconds), entered and shown as times.
    static bool IsDuration(int code) { return code == ValueExerciseTime || code == ValueTotalTime; }
    // Graph kinds.
    enum Gallery : int { GalleryLines = 0, GalleryBars = 1, Gallery3DBars = 2 };

    VEntryViewData() = default;
    // A new style (id 0) with the same name and fields.
    VEntryViewData(const VEntryViewData& other);
    ~VEntryViewData() override = default;

    int GetViewType() const { return m_nViewType; }
    void SetViewType(int type) { m_nViewType = type; }
    int GetSport() const { return m_nSport; }
    void SetSport(int sport) { m_nSport = sport; }
    int GetValueCode() const { return m_nValueCode; }
    void SetValueCode(int code) { m_nValueCode = code; }
    WORD GetSelectGroup() const { return m_wSelectGroup; }
    void SetSelectGroup(WORD groupId) { m_wSelectGroup = groupId; }

    // Name, view type, sport, value code and select group; the derived forms add their own
    // fields when the other style is of their form.
    virtual void Copy(const VEntryViewData& other);
    // View type, sport and value code only (the summary form adds its switches between
    // summary styles).
    virtual void CopySettings(const VEntryViewData& other);

    void Serialize(CArchive& ar) override;

private:
    int m_nViewType = ViewNone;
    int m_nSport = 1;
    int m_nValueCode = ValueStartTime;
    WORD m_wSelectGroup = 0;
};

// The style of the yearly, monthly, weekly and weekday views.
class VEntryViewGallery : public VEntryViewData {
    DECLARE_SERIAL(VEntryViewGallery)
public:
    VEntryViewGallery() = default;
    ~VEntryViewGallery() override = default;

    int GetGallery() const { return m_nGallery; }
    void SetGallery(int gallery) { m_nGallery = gallery; }
    BOOL IsShowYearly() const { return m_bShowYearly; }
    void SetShowYearly(BOOL on) { m_bShowYearly = on ? 1 : 0; }

    void Copy(const VEntryViewData& other) override;

    void Serialize(CArchive& ar) override;

private:
    int m_nGallery = GalleryLines;
    BYTE m_bShowYearly = 0;
};

// The style of the entry summary view: the entries are counted into value ranges.
class VEntrySummaryView : public VEntryViewData {
    DECLARE_SERIAL(VEntrySummaryView)
public:
    VEntrySummaryView() = default;
    // A new style (id 0) with the same name, fields and a copy of the ranges.
    VEntrySummaryView(const VEntrySummaryView& other);
    ~VEntrySummaryView() override = default;

    // Empties the caller's array and fills it with the range limits.
    void GetRanges(CArray<float, float>& ranges) const;
    // Replaces the range limits by the caller's.
    void SetRanges(const CArray<float, float>& ranges);
    BOOL IsIgnoreZeroValues() const { return m_bIgnoreZero; }
    void SetIgnoreZeroValues(BOOL on) { m_bIgnoreZero = on ? 1 : 0; }
    BOOL IsShowMean() const { return m_bShowMean; }
    void SetShowMean(BOOL on) { m_bShowMean = on ? 1 : 0; }
    int GetGallery() const { return m_nGallery; }
    void SetGallery(int gallery) { m_nGallery = gallery; }

    void Copy(const VEntryViewData& other) override;
    void CopySettings(const VEntryViewData& other) override;

    void Serialize(CArchive& ar) override;

private:
    void CopySwitches(const VEntrySummaryView& other);

    CArray<float, float> m_ranges;
    BYTE m_bIgnoreZero = 1;
    BYTE m_bShowMean = 0;
    int m_nGallery = GalleryLines;
};

class VEntryViewList : public VBaseNameList {
    DECLARE_SERIAL(VEntryViewList)
public:
    VEntryViewList();
    ~VEntryViewList() override = default;

    VEntryViewData* GetByID(WORD id) const { return static_cast<VEntryViewData*>(FindByID(id)); }
    VEntryViewData* FindView(WORD id) const { return GetByID(id); }
    static VEntryViewData* ViewAt(const CObject* element) { return static_cast<VEntryViewData*>(RecordAt(element)); }

    int CountOfType(int viewType) const;
    // Selects exactly the styles of the view type; returns how many.
    int SelectOfType(int viewType);
};
