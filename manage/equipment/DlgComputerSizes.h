// "Computer sizes": the circumference settings of one cyclo-computer, one per bike and the
// general one shown as "<any bike>" (bike id 0). "Correction..." works a setting out from a
// measured and a displayed distance. Every change is in the computer at once; the opener reads
// IsChanged.
#pragma once

#include "equipment/VBike.h"
#include "manage/equipment/DlgBikeSizeList.h"
#include "ui/CKiroHelpButton.h"

class VComputer;
class VSetup;

class DlgComputerSizes : public DlgBikeSizeList {
public:
    explicit DlgComputerSizes(CWnd* parent = nullptr);

    // Borrowed for the run.
    VComputer* m_pComputer = nullptr;
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;

protected:
    void GetRows(std::vector<SizeRow>& rows) const override;
    BOOL AddSize(WORD bikeId, float size) override;
    BOOL UpdateSize(const SizeRow& row, WORD chosenBikeId, float size) override;
    void RemoveSize(const SizeRow& row) override;
    CString SizeText(float size) const override;
    // The general setting stays.
    BOOL CanDelete(const SizeRow& row) const override { return row.bikeId != 0; }
    VBike* Placeholder() override { return &m_anyBike; }

    afx_msg void OnCorrection();
    DECLARE_MESSAGE_MAP()

private:
    // Tells that the bike has a setting already (20139).
    void TellTaken(WORD bikeId) const;

    VBike m_anyBike;
    CKiroHelpButton m_helpButton;
};
