/*
 * Holds the sixteen-colour lookup that maps a stored colour index to its name or hex text, the
 * serialization of one font-list entry, and the page settings object. VHtmlBody::Serialize
 * exchanges the colours, the picture name and the fixed switch. A load rejects any colour index
 * outside the table. The font list goes through the archive only from revision 101 on, with each
 * VFont written by its own Serialize.
 */
#include "report/engine/VHtmlBody.h"

#include "core/VRevisionLevel.h"

IMPLEMENT_SERIAL(VFont, CObject, 1)
IMPLEMENT_SERIAL(VHtmlBody, CObject, 1)

namespace htmlbody_detail {

struct HtmlColor {
    LPCTSTR name;
    DWORD rgb;
};

// Indexed by the stored colour index 0..15, so the order of the entries is part of every saved
// file.
const HtmlColor kHtmlColors[kHtmlColorCount] = {
    {"Black", 0x000000},  {"Maroon", 0x800000}, {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080}, {"Teal", 0x008080},  {"Silver", 0xC0C0C0},
    {"Gray", 0x808080},   {"Red", 0xFF0000},    {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF}, {"White", 0xFFFFFF},
};

// Files before this revision keep no font list.
constexpr WORD kRevisionFontList = 101;

void CheckColorIndex(CArchive& ar, int index, bool pictureAllowed)
{
    // Example: index 16 throws badIndex. Index -1 passes only when the picture marker is allowed,
    // which is the case for the background and not for the text.
    if (!IsHtmlColorIndex(index) && !(pictureAllowed && index == VHtmlBody::backgroundIsPicture))
        ar.ThrowException(CArchiveException::badIndex);
}

} // namespace htmlbody_detail

// ---- the 16-colour table

LPCTSTR GetHtmlColorName(int index)
{
    return IsHtmlColorIndex(index) ? htmlbody_detail::kHtmlColors[index].name : "";
}

CString FormatHtmlColor(int index)
{
    CString text;
    if (IsHtmlColorIndex(index))
        text.Format("#%06.6X", (unsigned)htmlbody_detail::kHtmlColors[index].rgb);
    return text;
}

// ---- VFont

VFont& VFont::operator=(const VFont& other)
{
    // Only the face and kind are copied; the CObject base takes no part.
    m_strFace = other.m_strFace;
    m_bKind = other.m_bKind;
    return *this;
}

void VFont::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strFace << m_bKind;
    else
        ar >> m_strFace >> m_bKind;
}

// Sends each font through its own Serialize, so the face goes into the archive as a string and not
// as raw object bytes.
template <>
void SerializeElements<VFont>(CArchive& ar, VFont* fonts, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        fonts[i].Serialize(ar);
}

// ---- VHtmlBody

VHtmlBody::VHtmlBody(const VHtmlBody& other) : CObject() { *this = other; }

VHtmlBody& VHtmlBody::operator=(const VHtmlBody& other)
{
    m_fonts.Copy(other.m_fonts);
    m_nTextColor = other.m_nTextColor;
    m_nBackground = other.m_nBackground;
    m_strPicture = other.m_strPicture;
    m_bFixedBackground = other.m_bFixedBackground;
    return *this;
}

void VHtmlBody::SetBackgroundPicture(const CString& fileName)
{
    m_strPicture = fileName;
    // A later SetBackgroundColor replaces the -1 marker but keeps the picture name.
    m_nBackground = backgroundIsPicture;
}

void VHtmlBody::Clear()
{
    // The colours and the fixed-background switch keep their values.
    m_fonts.RemoveAll();
    m_strPicture.Empty();
}

void VHtmlBody::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nTextColor << m_nBackground << m_strPicture << m_bFixedBackground;
    } else {
        ar >> m_nTextColor >> m_nBackground >> m_strPicture >> m_bFixedBackground;
        // The checks run only after all four values are read, so a bad index fails the whole load
        // at once.
        htmlbody_detail::CheckColorIndex(ar, m_nTextColor, false);
        htmlbody_detail::CheckColorIndex(ar, m_nBackground, true);
    }
    // Below revision 101 no font list is exchanged; a load then empties it so that no fonts from
    // an earlier state survive.
    if (VRevisionLevel::GetRevision(ar) >= htmlbody_detail::kRevisionFontList)
        m_fonts.Serialize(ar);
    else if (ar.IsLoading())
        m_fonts.RemoveAll();
}
