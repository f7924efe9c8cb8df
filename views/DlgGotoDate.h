// "Go to date": the date the calendar jumps to, picked between the first and the last date of
// the database's data.
#pragma once

#include "core/VDate.h"
#include "gui/afxwin.h"
#include "ui/KiroDateTimeCtrl.h"

class DlgGotoDate : public CDialog {
    DECLARE_DYNAMIC(DlgGotoDate)
public:
    explicit DlgGotoDate(CWnd* parent = nullptr);

    // The picker is held to this span only when the last date lies after the first: a database
    // whose data fill one day (or none) leaves every date open.
    VDate m_firstDate;
    VDate m_lastDate;
    // The date shown first, and on OK the date chosen.
    VDate m_date;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    KiroDateTimeCtrl m_picker;
};
