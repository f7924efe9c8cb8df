// The stored form of the column reports: columns, border, the delimited settings and the colouring
// rules by file revision, and damaged column arrays.
#include <cstring>

#include <gtest/gtest.h>

#include "log/VRuleSet.h"
#include "tests/report_engine/column_report_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace report_test;
using column_report_test::TableReport;

class ColumnStorageTest : public CoreTest {};

// Bytes an archive of the revision holds after what write puts in it.
std::vector<BYTE> ArchiveBytes(WORD revision, const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The archive lives in the inner block so it is closed and destroyed before Detach takes
        // the bytes from the memory file; the revision is attached before write runs, so
        // everything write stores goes out under that revision.
        CArchive ar(&file, CArchive::store);
        VRevisionLevel level(revision);
        level.Attach(ar);
        write(ar);
        // Close flushes what the archive still buffers into the memory file; without it the
        // returned bytes could be short.
        ar.Close();
    }
    return file.Detach();
}

std::vector<BYTE> Concat(std::vector<BYTE> head, const std::vector<BYTE>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A template of the type and flags with two columns, one of them with a background colour.
std::unique_ptr<TableReport> Sample(int type, std::initializer_list<int> flags)
{
    auto report = std::make_unique<TableReport>(type, flags, "Colours");
    report->SetID(8);
    report->SetBorder(3);
    // Date never touches the HTML-rules flag, yet ExpectSampleColumns expects it set after
    // loading, so a new column starts with it on.
    VColumn& date = report->Column(23, "Date", 10);
    date.SetColor(12);
    date.SetAlignment(VColumn::alignRight);
    VColumn& distance = report->Column(140, "Distance", 8);
    // Clearing the flag on Distance lets a load show whether a revision keeps the stored flag or
    // turns it back on.
    distance.SetFlag(VColumn::flagHtmlRules, FALSE);
    distance.SetFlag(VColumn::flagBackground, TRUE);
    distance.SetBackColor(14);
    return report;
}

// Builds a value rule list with one set for sport 1 holding one distance rule; the list is made
// with new, so the caller must pass it on or delete it.
VRuleSetList* NamedRules(LPCTSTR name)
{
    auto* rules = new VRuleSetList(VRuleSetList::kindValue);
    rules->SetName(name);
    auto* set = new VRuleSet(VRuleSetList::kindValue, 1);
    set->InsertRule(-1, new VRuleEntry(VRule::kindValue, VRule::critDistances));
    rules->AddRuleSet(set);
    return rules;
}

// htmlRulesOnDistance is what Distance's HTML-rules flag should read after loading: FALSE when the
// stored flag is kept, TRUE for files before revision 120.
void ExpectSampleColumns(const VColumnReport& loaded, BOOL htmlRulesOnDistance)
{
    ASSERT_EQ(loaded.GetColumnCount(), 2);
    const VColumn& date = *loaded.GetColumn(0);
    EXPECT_EQ(date.GetId(), 23);
    EXPECT_EQ(date.GetTitle(), "Date");
    EXPECT_EQ(date.GetWidth(), 10);
    EXPECT_EQ(date.GetColor(), 12);
    EXPECT_EQ(date.GetAlignment(), VColumn::alignRight);
    EXPECT_TRUE(date.IsFlagSet(VColumn::flagHtmlRules));
    const VColumn& distance = *loaded.GetColumn(1);
    EXPECT_EQ(distance.GetBackColor(), 14);
    EXPECT_EQ(distance.IsFlagSet(VColumn::flagHtmlRules), htmlRulesOnDistance);
    EXPECT_EQ(date.GetMark(), 0);
    EXPECT_EQ(distance.GetMark(), -1) << "the marks are rebuilt";
    EXPECT_EQ(loaded.GetBorder(), 3);
}

TEST_F(ColumnStorageTest, StoredLayout)
{
    auto report = Sample(4, {VReport::flagDelimited});
    report->SetSeparator(",");
    report->SetLeadingHeader(FALSE);
    const std::vector<BYTE> stored = StoreBytes(*report);
    ByteWriter head;
    // The report bytes at revision 155 come first, then border 3. A delimited report then adds the
    // separator and the leading-header byte 0. The rules switch 0 ends the head; in a report
    // without the delimited flag it follows the border word directly.
    head.PutBytes(ReportBytes(*report, 155)).Put<WORD>(3).PutString(",").Put<BYTE>(0).Put<DWORD>(0);
    ASSERT_GE(stored.size(), head.Bytes().size());
    EXPECT_EQ(std::vector<BYTE>(stored.begin(), stored.begin() + (std::ptrdiff_t)head.Bytes().size()), head.Bytes());
    // The columns as an object array: a count, then each column tagged with its class.
    ByteWriter columns;
    // Count 2, then the new-class tag 0xFFFF with schema 1 and the 7-character class name, which
    // the archive registers as class index 1.
    columns.Put<WORD>(2).Put<WORD>(0xFFFF).Put<WORD>(1).Put<WORD>(7).PutBytes({'V', 'C', 'o', 'l', 'u', 'm', 'n'});
    columns.Put<WORD>(23).PutString("Date").Put<WORD>(10).Put<WORD>((1 << 6) | (1 << 8) | 2).Put<WORD>(12);
    // 0x8001 refers back to class index 1, so Distance carries no class name; its flag word
    // differs, and after its colour 0 comes the background colour 14.
    columns.Put<WORD>(0x8001).Put<WORD>(140).PutString("Distance").Put<WORD>(8).Put<WORD>((1 << 6) | (1 << 7));
    columns.Put<WORD>(0).Put<WORD>(14);
    EXPECT_EQ(std::vector<BYTE>(stored.begin() + (std::ptrdiff_t)head.Bytes().size(), stored.end()), columns.Bytes());

    TableReport loaded;
    // Loading at the same revision 155 keeps Distance's cleared HTML-rules flag, and with no
    // colour-rules flag no rule list is made.
    LoadAll(loaded, stored, 155);
    ExpectSampleColumns(loaded, FALSE);
    EXPECT_EQ(loaded.GetSeparator(), ",");
    EXPECT_FALSE(loaded.GetLeadingHeader());
    EXPECT_EQ(loaded.GetRuleSets(), nullptr);
}

TEST_F(ColumnStorageTest, RulesAreStoredWithTheFlagOrBySubreports)
{
    const struct {
        int type;
        bool flag;
        bool rules;
        DWORD rulesSwitch;
        bool stored;
    } cases[] = {
        {4, true, true, 0, true},
        {4, false, true, 0, false},     // switched off: the rules go
        {4, true, false, 0, true},      // the flag promises rules: an empty list stands in
        {510, false, true, 1, true},    // a sub-report keeps its rules for its parents
        {510, false, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", flag " << c.flag << ", rules " << c.rules);
        auto report = Sample(c.type, {});
        report->SetFlag(VReport::flagColorRules, c.flag);
        if (c.rules)
            report->SetRuleSets(NamedRules("Colours"));
        const std::vector<BYTE> stored = StoreBytes(*report);
        // Without the delimited flag the switch DWORD follows the report bytes and the border word
        // directly.
        const size_t head = ReportBytes(*report, 155).size() + sizeof(WORD);
        DWORD rulesSwitch;
        std::memcpy(&rulesSwitch, stored.data() + head, sizeof rulesSwitch);
        EXPECT_EQ(rulesSwitch, c.rulesSwitch);

        TableReport loaded;
        LoadAll(loaded, stored, 155);
        ExpectSampleColumns(loaded, FALSE);
        ASSERT_EQ(loaded.GetRuleSets() != nullptr, c.stored);
        if (c.stored) {
            EXPECT_EQ(loaded.GetRuleSets()->GetName(), c.rules ? "Colours" : "");
            EXPECT_EQ(loaded.GetRuleSets()->GetCount(), c.rules ? 1 : 0);
        }
    }
}

// Files before revision 109 have no rules switch; before 120 every column applies the HTML rules.
TEST_F(ColumnStorageTest, OlderRevisions)
{
    // Each pair sits on one boundary: 108 and 109 for the rules switch, 119 and 120 for the
    // HTML-rules flag.
    for (WORD revision : {108, 109, 119, 120}) {
        for (bool flag : {false, true}) {
            SCOPED_TRACE(testing::Message() << "revision " << revision << ", flag " << flag);
            auto report = Sample(510, {});
            report->SetFlag(VReport::flagColorRules, flag);
            std::unique_ptr<VRuleSetList> rules(NamedRules("Colours"));
            // Rule sets of these files keep no sport: the list has none.
            rules->DeleteRuleSet(0);
            // The tail after the report bytes is written by hand in the older layout, under the
            // revision being tested.
            const std::vector<BYTE> tail = ArchiveBytes(revision, [&](CArchive& ar) {
                ar << (WORD)3;
                if (revision >= 109)
                    ar << (DWORD)0;
                // In these revisions the rules are written whenever the flag is set, and nothing
                // when it is not.
                if (flag)
                    rules->Serialize(ar);
                // CObArray writes the count and the tagged columns as in the stored layout above;
                // it does not delete its elements, so the report keeps them.
                CObArray columns;
                for (int i = 0; i < report->GetColumnCount(); ++i)
                    columns.Add(report->GetColumn(i));
                columns.Serialize(ar);
            });
            TableReport loaded;
            LoadAll(loaded, Concat(ReportBytes(*report, revision), tail), revision);
            ExpectSampleColumns(loaded, revision < 120);
            ASSERT_EQ(loaded.GetRuleSets() != nullptr, flag);
            if (flag) {
                EXPECT_EQ(loaded.GetRuleSets()->GetName(), "Colours");
            }
        }
    }
}

TEST_F(ColumnStorageTest, DamagedColumnArraysAreRefused)
{
    auto report = Sample(4, {});
    // The six bytes are border 3 as a little-endian word and a rules switch of 0; with no
    // colour-rules flag no rules follow, so the column array comes next.
    const std::vector<BYTE> head = Concat(ReportBytes(*report, 155), {3, 0, 0, 0, 0, 0});
    auto withColumns = [&](const std::function<void(CArchive&)>& write) {
        return Concat(head, ArchiveBytes(155, write));
    };
    // One column and one font serve every case, so a change a case makes to the column stays for
    // the cases after it.
    VColumn column(140, "Distance", 8);
    VFont font("Courier New", VFont::kindFixed);
    const struct {
        const char* what;
        std::function<void(CArchive&)> write;
        int cause;
    } cases[] = {
        {"a null element",
         [&](CArchive& ar) {
             ar.WriteCount(1);
             ar << (CObject*)nullptr;
         },
         CArchiveException::badIndex},
        {"a back-reference",
         [&](CArchive& ar) {
             // The second insertion of the same object is written as a reference to the first,
             // which the column array refuses.
             ar.WriteCount(2);
             ar << &column << &column;
         },
         CArchiveException::badIndex},
        {"another class", [&](CArchive& ar) { ar.WriteCount(1); ar << &font; }, CArchiveException::badClass},
        {"a colour outside the table",
         [&](CArchive& ar) {
             column.SetColor(16);
             ar.WriteCount(1);
             ar << &column;
             // Resetting the colour keeps the next case from being refused for the colour instead
             // of the background.
             column.SetColor(0);
         },
         CArchiveException::badIndex},
        {"a background outside the table",
         [&](CArchive& ar) {
             column.SetFlag(VColumn::flagBackground, TRUE);
             column.SetBackColor(16);
             ar.WriteCount(1);
             ar << &column;
         },
         CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        TableReport loaded;
        EXPECT_EQ(RefusalCause(loaded, withColumns(c.write)), c.cause) << c.what;
    }
}

} // namespace
