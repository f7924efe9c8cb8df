/*
 * Copies, flags, stores and loads one report field. Loading rejects a damaged colour word and
 * clears the leading-text bit of older files.
 */
#include "report/engine/VReportData.h"

#include "core/VRevisionLevel.h"
#include "report/engine/VHtmlBody.h"

IMPLEMENT_SERIAL(VReportData, CObject, 1)

namespace report_data_detail {
// Files up to this revision knew no "Don't print leading text": whatever bit 7 holds there is no
// such choice.
constexpr WORD kLastRevisionWithoutLabelSwitch = 132;
} // namespace report_data_detail

VReportData::VReportData(const VReportData& other) : CObject()
{
    *this = other;
    // operator= copies the source's flags first, so bit 15 is set afterwards: every copy is
    // offered, even when the source is not.
    SetFlag(flagOffered, TRUE);
}

VReportData& VReportData::operator=(const VReportData& other)
{
    m_wId = other.m_wId;
    m_strText = other.m_strText;
    m_wWidths = other.m_wWidths;
    m_wFlags = other.m_wFlags;
    m_wColor = other.m_wColor;
    return *this;
}

void VReportData::SetFlag(int bit, BOOL on)
{
    if (on)
        m_wFlags |= (WORD)(1u << bit);
    else
        m_wFlags &= (WORD) ~(1u << bit);
}

void VReportData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_wId << m_strText << m_wWidths << m_wFlags << m_wColor;
        return;
    }
    ar >> m_wId >> m_strText >> m_wWidths >> m_wFlags >> m_wColor;
    // A sub-report field's colour word holds a template id, so only other fields must pass
    // IsHtmlColorIndex; a failure throws badIndex.
    if (!IsSubreportField() && !IsHtmlColorIndex(m_wColor))
        ar.ThrowException(CArchiveException::badIndex);
    // Bit 7 means nothing up to revision 132, so it is cleared: flags 0x0083 read from a
    // revision-132 file become 0x0003.
    if (VRevisionLevel::GetRevision(ar) <= report_data_detail::kLastRevisionWithoutLabelSwitch)
        SetFlag(flagNoLeadingText, FALSE);
}
