/*
 * Copies and stores the view styles. Each Serialize first has the base record store its fields,
 * then view type, sport, value code and select group, then the fields of its own form, so loading
 * meets them in the same order. Copy takes everything including the name and select group, while
 * CopySettings takes only the view settings. The gallery and summary forms add their own fields
 * only when dynamic_cast finds the other style is of their form. The list counts or selects styles
 * by view type.
 */
#include "document/VEntryView.h"

#include "afx/CArchive.h"

IMPLEMENT_SERIAL(VEntryViewData, VBaseName, 1)
IMPLEMENT_SERIAL(VEntryViewGallery, VEntryViewData, 1)
IMPLEMENT_SERIAL(VEntrySummaryView, VEntryViewData, 1)
IMPLEMENT_SERIAL(VEntryViewList, VBaseNameList, 1)

// ---- VEntryViewData

VEntryViewData::VEntryViewData(const VEntryViewData& other)
    : VBaseName(other),
      m_nViewType(other.m_nViewType),
      m_nSport(other.m_nSport),
      m_nValueCode(other.m_nValueCode),
      m_wSelectGroup(other.m_wSelectGroup)
{
}

void VEntryViewData::Copy(const VEntryViewData& other)
{
    SetName(other.GetName());
    // The qualified call copies the base settings only; each derived Copy adds its own fields
    // afterwards.
    VEntryViewData::CopySettings(other);
    m_wSelectGroup = other.m_wSelectGroup;
}

void VEntryViewData::CopySettings(const VEntryViewData& other)
{
    m_nViewType = other.m_nViewType;
    m_nSport = other.m_nSport;
    m_nValueCode = other.m_nValueCode;
}

void VEntryViewData::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nViewType << m_nSport << m_nValueCode << m_wSelectGroup;
    else
        ar >> m_nViewType >> m_nSport >> m_nValueCode >> m_wSelectGroup;
}

// ---- VEntryViewGallery

void VEntryViewGallery::Copy(const VEntryViewData& other)
{
    VEntryViewData::Copy(other);
    // From a summary or base style only the base fields come over; the gallery kind and yearly
    // switch stay as they were.
    if (auto* gallery = dynamic_cast<const VEntryViewGallery*>(&other)) {
        m_nGallery = gallery->m_nGallery;
        m_bShowYearly = gallery->m_bShowYearly;
    }
}

void VEntryViewGallery::Serialize(CArchive& ar)
{
    VEntryViewData::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nGallery << m_bShowYearly;
    else
        ar >> m_nGallery >> m_bShowYearly;
}

// ---- VEntrySummaryView

VEntrySummaryView::VEntrySummaryView(const VEntrySummaryView& other) : VEntryViewData(other)
{
    CopySwitches(other);
    m_ranges.Copy(other.m_ranges);
}

void VEntrySummaryView::GetRanges(CArray<float, float>& ranges) const { ranges.Copy(m_ranges); }

void VEntrySummaryView::SetRanges(const CArray<float, float>& ranges) { m_ranges.Copy(ranges); }

void VEntrySummaryView::CopySwitches(const VEntrySummaryView& other)
{
    m_bIgnoreZero = other.m_bIgnoreZero;
    m_bShowMean = other.m_bShowMean;
    m_nGallery = other.m_nGallery;
}

void VEntrySummaryView::Copy(const VEntryViewData& other)
{
    VEntryViewData::Copy(other);
    if (auto* summary = dynamic_cast<const VEntrySummaryView*>(&other)) {
        CopySwitches(*summary);
        m_ranges.Copy(summary->m_ranges);
    }
}

void VEntrySummaryView::CopySettings(const VEntryViewData& other)
{
    VEntryViewData::CopySettings(other);
    if (auto* summary = dynamic_cast<const VEntrySummaryView*>(&other))
        CopySwitches(*summary);
}

void VEntrySummaryView::Serialize(CArchive& ar)
{
    VEntryViewData::Serialize(ar);
    if (ar.IsStoring())
        ar << m_bIgnoreZero << m_bShowMean << m_nGallery;
    else
        ar >> m_bIgnoreZero >> m_bShowMean >> m_nGallery;
    // The range limits are stored after the three switches.
    m_ranges.Serialize(ar);
}

// ---- VEntryViewList

VEntryViewList::VEntryViewList() { SetRecordClass(RUNTIME_CLASS(VEntryViewData)); }

int VEntryViewList::CountOfType(int viewType) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (ViewAt(GetNext(pos))->GetViewType() == viewType)
            ++count;
    return count;
}

// Every style's selection is overwritten. For example, types 2, 3, 2 with viewType 2 select the
// first and third, clear the second and return 2.
int VEntryViewList::SelectOfType(int viewType)
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntryViewData* view = ViewAt(GetNext(pos));
        BOOL match = view->GetViewType() == viewType;
        view->SetSelected(match ? 1 : 0);
        count += match ? 1 : 0;
    }
    return count;
}
