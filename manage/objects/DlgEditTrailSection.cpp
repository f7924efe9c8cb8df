/*
 * Edits a trail section in place: its name, start and end, side file, distance and altitude units,
 * and its profile of distance and altitude points. The point list is virtual: each row's item data
 * is the point's index, and the text is built on request from the section. m_nSelected follows the
 * focused selected point. Edit point first loads that point into the fields and enters update
 * mode; a second press writes it back, and Cancel or Escape leaves update mode first. Points come
 * in by hand, from a CSV file, a monitor recording or an existing side file. OK needs at least two
 * points and the three names.
 */
#include "manage/objects/DlgEditTrailSection.h"

#include <algorithm>

#include "afx/CFile.h"
#include "app/CKiroApp.h"
#include "document/CKiroDoc.h"
#include "document/DocFileIds.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/TrailSectionStringIds.h"
#include "equipment/VMonitor.h"
#include "equipment/VTrailPointImport.h"
#include "equipment/VTrailSection.h"
#include "log/VHrExtMonitorData.h"
#include "manage/objects/DlgCtrlAttachment.h"
#include "manage/objects/ObjectPageFields.h"
#include "manage/objects/TrailSectionIds.h"
#include "ui/UiStringIds.h"
#include "views/DlgViewTrailMap.h"
#include "views/TrailComposerIds.h"

BEGIN_MESSAGE_MAP(DlgEditTrailSection, CKiroDialog)
    ON_BN_CLICKED(IDC_SECTION_ADD_POINT, OnAddPoint)
    ON_BN_CLICKED(IDC_SECTION_EDIT_POINT, OnEditPoint)
    ON_BN_CLICKED(IDC_SECTION_DELETE_POINTS, OnDeletePoints)
    ON_BN_CLICKED(IDC_SECTION_START_FROM_ZERO, OnStartFromZero)
    ON_BN_CLICKED(IDC_SECTION_REVERSE, OnReverse)
    ON_BN_CLICKED(IDC_SECTION_IMPORT, OnImport)
    ON_BN_CLICKED(IDC_SECTION_VIEW, OnView)
    ON_BN_CLICKED(IDC_SECTION_ATTACHMENTS, OnAttachments)
    ON_BN_CLICKED(IDC_SECTION_BROWSE, OnBrowse)
    ON_CBN_SELCHANGE(IDC_SECTION_DISTANCE_UNITS, OnDistanceUnit)
    ON_CBN_SELCHANGE(IDC_SECTION_HEIGHT_UNITS, OnHeightUnit)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_SECTION_POINTS, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SECTION_POINTS, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_SECTION_POINTS, OnDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_SECTION_POINTS, OnListKey)
END_MESSAGE_MAP()

namespace section_editor_detail {

// Sub-item indexes of the point list, in the order of kPointColumns.
enum PointColumn : int { pointColNumber, pointColDistance, pointColAltitude };

// The all-null row ends the table for SetupColumns.
const ListColumnInfo kPointColumns[] = {
    {"#", LVCFMT_LEFT, 40, "The points sequence number"},
    {"Distance", LVCFMT_RIGHT, 80, "The points distance from start"},
    {"Altitude", LVCFMT_RIGHT, 80, "The points altitude"},
    {nullptr, 0, 0, nullptr},
};

constexpr const char* kEditedNoun = "trail section";
constexpr const char* kPointsNoun = "points";
// The monitors' items of the import pop-up.
constexpr UINT kFirstMonitorCommand = 1024;
// Size given to InitHashTable for the map from pop-up command to monitor id.
constexpr UINT kMonitorHashSize = 97;
// The screen is repainted after the file dialog before the file is read.
constexpr DWORD kRepaintMs = 500;

// MFC file-dialog filters: pairs of text and pattern separated by "|" and ended by "||".
const char kCsvFilter[] = "Excel CSV (*.csv)|*.csv|Data files (*.dat)|*.dat|All files (*.*)|*.*||";
const char kSideFileFilter[] = "Trail section data|*.tsd|All files (*.*)|*.*||";
constexpr const char* kImportTitle = "Import trail section data";

// metric TRUE gives the metric unit's name, FALSE the other one.
CString SectionUnitName(int kind, BOOL metric) { return VSetup::GetUnitNameFor(kind, metric); }

} // namespace section_editor_detail

using namespace section_editor_detail;

DlgEditTrailSection::DlgEditTrailSection(CWnd* parent) : CKiroDialog(IDD_EDIT_TRAIL_SECTION, parent)
{
    // The map is sized before OnImport fills it.
    m_monitorCommands.InitHashTable(kMonitorHashSize);
}

void DlgEditTrailSection::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SECTION_POINTS, m_points);
    DDX_Control(pDX, IDC_SECTION_DISTANCE, m_distance);
    DDX_Control(pDX, IDC_SECTION_ALTITUDE, m_altitude);
    DDX_Control(pDX, IDC_SECTION_DISTANCE_UNIT, m_distanceUnit);
    DDX_Control(pDX, IDC_SECTION_ALTITUDE_UNIT, m_altitudeUnit);
    DDX_Control(pDX, IDC_SECTION_POINT_COUNT, m_count);
    DDX_Control(pDX, IDC_SECTION_DISTANCE_UNITS, m_distanceUnits);
    DDX_Control(pDX, IDC_SECTION_HEIGHT_UNITS, m_heightUnits);
}

BOOL DlgEditTrailSection::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // Without a section there is nothing to edit, so the dialog closes at once as cancelled.
    if (!m_pSection) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CString caption;
    GetWindowText(caption);
    // A section without an id (0) is a new one, so the caption reads "Create ...".
    SetWindowText(CString(m_pSection->GetID() ? "Edit " : "Create ") + caption);
    m_helpButton.Attach(this, IDD_EDIT_TRAIL_SECTION);
    // Three decimals for distance and one for altitude, as in the list's "%.3f" and "%.1f".
    SetUpDecimalField(m_distance, 3);
    SetUpDecimalField(m_altitude, 1);
    SetDlgItemText(IDC_SECTION_NAME, m_pSection->GetName());
    SetDlgItemText(IDC_SECTION_START, m_pSection->GetStartLocation());
    SetDlgItemText(IDC_SECTION_END, m_pSection->GetEndLocation());
    SetDlgItemText(IDC_SECTION_FILE, m_pSection->GetSideFileName());
    // Each combo gets the metric name first and the other second, with item data TRUE and FALSE.
    // ShowUnits relies on row 0 being metric, and ChosenUnit reads the data back.
    for (CComboBox* list : {&m_distanceUnits, &m_heightUnits}) {
        const int kind = list == &m_distanceUnits ? VSetup::UnitDistance : VSetup::UnitHeight;
        for (BOOL metric : {TRUE, FALSE})
            list->SetItemData(list->AddString(SectionUnitName(kind, metric)), (DWORD_PTR)metric);
    }
    ShowUnits();
    // Column widths come from the value store under the editor's key; OnOK saves them back, but
    // Cancel does not.
    m_points.SetupColumns(kPointColumns, m_pValues, kTrailSectionEditorKey, LIST_WIDTH_KEY);
    m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    FillPoints();
    UpdateButtons();
    return TRUE;
}

// ---- the list

void DlgEditTrailSection::FillPoints()
{
    // Rows carry only their index as item data; the text comes later through OnGetDispInfo.
    m_points.DeleteAllItems();
    const int count = m_pSection->GetPointCount();
    for (int i = 0; i < count; ++i)
        m_points.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)i);
    // A selection past the end after deletions or a reload is cleared. With 5 points, index 5
    // becomes -1.
    if (m_nSelected >= count)
        m_nSelected = -1;
    if (m_nSelected >= 0) {
        m_points.SetItemState(m_nSelected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_points.EnsureVisible(m_nSelected, FALSE);
    }
    UpdateCountLabel();
}

void DlgEditTrailSection::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The index comes from the row's item data, and it is checked against the current point count
    // before the array is read.
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int index = (int)info->item.lParam;
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= m_pSection->GetPointCount())
        return;
    const VTrailPoint& point = m_pSection->GetPoints()[index];
    CString text;
    switch (info->item.iSubItem) {
    case pointColNumber: text.Format("%d", index + 1); break;
    case pointColDistance: text.Format("%.3f", point.GetDistance()); break;
    case pointColAltitude: text.Format("%.1f", point.GetAltitude()); break;
    default: break;
    }
    // pszText must stay valid after this handler returns, so the text is kept by the list control
    // instead of pointing into the local string.
    info->item.pszText = m_points.KeepDisplayText(text);
}

int DlgEditTrailSection::SelectedPointCount() const { return m_points.GetSelectedCount(); }

void DlgEditTrailSection::UpdateCountLabel()
{
    CString text;
    text.Format("%d point(s)", m_pSection->GetPointCount());
    const int selected = SelectedPointCount();
    CString more;
    // With 12 points and only point index 3 selected this shows "12 point(s), point 4 selected";
    // with 3 rows selected, "12 point(s), 3 selected".
    if (selected < 2 && m_nSelected >= 0)
        more.Format(", point %d selected", m_nSelected + 1);
    else
        more.Format(", %d selected", selected);
    m_count.SetText(text + more);
}

void DlgEditTrailSection::UpdateButtons()
{
    const BOOL update = m_bUpdateMode;
    const BOOL hasPoints = m_pSection->GetPointCount() > 0;
    // In update mode everything that could change the list or the units is disabled, so the point
    // being edited stays where m_nSelected says.
    for (UINT id : {IDC_SECTION_POINTS, IDC_SECTION_ADD_POINT, IDC_SECTION_BROWSE, IDC_SECTION_DISTANCE_UNITS,
                    IDC_SECTION_HEIGHT_UNITS, IDC_SECTION_IMPORT})
        GetDlgItem(id)->EnableWindow(!update);
    SetDlgItemText(IDC_SECTION_EDIT_POINT, update ? "&Update point" : "&Edit point");
    GetDlgItem(IDC_SECTION_EDIT_POINT)->EnableWindow(update || m_nSelected >= 0);
    GetDlgItem(IDC_SECTION_DELETE_POINTS)->EnableWindow(!update && SelectedPointCount() > 0);
    // Start from zero is offered only when the first point's distance is not already 0.
    GetDlgItem(IDC_SECTION_START_FROM_ZERO)
        ->EnableWindow(!update && hasPoints && m_pSection->GetPoints()[0].GetDistance() != 0);
    GetDlgItem(IDC_SECTION_VIEW)->EnableWindow(hasPoints);
    GetDlgItem(IDC_SECTION_REVERSE)->EnableWindow(hasPoints);
}

void DlgEditTrailSection::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The list control tracks the change first. While it reports IsSelecting, the recount and
    // button update are left to a later notification.
    m_points.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_points.IsSelecting())
        return;
    const int focus = m_points.GetFocusItem();
    // m_nSelected is the point index of the focused row, and only when some row is selected;
    // otherwise it is -1.
    m_nSelected = SelectedPointCount() > 0 && focus >= 0 ? (int)m_points.GetItemData(focus) : -1;
    UpdateCountLabel();
    UpdateButtons();
}

void DlgEditTrailSection::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_nSelected >= 0)
        OnEditPoint();
}

void DlgEditTrailSection::OnListKey(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const WORD key = reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey;
    // Insert adds a point from the fields; Delete works only with a selected point and still asks
    // first.
    if (key == VK_INSERT)
        OnAddPoint();
    else if (key == VK_DELETE && m_nSelected >= 0)
        OnDeletePoints();
}

// ---- the points

void DlgEditTrailSection::OnAddPoint()
{
    // The fields are read as doubles and stored as float.
    const VTrailPoint point((float)m_distance.GetDouble(), (float)m_altitude.GetDouble());
    VTrailSection::PointCheck check = VTrailSection::pointFits;
    // A negative index means the section refused the point, and check then holds the reason shown
    // to the user.
    if (m_pSection->InsertPoint(point, &check) < 0) {
        KiroApp().MessageBox1(IDS_POINT_NOT_ADDED, VTrailSection::RefusalText(check), MB_ICONWARNING);
        return;
    }
    FillPoints();
    UpdateButtons();
}

void DlgEditTrailSection::SetUpdateMode(BOOL on)
{
    m_bUpdateMode = on;
    UpdateButtons();
}

void DlgEditTrailSection::OnEditPoint()
{
    // First press: copy the selected point into the fields and switch the Edit button to Update.
    if (!m_bUpdateMode) {
        if (m_nSelected < 0 || m_nSelected >= m_pSection->GetPointCount())
            return;
        const VTrailPoint& point = m_pSection->GetPoints()[m_nSelected];
        m_distance.SetDouble(point.GetDistance());
        m_altitude.SetDouble(point.GetAltitude());
        FocusItem(IDC_SECTION_DISTANCE);
        SetUpdateMode(TRUE);
        return;
    }
    // The point keeps the profile in order: a distance past a neighbour moves it, one that is
    // negative or another point's is refused and the update goes on.
    const VTrailPoint point((float)m_distance.GetDouble(), (float)m_altitude.GetDouble());
    VTrailSection::PointCheck check = VTrailSection::pointFits;
    // UpdatePoint returns the point's new index, which can differ from m_nSelected when the new
    // distance moves it past a neighbour.
    const int index = m_pSection->UpdatePoint(m_nSelected, point, &check);
    if (index < 0) {
        // A refusal that left check at pointFits shows no message, but the user stays in update
        // mode either way.
        if (check != VTrailSection::pointFits)
            KiroApp().MessageBox1(IDS_POINT_NOT_ADDED, VTrailSection::RefusalText(check), MB_ICONWARNING);
        FocusItem(IDC_SECTION_DISTANCE);
        return;
    }
    // The selection follows the point to its new place in the list.
    m_nSelected = index;
    m_bModified = TRUE;
    m_bUpdateMode = FALSE;
    FillPoints();
    UpdateButtons();
}

void DlgEditTrailSection::OnDeletePoints()
{
    if (m_bUpdateMode || SelectedPointCount() == 0)
        return;
    if (KiroApp().MessageBox1(IDS_DELETE_SELECTED, kPointsNoun, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The rows are the points in order; they go from the last to the first, so that the indexes
    // of those still to go stay right.
    CArray<int, int> indexes;
    // Row item data are point indexes, collected and sorted ascending. Removal runs from the end,
    // so for selected indexes 2, 5 and 7 it removes 7, then 5, then 2.
    for (POSITION pos = m_points.GetFirstSelectedItemPosition(); pos;)
        indexes.Add((int)m_points.GetItemData(m_points.GetNextSelectedItem(pos)));
    std::sort(indexes.GetData(), indexes.GetData() + indexes.GetSize());
    VTrailPointArray& points = m_pSection->GetPoints();
    for (INT_PTR i = indexes.GetSize() - 1; i >= 0; --i)
        points.RemoveAt(indexes[i]);
    m_nSelected = -1;
    m_bModified = TRUE;
    FillPoints();
    UpdateButtons();
    // The report names how many points were removed.
    const CString text = KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_FILES_DELETED, (int)indexes.GetSize(), kPointsNoun);
    KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONINFORMATION);
}

void DlgEditTrailSection::OnStartFromZero()
{
    // The section changes the points itself, and the list and the Start-from-zero button are
    // refreshed from it.
    m_pSection->StartFromZero();
    FillPoints();
    UpdateButtons();
}

void DlgEditTrailSection::OnReverse()
{
    // The section reverses its points, after which the list is rebuilt from the new order.
    m_pSection->Reverse();
    FillPoints();
    UpdateButtons();
}

// ---- units

int DlgEditTrailSection::ChosenUnit(UINT listId) const
{
    const CComboBox& list = listId == IDC_SECTION_DISTANCE_UNITS ? m_distanceUnits : m_heightUnits;
    const int row = list.GetCurSel();
    // Returns the chosen row's item data, TRUE for metric and FALSE otherwise, or -1 when no row
    // is chosen.
    return row < 0 ? -1 : (int)list.GetItemData(row);
}

void DlgEditTrailSection::ShowUnits()
{
    const BOOL km = m_pSection->IsDistanceMetric();
    const BOOL metres = m_pSection->IsAltitudeMetric();
    // Item 0 is the metric unit.
    m_distanceUnits.SetCurSel(km ? 0 : 1);
    m_heightUnits.SetCurSel(metres ? 0 : 1);
    m_distanceUnit.SetText(SectionUnitName(VSetup::UnitDistance, km));
    m_altitudeUnit.SetText(SectionUnitName(VSetup::UnitHeight, metres));
}

void DlgEditTrailSection::OnDistanceUnit()
{
    const int chosen = ChosenUnit(IDC_SECTION_DISTANCE_UNITS);
    // Comparing the negations treats both sides as booleans, so choosing the unit the section
    // already has does nothing.
    if (chosen < 0 || !chosen == !m_pSection->IsDistanceMetric())
        return;
    // The section is given the new unit, then the labels, list and buttons are refreshed from it.
    m_pSection->SetDistanceUnit(chosen);
    m_bModified = TRUE;
    ShowProfile();
}

void DlgEditTrailSection::OnHeightUnit()
{
    const int chosen = ChosenUnit(IDC_SECTION_HEIGHT_UNITS);
    // The same boolean comparison as for distance: an unchanged unit leaves the section alone.
    if (chosen < 0 || !chosen == !m_pSection->IsAltitudeMetric())
        return;
    m_pSection->SetAltitudeUnit(chosen);
    m_bModified = TRUE;
    ShowProfile();
}

void DlgEditTrailSection::ShowProfile()
{
    // Redraws units, points and buttons after anything that may have changed the section's units
    // or points.
    ShowUnits();
    FillPoints();
    UpdateButtons();
}

// ---- the imports

void DlgEditTrailSection::OnImport()
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_SECTION_IMPORT))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    // The previous pop-up's commands are dropped; numbering starts again at kFirstMonitorCommand.
    m_monitorCommands.RemoveAll();
    UINT command = kFirstMonitorCommand;
    if (m_pMonitors) {
        for (POSITION pos = m_pMonitors->GetHeadPosition(); pos;) {
            const VMonitor* monitor = VMonitorList::MonitorAt(m_pMonitors->GetNext(pos));
            // Disabled monitors and those with interface type 0 are not offered.
            if (monitor->TestFlag(VMonitor::flagDisabled) || monitor->GetInterfaceType() == 0)
                continue;
            CString text;
            text.Format("Source: %s", (LPCTSTR)monitor->GetName());
            popup->AppendMenu(MF_STRING, command, text);
            m_monitorCommands[command++] = monitor->GetID();
        }
    }
    // With no usable monitor the file import runs directly, without a menu.
    if (m_monitorCommands.IsEmpty()) {
        ImportFile();
        return;
    }
    // The choice is the menu's result: the monitors' ids are those of the dialog's buttons too,
    // so it must not go through the dialog's command routing.
    CRect button;
    GetDlgItem(IDC_SECTION_IMPORT)->GetWindowRect(&button);
    // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed.
    const UINT chosen = (UINT)popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                                                    button.right, button.top, this);
    WORD monitorId = 0;
    if (chosen == ID_SECTION_IMPORT_FILE)
        ImportFile();
    else if (chosen != 0 && m_monitorCommands.Lookup(chosen, monitorId))
        ImportRecording(monitorId);
}

void DlgEditTrailSection::ImportFile()
{
    CFileDialog dialog(TRUE, "csv", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kCsvFilter, this);
    dialog.m_ofn.lpstrTitle = kImportTitle;
    if (dialog.DoModal() != IDOK)
        return;
    // Waits so the screen is repainted after the file dialog before the file is read.
    CKiroApp::Wait(kRepaintMs, TRUE);
    VTrailPointImport::ImportFile(dialog.GetPathName(), *m_pSection);
    ShowProfile();
}

void DlgEditTrailSection::ImportRecording(WORD monitorId)
{
    const VMonitor* monitor = m_pMonitors ? m_pMonitors->GetByID(monitorId) : nullptr;
    if (!monitor)
        return;
    // Samples into memory, whatever the plug-in's "Save data in database file" says; the
    // recording and with it the plug-in go when the import ends.
    VHrExtMonitorData recording;
    // Only a result of 1 from ReadMonitorData goes on to the import.
    if (recording.ReadMonitorData(monitor->GetInterfaceType(), TRUE, FALSE) != 1)
        return;
    CWaitCursor wait;
    // The list is refreshed only when the import reports success.
    if (VTrailPointImport::ImportRecording(recording, *m_pSection))
        ShowProfile();
}

// ---- the other buttons

void DlgEditTrailSection::OnView()
{
    // The map shows the section in its own units.
    VSetup setup;
    // A local copy of the setup is changed, so the document's units are left as they are.
    if (m_pSetup)
        setup = *m_pSetup;
    // Unit value 1 is metric, as with the section's own metric flags.
    setup.SetUnit(VSetup::UnitDistance, m_pSection->IsDistanceMetric() ? 1 : 0);
    setup.SetUnit(VSetup::UnitHeight, m_pSection->IsAltitudeMetric() ? 1 : 0);
    DlgViewTrailMap view(this);
    view.SetSection(m_pSection);
    view.SetSetup(&setup);
    view.DoModal();
}

void DlgEditTrailSection::OnAttachments()
{
    DlgCtrlAttachment attachments(this);
    // The attachment editor works directly on the section's attachment list.
    attachments.m_pAttachments = &m_pSection->GetAttachments();
    attachments.m_pSetup = m_pSetup;
    // Stored paths are relative to the database folder, as for every attachment.
    if (m_pSetup)
        attachments.m_strBaseFolder = m_pSetup->GetDatabaseDirectory();
    attachments.DoModal();
}

void DlgEditTrailSection::OnBrowse()
{
    CFileDialog dialog(TRUE, "tsd", nullptr, OFN_HIDEREADONLY | OFN_CREATEPROMPT, kSideFileFilter, this);
    dialog.m_ofn.lpstrTitle = kImportTitle;
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    CString typed;
    GetDlgItemText(IDC_SECTION_FILE, typed);
    // The field shows the chosen path at once. A new, missing or empty file keeps it and is
    // written at the next save.
    SetDlgItemText(IDC_SECTION_FILE, path);
    FocusItem(IDC_SECTION_FILE);
    CFileStatus status;
    if (path.IsEmpty() || !CFile::GetStatus(path, status) || status.m_size <= 0)
        return;   // a new side file, written at the next save
    // Read into a scratch section: a file that fails (its message shown) changes nothing, not
    // even the field, so that OK cannot make the next save overwrite a file that was no profile.
    VTrailSection read;
    read.SetSideFileName(path);
    BOOL readOk = FALSE;
    // Only file errors are shown and absorbed here; any other exception is rethrown to the caller.
    try {
        readOk = read.ReadSideFileNow();
    } catch (CException* e) {
        if (!CKiroDoc::IsFileError(e))
            throw;
        CKiroDoc::ShowFileError(e);
        e->Delete();
    }
    if (!readOk) {
        // On failure the typed text is put back.
        SetDlgItemText(IDC_SECTION_FILE, typed);
        return;
    }
    // On success the units, text, locations and points all come from the file. The selection is
    // cleared because the old indexes no longer apply.
    m_pSection->SetSideFileName(path);
    m_pSection->SetDistanceUnit(read.IsDistanceMetric());
    m_pSection->SetAltitudeUnit(read.IsAltitudeMetric());
    m_pSection->SetText(read.GetText());
    m_pSection->SetStartLocation(read.GetStartLocation());
    m_pSection->SetEndLocation(read.GetEndLocation());
    m_pSection->GetPoints().Copy(read.GetPoints());
    SetDlgItemText(IDC_SECTION_START, read.GetStartLocation());
    SetDlgItemText(IDC_SECTION_END, read.GetEndLocation());
    m_nSelected = -1;
    ShowProfile();
}

// ---- closing

void DlgEditTrailSection::OnOK()
{
    // A profile needs at least two points before anything else is checked.
    if (m_pSection->GetPointCount() < 2) {
        KiroApp().MessageBox1(IDS_SECTION_TOO_FEW_POINTS, "", MB_ICONWARNING);
        return;
    }
    CString name, start, end, file;
    GetDlgItemText(IDC_SECTION_NAME, name);
    GetDlgItemText(IDC_SECTION_START, start);
    GetDlgItemText(IDC_SECTION_END, end);
    GetDlgItemText(IDC_SECTION_FILE, file);
    const struct {
        const CString& text;
        const char* noun;
        UINT id;
    } required[] = {{name, kEditedNoun, IDC_SECTION_NAME},
                    {start, "start position", IDC_SECTION_START},
                    {end, "end position", IDC_SECTION_END}};
    // Checked in the order name, start, end; the first empty field gets the message and the focus.
    for (const auto& field : required) {
        if (field.text.IsEmpty()) {
            KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, field.noun, MB_ICONWARNING);
            FocusItem(field.id);
            return;
        }
    }
    m_pSection->SetName(name);
    m_pSection->SetStartLocation(start);
    m_pSection->SetEndLocation(end);
    // The side file name gets its extension through WithSideFileExtension before it is stored.
    m_pSection->SetSideFileName(VTrailSection::WithSideFileExtension(file));
    m_pSection->SetProfileModified(TRUE);
    // Column widths are saved only here, on a successful OK.
    m_points.SaveColumnWidths(m_pValues, kTrailSectionEditorKey, LIST_WIDTH_KEY);
    CKiroDialog::OnOK();
}

void DlgEditTrailSection::OnCancel()
{
    // Escape in update mode only leaves update mode, which re-enables the list and buttons.
    if (m_bUpdateMode) {
        SetUpdateMode(FALSE);
        return;
    }
    // The user is asked to confirm only when m_bModified has been set.
    if (m_bModified && KiroApp().MessageBox1(IDS_COMPOSITION_CANCEL, "", MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    CKiroDialog::OnCancel();
}
