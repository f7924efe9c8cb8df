// A new database filled from the data file of the older 3.x generation: a plain sequence of raw
// little-endian fields that each record class reads with its own 3.x reader, in a fixed order.
#include <algorithm>
#include <memory>

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_msgbox.h"
#include "document/CKiroDoc.h"
#include "app/DlgWait.h"
#include "core/Import3x.h"
#include "core/KiroServices.h"
#include "core/VStringTblIds.h"
#include "gui/afxdlg.h"
#include "gui/afxdlgs.h"
#include "log/VGeneralNote.h"

namespace kirodocimport3x_detail {

// The sport of the road conditions that the 3.x generation kept for weight lifting.
constexpr WORD kDroppedRoadConditionSport = 5;

// The 3.x file as its readers see it. The file says nothing about its own size, so a read that
// would go past its end means a damaged file: the import stops there instead of reading zeros.
class X3xBoundedFile : public CFile {
public:
    explicit X3xBoundedFile(CFile& file) : m_file(file), m_length(file.GetLength())
    {
        m_strFileName = file.GetFilePath();
    }
    UINT Read(void* buffer, UINT count) override
    {
        if (count > GetLength() - std::min(GetLength(), GetPosition()))
            AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
        return m_file.Read(buffer, count);
    }
    ULONGLONG Seek(LONGLONG offset, UINT from) override { return m_file.Seek(offset, from); }
    ULONGLONG GetPosition() const override { return m_file.GetPosition(); }
    ULONGLONG GetLength() const override { return m_length; }

private:
    CFile& m_file;
    ULONGLONG m_length;
};

// A count the frame reads itself: negative is none, more items than bytes left a damaged file.
int Read3xCount(CFile& file, ULONGLONG bytesPerItem)
{
    short count = Read3xValue<short>(file);
    if (count <= 0)
        return 0;
    ULONGLONG left = file.GetLength() - std::min(file.GetLength(), file.GetPosition());
    if ((ULONGLONG)count * bytesPerItem > left)
        AfxThrowArchiveException(CArchiveException::badIndex, file.GetFilePath());
    return count;
}

// Any value other than 1 is absent.
bool Read3xPresent(CFile& file) { return Read3xValue<short>(file) == 1; }

} // namespace kirodocimport3x_detail

using namespace kirodocimport3x_detail;

BOOL CKiroDoc::Import3xDatabase()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "Kiro 3.x binary|*.dat||");
    dialog.m_ofn.lpstrTitle = "Import Kirovane 3.x data";
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (!Import3xFile(dialog.GetPathName()))
        return FALSE;
    SetModified();
    return TRUE;
}

BOOL CKiroDoc::Import3xFile(LPCTSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxShowMessageBox("Unable to open the datafile.", KiroApp().GetAppTitle(), MB_ICONWARNING, 0);
        return FALSE;
    }
    // The file names its own maintenance types, the two built-in ones among them.
    m_maintTypes.DeleteAll();
    return Import3xData(file);
}

BOOL CKiroDoc::Import3xData(CFile& source)
{
    CWaitCursor waitCursor;
    std::unique_ptr<DlgWait> wait = DlgWait::Open("Import", "Importing data...");
    if (wait)
        wait->SetStepTable(1, IDS_TBL_LOAD_STEPS);
    StepProgress(wait.get());
    try {
        // Every length and count is checked against the size of the file.
        X3xBoundedFile file(source);
        Import3xHeader(file);
        StepProgress(wait.get());
        m_bikes.ImportList3x(file);
        m_ratings.ImportList3x(file);
        m_shoes.ImportList3x(file);
        m_skis.ImportList3x(file);
        m_trails.ImportList3x(file);
        m_trainings.ImportList3x(file);
        m_roadConditions.ImportList3x(file);
        m_weather.ImportList3x(file);
        StepProgress(wait.get());
        m_bikingEntries.ImportList3x(file);
        m_runningEntries.ImportList3x(file);
        m_skiingEntries.ImportList3x(file);
        m_swimmingEntries.ImportList3x(file);
        m_weightEntries.ImportList3x(file);
        StepProgress(wait.get());
        Import3xOtherLists(file);
    } catch (CException* e) {
        if (!IsFileError(e))
            throw;
        ShowFileError(e);
        e->Delete();
        return FALSE;
    }
    EndProgress(wait.get());
    DropWeightRoadConditions();
    // An item the 3.x file keeps on an object it does not hold is on none, as after an open.
    m_equipment.DropMissingAttachments(m_equipmentTypes, m_bikes, m_wheels, m_tires);
    return TRUE;
}

void CKiroDoc::Import3xHeader(CFile& file)
{
    m_revision.Import3x(file);
    m_setup.Import3x(file);
    m_entryOptions.Import3x(file);
    Read3x(file, m_wComputerMaintType);
    Read3x(file, m_wGearingMaintType);
    if (Read3xPresent(file)) {
        m_pPersonal = std::make_unique<VPersonal>();
        m_pPersonal->Import3x(file);
    }
    if (Read3xPresent(file)) {
        m_pDocInfo = std::make_unique<VDocInfo>();
        m_pDocInfo->Import3x(file);
    }
}

void CKiroDoc::Import3xOtherLists(CFile& file)
{
    m_accountClasses.Import3x(file);
    m_accounts.Import3x(file);
    m_computers.ImportList3x(file);
    m_fitness.Import3x(file);
    m_goals.ImportList3x(file);
    m_monitors.ImportList3x(file);
    m_maintEntries.ImportList3x(file);
    m_maintTypes.ImportList3x(file);
    m_tireTypes.Import3x(file);
    m_tires.ImportList3x(file);
    m_wheels.ImportList3x(file);
    m_entryGroups.Import3x(file);
    m_maintSchedules.Import3x(file);
    m_equipmentTypes.Import3x(file);
    m_equipment.ImportList3x(file);
    m_viewOptions.DeleteAll();
    m_viewOptions.ImportList3x(file);
    m_events.Import3x(file);

    int notes = Read3xCount(file, 1);
    m_generalNotes.Import3x(file);
    for (int i = 0; i < notes; ++i) {
        auto note = std::make_unique<VGeneralNote>();
        note->Import3x(file);
        m_generalNotes.AddTail(note.release());
    }

    // The document keeps its eight switches; further ones in the file are read and dropped.
    int switches = Read3xCount(file, sizeof(WORD));
    m_fitnessSwitches.SetSize(kFitnessSwitches);
    for (int i = 0; i < switches; ++i) {
        WORD value = Read3xValue<WORD>(file);
        if (i < kFitnessSwitches)
            m_fitnessSwitches[i] = (BYTE)(value & 0xFF);
    }
}

void CKiroDoc::DropWeightRoadConditions()
{
    CWordArray ids;
    for (POSITION pos = m_roadConditions.GetHeadPosition(); pos;) {
        auto* condition = static_cast<VKiroObject*>(VBaseList::RecordAt(m_roadConditions.GetNext(pos)));
        if (condition->GetSport() == kDroppedRoadConditionSport)
            ids.Add(condition->GetID());
    }
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        m_roadConditions.Delete(m_roadConditions.GetByID(ids[i]));
}
