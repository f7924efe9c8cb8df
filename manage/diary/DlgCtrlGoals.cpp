/*
 * Shows the goal list as a tree and runs the goal commands on it. FillTree rebuilds the tree from
 * scratch: one root item per sport with a branch item per goal kind under it, the goals under each
 * branch, and sport 0's branches directly at the root. Each item carries an XGoalRef that m_refs
 * owns. Selecting an item sets m_pGoal, m_nKind, m_nSport and m_nRefType, and the commands read
 * these. Create, Copy and Edit go through EditGoal, the goal sheet. OK stores the selected id, the
 * active-only flag and the tree's expansion state for the next run.
 */
#include "manage/diary/DlgCtrlGoals.h"

#include "app/OptionsIds.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "entryedit/EntryEditIds.h"
#include "manage/diary/DlgPageGoalMisc.h"
#include "manage/diary/DlgPageGoalName.h"
#include "manage/diary/GoalIds.h"
#include "report/edit/DlgPageReportObjects.h"
#include "report/edit/DlgSheetReportTemplate.h"
#include "report/engine/ReportStringIds.h"
#include "ui/KiroTreeStateSource.h"
#include "ui/UiStringIds.h"

namespace ctrl_goals_detail {

// The value-store key for the two values kept between runs: the selected goal's id and the
// active-only flag.
constexpr WORD kGoalsKey = 1021;
constexpr WORD kSelectedItem = 1;
constexpr WORD kActiveOnlyItem = 2;
// Width in pixels of each picture cut from the tree bitmap.
constexpr int kImageSize = 16;
// The kinds whose goals may count only chosen objects.
constexpr int kLastObjectKind = 6;

// The unit a new goal of the kind keeps its value in; -1 for time goals, which have none.
int UnitKindOf(int kind)
{
    // Only the distance, height and calorie kinds map to a unit. Every other kind returns -1, so
    // OnCreate leaves the metric flag clear for it.
    switch (kind) {
    case VGoal::kindDistance:
    case VGoal::kindWeeklyDistance:
    case VGoal::kindLongTrainings: return VSetup::UnitDistance;
    case VGoal::kindAltitude:
    case VGoal::kindBigClimbs: return VSetup::UnitHeight;
    case VGoal::kindWeeklyCalories: return VSetup::UnitCalories;
    default: return -1;
    }
}

} // namespace ctrl_goals_detail

namespace cgd = ctrl_goals_detail;

BEGIN_MESSAGE_MAP(DlgCtrlGoals, CKiroDialog)
    ON_BN_CLICKED(IDC_GOALS_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_GOALS_COPY, OnCopy)
    ON_BN_CLICKED(IDC_GOALS_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_GOALS_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_GOALS_ACTIVE_ONLY, OnActiveOnly)
    ON_NOTIFY(TVN_SELCHANGED, IDC_GOALS_TREE, OnSelChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_GOALS_TREE, OnDoubleClick)
    ON_NOTIFY(TVN_GETDISPINFO, IDC_GOALS_TREE, OnGetDispInfo)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgCtrlGoals::DlgCtrlGoals(CWnd* parent) : CKiroDialog(IDD_GOALS, parent) {}

DlgCtrlGoals::~DlgCtrlGoals() = default;

void DlgCtrlGoals::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOALS_TREE, m_tree);
    DDX_Control(pDX, IDC_GOALS_COUNT, m_count);
}

BOOL DlgCtrlGoals::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    try {
        // White is the mask colour, so white pixels of the bitmap show the tree's background.
        m_images.Create(IDB_GOAL_TREE, cgd::kImageSize, 1, RGB(255, 255, 255));
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    } catch (CResourceException* missing) {
        missing->Delete();   // a tree without pictures rather than no dialog
    }
    // An id of 0, or one no longer in the list, leaves no goal. FillTree also drops the goal when
    // it gets no item, for instance a goal that is not current while active-only is on.
    if (m_pValues) {
        const WORD id = m_pValues->GetWord(cgd::kGoalsKey, cgd::kSelectedItem, 0);
        m_pGoal = m_pGoals && id ? m_pGoals->GetByID(id) : nullptr;
        m_bActiveOnly = m_pValues->GetBool(cgd::kGoalsKey, cgd::kActiveOnlyItem, FALSE);
    }
    CheckDlgButton(IDC_GOALS_ACTIVE_ONLY, m_bActiveOnly ? BST_CHECKED : BST_UNCHECKED);
    // FillTree selects the remembered goal's item while m_bFilling is set, so OnSelChanged ignores
    // that selection. The kind, sport and reference kind must therefore be seeded here.
    if (m_pGoal) {
        m_nKind = m_pGoal->GetTagId();
        m_nSport = m_pGoal->GetSport();
        m_nRefType = m_pGoal->GetRefType();
    }
    FillTree();
    m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    UpdateLabel();
    return TRUE;
}

// ---- the tree

HTREEITEM DlgCtrlGoals::AddItem(std::unique_ptr<XGoalRef> ref, HTREEITEM parent)
{
    const VDate today = VDate::Today();
    // Text is supplied through LPSTR_TEXTCALLBACK, so OnGetDispInfo works it out again on every
    // paint with that day's date. Boldness, by contrast, is fixed when the item is inserted.
    const UINT state = GoalTree::IsBold(*ref, today) ? TVIS_BOLD : 0;
    const int image = GoalTree::ImageOf(*ref);
    // The lParam is the ref's address seen as VTreeItemData, and the handlers cast it back the
    // same way. The state mask TVIS_BOLD lets only the bold bit be set.
    const HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE,
                                             LPSTR_TEXTCALLBACK, image, image, state, TVIS_BOLD,
                                             (LPARAM)static_cast<VTreeItemData*>(ref.get()), parent, TVI_LAST);
    // m_refs keeps every ref alive for as long as its item exists. FillTree deletes the items
    // before it clears m_refs.
    m_refs.push_back(std::move(ref));
    return item;
}

void DlgCtrlGoals::RestoreExpansion(HTREEITEM item, const XGoalRef& ref)
{
    // The state is looked up by kind, reference kind and sport. A sport item has kind 0, so it has
    // an entry of its own.
    if (m_pGoals && (m_pGoals->GetTreeState().GetState(ref.GetKind(), ref.GetRefType(), ref.GetSport()) & TVIS_EXPANDED))
        m_tree.Expand(item, TVE_EXPAND);
}

void DlgCtrlGoals::FillTree()
{
    // Blocks the selection and display handlers while items are deleted and re-added. During that
    // time their lParams point at refs that are being freed or are not complete yet.
    m_bFilling = TRUE;
    m_bFound = FALSE;
    m_tree.DeleteAllItems();
    m_refs.clear();
    // The goal is found again by id, and m_pGoal is then pointed at the goal that carries that id
    // in the list.
    const WORD rememberedId = m_pGoal ? m_pGoal->GetID() : 0;
    HTREEITEM found = nullptr;
    // Adds one item per branch of the sport, with its goals under it. Goals that BelongsTo rejects
    // for the branch are skipped. With active-only on, goals whose state is not current are
    // skipped too.
    const auto addBranches = [&](int sport, HTREEITEM parent) {
        for (const XGoalBranch& branch : GoalTree::Branches(sport)) {
            auto kindRef = std::make_unique<XGoalRef>(sport, branch.kind, branch.referenceKind);
            const XGoalRef& kind = *kindRef;
            const HTREEITEM kindItem = AddItem(std::move(kindRef), parent);
            for (POSITION pos = m_pGoals ? m_pGoals->GetHeadPosition() : nullptr; pos;) {
                VGoal* goal = VGoalList::GoalAt(m_pGoals->GetNext(pos));
                if (!GoalTree::BelongsTo(*goal, kind))
                    continue;
                if (m_bActiveOnly && goal->GetState() != VGoal::stateCurrent)
                    continue;
                const HTREEITEM item =
                    AddItem(std::make_unique<XGoalRef>(sport, branch.kind, branch.referenceKind, goal), kindItem);
                if (rememberedId && goal->GetID() == rememberedId) {
                    m_bFound = TRUE;
                    m_pGoal = goal;
                    found = item;
                }
            }
            // Done after the branch's goals are added, so the expanded item shows them.
            RestoreExpansion(kindItem, kind);
        }
    };
    // Sports 1 to GoalTree::kSports each get a root item of kind 0. Sport 0 gets no root item of
    // its own; its branches follow at the root.
    for (int sport = 1; sport <= GoalTree::kSports; ++sport) {
        auto sportRef = std::make_unique<XGoalRef>(sport, 0, VGoal::NoReferenceKind);
        const XGoalRef& ref = *sportRef;
        const HTREEITEM item = AddItem(std::move(sportRef), TVI_ROOT);
        addBranches(sport, item);
        RestoreExpansion(item, ref);
    }
    addBranches(0, TVI_ROOT);
    // When the remembered goal did not get an item, the whole selection state is cleared, which
    // leaves Create disabled as well.
    if (found) {
        m_tree.SelectItem(found);
        m_tree.SelectSetFirstVisible(found);
    } else {
        m_pGoal = nullptr;
        m_nKind = 0;
        m_nSport = 0;
        m_nRefType = VGoal::NoReferenceKind;
    }
    UpdateButtons();
    m_bFilling = FALSE;
}

void DlgCtrlGoals::SaveTreeState()
{
    // Skipped when the tree window does not exist, so there is nothing to read.
    if (m_pGoals && m_tree.GetSafeHwnd())
        m_pGoals->GetTreeState().SaveTree(CKiroTreeStateSource(m_tree));
}

void DlgCtrlGoals::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    if (m_bFilling || !(info->item.mask & TVIF_TEXT))
        return;
    const auto* ref = static_cast<const XGoalRef*>(reinterpret_cast<VTreeItemData*>(info->item.lParam));
    if (!ref)
        return;
    // The control reads the text after this handler returns, so it is kept in one of kTextBuffers
    // strings used in turn. For example, requests 1, 2 and 3 fill m_texts[0], [1] and [2], and
    // request 4 overwrites [0].
    CString& kept = m_texts[m_nNextText];
    m_nNextText = (m_nNextText + 1) % kTextBuffers;
    kept = GoalTree::TextOf(*ref, VDate::Today());
    info->item.pszText = const_cast<LPTSTR>(kept.GetString());
}

void DlgCtrlGoals::OnSelChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (m_bFilling)
        return;
    const auto* view = reinterpret_cast<NMTREEVIEW*>(header);
    const auto* ref = static_cast<const XGoalRef*>(reinterpret_cast<VTreeItemData*>(view->itemNew.lParam));
    // Kind and sport items have no goal. Selecting one clears m_pGoal but keeps its kind for
    // Create.
    m_pGoal = ref ? ref->pGoal : nullptr;
    m_nKind = ref ? ref->GetKind() : 0;
    m_nSport = ref ? ref->GetSport() : 0;
    m_nRefType = ref ? ref->GetRefType() : VGoal::NoReferenceKind;
    UpdateLabel();
    UpdateButtons();
}

void DlgCtrlGoals::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A goal opens its editor and a branch creates a goal of its kind. A sport item (kind 0) does
    // nothing.
    if (m_pGoal)
        OnEdit();
    else if (m_nKind != 0)
        OnCreate();
}

void DlgCtrlGoals::UpdateLabel()
{
    CString text;
    // Counts every goal in the list, including those that active-only hides from the tree.
    text.Format("%d goal(s)", m_pGoals ? (int)m_pGoals->GetCount() : 0);
    if (m_pGoal)
        text += ", \"" + m_pGoal->GetName() + "\" selected";
    m_count.SetText(text);
}

void DlgCtrlGoals::UpdateButtons()
{
    // Create needs a kind, so it stays disabled for sport items and when nothing is selected. The
    // other three buttons need a goal.
    if (CWnd* create = GetDlgItem(IDC_GOALS_CREATE))
        create->EnableWindow(m_nKind != 0);
    for (UINT id : {IDC_GOALS_COPY, IDC_GOALS_EDIT, IDC_GOALS_DELETE})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(m_pGoal != nullptr);
}

void DlgCtrlGoals::OnActiveOnly()
{
    // Saved before the refill, because FillTree deletes the items and RestoreExpansion reads the
    // saved state back.
    SaveTreeState();
    m_bActiveOnly = IsDlgButtonChecked(IDC_GOALS_ACTIVE_ONLY) == BST_CHECKED;
    FillTree();
    UpdateLabel();
}

// ---- the commands

void DlgCtrlGoals::AddNew(std::unique_ptr<VGoal> goal)
{
    // When the sheet is cancelled, or there is no list, the unique_ptr destroys the goal on
    // return.
    if (!EditGoal(*goal) || !m_pGoals)
        return;
    // The list takes the goal. The refill then finds it by its id through m_pGoal and selects it.
    m_pGoal = goal.release();
    m_pGoals->Insert(m_pGoal);
    m_bModified = TRUE;
    m_bViews = TRUE;
    FillTree();
    UpdateLabel();
}

void DlgCtrlGoals::OnCreate()
{
    if (m_nKind == 0)
        return;
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_USED, "Create goal");
    // The new goal takes the kind, sport and reference kind of the selected branch.
    auto goal = std::make_unique<VGoal>();
    goal->SetTagId(m_nKind);
    goal->SetSport(m_nSport);
    goal->SetRefType(m_nRefType);
    const int unit = cgd::UnitKindOf(m_nKind);
    // Metric only for a kind with a unit whose setting returns nonzero. Without settings the flag
    // is clear.
    goal->SetFlag(VGoal::flagMetric, unit >= 0 && m_pSetup && m_pSetup->GetUnit(unit));
    AddNew(std::move(goal));
}

void DlgCtrlGoals::OnCopy()
{
    if (!m_pGoal)
        return;
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Copy goal", (LPCTSTR)m_pGoal->GetName());
    AddNew(std::make_unique<VGoal>(*m_pGoal));
}

void DlgCtrlGoals::OnEdit()
{
    if (!m_pGoal)
        return;
    VGoal& goal = *m_pGoal;
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Edit goal", (LPCTSTR)goal.GetName());
    // The sheet works on a copy, so Cancel leaves the goal untouched. The revision and id are
    // carried over explicitly, and the nonzero id makes the sheet title read "Edit:".
    VGoal copy(goal);
    copy.CopyRevision(goal);
    copy.SetID(goal.GetID());
    if (!EditGoal(copy))
        return;
    // The views flag is raised only when Differs reports a change between the edited copy and the
    // goal.
    if (copy.Differs(goal))
        m_bViews = TRUE;
    const CString oldName = goal.GetName();
    goal.CopyFrom(copy);
    // The copy's emptied table is not copied back once the table is no longer in use.
    if (m_bTableDropped)
        goal.GetWeeklyData().RemoveAll();
    goal.Touch();
    m_bModified = TRUE;
    if (m_pGoals)
        m_pGoals->Reposition(&goal);
    // Only a name change rebuilds the tree. Item text is read on each paint through OnGetDispInfo.
    if (goal.GetName() != oldName) {
        FillTree();
        UpdateLabel();
    }
}

void DlgCtrlGoals::OnDelete()
{
    if (!m_pGoal || !m_pGoals)
        return;
    if (KiroApp().MessageBox1(IDS_DELETE_SELECTED, "goal", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Delete goal", (LPCTSTR)m_pGoal->GetName());
    // The id is recorded before Delete, while m_pGoal still points at the goal.
    if (m_pDeletedIds)
        m_pDeletedIds->Add(m_pGoal->GetID());
    // Its markers must leave the calendar with it.
    if (m_pGoal->TestFlag(VGoal::flagShowInCalendar))
        m_bViews = TRUE;
    m_pGoals->Delete(m_pGoal);
    // The deleted goal must not stay selected. With no remembered id, FillTree also clears the
    // kind, sport and reference kind.
    m_pGoal = nullptr;
    m_bModified = TRUE;
    FillTree();
    UpdateLabel();
}

void DlgCtrlGoals::OnOK()
{
    if (m_pValues) {
        // Stores 0 when nothing is selected, which OnInitDialog reads back as no goal.
        m_pValues->SetWord(cgd::kGoalsKey, cgd::kSelectedItem, m_pGoal ? m_pGoal->GetID() : 0);
        m_pValues->SetBool(cgd::kGoalsKey, cgd::kActiveOnlyItem, m_bActiveOnly);
    }
    SaveTreeState();
    // Stops the tree handlers from acting while the dialog closes.
    m_bFilling = TRUE;
    EndDialog(IDOK);
}

void DlgCtrlGoals::OnDestroy()
{
    // Does the same as OnOK for every other way the dialog closes, Cancel included.
    m_bFilling = TRUE;
    CKiroDialog::OnDestroy();
}

// ---- the goal sheet

VBaseList* DlgCtrlGoals::ObjectListOf(int referenceKind, int& folderItem) const
{
    // Gives the list and the folder item for the reference kind. Any other kind gives null, and
    // then the sheet has no objects page.
    switch (referenceKind) {
    case 0: folderItem = 7; return m_pBikes;
    case 1: folderItem = 6; return m_pTrails;
    case 2: folderItem = 5; return m_pTrainings;
    case 6: folderItem = 8; return m_pShoes;
    case 7: folderItem = 9; return m_pSkis;
    default: return nullptr;
    }
}

BOOL DlgCtrlGoals::EditGoal(VGoal& goal)
{
    // Reset on each run, so OnEdit sees only the answer given for this sheet.
    m_bTableDropped = FALSE;
    // Taken before the sheet runs, to notice when the sheet turns the period values off.
    const BOOL hadTable = goal.TestFlag(VGoal::flagPeriodValues);
    DlgSheetReportTemplate sheet(this);
    sheet.SetTitle(CString(goal.GetID() ? "Edit: " : "New: ") + goal.GetKindText());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;

    DlgPageGoalName namePage;
    namePage.SetGoal(&goal);
    sheet.AddNamedPage(&namePage, nullptr);

    DlgPageReportObjects objects;
    int folderItem = 0;
    VBaseList* objectList = nullptr;
    // Only kinds from kindDistance to kLastObjectKind can limit themselves to objects, and only
    // when the reference kind has a list.
    if (goal.GetTagId() >= VGoal::kindDistance && goal.GetTagId() <= cgd::kLastObjectKind)
        objectList = ObjectListOf(goal.GetRefType(), folderItem);
    if (objectList) {
        // With no object of the goal's sport, the sheet does not open. The warning names the
        // object type in lower case.
        if (DlgPageReportObjects::CountListed(*objectList, goal.GetSport()) == 0) {
            CString type = VStringTbl::ItemText(IDS_TBL_OBJECT_KINDS, goal.GetRefType(), "");
            type.MakeLower();
            KiroApp().MessageBox1(IDS_NO_OBJECTS, type, MB_OK | MB_ICONWARNING);
            return FALSE;
        }
        // The page edits the goal's reference ids in place.
        objects.m_pIds = &goal.GetReferences();
        objects.m_pList = objectList;
        objects.m_nObjectKind = folderItem;
        objects.m_pSetup = m_pSetup;
        objects.m_nSportFilter = goal.GetSport();
        sheet.AddNamedPage(&objects, nullptr);
        // Tells the sheet that the page just added, the last one, is the objects page of that
        // folder item.
        sheet.SetObjectPageKind(sheet.GetPageCount() - 1, folderItem);
    }

    DlgPageGoalMisc misc;
    misc.SetGoal(&goal);
    misc.m_pSelectList = m_pSelectList;
    misc.m_nSport = goal.GetSport();
    sheet.AddNamedPage(&misc, nullptr);

    // The objects page marks its choice on the list's selection flags, which are the user's
    // selection elsewhere: they come back as they were.
    CWordArray marks;
    if (objectList)
        objectList->GetSelectedIDs(marks, FALSE, 0);
    INT_PTR result = IDCANCEL;
    // The selection marks are restored whether DoModal returns or throws, and the exception is
    // then passed on.
    try {
        result = sheet.DoModal();
    } catch (...) {
        if (objectList)
            objectList->SelectByIDs(marks);
        throw;
    }
    if (objectList)
        objectList->SelectByIDs(marks);
    if (result != IDOK)
        return FALSE;
    // Asked only when the goal had a table and the sheet switched its values off. Answering No
    // keeps the table.
    if (hadTable && !goal.TestFlag(VGoal::flagPeriodValues) &&
        KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_GOAL_TABLE_UNUSED)),
                                      MB_YESNO | MB_ICONQUESTION) == IDYES) {
        goal.GetWeeklyData().RemoveAll();
        m_bTableDropped = TRUE;
    }
    return TRUE;
}
