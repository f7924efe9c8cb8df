// The training entry selection run from the program's command, for the tests of its criteria:
// the rides selected, and the selection set up before the dialog opens.
#pragma once

#include <initializer_list>
#include <vector>

#include "document/CKiroDoc.h"
#include "res/ui/KiroResourceIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/support/calendar_test_support.h"

namespace calendar_test {

class SelectionDialogTest : public CalendarViewTest {
protected:
    VEntryList& Rides() { return m_doc->GetBikingEntryList(); }
    // The ids of the selected rides, in list order.
    std::vector<WORD> Selected() const
    {
        std::vector<WORD> ids;
        const VEntryList& list = m_doc->GetBikingEntryList();
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
            if (entry->IsSelected())
                ids.push_back(entry->GetID());
        }
        return ids;
    }
    // Only these rides are selected.
    void SelectIds(std::initializer_list<WORD> ids)
    {
        Rides().SelectAll(0);
        for (WORD id : ids)
            Rides().GetByID(id)->SetSelected(1);
    }
    AfxDialogScript& OnSelection() { return m_driver->OnDialog(IDD_SELECT_ENTRIES); }
    void Run() { m_driver->SendCommand(Frame(), ID_DATA_SELECT_ENTRIES); }
};

} // namespace calendar_test
