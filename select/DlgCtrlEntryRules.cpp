/*
 * Edits a VRuleSetList in place through a list view whose rows are XRuleRef objects owned by
 * m_rows: a set row (index -1), then one row per rule. m_pCurrent points at the selected row.
 * Every change rebuilds all rows with FillList, which reselects the row with the same set and
 * index, then refreshes the buttons. EditCopy wraps the dialog so that changes land on a copy,
 * which is taken over only after OK with m_bModified. The rule editors get candidate records
 * through ObjectListOf, which draws on the document's lists, the select groups of the current
 * sport and the wheel classes built in OnInitDialog.
 */
#include "select/DlgCtrlEntryRules.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "log/VRuleSet.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "select/DlgRuleObject.h"
#include "select/DlgRuleRange.h"
#include "select/DlgRuleState.h"
#include "select/DlgRuleType.h"
#include "select/DlgSelectSport.h"
#include "select/RuleEditorIds.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgCtrlEntryRules, CDialog)

BEGIN_MESSAGE_MAP(DlgCtrlEntryRules, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_RULES_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RULES_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_RULES_LIST, OnDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_RULES_LIST, OnListKey)
    ON_BN_CLICKED(IDC_RULE_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_RULE_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_RULE_COPY, OnCopy)
    ON_BN_CLICKED(IDC_RULE_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_RULES_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_RULES_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_RULES_CHECK, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RULES_DEFAULT_DROP, IDC_RULES_DEFAULT_CONTINUE, OnDefaultAction)
    ON_COMMAND_RANGE(ID_RULE_NEW_OBJECT, ID_RULE_NEW_STATE, OnNewRule)
    ON_COMMAND(ID_RULE_NEW_SET, OnNewSet)
END_MESSAGE_MAP()

namespace entry_rules_detail {

// Together with LIST_WIDTH_KEY, names where the column widths are kept in the document's value
// list; SetupColumns reads them and only a successful OnOK writes them.
constexpr WORD kColumnKey = 1033;
enum Column : int { colNumber, colRule, colAction, colStatus, colNotes };
// The all-null entry ends the table.
const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 50, "The rule number and set"},
    {"Rule", LVCFMT_LEFT, 150, "Type of rule"},
    {"Action", LVCFMT_RIGHT, 55, "Action to take if match"},
    {"Status", LVCFMT_RIGHT, 55, "Is rule enabled or not"},
    {"Notes", LVCFMT_LEFT, 190, "Rule notes"},
    {nullptr, 0, 0, nullptr},
};

// Width of each image in IDB_RULE_ROWS. A rule row's image is its action value, plus
// kImageDisabled when the rule is disabled; set rows use kImageSet.
constexpr int kImageWidth = 15;
constexpr int kImageDisabled = 4;
constexpr int kImageSet = 8;
// Number of entries read from IDS_TBL_WHEEL_CLASSES.
constexpr int kWheelClasses = 4;

// ON_CONTROL_RANGE and CheckRadioButton both treat the ids from DROP to CONTINUE as one range, so
// the Accept id must lie between them.
const UINT kDefaultButtons[] = {IDC_RULES_DEFAULT_DROP, IDC_RULES_DEFAULT_ACCEPT, IDC_RULES_DEFAULT_CONTINUE};

// "Accept & continue" has no button of its own: it shows as Accept.
UINT ButtonOfDefault(int action)
{
    // Every action other than drop and continue selects the Accept button.
    switch (action) {
    case VRule::actionDrop: return IDC_RULES_DEFAULT_DROP;
    case VRule::actionContinue: return IDC_RULES_DEFAULT_CONTINUE;
    default: return IDC_RULES_DEFAULT_ACCEPT;
    }
}

// Inverse of ButtonOfDefault, except that clicking Accept stores actionAccept, so a set whose
// default was "Accept & continue" becomes plain accept.
int DefaultOfButton(UINT id)
{
    switch (id) {
    case IDC_RULES_DEFAULT_DROP: return VRule::actionDrop;
    case IDC_RULES_DEFAULT_CONTINUE: return VRule::actionContinue;
    default: return VRule::actionAccept;
    }
}

} // namespace entry_rules_detail

namespace erd = entry_rules_detail;

DlgCtrlEntryRules::DlgCtrlEntryRules(CWnd* parent) : CDialog(IDD_RULE_POLICY, parent) {}

DlgCtrlEntryRules::~DlgCtrlEntryRules()
{
    // The groups belong to the document.
    m_groups.RemoveAll();
    // The wheel classes are created in OnInitDialog and owned here.
    m_wheelClasses.DeleteAll();
}

BOOL DlgCtrlEntryRules::EditCopy(CKiroDoc& document, VRuleSetList& rules, int kind, int presetSport,
                                 LPCTSTR captionSuffix)
{
    VRuleSetList copy(rules);
    // The labels show the stamp of the rules themselves.
    copy.CopyRevision(rules);
    DlgCtrlEntryRules dialog;
    dialog.m_pDocument = &document;
    dialog.m_pRuleSets = &copy;
    dialog.m_nRuleKind = kind;
    dialog.m_nPresetSport = presetSport;
    dialog.m_pszCaptionSuffix = captionSuffix;
    // Cancel, an unchanged OK, or OnInitDialog ending with IDCANCEL all leave the rules untouched
    // and unstamped.
    if (dialog.DoModal() != IDOK || !dialog.m_bModified)
        return FALSE;
    rules.Copy(copy);
    rules.Touch();
    return TRUE;
}

void DlgCtrlEntryRules::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RULES_LIST, m_list);
    DDX_Control(pDX, IDC_RULE_STATUS, m_status);
}

BOOL DlgCtrlEntryRules::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The wheel classes take their position as their id (0 to 3), which is how wheel-class rules
    // refer to them.
    for (int n = 0; n < erd::kWheelClasses; ++n) {
        auto* wheelClass = new VBaseName(VStringTbl::ItemText(IDS_TBL_WHEEL_CLASSES, n, ""));
        wheelClass->SetID((WORD)n);
        m_wheelClasses.AddTail(wheelClass);
    }
    m_helpButton.Attach(this, IDD_RULE_POLICY);
    // The default action applies only to selection rules; UpdateButtons returns early for other
    // kinds, so these controls stay disabled.
    if (m_nRuleKind != VRule::kindSelection) {
        GetDlgItem(IDC_RULES_DEFAULT_GROUP)->EnableWindow(FALSE);
        for (UINT id : erd::kDefaultButtons)
            GetDlgItem(id)->EnableWindow(FALSE);
    }
    if (m_pszCaptionSuffix) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + ": " + m_pszCaptionSuffix);
    }
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    // An empty list gets one set at once, so there is always a set row. Its sport comes from the
    // preset, else from the selector; without a sport the dialog closes with IDCANCEL.
    if (m_pRuleSets->GetCount() == 0) {
        m_nCurrentSport = m_nPresetSport;
        if (m_nCurrentSport == 0 && (m_nCurrentSport = AskSport()) == 0) {
            KiroApp().MessageBoxAsk(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_NOTHING_SELECTED, "sport"),
                                    MB_OK | MB_ICONERROR);
            EndDialog(IDCANCEL);
            return TRUE;
        }
        m_pRuleSets->AddRuleSet(new VRuleSet(m_nRuleKind, m_nCurrentSport));
    }
    m_images.Create(IDB_RULE_ROWS, erd::kImageWidth, 1, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetupColumns(erd::kColumns, &m_pDocument->GetValueList(), erd::kColumnKey, LIST_WIDTH_KEY);
    FillList();
    // On first opening no row is selected, so CurrentSet is null and nothing loads yet; the groups
    // load on the first selection change.
    LoadSelectGroups();
    UpdateButtons();
    SetDlgItemText(IDC_RULES_UPDATED, m_pRuleSets->GetUpdated().Format(m_pDocument->GetSetup().GetDisplayDateFormat()));
    CString revisions;
    revisions.Format("%d", m_pRuleSets->GetRevisionCount());
    SetDlgItemText(IDC_RULES_REVISIONS, revisions);
    return TRUE;
}

int DlgCtrlEntryRules::AskSport()
{
    DlgSelectSport dialog(this);
    dialog.m_pEntryLists = m_pDocument->GetEntryListTable();
    dialog.m_pSetup = &m_pDocument->GetSetup();
    return dialog.DoModal() == IDOK ? dialog.m_nSport : 0;
}

// The set of the selected row, whether that row is a set row or one of its rules.
VRuleSet* DlgCtrlEntryRules::CurrentSet() const
{
    return m_pCurrent ? m_pRuleSets->GetRuleSet(m_pCurrent->set) : nullptr;
}

void DlgCtrlEntryRules::SetModified() { m_bModified = TRUE; }

void DlgCtrlEntryRules::FillList()
{
    // Position of the selected row, kept because rebuilding frees every XRuleRef, including the
    // one m_pCurrent points to.
    int set = 0, index = -1;
    if (m_pCurrent) {
        set = m_pCurrent->set;
        index = m_pCurrent->index;
    }
    m_pCurrent = nullptr;
    m_nRuleCount = 0;
    m_list.DeleteAllItems();
    // Cleared only after the list items are deleted, since their lParams point into m_rows.
    m_rows.clear();
    int row = 0;
    XRuleRef* found = nullptr;
    // Rows use LPSTR_TEXTCALLBACK, so their text comes from OnGetDispInfo each time it is drawn.
    const auto add = [&](VRule* rule, int j, int i, int image) {
        auto ref = std::make_unique<XRuleRef>();
        ref->rule = rule;
        ref->set = (short)j;
        ref->index = (short)i;
        m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, image,
                          reinterpret_cast<LPARAM>(ref.get()));
        if (j == set && i == index)
            found = ref.get();
        m_rows.push_back(std::move(ref));
    };
    for (int j = 0; j < m_pRuleSets->GetCount(); ++j) {
        const VRuleSet* ruleSet = m_pRuleSets->GetRuleSet(j);
        add(nullptr, j, -1, erd::kImageSet);
        for (int i = 0; i < ruleSet->GetCount(); ++i) {
            VRule* rule = ruleSet->GetRule(i);
            add(rule, j, i, rule->GetAction() + (rule->IsEnabled() ? 0 : erd::kImageDisabled));
            ++m_nRuleCount;
        }
    }
    // If the remembered row no longer exists (a deleted set or rule), nothing is selected and
    // m_pCurrent stays null.
    if (found && m_list.SelectItemByData(found) >= 0)
        m_pCurrent = found;
    UpdateStatus();
}

void DlgCtrlEntryRules::UpdateStatus()
{
    CString text;
    text.Format("%d rulesets, %d rules", m_pRuleSets->GetCount(), m_nRuleCount);
    if (m_pCurrent && !m_pCurrent->IsSetRow()) {
        CString selected;
        // Shown 1-based: set 0, rule 2 reads "#1-3 selected".
        selected.Format(", #%d-%d selected", m_pCurrent->set + 1, m_pCurrent->index + 1);
        text += selected;
    }
    m_status.SetText(text);
}

void DlgCtrlEntryRules::UpdateButtons()
{
    // Create and Delete need any row; Edit, Copy and the moves need a rule row. Down stays off on
    // the last rule: in a set of 3 rules, index 2 disables it.
    const BOOL row = m_pCurrent != nullptr;
    const BOOL rule = row && !m_pCurrent->IsSetRow();
    const VRuleSet* set = CurrentSet();
    GetDlgItem(IDC_RULE_CREATE)->EnableWindow(row);
    GetDlgItem(IDC_RULE_DELETE)->EnableWindow(row);
    GetDlgItem(IDC_RULE_EDIT)->EnableWindow(rule);
    GetDlgItem(IDC_RULE_COPY)->EnableWindow(rule);
    GetDlgItem(IDC_RULES_MOVE_UP)->EnableWindow(rule && m_pCurrent->index > 0);
    GetDlgItem(IDC_RULES_MOVE_DOWN)->EnableWindow(rule && set && m_pCurrent->index < set->GetCount() - 1);
    if (m_nRuleKind != VRule::kindSelection)
        return;
    // On a selection list, the default-action radio buttons follow the selected set and are off
    // when no row is selected.
    for (UINT id : erd::kDefaultButtons)
        GetDlgItem(id)->EnableWindow(set != nullptr);
    if (set)
        CheckRadioButton(IDC_RULES_DEFAULT_DROP, IDC_RULES_DEFAULT_CONTINUE, erd::ButtonOfDefault(set->GetDefaultAction()));
}

void DlgCtrlEntryRules::LoadSelectGroups()
{
    const VRuleSet* set = CurrentSet();
    // Reloads only when the selected set's sport differs from the loaded one, or when nothing has
    // been loaded yet.
    if (!set || (set->GetSportType() == m_nCurrentSport && m_bGroupsLoaded))
        return;
    m_groups.RemoveAll();
    // From here the current sport follows the selected set; it filters object rules and the
    // object-rule chooser.
    m_nCurrentSport = set->GetSportType();
    VSelectList& groups = m_pDocument->GetSelectList();
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        VSelectGroup* group = VSelectList::GroupAt(groups.GetNext(pos));
        // Rule-based groups are left out of the candidates.
        if (group->GetSportType() == m_nCurrentSport && !group->TestFlag(VSelectGroup::flagRuleBased))
            m_groups.AddTail(group);
    }
    m_bGroupsLoaded = TRUE;
}

void DlgCtrlEntryRules::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* ref = reinterpret_cast<const XRuleRef*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !ref)
        return;
    CString text;
    if (ref->IsSetRow()) {
        const VRuleSet* set = m_pRuleSets->GetRuleSet(ref->set);
        // A set row fills only the number and rule columns, as "Set 1" and "Sport: <name>".
        if (info->item.iSubItem == erd::colNumber)
            text.Format("Set %d", ref->set + 1);
        else if (info->item.iSubItem == erd::colRule && set)
            text.Format("Sport: %s", m_pDocument->GetSportName(set->GetSportType()).GetString());
    } else {
        const VRule& rule = *ref->rule;
        switch (info->item.iSubItem) {
        case erd::colNumber: text.Format("%d-%d", ref->set + 1, ref->index + 1); break;
        case erd::colRule: text = rule.GetTypeText(); break;
        // The action's name is taken from a string table indexed by the action value.
        case erd::colAction: text = VStringTbl::ItemText(IDS_TBL_RULE_ACTIONS, rule.GetAction(), ""); break;
        case erd::colStatus: text = rule.IsEnabled() ? "Enabled" : "Disabled"; break;
        case erd::colNotes: text = rule.GetNotes(); break;
        default: break;
        }
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgCtrlEntryRules::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While the list reports a selection in progress, the handler leaves the row state alone and
    // waits for the final change.
    if (m_list.IsSelecting())
        return;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // The item data is the XRuleRef that FillList stored in m_rows.
    m_pCurrent = row >= 0 ? reinterpret_cast<XRuleRef*>(m_list.GetItemData(row)) : nullptr;
    UpdateButtons();
    LoadSelectGroups();
    UpdateStatus();
}

void DlgCtrlEntryRules::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A double click on a set row does nothing.
    if (m_pCurrent && !m_pCurrent->IsSetRow())
        EditCurrent(FALSE);
}

void DlgCtrlEntryRules::OnListKey(NMHDR* header, LRESULT* result)
{
    *result = 0;
    switch (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey) {
    case VK_SPACE:
        if (m_pCurrent && !m_pCurrent->IsSetRow()) {
            // Space toggles the rule; FillList then redraws it with or without the disabled image
            // offset.
            m_pCurrent->rule->SetEnabled(!m_pCurrent->rule->IsEnabled());
            SetModified();
            FillList();
            UpdateButtons();
        }
        break;
    // Insert works even with no row selected: the menu's new-set command still works, while a new
    // rule finds no set in InsertRule and shows the failure message.
    case VK_INSERT: OnCreate(); break;
    case VK_DELETE: OnDelete(); break;
    default: break;
    }
}

void DlgCtrlEntryRules::OnCreate()
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_RULE_CREATE))
        return;
    CRect button;
    GetDlgItem(IDC_RULE_CREATE)->GetWindowRect(&button);
    // The popup opens under the button; its commands reach OnNewRule (ID_RULE_NEW_OBJECT to
    // ID_RULE_NEW_STATE) and OnNewSet through the message map.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, button.left, button.bottom, this);
}

VBaseList* DlgCtrlEntryRules::ObjectListOf(int criterion)
{
    // The criteria from critBikes to critUserObjects map one to one onto the document's object
    // lists.
    if (criterion >= VRule::critBikes && criterion <= VRule::critUserObjects)
        return m_pDocument->GetObjectList(criterion);
    switch (criterion) {
    case VRule::critTires:
    case VRule::critFrontTires:
    case VRule::critBackTires: return &m_pDocument->GetTireList();
    case VRule::critWheels: return &m_pDocument->GetWheelList();
    case VRule::critMonitors: return &m_pDocument->GetMonitorList();
    case VRule::critComputers: return &m_pDocument->GetComputerList();
    case VRule::critEquipment: return &m_pDocument->GetEquipmentList();
    case VRule::critSelectGroups: return &m_groups;
    // Every other criterion, select groups aside, is given the wheel classes.
    default: return &m_wheelClasses;
    }
}

INT_PTR DlgCtrlEntryRules::RunEditor(VRuleEntry& rule)
{
    VValueList* values = &m_pDocument->GetValueList();
    VSetup* setup = &m_pDocument->GetSetup();
    switch (rule.GetFamily()) {
    case VRule::familyIds: {
        DlgRuleObject dialog(this);
        dialog.m_pRule = &rule;
        dialog.m_pValueList = values;
        dialog.m_pSetup = setup;
        dialog.m_pList = ObjectListOf(rule.GetCriterion());
        // Criteria up to critUserObjects get the sport filter set to the selected set's sport.
        if (rule.GetCriterion() <= VRule::critUserObjects) {
            dialog.m_nSport = m_nCurrentSport;
            dialog.m_bSportFilter = TRUE;
        }
        return dialog.DoModal();
    }
    case VRule::familyDates:
    case VRule::familyValues:
    case VRule::familyTexts: {
        DlgRuleRange dialog(this);
        dialog.m_pRule = &rule;
        dialog.m_pValueList = values;
        dialog.m_pSetup = setup;
        return dialog.DoModal();
    }
    case VRule::familyState: {
        DlgRuleState dialog(this);
        dialog.m_pRule = &rule;
        dialog.m_pValueList = values;
        return dialog.DoModal();
    }
    // Families without an editor return 0, which callers treat as not OK, so nothing is inserted
    // or changed.
    default: return 0;
    }
}

BOOL DlgCtrlEntryRules::InsertRule(VRuleEntry* rule)
{
    VRuleSet* set = CurrentSet();
    // After the selected rule, or -1 on a set row: on rule index 1 the new rule goes in at 2.
    const int at = m_pCurrent && !m_pCurrent->IsSetRow() ? m_pCurrent->index + 1 : -1;
    if (!set || !set->InsertRule(at, rule)) {
        const CString text = KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, "insert rule");
        KiroApp().MessageBoxAsk(text, MB_OK | MB_ICONERROR);
        // The rule was handed over, so it is freed here when it cannot go into a set.
        delete rule;
        return FALSE;
    }
    FillList();
    UpdateButtons();
    SetModified();
    return TRUE;
}

// New object rules take the criteria of the selected set's sport; the others those of the
// opener's sport, so an opener without one is offered every criterion.
void DlgCtrlEntryRules::OnNewRule(UINT id)
{
    // Text rules need no chooser; their criterion is fixed.
    int criterion = VRule::critTexts;
    if (id != ID_RULE_NEW_TEXT) {
        DlgRuleType chooser(this);
        switch (id) {
        case ID_RULE_NEW_OBJECT: chooser.m_nMode = DlgRuleType::modeObject; break;
        case ID_RULE_NEW_REFERENCE: chooser.m_nMode = DlgRuleType::modeReference; break;
        case ID_RULE_NEW_RANGE: chooser.m_nMode = DlgRuleType::modeRange; break;
        default: chooser.m_nMode = DlgRuleType::modeState; break;
        }
        chooser.m_nSport = id == ID_RULE_NEW_OBJECT ? m_nCurrentSport : m_nPresetSport;
        if (chooser.DoModal() != IDOK)
            return;
        criterion = chooser.m_nCriterion;
    }
    // Freed by unique_ptr when the editor is cancelled; released only to InsertRule, which then
    // owns it.
    auto rule = std::make_unique<VRuleEntry>(m_nRuleKind, criterion);
    if (RunEditor(*rule) == IDOK)
        InsertRule(rule.release());
}

void DlgCtrlEntryRules::EditCurrent(BOOL copy)
{
    if (!m_pCurrent || m_pCurrent->IsSetRow())
        return;
    VRule* current = m_pCurrent->rule;
    std::unique_ptr<VRuleEntry> edited;
    // The editor works on a copy, so Cancel leaves the rule unchanged.
    if (const auto* entry = dynamic_cast<const VRuleEntry*>(current)) {
        edited = std::make_unique<VRuleEntry>(*entry);
    } else {
        // A plain rule of an old file: the editors work on the rule of a set.
        edited = std::make_unique<VRuleEntry>(current->GetKind(), current->GetCriterion());
        edited->CopyFrom(*current);
    }
    if (RunEditor(*edited) != IDOK)
        return;
    if (copy) {
        InsertRule(edited.release());
        return;
    }
    // Written back into the existing rule, so the row's pointer stays valid.
    current->CopyFrom(*edited);
    SetModified();
    FillList();
    UpdateButtons();
}

void DlgCtrlEntryRules::OnEdit() { EditCurrent(FALSE); }

void DlgCtrlEntryRules::OnCopy() { EditCurrent(TRUE); }

void DlgCtrlEntryRules::OnDelete()
{
    // Both set rows and rule rows have set >= 0, so only a missing row stops here.
    if (!m_pCurrent || m_pCurrent->set < 0)
        return;
    const BOOL setRow = m_pCurrent->IsSetRow();
    if (KiroApp().MessageBox1(IDS_DELETE_SELECTED, setRow ? "ruleset" : "rule", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (setRow) {
        // If the set cannot be deleted, nothing is marked modified.
        if (!m_pRuleSets->DeleteRuleSet(m_pCurrent->set))
            return;
    } else if (VRuleSet* set = CurrentSet()) {
        set->DeleteRule(m_pCurrent->index);
    }
    // The row m_pCurrent named is gone, so it is cleared before FillList; afterwards nothing is
    // selected.
    m_pCurrent = nullptr;
    SetModified();
    FillList();
    UpdateButtons();
}

void DlgCtrlEntryRules::Move(BOOL up)
{
    VRuleSet* set = CurrentSet();
    // A non-null CurrentSet implies m_pCurrent is non-null. MoveRule returns FALSE at either end
    // of the set, which leaves everything as it was.
    if (!set || m_pCurrent->IsSetRow() || !set->MoveRule(m_pCurrent->index, up))
        return;
    // The index follows the rule so that FillList reselects it: rule index 2 moved up becomes 1.
    m_pCurrent->index = (short)(m_pCurrent->index + (up ? -1 : 1));
    FillList();
    UpdateButtons();
    SetModified();
}

void DlgCtrlEntryRules::OnMoveUp() { Move(TRUE); }

void DlgCtrlEntryRules::OnMoveDown() { Move(FALSE); }

void DlgCtrlEntryRules::OnDefaultAction(UINT id)
{
    VRuleSet* set = CurrentSet();
    if (!set)
        return;
    // No refill is needed, since no row shows the default action.
    set->SetDefaultAction(erd::DefaultOfButton(id));
    SetModified();
}

void DlgCtrlEntryRules::OnNewSet()
{
    // The preset sport if there is one, else the selector; a cancelled selector adds nothing.
    const int sport = m_nPresetSport != 0 ? m_nPresetSport : AskSport();
    if (sport == 0)
        return;
    m_pRuleSets->AddRuleSet(new VRuleSet(m_nRuleKind, sport));
    SetModified();
    FillList();
    UpdateButtons();
}

BOOL DlgCtrlEntryRules::CheckRuleSets(BOOL continueAfterFinding)
{
    // One document object list per checked type, indexed by type.
    VBaseList* catalogues[VRuleSetList::CheckedObjectTypes];
    for (int t = 0; t < VRuleSetList::CheckedObjectTypes; ++t)
        catalogues[t] = m_pDocument->GetObjectList(t);
    const std::vector<XRuleFinding> findings = m_pRuleSets->Check(catalogues, continueAfterFinding);
    // Every finding counts; OnOK stays open while this is above 0.
    m_nProblems = (int)findings.size();
    for (const XRuleFinding& finding : findings)
        KiroApp().MessageBoxAsk(finding.text, MB_OK | finding.icon);
    return continueAfterFinding || findings.empty();
}

void DlgCtrlEntryRules::OnCheck()
{
    if (CheckRuleSets(FALSE))
        KiroApp().MessageBox1(IDS_CHECKED_NO_ERROR, "Ruleset", MB_OK | MB_ICONINFORMATION);
}

void DlgCtrlEntryRules::OnOK()
{
    // Runs through every finding before deciding, so all of them are shown at once.
    CheckRuleSets(TRUE);
    if (m_nProblems > 0)
        return;
    m_list.SaveColumnWidths(&m_pDocument->GetValueList(), erd::kColumnKey, LIST_WIDTH_KEY);
    EndDialog(IDOK);
}

// The list is not restored here: the opener drops the copy it handed over.
void DlgCtrlEntryRules::OnCancel()
{
    // Asks only when something was changed.
    if (m_bModified &&
        KiroApp().MessageBox1(IDS_CANCEL_CHANGES, "ruleset", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EndDialog(IDCANCEL);
}
