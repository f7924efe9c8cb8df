// The four diary record selectors on DlgSelectRecords, one per kind of diary record, each with
// the records it works on and its own criteria:
//   "Select account records" (397): on class, on amount, on text;
//   "Select fitness records" (405): on each value that some record holds ("Select on   >>>");
//   "Select general notes" (440): on text, on type;
//   "Select maintenance entries" (406): on maintenance type.
// Besides the base's inputs the opener sets the lists below.
#pragma once

#include "select/DlgSelectRecords.h"
#include "ui/CColorButton.h"

class VAccountClassList;
class VAccountList;
class VFitnessList;
class VMaintEntryList;
class VMaintTypeList;

class DlgSelectAccountRecords : public DlgSelectRecords {
    DECLARE_DYNAMIC(DlgSelectAccountRecords)
public:
    explicit DlgSelectAccountRecords(CWnd* parent = nullptr);

    VAccountClassList* m_pClasses = nullptr;
    VAccountList* m_pAccounts = nullptr;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSelectOnClass();
    afx_msg void OnSelectOnAmount();
    afx_msg void OnSelectOnText();
    DECLARE_MESSAGE_MAP()
};

class DlgSelectFitnessRecords : public DlgSelectRecords {
    DECLARE_DYNAMIC(DlgSelectFitnessRecords)
public:
    explicit DlgSelectFitnessRecords(CWnd* parent = nullptr);

    VFitnessList* m_pFitness = nullptr;

    BOOL OnInitDialog() override;
    void UpdateGroupButtons() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelectOn();
    afx_msg void OnSelectValue(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // Which of the values some record holds, in the order of the pop-up's commands.
    CByteArray m_present;
    BOOL m_bAnyPresent = FALSE;
    CColorButton m_selectOn;
};

class DlgSelectGeneralNotes : public DlgSelectRecords {
    DECLARE_DYNAMIC(DlgSelectGeneralNotes)
public:
    explicit DlgSelectGeneralNotes(CWnd* parent = nullptr);

    VBaseDateList* m_pNotes = nullptr;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSelectOnText();
    afx_msg void OnSelectOnType();
    DECLARE_MESSAGE_MAP()
};

class DlgSelectMaintenanceEntries : public DlgSelectRecords {
    DECLARE_DYNAMIC(DlgSelectMaintenanceEntries)
public:
    explicit DlgSelectMaintenanceEntries(CWnd* parent = nullptr);

    VMaintTypeList* m_pTypes = nullptr;
    VMaintEntryList* m_pEntries = nullptr;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSelectOnType();
    DECLARE_MESSAGE_MAP()
};
