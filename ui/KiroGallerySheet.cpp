/*
 * Keeps the process-wide list of announced sheets: each constructor appends its object, and All
 * hands the list to the gallery.
 */
#include "ui/KiroGallerySheet.h"

#include "gui/afxtestdriver.h"

namespace gallery_sheet_detail {

std::vector<const KiroGallerySheet*>& Registry()
{
    // A function-local static exists before any static sheet in another file registers, whatever
    // the order of static construction.
    static std::vector<const KiroGallerySheet*> sheets;
    return sheets;
}

} // namespace gallery_sheet_detail

KiroGallerySheet::KiroGallerySheet(const char* name, Run run, UINT dialogId)
    : m_name(name), m_run(run), m_nDialogId(dialogId)
{
    gallery_sheet_detail::Registry().push_back(this);
}

const std::vector<const KiroGallerySheet*>& KiroGallerySheet::All() { return gallery_sheet_detail::Registry(); }

AfxDialogScript& KiroGallerySheet::ScriptIn(AfxTestDriver& driver) const
{
    return m_nDialogId ? driver.OnDialog(m_nDialogId) : driver.OnSheet();
}
