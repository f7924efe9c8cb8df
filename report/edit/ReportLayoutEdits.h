// The page layout fields that the Report page and the default template dialog share: lines per
// page, top margin, line length and left margin, each a range edit with its spin, and the
// controls that only paged text or only text with a line width uses.
#pragma once

#include <span>

#include "ui/CRangeEdit.h"

class VReport;

class ReportLayoutEdits {
public:
    // The output styles as the style boxes name them, by index (the default template has no "CSV").
    static constexpr LPCTSTR kStyleNames[] = {"Paged", "Continuous", "HTML", "CSV"};
    // Lines per page, top margin and the page-number box: paged text only.
    static const std::span<const UINT> kPagedControls;
    // Left margin, line length and "&Append to existing file": every output but HTML.
    static const std::span<const UINT> kLineControls;

    void Bind(CDataExchange* pDX);
    // The ranges of the edits and spins; each edit shows its minimum.
    void SetUp(CWnd* dialog);
    // A value outside an edit's range leaves it as it is.
    void Show(const VReport& report);
    // Lines per page and top margin, which only paged text stores.
    void StorePage(VReport& report) const;
    // Line length and left margin, which every output but HTML stores.
    void StoreLine(VReport& report) const;

    CRangeEdit m_lines;
    CRangeEdit m_top;
    CRangeEdit m_length;
    CRangeEdit m_left;
};
