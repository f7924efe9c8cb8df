#include "ui/CKiroNoteEdit.h"

#include "core/KiroServices.h"

IMPLEMENT_DYNAMIC(CKiroNoteEdit, CEdit)

namespace note_edit_detail {

constexpr int kDefaultNoteFontSize = 12;

} // namespace note_edit_detail

CKiroNoteEdit::CKiroNoteEdit() = default;
CKiroNoteEdit::~CKiroNoteEdit() = default;

BOOL CKiroNoteEdit::SetNoteFont()
{
    CString face = KiroApp().GetProfileString("Settings", "NoteFontName", "");
    int size = (int)KiroApp().GetProfileInt("Settings", "NoteFontSize", note_edit_detail::kDefaultNoteFontSize);
    if (face.IsEmpty())
        return FALSE;
    auto font = std::make_unique<CFont>();
    if (!font->CreateFont(-size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN | VARIABLE_PITCH, face))
        return FALSE;
    SetFont(font.get(), TRUE);
    // The font the edit had until now goes only after the edit has let go of it.
    m_pNoteFont = std::move(font);
    return TRUE;
}
