// The multi-line edit of notes, in the note font the user chose (profile "Settings",
// "NoteFontName" and "NoteFontSize").
#pragma once

#include <memory>

#include "gui/afxwin.h"

class CKiroNoteEdit : public CEdit {
    DECLARE_DYNAMIC(CKiroNoteEdit)
public:
    CKiroNoteEdit();
    ~CKiroNoteEdit() override;

    // Gives the edit the note font; FALSE (the dialog's font stays) without a font name in the
    // profile or when the font cannot be made. A later call replaces the font.
    BOOL SetNoteFont();

private:
    std::unique_ptr<CFont> m_pNoteFont;
};
