// One column of a column report: what it shows (the data id), its heading, its width (characters
// in text output, percent of the table in HTML), its alignment and text style, and the colours
// its HTML cells take. The column report stores its columns with the template and keeps each
// column's separator mark and span for the run.
#pragma once

#include "afx/CArchive.h"
#include "afx/CString.h"

class VColumn : public CObject {
    DECLARE_SERIAL(VColumn)
public:
    // Bits of the flag word; bits 0-1 hold the alignment.
    enum Flag : int {
        flagBold = 3,
        flagItalic = 4,
        flagUnderline = 5,
        flagAdjustWidth = 6,      // the editor widens the column to its heading
        flagBackground = 7,       // the HTML cells take the background colour
        flagHtmlRules = 8,        // the HTML colour, the rule style and the rule's text style apply
    };
    enum Alignment : int { alignLeft = 0, alignCenter = 1, alignRight = 2 };
    static constexpr WORD kAlignmentMask = 0x0003;
    static constexpr WORD kDefaultFlags = (1u << flagAdjustWidth) | (1u << flagHtmlRules);

    VColumn() = default;
    VColumn(WORD dataId, const CString& title, WORD width) : m_wId(dataId), m_strTitle(title), m_wWidth(width) {}
    VColumn(const VColumn& other) : CObject() { *this = other; }
    VColumn& operator=(const VColumn& other);
    ~VColumn() override = default;

    // 0 shows nothing: the cell writer refuses the column.
    WORD GetId() const { return m_wId; }
    void SetId(WORD dataId) { m_wId = dataId; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    // 0: the column cannot be written in text or HTML output.
    WORD GetWidth() const { return m_wWidth; }
    void SetWidth(WORD width) { m_wWidth = width; }
    WORD GetFlags() const { return m_wFlags; }
    BOOL IsFlagSet(int bit) const { return (m_wFlags >> bit) & 1; }
    void SetFlag(int bit, BOOL on);
    // Left, centre or right; an unknown alignment counts as left.
    int GetAlignment() const;
    void SetAlignment(int alignment);
    // Colour indexes of the 16-colour table; a text colour 0 is none.
    WORD GetColor() const { return m_wColor; }
    void SetColor(WORD color) { m_wColor = color; }
    WORD GetBackColor() const { return m_wBackColor; }
    void SetBackColor(WORD color) { m_wBackColor = color; }

    // ---- the run's layout, never stored
    // Negative for the last column of the row, which no separator follows.
    int GetMark() const { return m_nMark; }
    void SetMark(int mark) { m_nMark = mark; }
    BOOL IsLast() const { return m_nMark < 0; }
    // The table columns the HTML cell covers.
    int GetSpan() const { return m_nSpan; }
    // Merges the following column into this one for a spanned cell: its width, one more table
    // column, and the blank between them when this column's mark is the smaller.
    void Join(const VColumn& other);

    // A colour index outside the 16-colour table is a damaged file (badIndex). Columns of files
    // before revision 120 apply the HTML formatting rules.
    void Serialize(CArchive& ar) override;

private:
    int m_nMark = 0;
    int m_nSpan = 1;
    WORD m_wId = 0;
    CString m_strTitle;
    WORD m_wWidth = 0;
    WORD m_wFlags = kDefaultFlags;
    WORD m_wColor = 0;
    WORD m_wBackColor = 0;
};
