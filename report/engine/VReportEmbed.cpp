// Writing inside a parent's file: a sub-report template (or a section writer) borrows the running
// parent's stream for one record, day or week, and gives it back. The stream's line count and page
// number are shared, so paging runs on across parent and sub-report.
#include "report/engine/VReport.h"
#include "report/engine/report_ostream.h"

namespace report_embed_detail {
// What a sub-report takes of its parent's flags: the output kind, page numbers and order.
constexpr DWORD kParentFlags = (1u << VReport::flagHtml) | (1u << VReport::flagContinuous) |
                               (1u << VReport::flagPageNumbers) | (1u << VReport::flagAscending);
// All the template keeps of its own.
constexpr DWORD kOwnFlags = 1u << VReport::flagColorRules;
} // namespace report_embed_detail

BOOL VReport::AttachToParent(VReport& parent)
{
    if (m_pStream || !parent.m_pStream || !parent.m_pStream->is_open())
        return FALSE;
    if (&parent == this || parent.GetID() == GetID())
        return FALSE;
    m_pDocument = parent.m_pDocument;
    m_nParentType = parent.m_nType;
    m_setup = parent.m_setup;
    m_pStream = parent.m_pStream;
    m_bAttached = 1;
    m_wLinesPerPage = parent.m_wLinesPerPage;
    m_wTopMargin = parent.m_wTopMargin;
    m_wLineLength = parent.m_wLineLength;
    m_wLeftMargin = parent.m_wLeftMargin;

    m_dwOwnFlags = m_dwFlags;
    using namespace report_embed_detail;
    m_dwFlags = (m_dwOwnFlags & kOwnFlags) | (parent.m_dwFlags & kParentFlags);
    // A data file takes the sub-report's lines as they come: pages would put escape bytes and
    // page headers among its rows.
    if (parent.GetOutputKind() == outputDelimited)
        SetFlag(flagContinuous, TRUE);

    m_htmlBody = parent.m_htmlBody;
    if (IsHtmlOutput())
        m_bFontTagOpen = WriteFontFace(IsFullReport());
    m_nRowCount = 0;
    return TRUE;
}

BOOL VReport::DetachFromParent()
{
    // A stream of the template's own run is not the template's to let go of.
    if (!m_pStream || !m_bAttached)
        return FALSE;
    if (IsHtmlOutput() && m_bFontTagOpen)
        Write("</FONT>");
    m_bFontTagOpen = 0;
    m_dwFlags = m_dwOwnFlags;
    m_pStream = nullptr;
    m_pDocument = nullptr;
    m_bAttached = 0;
    m_nParentType = typeNone;
    m_htmlBody.Clear();
    return TRUE;
}
