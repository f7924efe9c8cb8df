// "&Account records...", "Account c&lasses..." and "&General notes..." in the running program:
// a record booked with its class, bike and groups reaches the file, the accounting report and the
// calendar; deleted classes leave the report templates; notes ticked into a group are what the
// general-note report of that group prints; the calendar's items edit a note and a record on
// their day.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <fstream>
#include <string>

#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "log/VAccount.h"
#include "log/VGeneralNote.h"
#include "log/VSelectList.h"
#include "manage/diary/AccountIds.h"
#include "manage/diary/GeneralNoteIds.h"
#include "report/engine/VColumnCatalogue.h"
#include "report/engine/VReportData.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/VAccountColumnReport.h"
#include "report/other/VEventReport.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DiaryEditIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CheckMessageBox.h"
#include "win/win_regional.h"

using namespace calendar_test;

namespace {

constexpr WORD kAccountsKey = 1018;

class AccountCommandsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        CRegionalOverride regional;
        regional.currencyDigits = 2;
        regional.currencySymbol = CString("EUR");
        AfxSetRegionalOverride(&regional);
        for (const char* name : {"Racer", "Tourer"})
            m_doc->GetBikeList().Insert(new VBike(name));
        for (const char* name : {"Tires", "Fees", "Parking"})
            m_doc->GetAccountClassList().Insert(new VAccountClass(name));
        Class("Parking")->SetSelected(0);
        m_club = AddGroup("Club", VSelectData::kindAccount, true);
        m_trips = AddGroup("Trips", VSelectData::kindAccount, false);
        m_diary = AddGroup("Diary", VSelectData::kindGeneralNote, true);
        m_falls = AddGroup("Falls", VSelectData::kindGeneralNote, false);
    }
    void TearDown() override
    {
        AfxSetRegionalOverride(nullptr);
        CalendarViewTest::TearDown();
    }

    VSelectData* AddGroup(const char* name, int kind, bool isDefault)
    {
        auto* group = new VSelectData(kind);
        group->SetName(name);
        group->SetFlag(VSelectGroup::flagDefault, isDefault);
        m_doc->GetSelectDataList().Insert(group);
        return group;
    }
    VAccountClass* Class(const char* name)
    {
        return static_cast<VAccountClass*>(m_doc->GetAccountClassList().FindByName(name));
    }
    // The document's records of the list, in list order.
    template <class Record>
    static std::vector<Record*> Records(VBaseList& list)
    {
        std::vector<Record*> records;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            records.push_back(static_cast<Record*>(VBaseList::RecordAt(list.GetNext(pos))));
        return records;
    }
    VAccountColumnReport* AccountReport()
    {
        auto* report = new VAccountColumnReport;
        report->SetName("Accounting");
        const VCatalogueColumn* catalogue = VReportFactory::GetColumnCatalogue(VAccountColumnReport::kType);
        for (WORD id : {23, 208, 209, 210, 160, 200})
            for (const VCatalogueColumn* row = catalogue; row && row->id; ++row)
                if (row->id == id)
                    report->AddColumn(CreateCatalogueColumn(*row));
        return report;
    }
    VSelectData* m_club = nullptr;
    VSelectData* m_trips = nullptr;
    VSelectData* m_diary = nullptr;
    VSelectData* m_falls = nullptr;
};

TEST_F(AccountCommandsTest, ARecordFromCtrlAltAReachesTheFileTheReportAndTheCalendar)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_ACCOUNT_RECORDS).enabled);
    m_driver->OnDialog(IDD_ACCOUNTS)
        .Click(IDC_ACCOUNT_RECORDS_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ACCOUNT_RECORDS_COUNT), "1 account record shown");
            EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 0, 3), "EUR 12.50");
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_ACCOUNT)
        .SetDate(IDC_EDIT_ACCOUNT_DATE, 2018, 11, 12)
        .SetText(IDC_EDIT_ACCOUNT_AMOUNT, "12.5")
        .Select(IDC_EDIT_ACCOUNT_CLASS, "Tires")
        .Select(IDC_EDIT_ACCOUNT_BIKE, "Racer")
        .SetText(IDC_EDIT_ACCOUNT_NOTE, "Chain")
        .Click(IDC_EDIT_ACCOUNT_GROUPS)
        .Click(IDOK);
    m_driver->OnDialog(IDD_ADD_TO_SELECT_GROUPS).Select(IDC_ADD_GROUPS_LIST, "Trips").Click(IDOK);
    m_driver->KeyClick("Ctrl+Alt+A");
    EXPECT_TRUE(m_doc->IsModified());
    std::vector<VAccount*> records = Records<VAccount>(m_doc->GetAccountList());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(m_club->IsMember(records[0]->GetID()));
    EXPECT_TRUE(m_trips->IsMember(records[0]->GetID()));

    // Cancel in the editor adds nothing; Escape keeps no state of the manager.
    m_driver->OnDialog(IDD_ACCOUNTS).Click(IDC_ACCOUNT_RECORDS_CREATE).HeaderClick(IDC_ACCOUNT_RECORDS_LIST, 2).Escape();
    m_driver->OnDialog(IDD_EDIT_ACCOUNT).Click(IDCANCEL);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Account records..."});
    EXPECT_EQ(m_doc->GetAccountList().GetCount(), 1);
    // The first run closed with "Close" and kept the date column; Escape keeps nothing.
    EXPECT_EQ(m_doc->GetValueList().GetInt(kAccountsKey, 3, -7), 0);

    SaveAndOpen("accounts.kro");
    records = Records<VAccount>(m_doc->GetAccountList());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetDecimals(), 2);
    EXPECT_EQ(records[0]->GetCurrency(), "EUR");
    const std::vector<std::string> lines = ReportLines(AccountReport(), "accounts.txt");
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.find("Chain") != std::string::npos; });
    ASSERT_NE(row, lines.end());
    for (const char* cell : {"Tires", "12.50", "EUR", "Racer"})
        EXPECT_NE(row->find(cell), std::string::npos) << cell << " in " << *row;
    EXPECT_TRUE(Cell(12).IsMark(CCalendarDay::MarkAccount));
    EXPECT_FALSE(Cell(13).IsMark(CCalendarDay::MarkAccount));
}

// A template that notes what the template list tells it of deleted objects.
class DeletionWitness : public VReport {
public:
    DeletionWitness() : VReport(900) {}
    BOOL OnDeleteObject(int kind, WORD id) override
    {
        told.emplace_back(kind, id);
        return FALSE;
    }
    std::vector<std::pair<int, WORD>> told;
};

// The classes' active flags are borrowed by a report limited to one class and given back.
TEST_F(AccountCommandsTest, DeletedClassesReachTheReportTemplatesFromBothOpeners)
{
    VAccountColumnReport* limited = AccountReport();
    limited->GetClassIds().Add(Class("Tires")->GetID());
    ReportLines(limited, "limited.txt");
    EXPECT_TRUE(Class("Tires")->IsSelected());
    EXPECT_TRUE(Class("Fees")->IsSelected());
    EXPECT_FALSE(Class("Parking")->IsSelected());

    auto* witness = new DeletionWitness;
    m_doc->GetReportTemplateList().Insert(witness);
    const WORD parking = Class("Parking")->GetID();
    const WORD fees = Class("Fees")->GetID();
    m_driver->OnDialog(IDD_ACCOUNT_CLASSES)
        .Select(IDC_ACCOUNT_CLASSES_LIST, "Parking")
        .Click(IDC_ACCOUNT_CLASSES_DELETE)
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Account c&lasses..."});
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetAccountClassList().GetCount(), 2);
    EXPECT_EQ(witness->told, (std::vector<std::pair<int, WORD>>{{101, parking}}));

    m_driver->OnDialog(IDD_ACCOUNTS).Click(IDC_ACCOUNT_RECORDS_CLASSES).Click(IDOK);
    m_driver->OnDialog(IDD_ACCOUNT_CLASSES)
        .Select(IDC_ACCOUNT_CLASSES_LIST, "Fees")
        .Click(IDC_ACCOUNT_CLASSES_DELETE)
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Account records..."}, AfxMenuInput::Keys);
    EXPECT_EQ(witness->told, (std::vector<std::pair<int, WORD>>{{101, parking}, {101, fees}}));
    EXPECT_EQ(m_doc->GetAccountClassList().GetCount(), 1);
}

TEST_F(AccountCommandsTest, TheGeneralNoteReportOfAGroupPrintsTheNotesTickedIntoIt)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_GENERAL_NOTES).enabled);
    m_driver->OnDialog(IDD_GENERAL_NOTES)
        .Click(IDC_GENERAL_NOTES_CREATE)
        .Click(IDC_GENERAL_NOTES_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_NOTES_COUNT), "2 general notes shown"); })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_GENERAL_NOTE)
        .SetDate(IDC_NOTE_DATE, 2018, 11, 12)
        .Select(IDC_NOTE_TYPE, "Accident")
        .SetText(IDC_NOTE_TEXT, "Fell on ice")
        .Click(IDC_NOTE_GROUPS)
        .Click(IDOK);
    m_driver->OnDialog(IDD_ADD_TO_SELECT_GROUPS).Select(IDC_ADD_GROUPS_LIST, "Falls").Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_GENERAL_NOTE).SetText(IDC_NOTE_TEXT, "Rode home").Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&General notes..."});
    EXPECT_TRUE(m_doc->IsModified());

    SaveAndOpen("notes.kro");
    auto* report = new VGeneralNoteReport;
    report->SetName("Falls");
    // The two notes differ in their type: the report's one field.
    auto* field = new VReportData(VGeneralNoteReport::idType, "Type");
    field->SetTextWidth(8);
    report->AddField(field);
    report->SetSelectGroup(m_doc->GetSelectDataList().FindByNameAndKind("Falls", VSelectData::kindGeneralNote)->GetID());
    std::vector<std::string> types;
    for (const std::string& line : ReportLines(report, "falls.txt"))
        if (line.rfind("Type", 0) == 0)
            types.push_back(line.substr(line.find(':') + 2));
    EXPECT_EQ(types, std::vector<std::string>{"Accident"});
    EXPECT_EQ(m_doc->GetSelectDataList().FindByNameAndKind("Diary", VSelectData::kindGeneralNote)->GetMemberCount(), 2);
}

// "Import..." takes a spreadsheet's export; what it made is stored and printed like any record.
TEST_F(AccountCommandsTest, ImportedRecordsReachTheFileAndTheAccountingReport)
{
    const CString path = Path("accounts.csv");
    {
        std::ofstream out(path.GetString(), std::ios::binary);
        out << "Date;Class;Amount;Bike;Notes\r\n12.11.2018;Tires;39,90;Racer;New tires\r\n";
    }
    m_driver->OnDialog(IDD_ACCOUNTS).Click(IDC_ACCOUNT_RECORDS_IMPORT).Click(IDOK);
    m_driver->OnFileDialog().Path(path);
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), "1 account entries imported."); })
        .Answer(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Account records..."});
    EXPECT_TRUE(m_doc->IsModified());

    SaveAndOpen("imported.kro");
    ASSERT_EQ(m_doc->GetAccountList().GetCount(), 1);
    const std::vector<std::string> lines = ReportLines(AccountReport(), "imported.txt");
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.find("New tires") != std::string::npos; });
    ASSERT_NE(row, lines.end());
    for (const char* cell : {"Tires", "39.90", "EUR", "Racer"})
        EXPECT_NE(row->find(cell), std::string::npos) << cell << " in " << *row;
}

TEST_F(AccountCommandsTest, TheCalendarEditsADaysNoteAndAccountRecordOnTheirDay)
{
    auto* note = AddDated<VGeneralNote>(m_doc->GetGeneralNoteList(), VDate(12, 11, 2018));
    note->SetText("Fall");
    auto* record = new VAccount;
    record->SetDateTime(VDateTime(VDate(12, 11, 2018), 0));
    record->SetClassID(Class("Parking")->GetID());
    record->SetAmount(4);
    record->SetDecimals(2);
    m_doc->GetAccountList().Add(record);
    m_trips->SetMember(TRUE, record->GetID());
    m_doc->UpdateAllViews(nullptr);

    RightClick(12, 0);
    ASSERT_FALSE(m_driver->PopupMenus().empty());
    const CString day = VDate(12, 11, 2018).Format(m_doc->GetSetup().GetDateFormatString());
    int items = 0;
    for (const AfxShownMenuItem& item : m_driver->PopupMenus().back())
        if (item.text == "Edit note: " + day || item.text == "Edit account: " + day) {
            EXPECT_TRUE(item.enabled) << item.text.GetString();
            ++items;
        }
    EXPECT_EQ(items, 2);

    m_driver->OnDialog(IDD_EDIT_GENERAL_NOTE)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_NOTE_DATE)); })
        .Select(IDC_NOTE_TYPE, "Health")
        .Click(IDOK);
    RightClick(12, ID_EDIT_RECORD_FIRST);
    EXPECT_EQ(note->GetType(), VGeneralNote::TypeHealth);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_FALSE(m_diary->IsMember(note->GetID()));

    m_doc->SetModifiedFlag(FALSE);
    m_driver->OnDialog(IDD_EDIT_ACCOUNT)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_EDIT_ACCOUNT_DATE));
            EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_CLASS), "Parking");
        })
        .SetText(IDC_EDIT_ACCOUNT_AMOUNT, "6")
        .Click(IDOK);
    RightClick(12, ID_EDIT_RECORD_FIRST + 1);
    EXPECT_FLOAT_EQ(record->GetAmount(), 6.0f);
    EXPECT_EQ(record->GetDateTime().GetDate(), VDate(12, 11, 2018));
    EXPECT_TRUE(m_trips->IsMember(record->GetID()));
    EXPECT_FALSE(m_club->IsMember(record->GetID()));
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_TRUE(Cell(12).IsMark(CCalendarDay::MarkAccount));
}

} // namespace
