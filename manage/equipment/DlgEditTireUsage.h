// "Tire usage: ": the rides a tire was used on, at the front or the back, with rides added
// through the document's entry selection (on the side "Add new as" names), some removed or all
// removed. OK writes the rides' front and back tire ids, and keeps the sort, the side and the
// column widths in the value store under key 1029; Cancel writes nothing.
#pragma once

#include <memory>
#include <vector>

#include "core/VBitArray.h"
#include "manage/equipment/DlgUsageList.h"
#include "ui/KiroDocServices.h"

class VBike;
class VBikeList;
class VEntryBiking;
class VEntryList;
class VSetup;
class VTire;
class VValueList;
class VWheel;
class VWheelList;

class DlgEditTireUsage : public DlgUsageList {
public:
    explicit DlgEditTireUsage(CWnd* parent = nullptr);
    ~DlgEditTireUsage() override;

    // ---- inputs, borrowed for the run
    VTire* m_pTire = nullptr;
    VEntryList* m_pBikingEntries = nullptr;
    VBikeList* m_pBikes = nullptr;
    VWheelList* m_pWheels = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    CDocument* m_pDocument = nullptr;

    // After the run: the entry selection ran to its OK, so the selection flags changed.
    BOOL IsSelectionUsed() const { return m_bSelectionUsed; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void FillList() override;
    CString RowText(const void* row, int column) const override;
    void KeepRow(const void* row) override;
    void OnSelectionChanged() override;
    void OnAdd() override;
    void OnDelete() override;
    void OnDeleteAll() override;

private:
    // One shown ride: its side (a ride on both sides shows once, at the front), its bike and the
    // wheel of that side whose usage holds it (null when none).
    struct XTireRef {
        VEntryBiking* entry = nullptr;
        BOOL front = TRUE;
        VBike* bike = nullptr;
        VWheel* wheel = nullptr;
    };

    void UpdateStatusLine();
    void UpdateButtons();
    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM context);

    BOOL m_bSelectionUsed = FALSE;
    BOOL m_bModified = FALSE;
    VBitArray m_front;
    VBitArray m_back;
    std::vector<std::unique_ptr<XTireRef>> m_rows;
    WORD m_wKeptId = 0;
};
