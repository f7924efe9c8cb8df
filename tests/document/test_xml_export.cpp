// The XML export of the database: the tree, its order, comments and layout, the escaping, the
// wait window's texts, the element names of user sports, and the file replaced only when the
// export is complete, with its failures told.
#include <QXmlStreamReader>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "core/CWaitProgress.h"
#include "core/KiroServices.h"
#include "core/VXmlWriter.h"
#include "log/VGeneralNote.h"
#include "gui/afxtestdriver.h"
#include "tests/support/docops_test_support.h"
#include "tests/support/model_test_support.h"
#include "tests/support/unprivileged_scope.h"

using namespace docops_test;
using doc_test::ShownBoxes;

namespace {

// The text of the file with CR LF line ends made LF (a bare LF fails the test).
std::string ReadXml(const std::string& path)
{
    std::string text = core_test::ReadFile(path);
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        EXPECT_FALSE(text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) << "bare line feed at " << i;
        lines += text[i];
    }
    return lines;
}

// The lines of the tree's top levels: those indented by at most two levels, blank lines and
// comments included. What the lists' records write inside their elements is left out.
std::string Outline(const std::string& xml)
{
    std::istringstream in(xml);
    std::string outline;
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(' ') == std::string::npos || line.find_first_not_of(' ') <= 4)
            outline += line + "\n";
    return outline;
}

// The texts the export shows on the wait window's first line.
class RecordedWait : public CWaitProgress {
public:
    CString GetMessage() const override { return "Exporting to XML"; }
    void ShowProgress(LPCTSTR text) override { progress.emplace_back(text); }
    void SetText(LPCTSTR text, int line) override
    {
        EXPECT_EQ(line, 0);
        steps.emplace_back(text);
    }

    std::vector<std::string> steps;
    std::vector<std::string> progress;
};

class XmlExportTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("xml_export");
        m_path = m_folder + "/export.xml";
        // Made now, so that its stamps carry the test's date.
        doc = std::make_unique<CKiroDoc>();
        doc->GetEntryOptionList().CreateOptions(0);
    }
    void TearDown() override
    {
        doc.reset();
        for (int sport = CKiroDoc::kFirstUserSport; sport < CKiroDoc::kSportTypes; ++sport)
            KiroApp().SetUserSportName(sport, "");
        DocumentTest::TearDown();
    }
    std::string Export()
    {
        EXPECT_TRUE(doc->WriteXml(nullptr, m_path.c_str()));
        return ReadXml(m_path);
    }

    std::string m_folder;
    std::string m_path;
    std::unique_ptr<CKiroDoc> doc;
};

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

// What follows the sport types in every export of a database without those records.
constexpr const char* kEmptyTrainingsAndOtherData = R"(  <!-- Dump of training entries -->
  <trainings>

    <!-- Dump of cycling trainings -->
    <bike-entries>
    </bike-entries>

    <!-- Dump of running entries -->
    <running-entries>
    </running-entries>

    <!-- Dump of ski entries -->
    <ski-entries>
    </ski-entries>

    <!-- Dump of swimming entries -->
    <swimming-entries>
    </swimming-entries>

    <!-- Dump of weight lifting entries -->
    <weight-entries>
    </weight-entries>
  </trainings>


  <!-- Dump of select groups -->
  <select-data>
    <select-groups>
    </select-groups>
  </select-data>


  <!-- Dump of maintenance types -->
  <maintenance-types>
  </maintenance-types>

  <!-- Dump of maintenance entries -->
  <maintenance-entries>
  </maintenance-entries>

  <!-- Dump of fitness entries -->
  <fitness-entries>
  </fitness-entries>

  <!-- Dump of event list -->
  <event-entries>
  </event-entries>

  <!-- Dump of notes -->
  <notes>
  </notes>

  <!-- Account classes -->
  <account-classes>
  </account-classes>

  <!-- Account entries -->
  <account-entries>
  </account-entries>

  <!-- Goals -->
  <goal-entries>
  </goal-entries>

  <!-- Daily feelings -->
  <daily-feeling-description>
  </daily-feeling-description>
  <daily-feelins>
  </daily-feelins>
</document>
)";

TEST_F(XmlExportTest, AnEmptyDatabaseWritesTheWholeTreeWithTheListsThatAreAlwaysThere)
{
    std::string xml = Export();
    ASSERT_EQ(xml.rfind(kDeclaration, 0), 0u);
    EXPECT_EQ(Outline(xml.substr(strlen(kDeclaration))), std::string(R"(<document>
  <name></name>
  <created>2018-06-21</created>
  <updated>2018-06-21</updated>

  <!-- setup-data -->
  <setup>
    <distance>1</distance>
    <height>1</height>
    <speed>1</speed>
    <temperature>1</temperature>
    <weight>1</weight>
    <width>1</width>
    <calories>1</calories>
    <day-leading-zero>0</day-leading-zero>
    <century>0</century>
    <hour-format>12</hour-format>
    <best-trail-time>0</best-trail-time>
    <date-format>1</date-format>
    <month-format>1</month-format>
    <week-start-at>1</week-start-at>
  </setup>

  <!-- Dump of user-defined sports types -->
  <sport-types>
    <sport>
    </sport>
    <sport>
    </sport>
    <sport>
    </sport>
    <sport>
    </sport>
    <sport>
    </sport>
  </sport-types>


  <!-- Dump of data objects -->
  <data-objects>

    <!-- Dump of heart rate monitors -->
  </data-objects>


  <!-- Dump of objects -->
  <objects>

    <!-- Dump of bikes -->
    <bikes>
    </bikes>

    <!-- Dump of Ratings -->
    <ratings>
    </ratings>

    <!-- Dump of trails -->
    <trails>
    </trails>

    <!-- Dump of training types -->
    <trainings-types>
    </trainings-types>
  </objects>


)") + kEmptyTrainingsAndOtherData);
    // One level deeper than their parent's tags: the sport numbers of the built-in sports.
    for (int sport = 1; sport <= 5; ++sport)
        EXPECT_NE(xml.find("    <sport>\n      <created>2018-06-21</created>\n      <updated>2018-06-21</updated>\n"
                           "      <id>" + std::to_string(sport) + "</id>\n"),
                  std::string::npos)
            << sport;
}

TEST_F(XmlExportTest, AFullDatabaseWritesEveryListInOrderAndParses)
{
    doc_test::FillEveryList(*doc);
    KiroApp().SetUserSportName(6, "Rowing");
    auto* bike = new VBike("R&D <1>");
    bike->SetID(40000);
    doc->GetBikeList().Insert(bike);
    doc->GetDailyFeelingDescriptions().Add("Fit & well");
    doc->SetModifiedFlag(FALSE);
    const std::vector<BYTE> before = doc_test::SaveToBytes(*doc);

    RecordedWait wait;
    ASSERT_TRUE(doc->WriteXml(&wait, m_path.c_str()));
    std::string xml = ReadXml(m_path);
    EXPECT_EQ(Outline(xml.substr(strlen(kDeclaration))), R"(<document>
  <name></name>
  <created>2018-06-21</created>
  <updated>2018-06-21</updated>

  <!-- setup-data -->
  <setup>
    <distance>1</distance>
    <height>1</height>
    <speed>1</speed>
    <temperature>1</temperature>
    <weight>1</weight>
    <width>1</width>
    <calories>1</calories>
    <day-leading-zero>0</day-leading-zero>
    <century>0</century>
    <hour-format>12</hour-format>
    <best-trail-time>0</best-trail-time>
    <date-format>1</date-format>
    <month-format>1</month-format>
    <week-start-at>1</week-start-at>
  </setup>
  <personal>
    <name>Kim</name>
    <born>1970-01-01</born>
    <male>1</male>
  </personal>

  <!-- Dump of user-defined sports types -->
  <sport-types>
    <sport>
    </sport>
    <sport>
    </sport>
    <sport>
    </sport>
    <sport>
    </sport>
    <sport>
    </sport>
    <sport>
    </sport>
  </sport-types>


  <!-- Dump of data objects -->
  <data-objects>

    <!-- Dump of cyclo-computers -->
    <cyclo-computers>
    </cyclo-computers>

    <!-- Dump of equipment types -->
    <equipment-types>
    </equipment-types>

    <!-- Dump of equipment -->
    <equipment-list>
    </equipment-list>

    <!-- Dump of tire types -->
    <tire-types>
    </tire-types>

    <!-- Dump of tires -->
    <tires>
    </tires>

    <!-- Dump of wheels -->
    <wheels>
    </wheels>

    <!-- Dump of heart rate monitors -->

    <!-- Dump of HRMs -->
    <hrms>
    </hrms>
  </data-objects>


  <!-- Dump of objects -->
  <objects>

    <!-- Dump of bikes -->
    <bikes>
    </bikes>

    <!-- Dump of Ratings -->
    <ratings>
    </ratings>

    <!-- Dump of running shoes -->
    <shoes>
    </shoes>

    <!-- Dump of skies -->
    <skies>
    </skies>

    <!-- Dump of road conditions -->
    <road-conditions>
    </road-conditions>

    <!-- Dump of trails -->
    <trails>
    </trails>

    <!-- Dump of training types -->
    <trainings-types>
    </trainings-types>

    <!-- Dump of weather types -->
    <weather-types>
    </weather-types>

    <!-- Dump of user-defined objects -->
    <user-objects>
    </user-objects>
  </objects>


  <!-- Dump of training entries -->
  <trainings>

    <!-- Dump of cycling trainings -->
    <bike-entries>
    </bike-entries>

    <!-- Dump of running entries -->
    <running-entries>
    </running-entries>

    <!-- Dump of ski entries -->
    <ski-entries>
    </ski-entries>

    <!-- Dump of swimming entries -->
    <swimming-entries>
    </swimming-entries>

    <!-- Dump of weight lifting entries -->
    <weight-entries>
    </weight-entries>

    <!-- Dump of user-defined sport -->
    <rowing-entries>
    </rowing-entries>
  </trainings>


  <!-- Dump of select groups -->
  <select-data>
    <select-groups>
    </select-groups>
  </select-data>


  <!-- Dump of maintenance types -->
  <maintenance-types>
    <maintenance-type>
    </maintenance-type>
  </maintenance-types>

  <!-- Dump of maintenance entries -->
  <maintenance-entries>
    <maintenance-entry>
    </maintenance-entry>
  </maintenance-entries>

  <!-- Dump of fitness entries -->
  <fitness-entries>
    <fitness-entry>
    </fitness-entry>
  </fitness-entries>

  <!-- Dump of event list -->
  <event-entries>
    <event-entry>
    </event-entry>
  </event-entries>

  <!-- Dump of notes -->
  <notes>
    <note>
    </note>
  </notes>

  <!-- Account classes -->
  <account-classes>
    <account-class>
    </account-class>
  </account-classes>

  <!-- Account entries -->
  <account-entries>
    <account-entry>
    </account-entry>
  </account-entries>

  <!-- Goals -->
  <goal-entries>
    <goal>
    </goal>
  </goal-entries>

  <!-- Daily feelings -->
  <daily-feeling-description>
    <type no="1">
    </type>
    <type no="2">
    </type>
  </daily-feeling-description>
  <daily-feelins>
    <daily-feeling>
    </daily-feeling>
  </daily-feelins>
</document>
)");

    // Markup characters as entities, an id above 32767 as a negative number, the descriptions
    // numbered from 1 and their ids from 0.
    EXPECT_NE(xml.find("      <bike>\n        <id>-25536</id>\n"), std::string::npos);
    EXPECT_NE(xml.find("        <name>R&amp;D &lt;1&gt;</name>\n"), std::string::npos);
    EXPECT_NE(xml.find("    <type no=\"2\">\n      <id>1</id>\n      <name>Fit &amp; well</name>\n    </type>\n"),
              std::string::npos);

    QXmlStreamReader reader(QByteArray::fromStdString(core_test::ReadFile(m_path)));
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line " << reader.lineNumber();

    // The export changes nothing: the name in memory keeps its signs, the file stays the same.
    EXPECT_EQ(bike->GetName(), "R&D <1>");
    EXPECT_EQ(doc_test::SaveToBytes(*doc), before);
    EXPECT_FALSE(doc->IsModified());

    EXPECT_EQ(wait.steps, (std::vector<std::string>{
                              "Writing document data", "Writing data objects", "Writing objects",
                              "Writing cycling training entries", "Writing running training entries",
                              "Writing ski training entries", "Writing swimming training entries",
                              "Writing weight lifting training entries", "Writing user-defined training entries",
                              "Writing select groups", "Writing other data", "Writing maintenance entries",
                              "Writing fitness entries", "Writing account entries"}));
    EXPECT_TRUE(wait.progress.empty());
    EXPECT_TRUE(ShownBoxes().empty());
}

// Control characters that XML forbids even as references (a byte of an imported note) stay out
// of the file; tab, line feed and carriage return come back from a parser as they were.
TEST_F(XmlExportTest, ANoteWithControlCharactersStillParses)
{
    const char* const notes[] = {"a\x01" "b", "\x1A", "tab\tok", "line\r\nend", "\x0B\x0C\x1F" "end\x7F"};
    int day = 1;
    for (const char* text : notes) {
        auto* note = new VGeneralNote;
        note->SetDate(VDate(day++, 5, 2018));
        note->SetText(text);
        doc->GetGeneralNoteList().Insert(note);
    }
    Export();

    QXmlStreamReader reader(QByteArray::fromStdString(core_test::ReadFile(m_path)));
    std::vector<std::string> texts;
    bool inNote = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("note"))
            inNote = true;
        else if (inNote && reader.isStartElement() && reader.name() == QStringLiteral("text"))
            texts.push_back(reader.readElementText().toStdString());
        else if (reader.isEndElement() && reader.name() == QStringLiteral("note"))
            inNote = false;
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line " << reader.lineNumber();
    EXPECT_EQ(texts, (std::vector<std::string>{"ab", "", "tab\tok", "line\r\nend", "end\x7F"}));
    // The note in memory keeps its bytes.
    auto* first = static_cast<VGeneralNote*>(doc->GetGeneralNoteList().GetHead());
    EXPECT_EQ(first->GetText(), "a\x01" "b");
}

TEST_F(XmlExportTest, UserSportElementNamesAreValidXmlNames)
{
    VEntryUserList& list = doc->GetUserSportList(1);
    AddEntry<VEntryUser>(list, VDate(1, 5, 2018));
    const std::pair<const char*, const char*> cases[] = {
        {"Rowing", "rowing-entries"},
        {"my_sport.v2-b", "my_sport.v2-b-entries"},
        {"Inline skating", "inline-skating-entries"},
        {"R&D <1>", "r-d--1--entries"},
        {"a:b", "a-b-entries"},
        {"Kanufahrt \xC3\xBC" "ber", "kanufahrt--ber-entries"},
        {"5k runs", "sport-5k-runs-entries"},
        {"-dash", "sport--dash-entries"},
        {"", "sport--entries"},
    };
    for (const auto& [name, element] : cases) {
        KiroApp().SetUserSportName(7, name);
        std::string xml = model_test::XmlOf([&](VXmlWriter& writer) { list.ExportXml(writer, nullptr); });
        std::erase(xml, '\r');
        EXPECT_EQ(xml.rfind("\n<!-- Dump of user-defined sport -->\n<" + std::string(element) + ">\n", 0), 0u) << name;
        EXPECT_NE(xml.find("</" + std::string(element) + ">\n"), std::string::npos) << name;
    }
    // The name element keeps the lower-cased name.
    KiroApp().SetUserSportName(7, "R&D <1>");
    std::string xml = model_test::XmlOf([&](VXmlWriter& writer) { list.ExportXml(writer, nullptr); });
    EXPECT_NE(xml.find("  <name>r&amp;d &lt;1&gt;</name>"), std::string::npos);
}

// ---- the file

TEST_F(XmlExportTest, AnExistingFileIsReplacedOnlyByACompleteExport)
{
    doc_test::FillEveryList(*doc);
    {
        std::ofstream old(m_path);
        old << "old contents";
    }
    {
        // Room for the start of the export only (a full disk).
        doc_test::FileSizeLimit limit(2000);
        EXPECT_FALSE(doc->WriteXml(nullptr, m_path.c_str()));
    }
    EXPECT_EQ(core_test::ReadFile(m_path), "old contents");
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: Failed to write the file " + m_path + ".");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONERROR);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);

    EXPECT_TRUE(doc->WriteXml(nullptr, m_path.c_str()));
    EXPECT_EQ(ReadXml(m_path).rfind(std::string(kDeclaration) + "<document>\n", 0), 0u);
}

TEST_F(XmlExportTest, AnExportIntoAFolderThatCannotBeWrittenTellsItsFailure)
{
    std::string folder = m_folder + "/locked";
    std::filesystem::create_directories(folder);
    ::chmod(m_folder.c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    std::string path = folder + "/export.xml";
    {
        UnprivilegedScope user;
        EXPECT_FALSE(doc->WriteXml(nullptr, path.c_str()));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Failed to open the file " + path + ".");
    ::chmod(folder.c_str(), 0755);
}

TEST_F(XmlExportTest, TheCommandAsksForTheFileAndCancellingWritesNothing)
{
    AfxTestDriver driver;
    driver.OnFileDialog().Cancel();
    doc->OnExportXml();
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));

    {
        std::ofstream old(m_path);
        old << "old contents";
    }
    driver.OnFileDialog().Path(m_path.c_str());
    driver.OnMessageBox((m_path + " already exists.\nDo you want to replace it?").c_str()).Answer(IDYES);
    doc->OnExportXml();
    EXPECT_EQ(ReadXml(m_path).rfind(std::string(kDeclaration) + "<document>\n", 0), 0u);
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

} // namespace
