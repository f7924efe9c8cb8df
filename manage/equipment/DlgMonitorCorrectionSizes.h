// "Heart rate monitor correction sizes": the wheel size to set in a monitor's speed sensor for
// each bike, and the size set in it now. The sizes change in the monitor at once; "Close" also
// stores the current size, which must be above 0.
#pragma once

#include "manage/equipment/DlgBikeSizeList.h"

class VMonitor;

class DlgMonitorCorrectionSizes : public DlgBikeSizeList {
public:
    explicit DlgMonitorCorrectionSizes(CWnd* parent = nullptr);

    // Borrowed for the run.
    VMonitor* m_pMonitor = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void GetRows(std::vector<SizeRow>& rows) const override;
    BOOL AddSize(WORD bikeId, float size) override;
    BOOL UpdateSize(const SizeRow& row, WORD chosenBikeId, float size) override;
    void RemoveSize(const SizeRow& row) override;
    CString SizeText(float size) const override;
    // A size is for a bike: one must be chosen.
    BOOL CanAdd() const override;

private:
    CAMSNumericEdit m_current;
};
