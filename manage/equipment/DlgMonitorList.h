// The rows both heart-rate monitor lists share, the manager "Heart rate monitors" and the
// chooser "Select heart rate monitor": name, brand and creation date, and the monitor editor
// that both run on a new monitor.
#pragma once

#include "ui/CKiroManageDialog.h"

class VBikeList;
class VMonitorList;

class DlgMonitorList : public CKiroManageDialog {
public:
    // Borrowed for the run: the monitors, and the bikes their correction sizes name.
    VMonitorList* m_pMonitors = nullptr;
    VBikeList* m_pBikes = nullptr;

protected:
    DlgMonitorList(UINT templateId, const ManageSetup& setup, CWnd* parent);

    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    BOOL IsRecordEnabled(const VBase& record) const override;
    CString DeleteNoun() const override { return "heart rate monitor"; }
};
