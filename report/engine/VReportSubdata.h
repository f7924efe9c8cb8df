// Where a sub-report template stands in its parent's output: the leading text the parent writes
// above the table (its alignment and header style), blank lines before and after, the indent the
// table gets, and whether the columns narrow to the parent's line. Every sub-report template
// stores one after its own record.
#pragma once

#include "afx/CArchive.h"
#include "afx/CString.h"

class VReportSubdata : public CObject {
    DECLARE_SERIAL(VReportSubdata)
public:
    // Bits of the flag word; bits 0-1 hold the alignment of the leading text, bits 7-15 are kept
    // as they are.
    enum Flag : int {
        flagBlankBefore = 2,
        flagBlankAfter = 3,
        flagHeaderStyle = 4,      // text output: the leading text framed by "** " and " **"
        flagHeaderGap = 5,        // an empty line between the leading text and the table
        flagAdjustWidth = 6,      // the columns narrow to the parent's line for the run
    };
    static constexpr WORD kAlignmentMask = 0x0003;
    static constexpr WORD kDefaultIndent = 4;
    static constexpr WORD kDefaultFlags = 1u << flagAdjustWidth;

    VReportSubdata() = default;
    VReportSubdata(const VReportSubdata& other) : CObject() { *this = other; }
    VReportSubdata& operator=(const VReportSubdata& other);
    ~VReportSubdata() override = default;

    // Empty: no line above the table.
    CString& GetLeadingText() { return m_strLeadingText; }
    const CString& GetLeadingText() const { return m_strLeadingText; }
    void SetLeadingText(const CString& text) { m_strLeadingText = text; }
    // Characters added to the parent's left margin while the sub-report runs.
    WORD GetIndent() const { return m_wIndent; }
    void SetIndent(WORD indent) { m_wIndent = indent; }
    // 0 left, 1 centre, 2 right (3, which the editor never sets, writes as left).
    int GetAlignment() const { return m_wFlags & kAlignmentMask; }
    void SetAlignment(int alignment);
    WORD GetFlags() const { return m_wFlags; }
    BOOL IsFlagSet(int bit) const { return (m_wFlags >> bit) & 1; }
    void SetFlag(int bit, BOOL on);

    // Stored inline by the owning template. Files before revision 105 always wrote the leading
    // text in header style, files before 106 always narrowed the columns: both bits are added.
    void Serialize(CArchive& ar) override;

private:
    CString m_strLeadingText;
    WORD m_wIndent = kDefaultIndent;
    WORD m_wFlags = kDefaultFlags;
};
