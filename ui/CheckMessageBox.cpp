/*
 * Shows a message box of its own in place of the system's, able to carry a "Don't ask me again" or
 * "Don't tell me again" check box. CheckMessageBox hands system-modal boxes with the hand icon to
 * AfxShowMessageBox; for everything else it derives the push buttons and the default from the type
 * bits, builds a dialog resource for them and registers it under IDD_CHECK_MESSAGE_BOX, beeps,
 * then runs CheckMessageBoxDialog on that resource. The resource must exist before DoModal and
 * lives until the call returns. The result is the id of the button pressed, with the check box's
 * type bit OR-ed in when it is ticked.
 */
#include "ui/CheckMessageBox.h"

#include <QFontMetrics>
#include <QLabel>

#include <memory>
#include <vector>

#include "afx/afx_resource.h"
#include "win/win_shell.h"

namespace check_message_box_detail {

// The order here must match kEnglishTexts and the string resources counted from
// IDS_CHECKBOX_FIRST_TEXT; TextCount sizes the table.
enum ButtonText : int {
    TextOK, TextCancel, TextIgnore, TextRetry, TextAbort, TextHelp, TextYes, TextNo, TextContinue,
    TextDontAsk, TextDontTell, TextYesToAll, TextNoToAll, TextCount,
};
// '&' marks the mnemonic letter; OK and Cancel have none.
const char* const kEnglishTexts[TextCount] = {
    "OK", "Cancel", "&Ignore", "&Retry", "&Abort", "&Help", "&Yes", "&No", "&Continue",
    "Don't ask me again", "Don't tell me again", "Yes to &All", "No to A&ll",
};
// The texts live in buffers of 100 characters.
constexpr int kMaxTextLength = 99;

struct Button {
    UINT id;
    ButtonText text;
};

// The push buttons of a type, left to right, Help last.
std::vector<Button> ButtonsOf(UINT type)
{
    const Button ok{IDOK, TextOK}, cancel{IDCANCEL, TextCancel}, abort{IDABORT, TextAbort};
    const Button retry{IDRETRY, TextRetry}, ignore{IDIGNORE, TextIgnore}, yes{IDYES, TextYes}, no{IDNO, TextNo};
    const Button yesToAll{IDYESTOALL, TextYesToAll}, noToAll{IDNOTOALL, TextNoToAll};

    // Yes, then Yes to All, No, No to All and Cancel as the bits ask: MB_YESNOCANCEL with
    // MB_YESTOALL gives Yes, Yes to All, No, Cancel.
    auto yesNo = [&](bool withCancel) {
        std::vector<Button> set = {yes};
        if (type & MB_YESTOALL)
            set.push_back(yesToAll);
        set.push_back(no);
        if (type & MB_NOTOALL)
            set.push_back(noToAll);
        if (withCancel)
            set.push_back(cancel);
        return set;
    };
    std::vector<Button> buttons;
    // Any set not listed, MB_OK among them, gives a lone OK, so the list is never empty.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {ok, cancel}; break;
    case MB_ABORTRETRYIGNORE: buttons = {abort, retry, ignore}; break;
    case MB_YESNOCANCEL: buttons = yesNo(true); break;
    case MB_YESNO: buttons = yesNo(false); break;
    case MB_RETRYCANCEL: buttons = {retry, cancel}; break;
    case MB_CONTINUEABORT: buttons = {{(UINT)IDCONTINUEBOX, TextContinue}, abort}; break;
    default: buttons = {ok}; break;
    }
    // Help comes last; IsPushButton leaves it out, so it never ends the box.
    if (type & MB_HELP)
        buttons.push_back({IDC_CHECKBOX_HELP, TextHelp});
    return buttons;
}

CString ButtonTextOf(ButtonText text, UINT type)
{
    CString loaded;
    // The loaded text, cut to kMaxTextLength, unless English texts are asked for or the string
    // cannot be loaded.
    if (!(type & MB_ENGLISHTEXTS) && loaded.LoadString(IDS_CHECKBOX_FIRST_TEXT + (UINT)text))
        return loaded.CharLeft(kMaxTextLength);
    return kEnglishTexts[text];
}

// The system icon of the icon bits, or null.
HICON IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return LoadIcon(nullptr, IDI_HAND);
    case MB_ICONQUESTION: return LoadIcon(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION: return LoadIcon(nullptr, IDI_EXCLAMATION);
    case MB_ICONASTERISK: return LoadIcon(nullptr, IDI_ASTERISK);
    default: return nullptr;
    }
}

CString CaptionOf(LPCTSTR caption)
{
    // A null or empty caption falls back to the application's title, then to "Error".
    if (caption && *caption)
        return caption;
    CString title;
    if (title.LoadString(AFX_IDS_APP_TITLE) && !title.IsEmpty())
        return title;
    return "Error";
}

// The box's dialog resource, built for one call and registered while the box shows. The
// resource module is searched first, so the box is found whichever module is active.
class BoxResource {
public:
    BoxResource(LPCTSTR text, const CString& caption, UINT type, const std::vector<Button>& buttons, int defaultButton)
        : m_caption(caption), m_text(text ? text : "")
    {
        bool hasIcon = IconOf(type) != nullptr;
        // The text moves one column right to leave the first column to the icon.
        short textColumn = hasIcon ? 1 : 0;
        if (hasIcon)
            m_items.push_back({IDC_CHECKBOX_ICON, AfxCtl::Icon, "", 0, AfxAt(0, 0)});
        // SS_NOPREFIX shows any '&' in the message as it stands.
        m_items.push_back({IDC_CHECKBOX_TEXT, AfxCtl::Label, m_text, SS_LEFT | SS_NOPREFIX, AfxAt(0, textColumn)});
        if (type & (MB_DONT_ASK_AGAIN | MB_DONT_TELL_AGAIN)) {
            // One check box for both bits; "Don't ask" wins when both are set, as CheckedBits
            // does.
            ButtonText check = (type & MB_DONT_ASK_AGAIN) ? TextDontAsk : TextDontTell;
            m_texts.push_back(ButtonTextOf(check, type));
            m_items.push_back({IDC_CHECKBOX_CHECK, AfxCtl::CheckBox, nullptr, 0, AfxAt(1, 0, (short)(textColumn + 1))});
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            // defaultButton counts from 1.
            AfxCtl kind = (int)i + 1 == defaultButton ? AfxCtl::DefButton : AfxCtl::Button;
            m_texts.push_back(ButtonTextOf(buttons[i].text, type));
            m_items.push_back({buttons[i].id, kind, nullptr, 0, AfxButtonRow()});
        }
        // The texts are in place now: point the items at them.
        size_t next = 0;
        // The items take pointers into m_texts only after the last push_back, since growing the
        // vector can move its strings. Null-text items meet the texts in the order they were
        // pushed: check box first, then the buttons.
        for (AfxDlgItem& item : m_items)
            if (!item.text)
                item.text = m_texts[next++];
        DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME;
        m_resource = AfxDlgResource{IDD_CHECK_MESSAGE_BOX, AfxDlgKind::Modal, m_caption, m_items.data(),
                                    (int)m_items.size(), 0, 0, style};
        // Registered last, with the resource module, so the dialog of this call is found whichever
        // module is active.
        m_registration = std::make_unique<AfxDialogTable>(&m_resource, 1, AfxGetResourceHandle());
    }

    // A copy would hold items pointing into the source's strings.
    BoxResource(const BoxResource&) = delete;
    BoxResource& operator=(const BoxResource&) = delete;

private:
    CString m_caption;
    CString m_text;
    std::vector<CString> m_texts;
    std::vector<AfxDlgItem> m_items;
    AfxDlgResource m_resource{};
    // Declared last, so the registration goes before the strings and items it points to.
    std::unique_ptr<AfxDialogTable> m_registration;
};

class CheckMessageBoxDialog : public CDialog {
public:
    CheckMessageBoxDialog(CWnd* owner, UINT type, UINT helpContext, const std::vector<Button>& buttons,
                          UINT defaultButtonId)
        : CDialog(IDD_CHECK_MESSAGE_BOX, owner), m_type(type), m_helpContext(helpContext), m_buttons(buttons),
          m_defaultButtonId(defaultButtonId)
    {
        UINT set = type & MB_TYPEMASK;
        // Abort/Retry/Ignore, Yes/No and Continue/Abort have no Cancel button.
        m_bHasCancel = set == MB_OKCANCEL || set == MB_YESNOCANCEL || set == MB_RETRYCANCEL;
        m_bOkOnly = set == MB_OK;
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The icon item exists only for one of the four icon types.
        if (auto* icon = static_cast<CStatic*>(GetDlgItem(IDC_CHECKBOX_ICON)))
            icon->SetIcon(IconOf(m_type));
        LimitTextWidth(IconWidth());
        if (GetDlgItem(IDC_CHECKBOX_CHECK))
            CheckDlgButton(IDC_CHECKBOX_CHECK, BST_UNCHECKED);
        // Without a way to cancel, the box can be left only through one of its buttons.
        if (!m_bHasCancel && !m_bOkOnly)
            GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        if (CWnd* button = GetDlgItem(m_defaultButtonId))
            GotoDlgCtrl(button);
        // FALSE keeps the focus GotoDlgCtrl gave, rather than the first control's.
        return FALSE;   // the focus is on the default button
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        UINT id = LOWORD(wParam);
        if (HIWORD(wParam) != BN_CLICKED)
            return CDialog::OnCommand(wParam, lParam);
        // Escape and the title-bar close arrive as IDCANCEL. Without a Cancel button they are
        // swallowed, except in an OK-only box, which ends as OK.
        if (id == IDCANCEL && !IsPushButton(IDCANCEL)) {
            // Escape or the title-bar close of a box without a Cancel button.
            if (m_bOkOnly)
                EndDialog(IDOK);
            return TRUE;
        }
        // Help keeps the box open: the topic of the help context, or the help index when none is
        // given.
        if (id == IDC_CHECKBOX_HELP) {
            if (m_helpContext)
                AfxWinHelp(m_helpContext, HELP_CONTEXT);
            else
                AfxWinHelp(0, HELP_PARTIALKEY);
            return TRUE;
        }
        if (id == IDCANCEL) {
            // The check box is not read on the way out through Cancel.
            EndDialog(IDCANCEL);
            return TRUE;
        }
        if (!IsPushButton(id))
            return id == IDC_CHECKBOX_CHECK || CDialog::OnCommand(wParam, lParam);
        // Ticking "Don't ask" and pressing Yes returns IDYES | MB_DONT_ASK_AGAIN.
        EndDialog((int)(id | CheckedBits()));
        return TRUE;
    }

private:
    bool IsPushButton(UINT id) const
    {
        for (const Button& b : m_buttons)
            if (b.id == id && id != IDC_CHECKBOX_HELP)
                return true;
        return false;
    }

    // A ticked box gives back the bit of the box shown: "Don't ask" when the type asked for
    // both, as its text says.
    UINT CheckedBits() const
    {
        if (!GetDlgItem(IDC_CHECKBOX_CHECK) || IsDlgButtonChecked(IDC_CHECKBOX_CHECK) != BST_CHECKED)
            return 0;
        return (m_type & MB_DONT_ASK_AGAIN) ? MB_DONT_ASK_AGAIN : (m_type & MB_DONT_TELL_AGAIN);
    }

    int IconWidth() const
    {
        const CWnd* icon = GetDlgItem(IDC_CHECKBOX_ICON);
        if (!icon)
            return 0;
        CRect r;
        icon->GetWindowRect(&r);
        return r.Width();
    }

    // A long text wraps at half the screen's width plus 100 pixels, less the icon's room.
    void LimitTextWidth(int iconWidth)
    {
        CWnd* text = GetDlgItem(IDC_CHECKBOX_TEXT);
        auto* label = text ? qobject_cast<QLabel*>(text->GetWidget()) : nullptr;
        if (!label)
            return;
        // On a 1920-pixel screen with a 32-pixel icon: 960 + 100 - 48 = 1012 pixels.
        int limit = GetSystemMetrics(SM_CXSCREEN) / 2 + 100 - (iconWidth > 0 ? iconWidth + 16 : 0);
        // The tall rectangle leaves only the width to constrain, so this measures the text as
        // wrapped at the limit.
        QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, limit, 100000), Qt::TextWordWrap, label->text());
        label->setWordWrap(true);
        // A short text keeps its full width instead of being wrapped narrower.
        label->setMinimumWidth(needed.width());
        label->setMaximumWidth(limit);
    }

    UINT m_type;
    UINT m_helpContext;
    std::vector<Button> m_buttons;
    UINT m_defaultButtonId;
    bool m_bHasCancel = false;
    bool m_bOkOnly = false;
};

// The default button's number: 1 to 6 from the default bits; any other value, or a number
// beyond the buttons, the first.
int DefaultButtonNumber(UINT type, size_t buttonCount)
{
    // The bits shifted down by 8, plus 1: 0x100 gives 2. With 0x300 and only two buttons the
    // number 4 falls back to 1.
    int number = (int)((type & MB_DEFMASK) >> 8) + 1;
    return number <= 6 && number <= (int)buttonCount ? number : 1;
}

} // namespace check_message_box_detail

using namespace check_message_box_detail;

int CheckMessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type, UINT helpContext)
{
    CString title = CaptionOf(caption);
    // An error that halts everything goes to the system's own box.
    if ((type & MB_ICONHAND) && (type & MB_SYSTEMMODAL))
        return AfxShowMessageBox(text, title, type, helpContext);

    // Buttons, default and resource come first: the dialog opens on the registered resource and
    // needs the default's id.
    std::vector<Button> buttons = ButtonsOf(type);
    int defaultNumber = DefaultButtonNumber(type, buttons.size());
    BoxResource resource(text, title, type, buttons, defaultNumber);
    // The beep takes the type's icon bits, unless MB_NOSOUND is set.
    if (!(type & MB_NOSOUND))
        MessageBeep(type & MB_ICONMASK);

    CheckMessageBoxDialog box(owner ? CWnd::FromHandle(owner) : nullptr, type, helpContext, buttons,
                              buttons[(size_t)defaultNumber - 1].id);
    return (int)box.DoModal();
}
