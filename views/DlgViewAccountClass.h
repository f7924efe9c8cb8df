// "View accounting": the selected account records summed per account class, one point per class
// in list order, as lines, bars or 3D bars. "&Select..." narrows the records through the
// account record selector, whose group changes stand however it ends.
#pragma once

#include <vector>

#include "views/DlgViewRecords.h"

class VAccountClass;
class VAccountClassList;
class VAccountList;

class DlgViewAccountClass : public DlgViewRecords {
public:
    static constexpr WORD kStoreKey = 3003;

    explicit DlgViewAccountClass(CWnd* parent = nullptr);

    // ---- inputs the opener sets besides the frame's (borrowed)
    VAccountClassList* m_pClasses = nullptr;
    VAccountList* m_pAccounts = nullptr;

    BOOL OnInitDialog() override;

    int GetGallery() const { return m_nGallery; }
    // The sum of each class at the last filling, in list order.
    const std::vector<float>& GetSums() const { return m_sums; }

protected:
    void OnOK() override;
    afx_msg void OnGallery(UINT id);
    afx_msg void OnSelect();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void Draw();

    int m_nGallery = 2;
    std::vector<const VAccountClass*> m_classes;
    std::vector<float> m_sums;
};
