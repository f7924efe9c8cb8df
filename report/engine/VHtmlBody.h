// The HTML page settings every report template carries: text and background colour, an optional
// background picture and the fonts the page asks for. Every stored colour index of every report
// names one of the sixteen colour keywords of HTML 4, in that standard's order.
#pragma once

#include "afx/CString.h"
#include "afx/afx_coll.h"

// ---- the 16-colour table

constexpr int kHtmlColorCount = 16;

inline BOOL IsHtmlColorIndex(int index) { return index >= 0 && index < kHtmlColorCount; }
// "Black" .. "White" as the editor lists them; empty for an index outside the table.
LPCTSTR GetHtmlColorName(int index);
// The colour as the pages write it ("#%06.6X" of its red-green-blue value); empty outside the table.
CString FormatHtmlColor(int index);

// ---- one entry of a template's font list

class VFont : public CObject {
    DECLARE_SERIAL(VFont)
public:
    // Pitch kinds, taken from the font's text metrics when the user adds it.
    enum Kind : BYTE { kindDefault = 0, kindFixed = 1, kindVariable = 2 };

    VFont() = default;
    VFont(const CString& face, BYTE kind) : m_strFace(face), m_bKind(kind) {}
    VFont(const VFont& other) : CObject(), m_strFace(other.m_strFace), m_bKind(other.m_bKind) {}
    ~VFont() override = default;
    VFont& operator=(const VFont& other);

    const CString& GetFace() const { return m_strFace; }
    void SetFace(const CString& face) { m_strFace = face; }
    BYTE GetKind() const { return m_bKind; }
    void SetKind(BYTE kind) { m_bKind = kind; }

    void Serialize(CArchive& ar) override;

private:
    CString m_strFace;
    BYTE m_bKind = kindDefault;
};

// A stored font is at least an empty face (one byte) and its kind.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VFont> = 2;
template <>
void SerializeElements<VFont>(CArchive& ar, VFont* fonts, INT_PTR count);

typedef CArray<VFont, const VFont&> VFontArray;

// ---- the page settings

class VHtmlBody : public CObject {
    DECLARE_SERIAL(VHtmlBody)
public:
    enum : int { colorBlack = 0, colorWhite = 15, backgroundIsPicture = -1 };

    VHtmlBody() = default;
    VHtmlBody(const VHtmlBody& other);
    ~VHtmlBody() override = default;
    VHtmlBody& operator=(const VHtmlBody& other);

    VFontArray& GetFonts() { return m_fonts; }
    const VFontArray& GetFonts() const { return m_fonts; }
    int GetTextColor() const { return m_nTextColor; }
    void SetTextColor(int index) { m_nTextColor = index; }
    // A colour index, or backgroundIsPicture.
    int GetBackgroundColor() const { return m_nBackground; }
    void SetBackgroundColor(int index) { m_nBackground = index; }
    const CString& GetBackgroundPicture() const { return m_strPicture; }
    // The picture becomes the background.
    void SetBackgroundPicture(const CString& fileName);
    BOOL IsBackgroundFixed() const { return m_bFixedBackground; }
    void SetBackgroundFixed(BOOL fixed) { m_bFixedBackground = fixed ? 1 : 0; }

    // Empties the font list and the picture name; the colours stay.
    void Clear();

    // A colour index outside the table is a damaged file (badIndex).
    void Serialize(CArchive& ar) override;

private:
    VFontArray m_fonts;
    int m_nTextColor = colorBlack;
    int m_nBackground = colorWhite;
    CString m_strPicture;
    BYTE m_bFixedBackground = 0;
};
