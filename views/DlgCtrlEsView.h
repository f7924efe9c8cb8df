// "View styles": the named settings of one kind of graph view (the kind of the opener's template
// style), with the editor of entry-summary styles and the editor of the other kinds' styles.
// The opening view reads back which style to show and whether the list changed.
#pragma once

#include <array>

#include "afx/afx_coll.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CKiroManageDialog.h"

class CKiroDoc;
class VEntrySummaryView;
class VEntryViewData;
class VEntryViewGallery;
class VEntryViewList;
class VSelectList;
class VSetup;
class VUserSport;
class VValueList;

namespace view_styles {

constexpr int kUserSports = 9;   // sports 6 to 14
using UserSports = std::array<const VUserSport*, kUserSports>;

// "Entry summary view", "Yearly view" ... by kind; "?" for any other.
CString KindName(int kind);
// The sport's name: string table 24026 for 1-5, the user sport's name for 6-14.
CString SportName(int sport, const UserSports& userSports);
// The values a gallery style of the sport may show: bit i enables the value button 1455 + i
// (distance, ODO distance, exercise time, total time, gained altitude, calories, trainings).
WORD QuantityMask(int sport, const UserSports& userSports);
// The value code of the button 1455 + i, and back (-1: no button).
int ButtonValueCode(int index);
int ValueCodeButton(int code);

} // namespace view_styles

class DlgCtrlEsView : public CKiroManageDialog {
public:
    explicit DlgCtrlEsView(CWnd* parent = nullptr);
    ~DlgCtrlEsView() override;

    // ---- inputs, borrowed for the run (m_pValues and m_pSetup are the base's)
    VEntryViewList* m_pStyles = nullptr;
    VSelectList* m_pGroups = nullptr;   // the entries' select groups
    // Its kind chooses the styles listed; it seeds new styles (for kind 1 a VEntrySummaryView).
    const VEntryViewData* m_pTemplate = nullptr;
    view_styles::UserSports m_userSports = {};
    // In: the view's current style; out: the style to show.
    WORD m_wStyleId = 0;

    // The lists, store, settings and user sports of the document.
    void SetDocument(CKiroDoc* doc);

    // After the run: show the style m_wStyleId anew; the style list changed.
    BOOL IsShow() const { return m_bShow; }

    BOOL OnInitDialog() override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    void TakeEdited(VBase& record, const VBase& copy) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    BOOL IsShown(const VBase& record) const override;
    int RowImage(const VBase& record) const override;
    BOOL ConfirmDelete(VBase& record) override;
    CString DeleteNoun() const override { return "view"; }
    void OnEdited(VBase& record) override;
    void OnOK() override;

private:
    int TemplateKind() const;

    CKiroHelpButton m_help;
    WORD m_wCallerId = 0;
    BOOL m_bShow = FALSE;
};

// The editor of an entry-summary style: name, select group, the value whose ranges are counted,
// the range bounds, the graph kind and two switches.
class DlgEditEsView : public CKiroDialog {
public:
    explicit DlgEditEsView(CWnd* parent = nullptr);

    VEntryViewList* m_pStyles = nullptr;   // the styles of the same kind are marked
    VSelectList* m_pGroups = nullptr;
    VEntrySummaryView* m_pStyle = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;

    // The working bounds, ascending.
    const CArray<float, float>& GetRanges() const { return m_ranges; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnQuantityChanged();
    afx_msg void OnAddRange();
    afx_msg void OnEditRange();
    afx_msg void OnDeleteRange();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKey(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillRanges(int select);
    void UpdateButtons();
    void SetCaption();
    // The chosen bound's index, -1 for none.
    int ChosenRange() const;
    // Asks for a bound (starting from the value); FALSE when cancelled.
    BOOL AskBound(float& bound);
    // Removes the edited bound (edited >= 0), then puts the value before the first greater one.
    void StoreBound(float bound, int edited);
    CString BoundText(float bound) const;

    CKiroListCtrl m_list;
    CKiroHelpButton m_help;
    CArray<float, float> m_ranges;
    int m_nQuantity = 0;
    BOOL m_b24Hour = FALSE;
    BOOL m_bRangesChanged = FALSE;
};

// The editor of a yearly, monthly, weekly or weekday style.
class DlgEditViewGallery : public CKiroDialog {
public:
    explicit DlgEditViewGallery(CWnd* parent = nullptr);

    VEntryViewList* m_pStyles = nullptr;   // the styles of the same kind are marked
    VSelectList* m_pGroups = nullptr;
    VEntryViewGallery* m_pStyle = nullptr;
    WORD m_wQuantityMask = 0;
    BOOL m_bGalleryEnabled = FALSE;
    BOOL m_bShowYearlyEnabled = FALSE;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
};
