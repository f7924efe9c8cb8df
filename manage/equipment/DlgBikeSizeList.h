// The base of the two lists of sizes per bike: a cyclo-computer's circumference settings
// ("Computer sizes") and a heart-rate monitor's correction sizes ("Heart rate monitor correction
// sizes"). Both show one row per size with its bike, and edit them with the same three steps:
// a bike chosen in the box and a size typed in give "&Add"; a double click on a row makes the
// button read "&Edit", which puts the row's values into the box and the edit and turns the
// buttons into "&Update" and "Cancel edit"; moving to another row leaves the edit. The sizes
// change in the record at once.
#pragma once

#include <vector>

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/VObjectComboBox.h"

class VBike;
class VBikeList;

enum : UINT {
    IDC_BIKE_SIZES_DELETE = 1039,
    IDC_BIKE_SIZES_ADD = 1121,
    IDC_BIKE_SIZES_BIKE = 1153,
    IDC_BIKE_SIZES_LIST = 1777,
};

class DlgBikeSizeList : public CKiroDialog {
public:
    // The bikes the box offers, borrowed for the run.
    VBikeList* m_pBikes = nullptr;

    // A size was added, changed or removed.
    BOOL IsChanged() const { return m_bChanged; }

    BOOL OnInitDialog() override;

protected:
    enum Mode : int { modeIdle = 0, modeStarting = 1, modeEditing = 2 };
    struct SizeRow {
        WORD bikeId = 0;
        float size = 0;
        int index = 0;   // the size's place in its record
    };

    DlgBikeSizeList(UINT templateId, UINT sizeEditId, const ListColumnInfo* columns, CWnd* parent);

    // ---- what each list supplies
    // The rows in their order.
    virtual void GetRows(std::vector<SizeRow>& rows) const = 0;
    // "&Add" of the chosen bike and size; FALSE when refused (after the message).
    virtual BOOL AddSize(WORD bikeId, float size) = 0;
    // "&Update" of the row with the chosen bike and size; FALSE when refused.
    virtual BOOL UpdateSize(const SizeRow& row, WORD chosenBikeId, float size) = 0;
    virtual void RemoveSize(const SizeRow& row) = 0;
    virtual CString SizeText(float size) const = 0;
    // "&Add" may run now (idle mode).
    virtual BOOL CanAdd() const { return TRUE; }
    virtual BOOL CanDelete(const SizeRow&) const { return TRUE; }
    // The box's first item, standing for bike id 0; null for none.
    virtual VBike* Placeholder() { return nullptr; }

    // The name of the bike; the placeholder's for a bike that is not there.
    CString BikeName(WORD bikeId) const;
    // The row with this bike; -1 for none.
    int FindRow(WORD bikeId) const;
    void FillSizes();
    void UpdateSizeButtons();
    void SetChanged() { m_bChanged = TRUE; }
    CAMSNumericEdit& SizeEdit() { return m_size; }
    static void SetupSizeEdit(CAMSNumericEdit& edit);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnBikeChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The row's values into the box and the edit, as starting an edit does.
    void LoadRow(const SizeRow& row);

    UINT m_nSizeEditId;
    const ListColumnInfo* m_pColumns;
    std::vector<SizeRow> m_rows;
    int m_nMode = modeIdle;
    int m_nSelected = -1;
    WORD m_wChosenBike = 0;
    BOOL m_bChanged = FALSE;
    BOOL m_bFilling = FALSE;
    CKiroListCtrl m_list;
    VObjectComboBox m_bikeBox;
    CAMSNumericEdit m_size;
};
