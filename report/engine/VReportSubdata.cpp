/*
 * Copies, edits and archives where a sub-report template's output sits: its leading text, its
 * indent and a flag word whose two low bits hold the alignment. Loading reads the three fields in
 * the order they are stored. It then checks the archive's revision and switches on header style
 * and column narrowing for files older than those flags.
 */
#include "report/engine/VReportSubdata.h"

#include "core/VRevisionLevel.h"

IMPLEMENT_SERIAL(VReportSubdata, CObject, 1)

namespace report_subdata_detail {
constexpr WORD kRevisionHeaderStyleSwitch = 105;
constexpr WORD kRevisionAdjustWidthSwitch = 106;
} // namespace report_subdata_detail

VReportSubdata& VReportSubdata::operator=(const VReportSubdata& other)
{
    m_strLeadingText = other.m_strLeadingText;
    m_wIndent = other.m_wIndent;
    m_wFlags = other.m_wFlags;
    return *this;
}

void VReportSubdata::SetAlignment(int alignment)
{
    // Only the two alignment bits change. The value is masked first, so 6 stores 2 and the other
    // flag bits keep their values.
    m_wFlags = (WORD)((m_wFlags & ~kAlignmentMask) | (alignment & kAlignmentMask));
}

void VReportSubdata::SetFlag(int bit, BOOL on)
{
    if (on)
        m_wFlags |= (WORD)(1u << bit);
    else
        m_wFlags &= (WORD) ~(1u << bit);
}

void VReportSubdata::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strLeadingText << m_wIndent << m_wFlags;
        return;
    }
    ar >> m_strLeadingText >> m_wIndent >> m_wFlags;
    const WORD revision = VRevisionLevel::GetRevision(ar);
    if (revision < report_subdata_detail::kRevisionHeaderStyleSwitch)
        SetFlag(flagHeaderStyle, TRUE);
    if (revision < report_subdata_detail::kRevisionAdjustWidthSwitch)
        SetFlag(flagAdjustWidth, TRUE);
}
