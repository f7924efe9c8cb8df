/*
 * Fuzz entry points that feed raw bytes to the program's file readers. Because the readers open
 * files by name, each entry point writes its input to a file in a scratch folder for this process,
 * then runs the reader as the program would. PrepareReaders sets up the application, strings,
 * resources, a scratch profile, a fixed clock and automatic message-box answers once, and every
 * reader calls it first. Readers return whether the input was accepted, and call std::abort when a
 * checked invariant breaks. kReaders maps a name to each reader.
 */
#include "tools/fuzz/FileReaders.h"

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "afx/CFile.h"
#include "afx/afx_clock.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_msgbox.h"
#include "afx/afx_text.h"
#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFileDataList.h"
#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "equipment/VTrailPointImport.h"
#include "log/VAccount.h"
#include "log/VDiaryImport.h"
#include "log/VFitness.h"
#include "report/edit/VTemplateFile.h"
#include "report/engine/VReportList.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "win/CProfileStore.h"
#include "win/win_shell.h"

namespace kiro_fuzz {

namespace {

// A folder of this process for the files the readers open by name.
const std::string& ScratchFolder()
{
    // The folder is made once, on first use, under TMPDIR or else /tmp, using mkdtemp. Without the
    // folder no input could be written, so a failure aborts.
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kiro-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

// Each reader always uses the same file name, so every run replaces the previous input instead of
// adding files to the folder.
CString WriteScratchFile(const char* name, const uint8_t* data, size_t size)
{
    CString path = CString(ScratchFolder().c_str()) + "/" + name;
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(data, (UINT)size);
    file.Close();
    return path;
}

// Answers each message box with the default answer for its type, so a reader's prompt never waits
// for input.
int AnswerWithDefault(const char*, const char*, UINT type, UINT) { return AfxDefaultMessageBoxAnswer(type); }

// The document as the program opens it, whatever a refused file throws left behind.
template <class Read>
bool WithDocument(Read read)
{
    // A fresh document is made for each input and destroyed on return, so no document state
    // carries over between inputs.
    CKiroDoc doc;
    try {
        // A CException from the reader is deleted here and the input counts as refused. Exceptions
        // of any other type are not caught here.
        return read(doc);
    } catch (CException* e) {
        // The reader showed its message already.
        e->Delete();
        return false;
    }
}

} // namespace

void PrepareReaders()
{
    // Every reader calls this for every input. The flag is set before the work is done, so every
    // later call returns at once.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // A QApplication is made only when none exists. Its argc and argv are static because the
    // application keeps referring to them for its lifetime.
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "kiro-fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    AfxInitLocale();
    KiroLoadStrings();
    KiroLoadUiResources();
    // The profile lives in the scratch folder, so the settings the readers write stay there, and
    // the log option points at /dev/null.
    CString profile = CString(ScratchFolder().c_str()) + "/profile.ini";
    AfxGetProfileStore().SetFilePath(profile);
    AfxGetProfileStore().WriteProfileString("Options", "LogFile", "/dev/null");
    // A fixed clock makes any date-dependent reading give the same result for the same bytes.
    AfxClockSetFake(CTime(2018, 6, 21, 12, 0, 0).GetTime());
    AfxSetMessageBoxHandler(AnswerWithDefault);
    AfxSetHelpSink([](UINT, DWORD_PTR) {});
}

bool OpenDatabase(const uint8_t* data, size_t size)
{
    PrepareReaders();
    CString path = WriteScratchFile("fuzz.kro", data, size);
    return WithDocument([&](CKiroDoc& doc) { return doc.OnOpenDocument(path) != FALSE; });
}

bool Import3xDatabase(const uint8_t* data, size_t size)
{
    PrepareReaders();
    CString path = WriteScratchFile("kiro3.dat", data, size);
    return WithDocument([&](CKiroDoc& doc) { return doc.Import3xFile(path) != FALSE; });
}

bool ReadDataFile(const uint8_t* data, size_t size)
{
    PrepareReaders();
    // The first byte picks the file and the remaining bytes are its content. For example, a first
    // byte of 7 gives 7 % 5 = 2, which is Ratings.dat.
    if (size == 0)
        return false;
    struct DataFile {
        const char* name;
        int kind;   // a default-data list of the document, or 0 for a list of the application
    };
    static const DataFile files[] = {{"hrms.dat", 0},
                                     {"ihd.dat", 0},
                                     {"Ratings.dat", CKiroDoc::DataRatings},
                                     {"Maint.dat", CKiroDoc::DataMaintTypes},
                                     {"Aclass.dat", CKiroDoc::DataAccountClasses}};
    const DataFile& file = files[data[0] % std::size(files)];
    CString path = WriteScratchFile(file.name, data + 1, size - 1);
    // Lists of the document load through LoadDefaultData inside a document. Lists of the
    // application are read into a bare VFileDataList instead.
    if (file.kind != 0) {
        return WithDocument([&](CKiroDoc& doc) { return doc.LoadDefaultData(file.kind, path, TRUE) != FALSE; });
    }
    VFileDataList list;
    list.Load(path);
    for (int i = 0; i < list.GetLineCount(); ++i) {
        int id = list.GetIntAt(i, 0);
        // Fields 0 to 7 of each line's id are read as text, float and int. This exercises every
        // lookup against whatever the file holds, and the results are discarded.
        for (int field = 0; field < 8; ++field) {
            list.GetFieldByID(id, field);
            list.GetFloatByID(id, field);
            list.GetIntByID(id, field);
        }
    }
    // The input counts as accepted if the list reports itself valid or holds at least one line.
    return list.IsValid() || list.GetLineCount() > 0;
}

bool ImportTemplateFile(const uint8_t* data, size_t size)
{
    PrepareReaders();
    CString path = WriteScratchFile("fuzz.ktp", data, size);
    // The list deletes its reports on destruction, so the templates an import creates are freed on
    // every return path.
    struct XOwnedList : VReportList {
        ~XOwnedList() override { DeleteAll(); }
    };
    XOwnedList file, database;
    try {
        if (VTemplateFile::Import(path, file) < 0)
            return false;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    for (POSITION pos = file.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(file.GetNext(pos));
        // Each report is marked selected exactly when IsListed says so, before the merge runs.
        report->SetSelected(VTemplateFile::IsListed(*report));
    }
    VTemplateFile::SubreportIds merged;
    // The reports are merged into an empty database list, and merged is filled by Merge but not
    // used further.
    VTemplateFile::Merge(file, database, merged);
    return true;
}

bool ReadTrailPoints(const uint8_t* data, size_t size)
{
    PrepareReaders();
    CString path = WriteScratchFile("points.csv", data, size);
    // A section with points already, so that the merge has something to merge with.
    VTrailSection section;
    // The section starts with points at distances 0.5 and 2.0. After the import, any two
    // neighbours whose distances are not strictly increasing abort the run, including two equal
    // distances.
    section.InsertPoint(VTrailPoint(0.5f, 100));
    section.InsertPoint(VTrailPoint(2.0f, 120));
    const bool imported = VTrailPointImport::ImportFile(path, section) != FALSE;
    for (INT_PTR i = 1; i < section.GetPoints().GetSize(); ++i)
        if (section.GetPoints()[i - 1].GetDistance() >= section.GetPoints()[i].GetDistance())
            std::abort();   // the profile lost its order
    // The browse reads a side file into a section of its own.
    VTrailSection read;
    read.SetSideFileName(path);
    bool sideFile = false;
    try {
        // A CException from the side-file read is swallowed. The input counts as read if either
        // the import or the side file succeeded.
        sideFile = read.ReadSideFileNow() != FALSE;
    } catch (CException* e) {
        e->Delete();
    }
    return imported || sideFile;
}

bool ImportDelimitedRecords(const uint8_t* data, size_t size)
{
    PrepareReaders();
    if (size == 0)
        return false;
    constexpr int kMaxRecords = 0xFFFF;
    // Byte 0 picks both the record kind and the date format. An even byte means accounts, and
    // (byte / 2) % 3 picks one of three formats. For example, 7 gives fitness records with format
    // 0.
    const bool accounts = data[0] % 2 == 0;
    VSetup setup;
    setup.SetDateFormat((data[0] / 2) % 3);
    setup.BuildDateFormats();
    // The scratch setup is in use only while this object lives, and its destructor restores the
    // previous setup, also when an exception unwinds.
    struct XSetupInUse {
        VSetup* previous = KiroApp().GetSetup();
        explicit XSetupInUse(VSetup* setup) { KiroApp().SetSetup(setup); }
        ~XSetupInUse() { KiroApp().SetSetup(previous); }
    } inUse(&setup);
    const CString path = WriteScratchFile("records.csv", data + 1, size - 1);
    // The destructor deletes every record in the lists when the function returns.
    struct XOwned {
        VAccountClassList classes;
        VBikeList bikes;
        VAccountList accountList;
        VFitnessList fitnessList;
        ~XOwned()
        {
            classes.DeleteAll();
            bikes.DeleteAll();
            accountList.DeleteAll();
            fitnessList.DeleteAll();
        }
    } db;
    // Classes and bikes already exist, so that imported records can refer to names the database
    // has.
    for (const char* name : {"Tires", "Time trial fees"})
        db.classes.Insert(new VAccountClass(name));
    for (const char* name : {"Roadster", "Commuter"})
        db.bikes.Insert(new VBike(name));
    VDelimitedImport file;
    bool read = false;
    int imported = 0;
    if (accounts) {
        read = file.Open(path, kMaxRecords, "account") != FALSE;
        int unknownBikes = 0;
        if (read)
            imported = VAccountImport::ImportInto(file, db.accountList, db.classes, db.bikes, {}, unknownBikes);
        // The count of unknown bikes may never exceed the number of records imported; if it does,
        // the run aborts.
        if (unknownBikes > imported)
            std::abort();
    } else {
        read = file.Open(path, kMaxRecords, "fitness") != FALSE;
        if (read)
            imported = VFitnessImport::ImportInto(file, db.fitnessList);
    }
    // Every record the import counted is in its list, with an id of its own.
    if (imported != (int)(accounts ? db.accountList.GetCount() : db.fitnessList.GetCount()))
        std::abort();
    return read;
}

// The fuzzer picks a reader by these names, and the array's declared size must stay equal to its
// seven entries.
const Reader kReaders[7] = {
    {"database", OpenDatabase},
    {"import3x", Import3xDatabase},
    {"datafile", ReadDataFile},
    {"hrm", ReadMonitorFile},
    {"templatefile", ImportTemplateFile},
    {"trailpoints", ReadTrailPoints},
    {"csvimport", ImportDelimitedRecords},
};

} // namespace kiro_fuzz
