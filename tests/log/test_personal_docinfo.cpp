/*
 * Tests the personal record and the document information. The personal tests cover the age
 * reckoned on a faked day, the stored layout, XML escaping and 3.x import with its dropped texts.
 * DocInfoTest builds archives by hand at a chosen revision, with a history cap and a number of
 * stored periods, and leaves the clock at noon of 21.6.2018. The tests then check how loading
 * trims the history and starts a new current period, how saves update that period, how a zero cap
 * or revision 101 changes what is kept and written, and that a repeated period is refused.
 */
#include "log/VDocInfo.h"
#include "log/VPersonal.h"

#include "diary_test_support.h"

using namespace diary_test;

namespace {

class PersonalTest : public CoreTest {};

TEST_F(PersonalTest, AgeAroundTheBirthday)
{
    struct Case {
        VDate born;
        int year, month, day;
        int age, ageYears;
    };
    // GetAge counts whole years and turns on the birthday: born 15.6.1970, it is 39 on 14.6.2010
    // and 40 from 15.6. GetAgeYears is the year difference, 2010 - 1970 = 40 all year and 41 from
    // 1.1.2011. For 29.2.1972 in 2010 the age turns on 1 March, 37 then 38.
    const Case cases[] = {
        {VDate(15, 6, 1970), 2010, 6, 14, 39, 40},
        {VDate(15, 6, 1970), 2010, 6, 15, 40, 40},
        {VDate(15, 6, 1970), 2010, 6, 16, 40, 40},
        {VDate(15, 6, 1970), 2010, 5, 31, 39, 40},
        {VDate(15, 6, 1970), 2010, 12, 31, 40, 40},
        {VDate(15, 6, 1970), 2011, 1, 1, 40, 41},
        {VDate(29, 2, 1972), 2010, 2, 28, 37, 38},
        {VDate(29, 2, 1972), 2010, 3, 1, 38, 38},
    };
    for (const Case& c : cases) {
        // The clock is faked before the person is built, so both ages are reckoned on the case's
        // day.
        AfxClockSetFake(LocalMoment(c.year, c.month, c.day));
        VPersonal person;
        person.SetBorn(c.born);
        EXPECT_EQ(person.GetAge(), c.age) << c.born.Format("%Y-%M-%D") << " on " << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(person.GetAgeYears(), c.ageYears);
    }
}

TEST_F(PersonalTest, ArchiveLayoutRoundTripAndXml)
{
    VPersonal person;
    // A new person is born 1.1.1970 and male.
    EXPECT_EQ(person.GetBorn(), VDate(1, 1, 1970));
    EXPECT_TRUE(person.IsMale());
    person.SetName("Ann & Bo");
    person.SetBorn(VDate(2, 3, 1981));
    person.SetMale(0);

    VRevision stamp;
    ByteWriter expected;
    // The stored layout is the revision stamp, the name, the birth date as an int Julian day, and
    // the sex as one byte 0.
    expected.PutBytes(StoreBytes(stamp)).PutString("Ann & Bo").Put<int>(VDate(2, 3, 1981).GetJulianDay()).Put<BYTE>(0);
    std::vector<BYTE> bytes = StoreBytes(person);
    EXPECT_EQ(bytes, expected.Bytes());

    VPersonal loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetName(), "Ann & Bo");
    EXPECT_EQ(loaded.GetBorn(), VDate(2, 3, 1981));
    EXPECT_FALSE(loaded.IsMale());

    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { loaded.ExportXml(w); }),
              "<personal>\r\n"
              "  <name>Ann &amp; Bo</name>\r\n"
              "  <born>1981-03-02</born>\r\n"
              "  <male>0</male>\r\n"
              "</personal>\r\n");
}

TEST_F(PersonalTest, Import3xDropsTheOldTextsAndKeepsAnEmptyName)
{
    for (const std::string& name : {std::string("Eve"), std::string()}) {
        ByteWriter bytes;
        // A 3.x record starts with two Julian-day dates and the revision count 7, then the name
        // and five texts that are read and dropped, then day, month and year words and a sex word
        // of 0x0100.
        bytes.Put<int>(VDate(1, 1, 2000).GetJulianDay()).Put<int>(VDate(2, 1, 2000).GetJulianDay()).Put<int>(7);
        Put3xText(bytes, name);
        for (const char* dropped : {"street", "", "city", "phone", "mail"})
            Put3xText(bytes, dropped);
        bytes.Put<WORD>(24).Put<WORD>(12).Put<WORD>(1965).Put<WORD>(0x0100);
        CMemFile file(bytes.Bytes());
        VPersonal person;
        person.Import3x(file);
        // An empty 3.x name stays empty, and the dates, count and birth date are still read.
        EXPECT_EQ(person.GetName(), name.c_str());
        EXPECT_EQ(person.GetCreated(), VDate(1, 1, 2000));
        EXPECT_EQ(person.GetRevisionCount(), 7);
        EXPECT_EQ(person.GetBorn(), VDate(24, 12, 1965));
        EXPECT_FALSE(person.IsMale());   // only the low byte counts
        EXPECT_EQ(file.GetPosition(), file.GetLength());
    }
}

class DocInfoTest : public CoreTest {
protected:
    // Every archive built below leaves the clock here, so the period that loading starts begins at
    // 21.6.2018 12:00.
    const time_t noon = LocalMoment(2018, 6, 21, 12);

    // A stored document information with the given cap and periods, started an hour apart from
    // noon of 1 January 2017 on; revision 101 or lower has neither.
    std::vector<BYTE> DocInfoBytes(int cap, int periods, WORD revision = VRevisionLevel::CurrentRevision)
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            VRevisionLevel level(revision);
            level.Attach(ar);
            ar << CString("Title") << CString("Subject") << CString("Author") << CString("Keys") << CString("Comments");
            ar << (BYTE)1;
            // Revision 101 or lower ends after the five texts and the byte, with no cap or
            // history.
            if (revision > 101) {
                ar << cap;
                CObList history;
                for (int i = 0; i < periods; ++i) {
                    // Each period takes its start from the faked clock when it is built, so with
                    // noon of 1.1.2017 as the base, period i starts at 12 + i o'clock.
                    AfxClockSetFake(LocalMoment(2017, 1, 1) + i * 3600);
                    history.AddTail(new VStorageData);
                }
                // With a cap of 0 no history list is written at all, the same form VDocInfo itself
                // stores for that cap.
                if (cap > 0)
                    history.Serialize(ar);
                while (!history.IsEmpty())
                    delete history.RemoveHead();
            }
            ar.Close();
        }
        AfxClockSetFake(noon);
        return file.Detach();
    }
};

// Returns the period at a list index, or null past the end.
const VStorageData* PeriodAt(const CObList& history, int index)
{
    POSITION pos = history.FindIndex(index);
    return pos ? static_cast<const VStorageData*>(history.GetAt(pos)) : nullptr;
}

TEST_F(DocInfoTest, LoadingAFullHistoryStartsAPeriodAndDropsTheOldest)
{
    VDocInfo info;
    // One hundred periods stored with a cap of 100: loading appends the noon period and drops the
    // oldest, so the count stays 100 and the first is the 13:00 period of 1.1.2017.
    LoadBytes(info, DocInfoBytes(100, 100));
    EXPECT_EQ(info.GetTitle(), "Title");
    EXPECT_EQ(info.GetComments(), "Comments");
    ASSERT_EQ(info.GetHistory().GetCount(), 100);
    EXPECT_EQ(PeriodAt(info.GetHistory(), 0)->GetStarted(), VDateTime(1, 1, 2017, 13 * 3600));
    const VStorageData* current = PeriodAt(info.GetHistory(), 99);
    EXPECT_EQ(info.GetCurrentPeriod(), current);
    EXPECT_EQ(current->GetStarted(), VDateTime(21, 6, 2018, 12 * 3600));
    EXPECT_EQ(current->GetSaves(), 0);
}

TEST_F(DocInfoTest, ACapOfZeroKeepsNoHistory)
{
    // With a cap of 0 loading keeps no period, starting and updating a period create none, and
    // storing gives back the loaded bytes unchanged.
    std::vector<BYTE> bytes = DocInfoBytes(0, 3);
    VDocInfo info;
    LoadBytes(info, bytes);
    EXPECT_EQ(info.GetHistoryCap(), 0);
    EXPECT_EQ(info.GetCurrentPeriod(), nullptr);
    info.StartOpenPeriod();
    info.UpdateOpenPeriod();
    EXPECT_EQ(info.GetCurrentPeriod(), nullptr);
    EXPECT_TRUE(info.GetHistory().IsEmpty());
    EXPECT_EQ(StoreBytes(info), bytes);   // no history written after the cap
}

TEST_F(DocInfoTest, OldFilesHoldNoCapAndNoHistory)
{
    // A revision-101 file has no cap, so loading gives the cap 100 and one new period that is the
    // current one.
    std::vector<BYTE> bytes = DocInfoBytes(0, 0, 101);
    VDocInfo info;
    LoadBytes(info, bytes, 101);
    EXPECT_EQ(info.GetAuthor(), "Author");
    EXPECT_EQ(info.GetHistoryCap(), 100);
    ASSERT_EQ(info.GetHistory().GetCount(), 1);
    EXPECT_EQ(info.GetCurrentPeriod(), PeriodAt(info.GetHistory(), 0));
}

TEST_F(DocInfoTest, SavesUpdateTheOnePeriodOfTheOpening)
{
    VDocInfo info;
    EXPECT_EQ(info.GetCurrentPeriod(), nullptr);
    // With no period yet the first update creates one; each update counts a save, and the open
    // time is seconds since the start, 90 after the clock moves on 90 seconds.
    info.UpdateOpenPeriod();
    AfxClockSetFake(noon + 90);
    info.UpdateOpenPeriod();
    ASSERT_EQ(info.GetHistory().GetCount(), 1);
    const VStorageData* period = info.GetCurrentPeriod();
    EXPECT_EQ(period->GetSaves(), 2);
    EXPECT_EQ(period->GetOpenTime(), 90);

    // The next opening keeps the period and starts its own.
    VDocInfo reopened;
    // Reloading keeps the stored period, with its start, saves and open time, and appends a new
    // current period after it, giving 2.
    LoadBytes(reopened, StoreBytes(info));
    ASSERT_EQ(reopened.GetHistory().GetCount(), 2);
    const VStorageData* stored = PeriodAt(reopened.GetHistory(), 0);
    EXPECT_EQ(stored->GetStarted(), VDateTime(21, 6, 2018, 12 * 3600));
    EXPECT_EQ(stored->GetSaves(), 2);
    EXPECT_EQ(stored->GetOpenTime(), 90);
    EXPECT_EQ(reopened.GetCurrentPeriod(), PeriodAt(reopened.GetHistory(), 1));
}

TEST_F(DocInfoTest, AHistoryNamingOnePeriodTwiceIsRefused)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        VRevisionLevel level(VRevisionLevel::CurrentRevision);
        level.Attach(ar);
        for (int i = 0; i < 5; ++i)
            ar << CString();
        // Five empty texts, the byte 0 and the cap 100, followed by a list that holds the same
        // stack period twice; the list's Serialize writes the second as a reference back to the
        // first.
        ar << (BYTE)0 << 100;
        VStorageData period;
        CObList history;
        history.AddTail(&period);
        history.AddTail(&period);
        history.Serialize(ar);
        ar.Close();
    }
    VDocInfo info;
    try {
        LoadBytes(info, file.Detach());
        ADD_FAILURE() << "the back-reference was accepted";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::badIndex);
        // MFC throws archive exceptions as heap pointers, which are released with Delete.
        e->Delete();
    }
}

TEST_F(DocInfoTest, XmlAndImport3x)
{
    VDocInfo info;
    LoadBytes(info, DocInfoBytes(0, 0));
    info.SetTitle("Log <2018>");
    // The XML has title, subject, author and keywords, with the title escaped; the comments are
    // not written.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { info.ExportXml(w); }),
              "<doc-info>\r\n"
              "  <title>Log &lt;2018&gt;</title>\r\n"
              "  <subject>Subject</subject>\r\n"
              "  <author>Author</author>\r\n"
              "  <keywords>Keys</keywords>\r\n"
              "</doc-info>\r\n");

    ByteWriter bytes;
    // The five 3.x texts are title, subject, author, keywords and comments in that order, and the
    // empty second and fourth leave subject and keywords as loaded.
    for (const char* text : {"Old log", "", "Me", "", "Notes"})
        Put3xText(bytes, text);
    CMemFile file(bytes.Bytes());
    info.Import3x(file);
    EXPECT_EQ(info.GetTitle(), "Old log");
    EXPECT_EQ(info.GetSubject(), "Subject");   // an empty 3.x text leaves the field
    EXPECT_EQ(info.GetAuthor(), "Me");
    EXPECT_EQ(info.GetKeywords(), "Keys");
    EXPECT_EQ(info.GetComments(), "Notes");
}

} // namespace
