// "Select on HRM data": limits of the average heart rate, of the recovery rate and of the times
// over, within and under the target zone (as times or as shares of the three), and whether
// irregular recordings count. The members are the initial values and the results; LoadSettings
// takes them from the value store, and OK then writes them back.
#pragma once

#include "select/DlgSelectRange.h"
#include "select/SelectRangeIds.h"
#include "ui/CTimeEdit.h"

class VValueList;

class DlgSelectOnHrm : public DlgSelectRange {
    DECLARE_DYNAMIC(DlgSelectOnHrm)
public:
    explicit DlgSelectOnHrm(CWnd* parent = nullptr);

    // Remembers the store and reads the dialog's items into the members.
    void LoadSettings(VValueList* store);
    // Writes the members to the store LoadSettings gave; nothing without one.
    void SaveSettings();

    VValueList* m_pValueList = nullptr;
    int m_nAvgMax = 299;   // beats per minute
    int m_nAvgMin = 0;
    int m_nRecMax = 299;
    int m_nRecMin = 0;
    float m_fOverMax = 100;   // seconds, or percent of the three zone times
    float m_fOverMin = 0;
    float m_fWithinMax = 100;
    float m_fWithinMin = 0;
    float m_fUnderMax = 100;
    float m_fUnderMin = 0;
    BOOL m_bNoZones = FALSE;     // "Don't check target zone times"
    BOOL m_bIrregular = FALSE;   // trainings with irregular heart-rate data count
    BOOL m_bPercent = TRUE;      // the zone limits are percentages

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnPercent();
    afx_msg void OnNoZones();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kZoneFields = 6;   // over max, over min, within max, within min, under max, under min

    // The zone limits as the members hold them, in the fields' order.
    float* ZoneMember(int field);
    // The six limits from the shown fields; FALSE after the message for an unreadable time.
    BOOL ReadZones(float (&values)[kZoneFields]);

    CTimeEdit m_times[kZoneFields];
    CAMSNumericEdit m_percents[kZoneFields];
};
