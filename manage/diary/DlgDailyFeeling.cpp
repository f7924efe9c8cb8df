/*
 * Holds two dialogs. DlgDailyFeeling picks a feeling level on a slider and shows the description
 * of the level from a borrowed text array. Its Delete button closes with IDOK and sets m_bDelete,
 * so callers must check that flag. DlgDailyFeelingDescriptions edits those texts in m_entries, one
 * Entry per level, through a list, an edit box and Update. OK writes back only the entries that
 * changed.
 */
#include "manage/diary/DlgDailyFeeling.h"

#include <algorithm>

#include "afx/afx_coll.h"
#include "manage/diary/FeelingIds.h"

// ---- DlgDailyFeeling

BEGIN_MESSAGE_MAP(DlgDailyFeeling, CKiroDialog)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_FEELING_DELETE, OnDelete)
END_MESSAGE_MAP()

DlgDailyFeeling::DlgDailyFeeling(CWnd* parent) : CKiroDialog(IDD_DAILY_FEELING, parent) {}

// A stored level below 0 shows as 0, and one above the top shows as kLevels - 1.
int DlgDailyFeeling::ShownLevel(int level) { return std::clamp(level, 0, kLevels - 1); }

void DlgDailyFeeling::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FEELING_LEVEL, m_level);
}

BOOL DlgDailyFeeling::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // One tick per level, from 0 to kLevels - 1.
    m_level.SetRange(0, kLevels - 1);
    m_level.SetTicFreq(1);
    m_level.SetPos(ShownLevel(m_nLevel));
    ShowDescription(m_level.GetPos());
    if (CWnd* button = GetDlgItem(IDC_FEELING_DELETE))
        button->EnableWindow(m_bDeleteAllowed);
    return TRUE;
}

// A level the array names nothing for leaves the label as it was.
void DlgDailyFeeling::ShowDescription(int level)
{
    if (m_pDescriptions && level >= 0 && level < m_pDescriptions->GetSize())
        SetDlgItemText(IDC_FEELING_TEXT, m_pDescriptions->GetAt(level));
}

// Every horizontal scroll, whatever its code, reads the slider position again, so the text follows
// the slider while it moves.
void DlgDailyFeeling::OnHScroll(UINT, UINT, CScrollBar*) { ShowDescription(m_level.GetPos()); }

void DlgDailyFeeling::OnDelete()
{
    // Delete closes like OK, so the caller gets IDOK. The slider's level is stored as well.
    m_bDelete = TRUE;
    OnOK();
}

void DlgDailyFeeling::OnOK()
{
    // The slider's range keeps the stored level between 0 and kLevels - 1.
    m_nLevel = m_level.GetPos();
    EndDialog(IDOK);
}

// ---- DlgDailyFeelingDescriptions

namespace feeling_descriptions_detail {

const ListColumnInfo kColumns[] = {
    {"Value", LVCFMT_LEFT, 80, "Daily feeling number"},
    {"Description", LVCFMT_LEFT, 200, "Description text"},
    {nullptr, 0, 0, nullptr},
};

} // namespace feeling_descriptions_detail

BEGIN_MESSAGE_MAP(DlgDailyFeelingDescriptions, CKiroDialog)
    ON_BN_CLICKED(IDC_FEELING_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_FEELING_UPDATE, OnUpdate)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_FEELING_LIST, OnDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_FEELING_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_FEELING_LIST, OnDoubleClick)
END_MESSAGE_MAP()

DlgDailyFeelingDescriptions::DlgDailyFeelingDescriptions(CWnd* parent) : CKiroDialog(IDD_FEELING_DESCRIPTIONS, parent)
{
}

void DlgDailyFeelingDescriptions::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FEELING_LIST, m_list);
}

BOOL DlgDailyFeelingDescriptions::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // One entry per level. Levels beyond the end of the array get empty text.
    m_entries.assign(DlgDailyFeeling::kLevels, Entry());
    for (int level = 0; level < DlgDailyFeeling::kLevels; ++level) {
        m_entries[level].level = level;
        if (m_pDescriptions && level < m_pDescriptions->GetSize())
            m_entries[level].text = m_pDescriptions->GetAt(level);
    }
    m_list.SetupColumns(feeling_descriptions_detail::kColumns, nullptr, 0, 0);
    FillList();
    return TRUE;
}

void DlgDailyFeelingDescriptions::FillList()
{
    // The selection is taken before the refill and put back afterwards, because deleting and
    // reselecting items sends item-changed notifications that may overwrite m_pSelected.
    Entry* selected = m_pSelected;
    m_list.DeleteAllItems();
    m_pSelected = nullptr;
    for (Entry& entry : m_entries)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, entry.level, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)&entry);
    if (selected)
        m_list.SelectItemByData(selected);
    m_pSelected = selected;
    UpdateButtons();
}

void DlgDailyFeelingDescriptions::UpdateButtons()
{
    for (UINT id : {IDC_FEELING_EDIT, IDC_FEELING_UPDATE})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(m_pSelected != nullptr);
}

void DlgDailyFeelingDescriptions::OnDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* entry = reinterpret_cast<const Entry*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !entry)
        return;
    CString text;
    if (info->item.iSubItem == 0)
        text.Format("%d", entry->level);
    else
        text = entry->text;
    // KeepDisplayText holds the string for the list, which reads it after this handler returns.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgDailyFeelingDescriptions::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    // The focused item's entry becomes the one that Edit and Update act on.
    m_pSelected = m_list.GetSelectedCount() > 0 ? static_cast<Entry*>(m_list.GetFocusedObject()) : nullptr;
    UpdateButtons();
}

void DlgDailyFeelingDescriptions::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    OnEdit();
}

void DlgDailyFeelingDescriptions::OnEdit()
{
    // Edit only copies the text into the edit box. Update writes the edited text back.
    if (m_pSelected)
        SetDlgItemText(IDC_FEELING_DESCRIPTION, m_pSelected->text);
}

void DlgDailyFeelingDescriptions::OnUpdate()
{
    if (!m_pSelected)
        return;
    CString text;
    GetDlgItemText(IDC_FEELING_DESCRIPTION, text);
    // Unchanged text does nothing, so the entry stays unflagged and OK does not write it.
    if (text == m_pSelected->text)
        return;
    m_pSelected->text = text;
    m_pSelected->changed = TRUE;
    FillList();
}

// A stored array shorter than the levels grows to all of them, the missing ones empty.
void DlgDailyFeelingDescriptions::OnOK()
{
    // Without an array nothing is stored. m_bChanged becomes TRUE only when at least one changed
    // entry is written.
    if (m_pDescriptions) {
        if (m_pDescriptions->GetSize() < DlgDailyFeeling::kLevels)
            m_pDescriptions->SetSize(DlgDailyFeeling::kLevels);
        for (const Entry& entry : m_entries) {
            if (!entry.changed)
                continue;
            m_pDescriptions->SetAt(entry.level, entry.text);
            m_bChanged = TRUE;
        }
    }
    EndDialog(IDOK);
}
