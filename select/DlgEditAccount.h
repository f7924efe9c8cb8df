// " account record": the editor of one account record, for the account records manager, the
// calendar (date locked) and the maintenance-entry editor (a new record, no bikes). The caller
// marks the record's select groups before (DlgAddToSelectGroups::MarkGroups) and, after OK, makes
// the record's membership follow the marks once the record has its id. OK writes the record's
// date (its time stays), amount, class, bike and description; Cancel writes nothing.
#pragma once

#include <memory>

#include "amsedit/AMSEdit.h"
#include "core/VDate.h"
#include "select/DiaryEditIds.h"
#include "ui/CKiroDialog.h"
#include "ui/KiroDateTimeCtrl.h"
#include "ui/VObjectComboBox.h"

class VAccount;
class VAccountClassList;
class VBike;
class VBikeList;
class VSelectList;

class DlgEditAccount : public CKiroDialog {
    DECLARE_DYNAMIC(DlgEditAccount)
public:
    explicit DlgEditAccount(CWnd* parent = nullptr);
    ~DlgEditAccount() override;

    // ---- inputs, borrowed for the run
    VAccount* m_pAccount = nullptr;
    VSelectList* m_pGroups = nullptr;
    VAccountClassList* m_pClasses = nullptr;
    // Absent: only "no bike" is offered.
    VBikeList* m_pBikes = nullptr;
    // Ask before an empty note is kept (the novice level).
    BOOL m_bWarnEmptyNote = FALSE;
    // The calendar opens a record on its day: the date stays.
    BOOL m_bDateFixed = FALSE;

    // A select group was made while the editor ran.
    BOOL AreGroupsChanged() const { return m_bGroupsChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnSelChangeBike();
    afx_msg void OnAddToSelectGroups();
    DECLARE_MESSAGE_MAP()

private:
    void FillClasses();
    void FillBikes();

    KiroDateTimeCtrl m_datePicker;
    CAMSNumericEdit m_amount;
    CComboBox m_classes;
    VObjectComboBox m_bikes;
    CString m_strNote;
    VDate m_date;
    WORD m_wBikeId = 0;
    BOOL m_bGroupsChanged = FALSE;
    // The first item of the bike box, id 0; owned.
    std::unique_ptr<VBike> m_pNoBike;
};
