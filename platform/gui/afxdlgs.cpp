// The common dialogs on QFileDialog, QFontDialog, QColorDialog and QPrintDialog.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "gui/afxdlgs.h"
#include "gui/afxhooks.h"
#include "gui/afximpl.h"

using namespace afxgui;

IMPLEMENT_DYNAMIC(CFileDialog, CObject)
IMPLEMENT_DYNAMIC(CFontDialog, CObject)
IMPLEMENT_DYNAMIC(CColorDialog, CObject)
IMPLEMENT_DYNAMIC(CPrintDialog, CObject)

static QWidget* OwnerWidget(CWnd* pParentWnd)
{
    // Without a parent the main window owns the dialog. The owner is the top-level window of that
    // window's widget, or nullptr (an unowned Qt dialog) when neither has a widget.
    CWnd* owner = pParentWnd ? pParentWnd : AfxGetMainWnd();
    return owner && owner->GetWidget() ? owner->GetWidget()->window() : nullptr;
}

// ---- filters

std::vector<AfxFileFilter> AfxParseFileFilter(LPCTSTR filter)
{
    // Reads description and pattern fields in pairs: "Text|*.txt|All|*.*||" gives {Text, *.txt}
    // and {All, *.*}. Only "|" is then left, and the next search finds a bar at position 0, which
    // ends the loop.
    std::vector<AfxFileFilter> out;
    CString rest = filter ? filter : "";
    for (;;) {
        int bar = rest.Find('|');
        // A bar at position 0 (an empty description or the closing "||"), or no bar at all, ends
        // the list. A null or empty filter gives an empty vector.
        if (bar <= 0)
            break;
        CString description = rest.Left(bar);
        rest = rest.Mid(bar + 1);
        bar = rest.Find('|');
        // The last pair may lack its closing bar, in which case its patterns run to the end of the
        // string.
        CString patterns = bar < 0 ? rest : rest.Left(bar);
        out.push_back({description, patterns});
        if (bar < 0)
            break;
        rest = rest.Mid(bar + 1);
    }
    return out;
}

bool AfxFileFilterMatches(const AfxFileFilter& filter, LPCTSTR fileName)
{
    CString patterns = filter.patterns;
    // Each ';'-separated pattern is trimmed and tried in order, and empty pieces are skipped.
    // "*.hrm; *.txt" tries "*.hrm", then "*.txt". The first match returns true, and running out of
    // patterns returns false.
    for (;;) {
        int semi = patterns.Find(';');
        CString one = semi < 0 ? patterns : patterns.Left(semi);
        one.Trim();
        if (!one.IsEmpty() && AfxMatchFilePattern(one, fileName))
            return true;
        if (semi < 0)
            return false;
        patterns = patterns.Mid(semi + 1);
    }
}

// "*.hrm" -> "*.[hH][rR][mM]": the class library's patterns match regardless of case.
static QString CaseInsensitivePattern(const QString& pattern)
{
    // A lone "*.*" becomes "*", because Qt's "*.*" would need a dot in the name.
    if (pattern == QLatin1String("*.*"))
        return QStringLiteral("*");
    QString out;
    for (QChar c : pattern) {
        // Only letters with distinct cases are bracketed. Digits, wildcards and caseless letters
        // pass through unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

static QStringList QtNameFilters(const std::vector<AfxFileFilter>& filters)
{
    QStringList out;
    for (const AfxFileFilter& f : filters) {
        QStringList patterns;
        // Patterns are split on ';' with empty pieces dropped, then joined with spaces, the
        // separator Qt's name filters use.
        for (const QString& p : ToQt(f.patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << CaseInsensitivePattern(p.trimmed());
        // Qt reads an entry's patterns from its parenthesised part, so the description's own
        // parentheses become brackets. "Text (*.txt)" with "*.txt" becomes "Text [*.txt]
        // (*.[tT][xX][tT])".
        out << ToQt(f.description).replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']')) +
                   QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

// ---- CFileDialog

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strFilter(lpszFilter ? lpszFilter : ""), m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_pParentWnd(pParentWnd)
{
    // Both structures start zeroed, so any OPENFILENAME member not set below reads as null or 0.
    std::memset(&m_ofn, 0, sizeof(m_ofn));
    std::memset(m_szFileName, 0, sizeof(m_szFileName));
    // Copying one byte less than the buffer after the memset keeps the name terminated, even when
    // it is 512 characters or longer.
    if (lpszFileName)
        std::strncpy(m_szFileName, lpszFileName, sizeof(m_szFileName) - 1);
    m_filters = AfxParseFileFilter(m_strFilter);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof(m_szFileName);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    // These pointers refer to this object's own CString members, so they last as long as the
    // dialog object. They are null when the strings are empty.
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString();
    // nFilterIndex is 1-based, so 1 selects the first parsed filter.
    m_ofn.nFilterIndex = 1;
}

void CFileDialog::SetChosenPath(const CString& path)
{
    CString chosen = path;
    CString name = AfxPathFileName(chosen);
    // The default extension is added only in a save dialog and only when the file part has no dot.
    // With "hrm", "/tmp/report" becomes "/tmp/report.hrm", while "/tmp/report.v2" stays as it is.
    if (!m_bOpenFileDialog && m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt && name.Find('.') < 0)
        chosen += CString(".") + m_ofn.lpstrDefExt;
    std::memset(m_szFileName, 0, sizeof(m_szFileName));
    // A path longer than 511 bytes is cut to fit the fixed buffer, and the copy stays terminated.
    std::strncpy(m_szFileName, chosen.GetString(), sizeof(m_szFileName) - 1);
    m_ofn.lpstrFile = m_szFileName;
}

// A save dialog asks before an existing file is replaced; No goes back to the dialog. The question
// is asked here rather than by Qt's dialog, so that it comes the same way whoever chose the path.
INT_PTR CFileDialog::DoModal()
{
    for (;;) {
        INT_PTR result = ChooseFile();
        // An open dialog, a cancel, or a save without OFN_OVERWRITEPROMPT returns at once without
        // the question.
        if (result != IDOK || m_bOpenFileDialog || !(m_ofn.Flags & OFN_OVERWRITEPROMPT))
            return result;
        CFileStatus status;
        // A path that does not exist, or that names a directory, needs no question.
        if (!CFile::GetStatus(GetPathName(), status) || (status.m_attribute & CFile::directory))
            return result;
        CString question = GetPathName() + " already exists.\nDo you want to replace it?";
        CString caption = m_ofn.lpstrTitle ? CString(m_ofn.lpstrTitle) : CString("Save As");
        // MB_DEFBUTTON2 makes No the default button. Only Yes returns; any other answer loops and
        // shows the dialog again with the last choice still in m_szFileName.
        if (AfxShowMessageBox(question, caption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, 0) == IDYES)
            return result;
    }
}

INT_PTR CFileDialog::ChooseFile()
{
    // An installed test hook answers in place of the Qt dialog, and its return value is the
    // result.
    if (AfxUiHooks* hooks = AfxGetUiHooks())
        return hooks->RunFileDialog(this);
    QFileDialog dialog(OwnerWidget(m_pParentWnd));
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // An open dialog demands an existing file only with OFN_FILEMUSTEXIST. A save dialog accepts
    // any name.
    dialog.setFileMode(m_bOpenFileDialog ? ((m_ofn.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile)
                                         : QFileDialog::AnyFile);
    // Qt's own overwrite question is turned off because DoModal asks it, for hook and Qt choices
    // alike.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (m_ofn.lpstrTitle)
        SetWindowTitle(&dialog, QString::fromUtf8(m_ofn.lpstrTitle));
    QStringList filters = QtNameFilters(m_filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The 1-based index becomes Qt's 0-based one. An index of 0 selects the first filter, and
        // an index past the end leaves Qt's default choice.
        int index = m_ofn.nFilterIndex > 0 ? (int)m_ofn.nFilterIndex - 1 : 0;
        if (index < filters.size())
            dialog.selectNameFilter(filters[index]);
    }
    // Qt appends this suffix to a typed name that has none. SetChosenPath applies the same rule
    // afterwards.
    if (m_ofn.lpstrDefExt)
        dialog.setDefaultSuffix(QString::fromUtf8(m_ofn.lpstrDefExt));
    QString initial = m_ofn.lpstrInitialDir ? QString::fromUtf8(m_ofn.lpstrInitialDir) : QString();
    QString name = QString::fromUtf8(m_szFileName);
    if (!initial.isEmpty())
        dialog.setDirectory(initial);
    if (!name.isEmpty())
        dialog.selectFile(name);
    // A rejected dialog, or one that returns no file, counts as a cancel and leaves m_szFileName
    // and nFilterIndex unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    // The chosen filter's position is stored back 1-based. A selected filter not found in the list
    // gives -1 + 1 = 0.
    m_ofn.nFilterIndex = (DWORD)filters.indexOf(dialog.selectedNameFilter()) + 1;
    SetChosenPath(FromQt(dialog.selectedFiles().first()));
    return IDOK;
}

CString CFileDialog::GetPathName() const { return CString(m_szFileName); }
CString CFileDialog::GetFileName() const { return AfxPathFileName(GetPathName()); }
CString CFileDialog::GetFolderPath() const { return AfxPathFolder(GetPathName()); }

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    // The last dot splits the name: "a.tar.gz" has extension "gz", and a name without a dot has an
    // empty extension.
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // With the same split, "a.tar.gz" gives "a.tar", and a name without a dot is its own title.
    return dot < 0 ? name : name.Left(dot);
}

// ---- CFontDialog

CFontDialog::CFontDialog(LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
    : m_lf(std::make_unique<LOGFONT>()), m_pParentWnd(pParentWnd)
{
    // m_cf.lpLogFont and m_plf both point at this one owned LOGFONT, so every choice written into
    // it is what callers read through either pointer.
    std::memset(m_lf.get(), 0, sizeof(LOGFONT));
    // An initial font is copied and marked with CF_INITTOLOGFONTSTRUCT. Without one, the face is
    // empty and every field is 0.
    if (lplfInitial) {
        *m_lf = *lplfInitial;
        dwFlags |= CF_INITTOLOGFONTSTRUCT;
    }
    std::memset(&m_cf, 0, sizeof(m_cf));
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.Flags = dwFlags;
    m_cf.lpLogFont = m_lf.get();
    m_plf = m_lf.get();
}

void CFontDialog::SetChosenFont(const CString& face, int pointSizeTenths, int weight, BOOL italic)
{
    // The face is cleared, then copied with one byte less than LF_FACESIZE so it stays terminated.
    // Longer faces are cut.
    std::memset(m_lf->lfFaceName, 0, LF_FACESIZE);
    std::strncpy(m_lf->lfFaceName, face.GetString(), LF_FACESIZE - 1);
    if (pointSizeTenths > 0) {
        // Example: 120 tenths (12 pt) gives 120 * 96 / 720 = 16, so lfHeight becomes -16.
        m_cf.iPointSize = pointSizeTenths;
        // Character height in pixels at the screen's 96 dots per inch, as LOGFONT keeps it.
        m_lf->lfHeight = -MulDiv(pointSizeTenths, 96, 720);
    }
    // A weight of 0 or less keeps the old weight, but italic is always overwritten, so the default
    // arguments clear it.
    if (weight > 0)
        m_lf->lfWeight = weight;
    m_lf->lfItalic = italic ? 1 : 0;
}

INT_PTR CFontDialog::DoModal()
{
    if (AfxUiHooks* hooks = AfxGetUiHooks())
        return hooks->RunFontDialog(this);
    QWidget* owner = OwnerWidget(m_pParentWnd);
    // The dialog shows the family the face is drawn in; a user who keeps it keeps the face's own
    // name ("Times New Roman" stays, rather than becoming "Liberation Serif").
    const CString initialFace = GetFaceName();
    CFont initial;
    initial.CreateFontIndirect(m_lf.get());
    const QFont shown = initial.ToQFont();
    // The comparison drops the foundry suffix from a family and ignores case, then matches it
    // against the family Qt resolved for the initial LOGFONT.
    auto keptFace = [&](const QString& family) {
        return afxgui::FamilyWithoutFoundry(family).compare(shown.family(), Qt::CaseInsensitive) == 0;
    };
    if (IsFaceOnly()) {
        // Face-only form: every installed family in a list, with the shown family preselected, or
        // the first entry when none matches.
        QStringList faces = QFontDatabase::families();
        bool ok = false;
        const auto found = std::find_if(faces.cbegin(), faces.cend(), keptFace);
        const int current = found == faces.cend() ? 0 : (int)(found - faces.cbegin());
        QString face = QInputDialog::getItem(owner, QStringLiteral("Font"), QStringLiteral("&Font:"), faces, current, false, &ok);
        if (!ok)
            return IDCANCEL;
        // Size and weight stay, italic is cleared by the default argument, and a family that was
        // not changed keeps the original face name.
        SetChosenFont(keptFace(face) ? initialFace : FromQt(face));
        return IDOK;
    }
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, shown, owner);
    if (!ok)
        return IDCANCEL;
    LOGFONT lf;
    CFont::FromQFont(font, lf);
    // Style and size come from the dialog, but the face name is restored when the resolved family
    // is still the shown one.
    if (keptFace(QFontInfo(font).family()))
        std::memcpy(lf.lfFaceName, m_lf->lfFaceName, LF_FACESIZE);
    *m_lf = lf;
    // The point size is rounded to tenths: 11.96 pt gives 119.6 + 0.5 = 120.1, stored as 120.
    m_cf.iPointSize = (INT)(font.pointSizeF() * 10 + 0.5);
    return IDOK;
}

CString CFontDialog::GetFaceName() const { return CString(m_lf->lfFaceName, (int)strnlen(m_lf->lfFaceName, LF_FACESIZE)); }
int CFontDialog::GetSize() const { return m_cf.iPointSize; }
int CFontDialog::GetWeight() const { return m_lf->lfWeight; }
// Weights from FW_SEMIBOLD up count as bold, so FW_MEDIUM does not.
BOOL CFontDialog::IsBold() const { return m_lf->lfWeight >= FW_SEMIBOLD; }
BOOL CFontDialog::IsItalic() const { return m_lf->lfItalic != 0; }
BOOL CFontDialog::IsUnderline() const { return m_lf->lfUnderline != 0; }
void CFontDialog::GetCurrentFont(LOGFONT* lplf) { *lplf = *m_lf; }

// ---- CColorDialog

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    std::memset(&m_cc, 0, sizeof(m_cc));
    // All 16 custom colours start out white.
    std::fill(std::begin(m_custColors), std::end(m_custColors), RGB(255, 255, 255));
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.rgbResult = clrInit;
    // CC_RGBINIT is set only for a nonzero initial colour. Black (0) does not set it, though
    // rgbResult still holds 0.
    m_cc.Flags = dwFlags | (clrInit ? CC_RGBINIT : 0);
    m_cc.lpCustColors = m_custColors;
}

INT_PTR CColorDialog::DoModal()
{
    if (AfxUiHooks* hooks = AfxGetUiHooks())
        return hooks->RunColorDialog(this);
    // QColorDialog returns an invalid colour on cancel, which leaves rgbResult as it was.
    QColor color = QColorDialog::getColor(AfxColorToQt(m_cc.rgbResult), OwnerWidget(m_pParentWnd));
    if (!color.isValid())
        return IDCANCEL;
    m_cc.rgbResult = AfxColorFromQt(color);
    return IDOK;
}

// ---- CPrintDialog

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_pParentWnd(pParentWnd), m_printer(std::make_shared<QPrinter>())
{
    std::memset(&m_pd, 0, sizeof(m_pd));
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.nCopies = 1;
    m_pd.nFromPage = m_pd.nMinPage = 1;
    // Pages default to the range 1 to 0xFFFF, the widest a WORD field holds, and the dialog is
    // limited to that span.
    m_pd.nToPage = m_pd.nMaxPage = 0xFFFF;
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    if (AfxUiHooks* hooks = AfxGetUiHooks())
        return hooks->RunPrintDialog(this);
    // The dialog edits m_printer itself, so the printer and its settings stay on that object,
    // including a shared one from SetPrinter.
    QPrintDialog dialog(m_printer.get(), OwnerWidget(m_pParentWnd));
    dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    m_pd.nCopies = (WORD)m_printer->copyCount();
    // Only a page range changes the flags: it sets PD_PAGENUMS, clears PD_SELECTION and stores
    // both pages. Any other range keeps Flags and pages as they were.
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        m_pd.Flags = (m_pd.Flags & ~(DWORD)PD_SELECTION) | PD_PAGENUMS;
        m_pd.nFromPage = (WORD)dialog.fromPage();
        m_pd.nToPage = (WORD)dialog.toPage();
    }
    return IDOK;
}

CString CPrintDialog::GetDeviceName() const { return FromQt(m_printer->printerName()); }

void CPrintDialog::SetPrinter(std::shared_ptr<QPrinter> printer)
{
    // A null printer is ignored and the current one is kept.
    if (printer)
        m_printer = std::move(printer);
}

DEVMODE* CPrintDialog::GetDevMode()
{
    // Only the orientation is filled in and flagged in dmFields. The struct belongs to the dialog
    // and is refreshed on each call.
    m_devMode.dmFields = DM_ORIENTATION;
    m_devMode.dmOrientation =
        m_printer->pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    return &m_devMode;
}
