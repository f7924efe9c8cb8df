/*
 * Copies, stores and reads one column of a column report. The flag word packs the alignment into
 * bits 0-1 and the style switches into higher bits. Serialize writes the background colour only
 * when its flag is set, so reading must take the flag word before it knows whether a back colour
 * follows. Reading checks each colour index against the table and turns the HTML rules bit on for
 * files older than revision 120. The copy assignment also carries the run's mark and span.
 */
#include "report/engine/VColumn.h"

#include "core/VRevisionLevel.h"
#include "report/engine/VHtmlBody.h"

IMPLEMENT_SERIAL(VColumn, CObject, 1)

namespace column_detail {
// Columns of older files knew no switch for the HTML formatting rules: the rules applied.
constexpr WORD kRevisionHtmlRulesSwitch = 120;

WORD ReadColorIndex(CArchive& ar)
{
    // Throws badIndex before the value reaches any member, so a damaged colour never gets to the
    // HTML cell writer.
    WORD index;
    ar >> index;
    if (!IsHtmlColorIndex(index))
        ar.ThrowException(CArchiveException::badIndex);
    return index;
}
} // namespace column_detail

VColumn& VColumn::operator=(const VColumn& other)
{
    m_nMark = other.m_nMark;
    m_nSpan = other.m_nSpan;
    m_wId = other.m_wId;
    m_strTitle = other.m_strTitle;
    m_wWidth = other.m_wWidth;
    m_wFlags = other.m_wFlags;
    m_wColor = other.m_wColor;
    m_wBackColor = other.m_wBackColor;
    return *this;
}

void VColumn::SetFlag(int bit, BOOL on)
{
    if (on)
        m_wFlags |= (WORD)(1u << bit);
    else
        m_wFlags &= (WORD) ~(1u << bit);
}

int VColumn::GetAlignment() const
{
    const int alignment = m_wFlags & kAlignmentMask;
    // Bits 0-1 can hold 3, which no alignment names, so it reads as left: flags 0x0043 give
    // alignment 3 and answer alignLeft. Callers can therefore index a three-entry table by the
    // result.
    return alignment <= alignRight ? alignment : alignLeft;
}

void VColumn::SetAlignment(int alignment)
{
    m_wFlags = (WORD)((m_wFlags & ~kAlignmentMask) | (alignment & kAlignmentMask));
}

void VColumn::Join(const VColumn& other)
{
    // Example: widths 10 and 8 with marks 2 and 3 give 10 + 8 + 1 = 19. When the following column
    // is the last one, its mark is negative, so no blank is added.
    m_wWidth = (WORD)(m_wWidth + other.m_wWidth + (m_nMark < other.m_nMark ? 1 : 0));
    ++m_nSpan;
}

void VColumn::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_wId << m_strTitle << m_wWidth << m_wFlags << m_wColor;
        // The back colour is stored only with its flag; reading takes the same flag, read back
        // from the stored flag word, to decide whether it follows.
        if (IsFlagSet(flagBackground))
            ar << m_wBackColor;
        return;
    }
    ar >> m_wId >> m_strTitle >> m_wWidth >> m_wFlags;
    m_wColor = column_detail::ReadColorIndex(ar);
    if (IsFlagSet(flagBackground))
        m_wBackColor = column_detail::ReadColorIndex(ar);
    // This runs after the flag word is read, so it overrides whatever bit 8 the old file held.
    if (VRevisionLevel::GetRevision(ar) < column_detail::kRevisionHtmlRulesSwitch)
        SetFlag(flagHtmlRules, TRUE);
}
