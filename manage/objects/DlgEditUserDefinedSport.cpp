/*
 * Edits one user-defined sport definition. OnInitDialog loads the name, description, field check
 * boxes, object types and offered icons from m_pSport, and OnOK validates the form and writes
 * every field back before closing with IDOK. The field flags and their check boxes are paired in
 * one table, so loading and storing walk the same list. The object and trail check boxes decide
 * which dependent controls are enabled, and both handlers also run once at start. A new object
 * type is named through a nested dialog, after which the type list is rebuilt.
 */
#include "manage/objects/DlgEditUserDefinedSport.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/VKiroObject.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VUserObject.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgConfigUserdefinedObject.h"
#include "manage/objects/UserDefinedIds.h"
#include "ui/UiStringIds.h"

// Only the object box, the trail box and the new type button have handlers; the other field boxes
// are read only when OK is pressed.
BEGIN_MESSAGE_MAP(DlgEditUserDefinedSport, CKiroDialog)
    ON_BN_CLICKED(IDC_USER_SPORT_OBJECT, OnUseObject)
    ON_BN_CLICKED(IDC_USER_SPORT_TRAIL, OnUseTrail)
    ON_BN_CLICKED(IDC_USER_SPORT_NEW_TYPE, OnNewObjectType)
END_MESSAGE_MAP()

namespace user_sport_editor_detail {

// The check box of each field flag.
struct FieldBox {
    // bit is the VUserSport flag passed to TestFlag and SetFlag, and id is the check box that
    // shows it.
    int bit;
    UINT id;
};
// OnInitDialog and OnOK both iterate this table, so a flag added here is loaded and stored with no
// other change.
const FieldBox kFieldBoxes[] = {
    {VUserSport::fieldDistance, IDC_USER_SPORT_DISTANCE},   {VUserSport::fieldAltitude, IDC_USER_SPORT_ALTITUDE},
    {VUserSport::fieldObject, IDC_USER_SPORT_OBJECT},       {VUserSport::fieldTraining, IDC_USER_SPORT_TRAINING},
    {VUserSport::fieldTrail, IDC_USER_SPORT_TRAIL},         {VUserSport::fieldRoadCondition, IDC_USER_SPORT_ROAD},
    {VUserSport::fieldRating, IDC_USER_SPORT_RATING},       {VUserSport::fieldWeather, IDC_USER_SPORT_WEATHER},
    {VUserSport::fieldResults, IDC_USER_SPORT_RESULTS},     {VUserSport::fieldCheckpoints, IDC_USER_SPORT_CHECKPOINTS},
    {VUserSport::fieldHrm, IDC_USER_SPORT_HRM},
};
// Create cuts the IDB_ENTRY_SPORTS strip into images of this many pixels, so image index n is icon
// number n, which is why AddItem passes kFirstIcon + i as the image.
constexpr int kIconWidth = 12;

} // namespace user_sport_editor_detail

namespace used = user_sport_editor_detail;

DlgEditUserDefinedSport::DlgEditUserDefinedSport(CWnd* parent) : CKiroDialog(IDD_USER_SPORT, parent) {}

void DlgEditUserDefinedSport::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER_SPORT_ICONS, m_icons);
    DDX_Control(pDX, IDC_USER_SPORT_TYPES, m_types);
}

BOOL DlgEditUserDefinedSport::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_USER_SPORT);
    m_helpButton.SetContext(kHelpContext);
    SetDlgItemText(IDC_USER_SPORT_NAME, m_pSport->GetName());
    SetDlgItemText(IDC_USER_SPORT_DESCRIPTION, m_pSport->GetDescription());
    FillObjectTypes();
    for (const used::FieldBox& box : used::kFieldBoxes)
        CheckDlgButton(box.id, m_pSport->TestFlag(box.bit) ? BST_CHECKED : BST_UNCHECKED);
    // White is the mask colour, so white pixels of each icon draw transparent.
    m_iconImages.Create(IDB_ENTRY_SPORTS, used::kIconWidth, 1, RGB(255, 255, 255));
    m_icons.SetImageList(&m_iconImages);
    // Only icons flagged in m_bIconAvailable are listed, and item data holds the icon number; e.g.
    // i = 3 lists icon 9 with data 9, selected when the sport's icon is 9. If the sport's icon is
    // not offered, no row is selected and OK refuses until one is picked.
    for (int i = 0; i < kIcons; ++i) {
        if (!m_bIconAvailable[i])
            continue;
        const int row = m_icons.AddItem(kFirstIcon + i, (DWORD)(kFirstIcon + i));
        if (row >= 0 && kFirstIcon + i == m_pSport->GetIcon())
            m_icons.SetCurSel(row);
    }
    // Running both handlers enables the dependent controls to match the loaded boxes and sets
    // m_bTrail, which OnOK reads.
    OnUseObject();
    OnUseTrail();
    return TRUE;
}

// The defined user object types in type order; a type that a deleted sport freed is passed over,
// so the types after it stay on offer.
void DlgEditUserDefinedSport::FillObjectTypes()
{
    // Clearing first lets OnNewObjectType refill the list without duplicate rows.
    m_types.ResetContent();
    for (int type = ObjectTypeFirstUser; type <= ObjectTypeLastUser; ++type) {
        if (!m_pUserObjects || !m_pUserObjects->IsTypeDefined(type))
            continue;
        const int row = m_types.AddString(m_pUserObjects->GetTypeName(type));
        m_types.SetItemData(row, (DWORD_PTR)type);
        // If the sport's type is not defined, no row is selected.
        if (type == m_pSport->GetObjectType())
            m_types.SetCurSel(row);
    }
}

void DlgEditUserDefinedSport::OnUseObject()
{
    const BOOL use = IsDlgButtonChecked(IDC_USER_SPORT_OBJECT) == BST_CHECKED;
    // The type list and its label follow the object box; New type also needs a free slot.
    GetDlgItem(IDC_USER_SPORT_TYPES_LABEL)->EnableWindow(use);
    GetDlgItem(IDC_USER_SPORT_TYPES)->EnableWindow(use);
    // Four types at most: a new one while some type is free.
    const BOOL typeFree = !m_pUserObjects || m_pUserObjects->FirstUndefinedType() >= 0;
    GetDlgItem(IDC_USER_SPORT_NEW_TYPE)->EnableWindow(use && typeFree);
}

// Road conditions and checkpoints belong to the trail.
void DlgEditUserDefinedSport::OnUseTrail()
{
    // m_bTrail is cached because OnOK uses it to clear the road and checkpoint boxes.
    m_bTrail = IsDlgButtonChecked(IDC_USER_SPORT_TRAIL) == BST_CHECKED;
    GetDlgItem(IDC_USER_SPORT_ROAD)->EnableWindow(m_bTrail);
    GetDlgItem(IDC_USER_SPORT_CHECKPOINTS)->EnableWindow(m_bTrail);
}

void DlgEditUserDefinedSport::OnNewObjectType()
{
    if (!m_pUserObjects)
        return;
    // Only on IDOK is the entered name stored, under the first undefined type.
    DlgConfigUserdefinedObject dialog(this);
    dialog.m_pUserObjects = m_pUserObjects;
    if (dialog.DoModal() != IDOK)
        return;
    m_pUserObjects->SetTypeName(m_pUserObjects->FirstUndefinedType(), dialog.m_strName);
    // The refill lists the new type, and OnUseObject disables New type again once no slot is free.
    FillObjectTypes();
    OnUseObject();
}

// Checks run in order: a name, an icon, a name not in m_takenNames, then the object type; each
// failure warns, focuses the control and leaves the dialog open.
void DlgEditUserDefinedSport::OnOK()
{
    CString name;
    GetDlgItemText(IDC_USER_SPORT_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "sport", MB_ICONWARNING);
        FocusItem(IDC_USER_SPORT_NAME);
        return;
    }
    const int iconRow = m_icons.GetCurSel();
    if (iconRow < 0) {
        KiroApp().MessageBox1(IDS_USER_SPORT_NO_ICON, "", MB_ICONWARNING);
        GotoDlgCtrl(&m_icons);
        return;
    }
    m_pSport->SetIcon((int)m_icons.GetItemData(iconRow));
    if (std::find(m_takenNames.begin(), m_takenNames.end(), name) != m_takenNames.end()) {
        KiroApp().MessageBox1(IDS_DUPLICATE_NAME, "sport", MB_ICONWARNING);
        FocusItem(IDC_USER_SPORT_NAME);
        return;
    }
    // Boxes checked before the trail box was cleared would otherwise still be stored, leaving road
    // or checkpoint flags on without a trail.
    if (!m_bTrail) {
        CheckDlgButton(IDC_USER_SPORT_ROAD, BST_UNCHECKED);
        CheckDlgButton(IDC_USER_SPORT_CHECKPOINTS, BST_UNCHECKED);
    }
    for (const used::FieldBox& box : used::kFieldBoxes)
        m_pSport->SetFlag(box.bit, IsDlgButtonChecked(box.id) == BST_CHECKED);
    // Tested after the loop, so it reflects the box just read.
    if (m_pSport->TestFlag(VUserSport::fieldObject)) {
        const int typeRow = m_types.GetCurSel();
        if (typeRow < 0) {
            KiroApp().MessageBox1(IDS_USER_SPORT_NO_TYPE, "", MB_ICONWARNING);
            GotoDlgCtrl(&m_types);
            return;
        }
        m_pSport->SetObjectType((WORD)m_types.GetItemData(typeRow));
    } else {
        m_pSport->SetObjectType(VUserSport::NoObjectType);
    }
    CString description;
    GetDlgItemText(IDC_USER_SPORT_DESCRIPTION, description);
    m_pSport->SetName(name);
    m_pSport->SetDescription(description);
    // Touch comes after all setters, then the base OnOK closes the dialog with IDOK.
    m_pSport->Touch();
    CKiroDialog::OnOK();
}
