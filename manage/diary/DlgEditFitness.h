// "Fitness entry": the editor of one fitness entry, for the fitness entries manager and the
// calendar (date and time locked). The caller gives it the select groups (marked for the entry
// beforehand), a working copy of the field switches (a group that is off is disabled) and its
// own copy of the settings, calls SetRecord and runs it; OK writes every field, Cancel nothing.
// The entry is shown and read in its own weight and width units, which never change here.
#pragma once

#include <memory>

#include "amsedit/AMSEdit.h"
#include "core/VSetup.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CTimeEdit.h"
#include "ui/KiroDateTimeCtrl.h"

class CByteArray;
class VFitness;
class VSelectList;

class DlgEditFitness : public CKiroDialog {
public:
    explicit DlgEditFitness(CWnd* parent = nullptr);
    ~DlgEditFitness() override;

    // ---- inputs, borrowed for the run
    VSelectList* m_pGroups = nullptr;
    // The working copy of the document's field switches.
    CByteArray* m_pSwitches = nullptr;
    // The editor's own settings; SetRecord gives it the entry's units.
    VSetup m_setup;
    // The calendar opens an entry on its day: date and time stay.
    BOOL m_bDateFixed = FALSE;

    // Takes the integer values and remembers the entry; call after the settings are set.
    void SetRecord(VFitness* record);
    // A select group was made while the editor ran.
    BOOL AreGroupsChanged() const { return m_bGroupsChanged; }

    BOOL OnInitDialog() override;

    // The decimal fields: control, decimals and the field switch that enables them.
    struct DecimalField;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnAddToSelectGroups();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsGroupOn(int group) const;

    VFitness* m_pRecord = nullptr;
    int m_nRestingRate = 0;
    int m_nThreshold = 0;
    int m_nDiastolic = 0;
    int m_nSystolic = 0;
    BOOL m_bGroupsChanged = FALSE;

    KiroDateTimeCtrl m_datePicker;
    CTimeEdit m_time;
    CKiroNoteEdit m_notes;
    std::unique_ptr<CAMSNumericEdit[]> m_decimals;
};
