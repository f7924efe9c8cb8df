// The XML export of the whole database: the outer tree, the order of the lists, the comments
// between them and the wait window's texts. Every record writes its own elements. The file takes
// the chosen name only once it is complete, and the export changes no record.
#include "afx/afx_msgbox.h"
#include "document/CKiroDoc.h"
#include "app/DlgWait.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VXmlWriter.h"
#include "gui/afxdlg.h"
#include "gui/afxdlgs.h"

namespace kirodocxml_detail {

// A list of the export with the comment before it; some lists are left out while empty.
struct XmlListSection {
    // The list to write; WriteSections calls IsEmpty and ExportXml on it, so it must not be null.
    const VBaseList* list;
    LPCTSTR comment;
    // When false, an empty list writes neither its comment nor its element.
    bool evenWhenEmpty;
};

// WriteXml may be given no progress window; every step text passes through here so that a null
// wait is skipped.
void ShowStep(CWaitProgress* wait, LPCTSTR text)
{
    if (wait)
        wait->SetText(text, 0);
}

// Lists are written in the order given, each as its comment followed by its own export, with no
// progress window. For example, an empty shoe list writes nothing, while an empty bike list still
// writes its comment and whatever its export writes for no records.
void WriteSections(VXmlWriter& writer, std::initializer_list<XmlListSection> sections)
{
    for (const XmlListSection& section : sections) {
        if (!section.evenWhenEmpty && section.list->IsEmpty())
            continue;
        writer.WriteComment(section.comment);
        section.list->ExportXml(writer, nullptr);
    }
}

} // namespace kirodocxml_detail

using namespace kirodocxml_detail;

void CKiroDoc::OnExportXml()
{
    // The wait cursor lasts for the whole handler, through the file dialog and the export.
    CWaitCursor waitCursor;
    DlgWait wait;
    // FALSE makes it a save dialog; xml is added to a name typed without an extension, and
    // overwriting an existing file needs confirming.
    CFileDialog dialog(FALSE, "xml", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "XML Export (*.xml)|*.xml|All files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Export to XML";
    // Cancelling returns before the wait window is created, so nothing is written.
    if (dialog.DoModal() != IDOK)
        return;
    wait.SetMessage("Exporting to XML");
    wait.Create();
    // The result is not used here; WriteXml shows its own error messages.
    WriteXml(&wait, dialog.GetPathName());
}

void CKiroDoc::OnUpdateExportXml(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsEmpty());
}

BOOL CKiroDoc::WriteXml(CWaitProgress* wait, LPCTSTR path)
{
    // Sections go out in a fixed order inside one document element: header and sport types, data
    // objects, objects, trainings, select groups, then other data.
    ShowStep(wait, "Writing document data");
    VXmlWriter writer;
    writer.Open(path);
    // When the file cannot be opened, the user is told and nothing is written.
    if (writer.fail()) {
        KiroApp().MessageBox1(IDS_FAILED_TO_OPEN_FILE, path, MB_ICONERROR);
        return FALSE;
    }
    writer.BeginElement("document");
    WriteXmlHeader(writer);
    WriteXmlSportTypes(writer);
    ShowStep(wait, "Writing data objects");
    WriteXmlDataObjects(writer);
    ShowStep(wait, "Writing objects");
    WriteXmlObjects(writer);
    // No step text here: WriteXmlTrainings shows one for each sport itself, which is why it, like
    // WriteXmlOtherData, gets the wait window.
    WriteXmlTrainings(writer, wait);
    ShowStep(wait, "Writing select groups");
    WriteXmlSelectData(writer);
    ShowStep(wait, "Writing other data");
    WriteXmlOtherData(writer, wait);
    writer.EndElement();
    // Only a complete file replaces the one chosen; an incomplete one is told, never kept.
    writer.Close();
    if (writer.fail()) {
        // The failure text is completed with the path before the message is shown.
        CString failure = CString("write the file ") + path;
        KiroApp().MessageBoxCaptioned(KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, failure), MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

void CKiroDoc::WriteXmlHeader(VXmlWriter& writer)
{
    // The name element holds the database path; personal data and document info are written only
    // when those objects exist.
    writer.WriteText("name", m_strDatabasePath);
    m_revision.ExportXml(writer);
    m_setup.ExportXml(writer);
    if (m_pPersonal)
        m_pPersonal->ExportXml(writer);
    if (m_pDocInfo)
        m_pDocInfo->ExportXml(writer);
}

// The sport numbers the records write are set for the export only; they are never stored.
void CKiroDoc::WriteXmlSportTypes(VXmlWriter& writer)
{
    writer.WriteComment("Dump of user-defined sports types");
    writer.BeginElement("sport-types");
    for (int sport = 1; sport <= kBuiltInSports; ++sport) {
        // Every database holds them; a damaged one without them loses only its element here.
        if (VEntryOptions* options = m_entryOptions.GetByID((WORD)sport)) {
            // Each built-in options record is given its own sport number just before it writes
            // itself.
            options->SetSportType(sport);
            options->ExportXml(writer);
        }
    }
    // Every user sport is written, empty or not, numbered on from kFirstUserSport: the third one,
    // i = 2, gets kFirstUserSport + 2.
    for (int i = 0; i < kUserSports; ++i) {
        VUserSport& sport = m_userEntries[i].GetSport();
        sport.SetExportSportType(kFirstUserSport + i);
        sport.ExportXml(writer);
    }
    writer.EndElement();
    writer.WriteNewLines(1);
}

void CKiroDoc::WriteXmlDataObjects(VXmlWriter& writer)
{
    writer.WriteComment("Dump of data objects");
    writer.BeginElement("data-objects");
    WriteSections(writer, {
                              {&m_computers, "Dump of cyclo-computers", false},
                              {&m_equipmentTypes, "Dump of equipment types", false},
                              {&m_equipment, "Dump of equipment", false},
                              {&m_tireTypes, "Dump of tire types", false},
                              {&m_tires, "Dump of tires", false},
                              {&m_wheels, "Dump of wheels", false},
                          });
    // Heart rate monitors get an outer comment of their own, so a non-empty monitor list writes
    // two comments and an empty one only this one.
    writer.WriteComment("Dump of heart rate monitors");
    WriteSections(writer, {{&m_monitors, "Dump of HRMs", false}});
    writer.EndElement();
    writer.WriteNewLines(1);
}

void CKiroDoc::WriteXmlObjects(VXmlWriter& writer)
{
    writer.WriteComment("Dump of objects");
    writer.BeginElement("objects");
    // Bikes, ratings, trails and training types are written even when empty; the other object
    // lists are skipped while empty.
    WriteSections(writer, {
                              {&m_bikes, "Dump of bikes", true},
                              {&m_ratings, "Dump of Ratings", true},
                              {&m_shoes, "Dump of running shoes", false},
                              {&m_skis, "Dump of skies", false},
                              {&m_roadConditions, "Dump of road conditions", false},
                              {&m_trails, "Dump of trails", true},
                              {&m_trainings, "Dump of training types", true},
                              {&m_weather, "Dump of weather types", false},
                              {&m_userObjects, "Dump of user-defined objects", false},
                          });
    writer.EndElement();
    writer.WriteNewLines(1);
}

void CKiroDoc::WriteXmlTrainings(VXmlWriter& writer, CWaitProgress* wait)
{
    struct SportSection {
        const VEntryList* list;
        LPCTSTR step;
        LPCTSTR comment;
    };
    const SportSection sports[] = {
        {&m_bikingEntries, "Writing cycling training entries", "Dump of cycling trainings"},
        {&m_runningEntries, "Writing running training entries", "Dump of running entries"},
        {&m_skiingEntries, "Writing ski training entries", "Dump of ski entries"},
        {&m_swimmingEntries, "Writing swimming training entries", "Dump of swimming entries"},
        {&m_weightEntries, "Writing weight lifting training entries", "Dump of weight lifting entries"},
    };
    writer.WriteComment("Dump of training entries");
    writer.BeginElement("trainings");
    // The five built-in sport lists are written with their comment even when empty, and each is
    // handed the wait window.
    for (const SportSection& sport : sports) {
        ShowStep(wait, sport.step);
        writer.WriteComment(sport.comment);
        sport.list->ExportXml(writer, wait);
    }
    ShowStep(wait, "Writing user-defined training entries");
    // Each user sport's list writes its own comment.
    for (const VEntryUserList& list : m_userEntries)
        if (!list.IsEmpty())
            list.ExportXml(writer, wait);
    writer.EndElement();
    writer.WriteNewLines(1);
}

void CKiroDoc::WriteXmlSelectData(VXmlWriter& writer)
{
    writer.WriteComment("Dump of select groups");
    writer.BeginElement("select-data");
    m_entryGroups.ExportXml(writer, nullptr);
    writer.EndElement();
    writer.WriteNewLines(1);
}

void CKiroDoc::WriteXmlOtherData(VXmlWriter& writer, CWaitProgress* wait)
{
    // These lists are written whether or not they hold records, each after its comment.
    writer.WriteComment("Dump of maintenance types");
    m_maintTypes.ExportXml(writer, nullptr);
    writer.WriteComment("Dump of maintenance entries");
    ShowStep(wait, "Writing maintenance entries");
    m_maintEntries.ExportXml(writer, wait);
    writer.WriteComment("Dump of fitness entries");
    ShowStep(wait, "Writing fitness entries");
    m_fitness.ExportXml(writer, wait);
    writer.WriteComment("Dump of event list");
    m_events.ExportXml(writer, nullptr);

    writer.WriteComment("Dump of notes");
    writer.BeginElement("notes");
    // The notes are walked directly and each record writes itself; the notes element appears even
    // with no notes.
    for (POSITION pos = m_generalNotes.GetHeadPosition(); pos;)
        VBaseList::RecordAt(m_generalNotes.GetNext(pos))->ExportXml(writer);
    writer.EndElement();

    writer.WriteComment("Account classes");
    m_accountClasses.ExportXml(writer, nullptr);
    writer.WriteComment("Account entries");
    ShowStep(wait, "Writing account entries");
    m_accounts.ExportXml(writer, wait);
    writer.WriteComment("Goals");
    m_goals.ExportXml(writer, nullptr);

    writer.WriteComment("Daily feelings");
    writer.BeginElement("daily-feeling-description");
    for (int i = 0; i < (int)m_feelingDescriptions.GetSize(); ++i) {
        // Each description's no attribute counts from 1 while its id counts from 0: the third
        // description gets no 3 and id 2.
        writer.BeginElementAttr("type", "no", i + 1);
        writer.WriteInt("id", i);
        writer.WriteText("name", m_feelingDescriptions[i]);
        writer.EndElement();
    }
    writer.EndElement();
    // The daily feeling records follow after the descriptions element, not inside it.
    m_dailyFeelings.ExportXml(writer, nullptr);
}
