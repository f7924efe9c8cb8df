// One field of a full report: what it shows (the data id), the label written before the value, the
// widths of label and value, how it is styled, and its HTML colour. A field whose id is 1000 or more
// runs a sub-report template; its colour word then holds that template's id.
#pragma once

#include "afx/CArchive.h"
#include "afx/CString.h"

class VReportData : public CObject {
    DECLARE_SERIAL(VReportData)
public:
    // Bits of the flag word.
    enum Flag : int {
        flagNewLine = 0,          // a new line after the value
        flagColon = 1,            // ": " after the label
        flagUnit = 2,             // the unit name after the value
        flagBold = 3,
        flagItalic = 4,
        flagUnderline = 5,
        flagColorRows = 6,        // handed to the training-entries sub-report as its colouring switch
        flagNoLeadingText = 7,
        flagOffered = 15,         // the template editor offers the field for the template's sport
    };
    static constexpr WORD kFirstSubreportField = 1000;
    static constexpr WORD kDefaultFlags = (1u << flagNewLine) | (1u << flagColon) | (1u << flagOffered);

    VReportData() = default;
    VReportData(WORD id, const CString& text) : m_wId(id), m_strText(text) {}
    // All five values; the copy is offered.
    VReportData(const VReportData& other);
    VReportData& operator=(const VReportData& other);
    ~VReportData() override = default;

    WORD GetId() const { return m_wId; }
    void SetId(WORD id) { m_wId = id; }
    BOOL IsSubreportField() const { return m_wId >= kFirstSubreportField; }
    // The label; the text itself for the static-text field.
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    // Characters; 0 takes the text's own length.
    int GetTextWidth() const { return m_wWidths & 0xFF; }
    void SetTextWidth(int width) { m_wWidths = (WORD)((m_wWidths & 0xFF00) | (width & 0xFF)); }
    int GetValueWidth() const { return m_wWidths >> 8; }
    void SetValueWidth(int width) { m_wWidths = (WORD)((m_wWidths & 0x00FF) | ((width & 0xFF) << 8)); }
    WORD GetFlags() const { return m_wFlags; }
    BOOL IsFlagSet(int bit) const { return (m_wFlags >> bit) & 1; }
    void SetFlag(int bit, BOOL on);
    // Fields below 1000: a colour index of the 16-colour table, 0 for none.
    WORD GetColor() const { return m_wColor; }
    void SetColor(WORD color) { m_wColor = color; }
    // Fields from 1000 on: the id of the sub-report template.
    WORD GetSubreportId() const { return m_wColor; }
    void SetSubreportId(WORD id) { m_wColor = id; }

    // The field's own record, without class information. A colour outside the 16-colour table is
    // a damaged file (badIndex); files up to revision 132 knew no "Don't print leading text".
    void Serialize(CArchive& ar) override;

private:
    WORD m_wId = 0;
    CString m_strText;
    WORD m_wWidths = 0;
    WORD m_wFlags = kDefaultFlags;
    WORD m_wColor = 0;
};
