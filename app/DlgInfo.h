// The database's two information dialogs. "Database info": the title, author and comments of the
// database, with its dates, change count, layout level and path to look at. "Personal
// information": the owner's name, date of birth and sex. Each record takes the values only when
// OK ends its dialog; an empty text is asked about first.
#pragma once

#include "core/VBase.h"
#include "core/VDate.h"
#include "log/VDocInfo.h"
#include "log/VPersonal.h"
#include "ui/CKiroDialog.h"
#include "ui/CLabel.h"
#include "ui/KiroDateTimeCtrl.h"

class DlgDocumentInfo : public CKiroDialog {
public:
    explicit DlgDocumentInfo(CWnd* parent = nullptr);

    // Set before DoModal.
    VDocInfo* m_pDocInfo = nullptr;
    const VRevision* m_pRevision = nullptr;
    WORD m_wFileRevision = 0;
    CString m_strPath;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CLabel m_values[4];
};

class DlgPersonalInfo : public CKiroDialog {
public:
    explicit DlgPersonalInfo(CWnd* parent = nullptr);

    // Set before DoModal.
    VPersonal* m_pPersonal = nullptr;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    KiroDateTimeCtrl m_bornPicker;
    VDate m_born;
};
