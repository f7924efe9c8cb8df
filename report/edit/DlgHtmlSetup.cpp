/*
 * Edits the HTML page settings held in m_body: the text colour, a background colour or picture, an
 * ordered list of fonts and, optionally, a copy of a formatting rule list. The colour and
 * background controls are filled from m_body by ShowSettings and written back only in OnOK. The
 * font list is changed in m_body as soon as the user adds, deletes or moves a font, with
 * m_nSelected tracking the selected font's index across refills. Rules are edited through the
 * m_pEditRules callback on a copy the dialog owns, and m_bRulesChanged records whether that copy
 * was edited or deleted.
 */
#include "report/edit/DlgHtmlSetup.h"

#include "afx/CFile.h"
#include "core/KiroServices.h"
#include "gui/afxdlgs.h"
#include "gui/afxgdi.h"
#include "log/VRuleSet.h"
#include "report/edit/ReportPageIds.h"
#include "ui/UiStringIds.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(DlgHtmlSetup, CKiroDialog)

namespace html_setup_detail {

enum FontColumn : int { colNumber = 0, colFace = 1, colPitch = 2 };

const ListColumnInfo kFontColumns[] = {
    {"#", LVCFMT_LEFT, 30, "Font number"},
    {"Font name", LVCFMT_LEFT, 125, "Name of the font"},
    {"Pitch", LVCFMT_LEFT, 80, "Pitch type"},
    {nullptr, 0, 0, nullptr},
};

LPCTSTR PitchName(BYTE kind)
{
    // Only the low two bits hold the pitch; any value other than fixed or variable shows as
    // "Default".
    switch (kind & 3) {
    case VFont::kindFixed: return "Fixed";
    case VFont::kindVariable: return "Variable";
    default: return "Default";
    }
}

BOOL FileExists(const CString& path)
{
    CFileStatus status;
    // CFile::GetStatus fails for a path that does not exist, which is all this needs.
    return CFile::GetStatus(path, status);
}

} // namespace html_setup_detail

using namespace html_setup_detail;

BEGIN_MESSAGE_MAP(DlgHtmlSetup, CKiroDialog)
    ON_BN_CLICKED(IDC_HTML_BACK_COLOR, OnBackgroundKind)
    ON_BN_CLICKED(IDC_HTML_BACK_IMAGE, OnBackgroundKind)
    ON_BN_CLICKED(IDC_HTML_BROWSE, OnBrowse)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HTML_FONTS, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_HTML_FONTS, OnItemChanged)
    ON_BN_CLICKED(IDC_HTML_ADD_FONT, OnAddFont)
    ON_BN_CLICKED(IDC_HTML_DELETE_FONT, OnDeleteFont)
    ON_BN_CLICKED(IDC_HTML_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_HTML_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_HTML_USE_DEFAULT, OnUseDefault)
    ON_BN_CLICKED(IDC_HTML_RULES, OnRules)
    ON_BN_CLICKED(IDC_HTML_DELETE_RULES, OnDeleteRules)
END_MESSAGE_MAP()

DlgHtmlSetup::DlgHtmlSetup(CWnd* parent) : CKiroDialog(IDD_HTML_SETUP, parent) {}

DlgHtmlSetup::~DlgHtmlSetup() = default;

void DlgHtmlSetup::SetRules(const VRuleSetList* rules)
{
    // The dialog works on its own copy, so rule edits never reach the caller's list directly; a
    // null argument leaves the dialog with no rules.
    m_pRules.reset(rules ? new VRuleSetList(*rules) : nullptr);
}

void DlgHtmlSetup::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HTML_TEXT_COLOR, m_textColor);
    DDX_Control(pDX, IDC_HTML_BACK_COLORS, m_backColor);
    DDX_Control(pDX, IDC_HTML_FONTS, m_fonts);
    DDX_Check(pDX, IDC_HTML_SHOW_INFO, m_bShowInfo);
}

BOOL DlgHtmlSetup::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_help.Attach(this, IDD_HTML_SETUP);
    ShowSettings();
    // A missing picture file is only reported at open; the dialog still opens with the stored
    // path.
    if (m_body.GetBackgroundColor() == VHtmlBody::backgroundIsPicture && !FileExists(m_body.GetBackgroundPicture()))
        KiroApp().MessageBox1(IDS_FILE_NOT_FOUND, m_body.GetBackgroundPicture(), MB_OK | MB_ICONWARNING);
    m_fonts.SetupColumns(kFontColumns, nullptr, 0, 0);
    FillFonts();
    GetDlgItem(IDC_HTML_RULES)->EnableWindow(m_bRulesAllowed);
    // The "Use default" button is shown only when a default body was supplied.
    if (m_pDefault)
        GetDlgItem(IDC_HTML_USE_DEFAULT)->ShowWindow(SW_SHOW);
    UpdateButtons();
    return TRUE;
}

void DlgHtmlSetup::ShowSettings()
{
    m_textColor.SelectIndex(m_body.GetTextColor());
    const BOOL picture = m_body.GetBackgroundColor() == VHtmlBody::backgroundIsPicture;
    CheckRadioButton(IDC_HTML_BACK_COLOR, IDC_HTML_BACK_IMAGE, picture ? IDC_HTML_BACK_IMAGE : IDC_HTML_BACK_COLOR);
    // Clears any earlier choice first, because ShowSettings runs again after "Use default"
    // replaces m_body.
    m_backColor.SetCurSel(-1);
    m_backColor.SelectIndex(m_body.GetBackgroundColor());
    SetDlgItemText(IDC_HTML_PICTURE, m_body.GetBackgroundPicture());
    CheckDlgButton(IDC_HTML_FIXED, m_body.IsBackgroundFixed());
    EnableBackground();
}

void DlgHtmlSetup::EnableBackground()
{
    const BOOL picture = IsDlgButtonChecked(IDC_HTML_BACK_IMAGE);
    m_backColor.EnableWindow(!picture);
    for (UINT id : {IDC_HTML_PICTURE_LABEL, IDC_HTML_PICTURE, IDC_HTML_FIXED, IDC_HTML_BROWSE})
        GetDlgItem(id)->EnableWindow(picture);
}

void DlgHtmlSetup::OnBackgroundKind() { EnableBackground(); }

void DlgHtmlSetup::OnBrowse()
{
    // The folder comes from the profile entry Options/Backgrounds; otherwise it is a "Backgrounds"
    // folder beside the help file, e.g. help at C:\App\help.chm gives slash index 6 and folder
    // C:\App\Backgrounds.
    CString folder = AfxGetApp() ? AfxGetApp()->GetProfileString("Options", "Backgrounds", "") : CString();
    if (folder.IsEmpty() && AfxGetApp() && AfxGetApp()->m_pszHelpFilePath) {
        CString help = AfxGetApp()->m_pszHelpFilePath;
        // Either separator may be last; if neither is found both calls return -1, Left(0) is empty
        // and the folder is just "Backgrounds".
        const int slash = std::max(help.ReverseFind('/'), help.ReverseFind('\\'));
        folder = help.Left(slash + 1) + "Backgrounds";
    }
    CFileDialog dialog(TRUE, "JPG", nullptr,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                       "JPEG files (*.JPG)|*.JPG|GIF files (*.GIF)|*.GIF|All files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Background image";
    // lpstrInitialDir points into folder's buffer, which stays alive until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_HTML_PICTURE, dialog.GetPathName());
}

void DlgHtmlSetup::FillFonts()
{
    m_fonts.DeleteAllItems();
    const VFontArray& fonts = m_body.GetFonts();
    for (int i = 0; i < (int)fonts.GetSize(); ++i)
        m_fonts.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)i);
    // The selection is restored after every refill; an index that has fallen out of range is reset
    // to -1.
    if (m_nSelected >= 0 && m_nSelected < (int)fonts.GetSize())
        m_fonts.SetItemState(m_nSelected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    else
        m_nSelected = -1;
}

void DlgHtmlSetup::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const INT_PTR index = (INT_PTR)info->item.lParam;
    const VFontArray& fonts = m_body.GetFonts();
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= fonts.GetSize())
        return;
    CString text;
    switch (info->item.iSubItem) {
    // Font numbers are shown starting at 1, while lParam holds the 0-based index.
    case colNumber: text.Format("%d", (int)index + 1); break;
    case colFace: text = fonts[index].GetFace(); break;
    case colPitch: text = PitchName(fonts[index].GetKind()); break;
    default: break;
    }
    info->item.pszText = m_fonts.KeepDisplayText(text);
}

void DlgHtmlSetup::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    m_fonts.TrackSelection(change);
    // Updates that occur while the list is still selecting, or that are not state changes, are
    // skipped; otherwise the first selected row gives m_nSelected.
    if (m_fonts.IsSelecting() || !(change->uChanged & LVIF_STATE))
        return;
    const int item = m_fonts.GetNextItem(-1, LVNI_SELECTED);
    m_nSelected = item < 0 ? -1 : (int)m_fonts.GetItemData(item);
    UpdateButtons();
}

void DlgHtmlSetup::UpdateButtons()
{
    const int count = (int)m_body.GetFonts().GetSize();
    const BOOL selected = m_nSelected >= 0 && m_nSelected < count;
    GetDlgItem(IDC_HTML_DELETE_FONT)->EnableWindow(selected);
    // Up is disabled for the first font and Down for the last one.
    GetDlgItem(IDC_HTML_MOVE_UP)->EnableWindow(selected && m_nSelected > 0);
    GetDlgItem(IDC_HTML_MOVE_DOWN)->EnableWindow(selected && m_nSelected < count - 1);
    // Deleting rules and the info check box only make sense once a rule list exists.
    GetDlgItem(IDC_HTML_DELETE_RULES)->EnableWindow(m_pRules != nullptr);
    GetDlgItem(IDC_HTML_SHOW_INFO)->EnableWindow(m_pRules != nullptr);
}

void DlgHtmlSetup::OnAddFont()
{
    CFontDialog dialog(nullptr, CF_SCREENFONTS | CF_NOSTYLESEL | CF_NOSIZESEL, nullptr, this);
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONT chosen{};
    dialog.GetCurrentFont(&chosen);
    const CString face = dialog.GetFaceName();
    // The low two bits of lfPitchAndFamily give the pitch the font dialog described.
    BYTE kind = (BYTE)(chosen.lfPitchAndFamily & 3);
    if (kind == VFont::kindDefault) {
        // The description leaves the pitch open: the face's own metrics tell.
        CFont font;
        font.CreateFontIndirect(&chosen);
        CClientDC dc(this);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
        // In GDI the TMPF_FIXED_PITCH bit is set for variable-pitch fonts, so a set bit maps to
        // kindVariable.
        kind = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VFont::kindVariable : VFont::kindFixed;
    }
    VFontArray& fonts = m_body.GetFonts();
    // Faces are compared with CString equality, which is case-sensitive; a face already listed is
    // refused and the list is left as it was.
    for (int i = 0; i < (int)fonts.GetSize(); ++i) {
        if (fonts[i].GetFace() == face) {
            KiroApp().MessageBox1(IDS_FONT_PRESENT, face, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    fonts.Add(VFont(face, kind));
    FillFonts();
    UpdateButtons();
}

void DlgHtmlSetup::OnDeleteFont()
{
    VFontArray& fonts = m_body.GetFonts();
    if (m_nSelected < 0 || m_nSelected >= (int)fonts.GetSize())
        return;
    // After a delete no font is selected, so Delete, Up and Down are disabled until the user picks
    // again.
    fonts.RemoveAt(m_nSelected);
    m_nSelected = -1;
    FillFonts();
    UpdateButtons();
}

void DlgHtmlSetup::MoveFont(int step)
{
    VFontArray& fonts = m_body.GetFonts();
    const int other = m_nSelected + step;
    if (m_nSelected < 0 || other < 0 || other >= (int)fonts.GetSize())
        return;
    // Swaps with the neighbour and moves the selection along, e.g. fonts A,B,C with C selected and
    // step -1 give A,C,B with index 1 selected.
    const VFont moved = fonts[m_nSelected];
    fonts[m_nSelected] = fonts[other];
    fonts[other] = moved;
    m_nSelected = other;
    FillFonts();
    UpdateButtons();
}

void DlgHtmlSetup::OnMoveUp() { MoveFont(-1); }
void DlgHtmlSetup::OnMoveDown() { MoveFont(1); }

void DlgHtmlSetup::OnUseDefault()
{
    if (!m_pDefault)
        return;
    // The whole body is replaced, fonts included; the rule list is left alone.
    m_body = *m_pDefault;
    m_nSelected = -1;
    ShowSettings();
    FillFonts();
    UpdateButtons();
}

void DlgHtmlSetup::OnRules()
{
    // An empty list is made when none exists so the editor has something to fill.
    const BOOL created = m_pRules == nullptr;
    if (created)
        m_pRules = std::make_unique<VRuleSetList>(VRuleSetList::kindValue);
    const int result =
        m_pEditRules ? m_pEditRules(m_pDoc, m_pRules.get(), VRuleSetList::kindValue, m_nRuleSport, "Formatting rules") : 0;
    if (result == 1)
        m_bRulesChanged = TRUE;
    else if (created)
        m_pRules.reset();   // a list made for an editor that changed nothing goes again
    UpdateButtons();
}

void DlgHtmlSetup::OnDeleteRules()
{
    // Nothing happens without a rule list or unless the user confirms with Yes.
    if (!m_pRules || KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "rules", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pRules.reset();
    // Deleting counts as a change, so m_bRulesChanged with a null list tells that the rules were
    // removed.
    m_bRulesChanged = TRUE;
    UpdateButtons();
}

BOOL DlgHtmlSetup::HasFontOfKind(BYTE kind) const
{
    const VFontArray& fonts = m_body.GetFonts();
    for (int i = 0; i < (int)fonts.GetSize(); ++i)
        if ((fonts[i].GetKind() & 3) == kind)
            return TRUE;
    return FALSE;
}

BOOL DlgHtmlSetup::ConfirmPitch(BYTE kind, LPCTSTR name) const
{
    // The question is asked only when no font of that pitch is listed; answering Yes accepts the
    // list anyway.
    return HasFontOfKind(kind) ||
           KiroApp().MessageBox1(IDS_NO_PITCH_FONT, name, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void DlgHtmlSetup::OnOK()
{
    const int textColor = m_textColor.GetSelectedIndex();
    // A selection that is not an HTML colour index leaves the previous text colour in place.
    if (IsHtmlColorIndex(textColor))
        m_body.SetTextColor(textColor);
    if (IsDlgButtonChecked(IDC_HTML_BACK_COLOR)) {
        const int back = m_backColor.GetSelectedIndex();
        // An unusable background selection falls back to white.
        m_body.SetBackgroundColor(IsHtmlColorIndex(back) ? back : VHtmlBody::colorWhite);
    } else {
        CString path;
        GetDlgItemText(IDC_HTML_PICTURE, path);
        path.Trim();
        // An empty or missing picture path keeps the dialog open with the focus on the path field.
        if (path.IsEmpty() || !FileExists(path)) {
            if (path.IsEmpty())
                KiroApp().MessageBox1(IDS_ARGUMENT_MISSING, "file", MB_OK | MB_ICONWARNING);
            else
                KiroApp().MessageBox1(IDS_FILE_NOT_FOUND, path, MB_OK | MB_ICONWARNING);
            FocusItem(IDC_HTML_PICTURE);
            return;
        }
        m_body.SetBackgroundPicture(path);
        m_body.SetBackgroundFixed(IsDlgButtonChecked(IDC_HTML_FIXED));
    }
    if (m_body.GetFonts().GetSize() > 0) {
        // The fixed pitch is checked first, and a No there returns before the variable pitch is
        // asked about; an empty font list gets a single question instead.
        if (!ConfirmPitch(VFont::kindFixed, "fixed") || !ConfirmPitch(VFont::kindVariable, "variable"))
            return;
    } else if (KiroApp().MessageBox1(IDS_FONT_LIST_EMPTY, "", MB_YESNO | MB_ICONWARNING) != IDYES) {
        return;
    }
    CKiroDialog::OnOK();
}
