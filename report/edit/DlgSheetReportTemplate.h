// The template editor's sheet: the pages a report type needs, with the tab captions of the object
// pages and of pages named by their caller in bold.
#pragma once

#include <memory>
#include <vector>

#include "afx/afx_coll.h"
#include "ui/CKiroPropertySheet.h"

class DlgSheetReportTemplate : public CKiroPropertySheet {
    DECLARE_DYNAMIC(DlgSheetReportTemplate)
public:
    explicit DlgSheetReportTemplate(CWnd* parent = nullptr);
    ~DlgSheetReportTemplate() override;

    // Adds the page with its tab caption (an empty name keeps the page's own).
    void AddNamedPage(CPropertyPage* page, LPCTSTR name);
    // The page at the index is captioned with the object kind's name (string table 24040); up to
    // three pages.
    void SetObjectPageKind(int pageIndex, int kind);
    // The sheet keeps the page for its own life.
    template <class Page>
    Page& Own(std::unique_ptr<Page> page)
    {
        Page& kept = *page;
        m_owned.push_back(std::move(page));
        return kept;
    }

    BOOL OnInitDialog() override;

private:
    static constexpr int kMaxObjectPages = 3;
    static constexpr int kMaxTabText = 32;

    CStringArray m_pageNames;
    CFont m_tabFont;
    int m_bCaptionsSet = 0;
    int m_objectPages[kMaxObjectPages][2] = {};
    int m_nObjectPages = -1;
    std::vector<std::unique_ptr<CPropertyPage>> m_owned;
};
