// The property sheets the dialog gallery draws besides the dialog tables. A sheet has no table of
// its own: each area that builds sheets announces, with one static KiroGallerySheet, a function
// that sets one of them up on sample data and runs it modally; the gallery pictures the sheet
// while it runs and cancels it. A dialog whose table alone does not show what it draws (pictures
// its code puts in) is announced the same way, with its resource id.
#pragma once

#include <vector>

#include "afx/afx_types.h"

class AfxDialogScript;
class AfxTestDriver;

class KiroGallerySheet {
public:
    using Run = void (*)();

    // name: the picture's file name part; dialogId: the dialog the function runs, 0 for a sheet.
    KiroGallerySheet(const char* name, Run run, UINT dialogId = 0);
    KiroGallerySheet(const KiroGallerySheet&) = delete;
    KiroGallerySheet& operator=(const KiroGallerySheet&) = delete;

    const char* GetName() const { return m_name; }
    UINT GetDialogId() const { return m_nDialogId; }
    void RunSheet() const { m_run(); }
    // The driver's script for what RunSheet shows: the sheet, or the dialog by its id.
    AfxDialogScript& ScriptIn(AfxTestDriver& driver) const;

    // Every sheet announced, in the order the areas loaded.
    static const std::vector<const KiroGallerySheet*>& All();

private:
    const char* m_name;
    Run m_run;
    UINT m_nDialogId;
};
