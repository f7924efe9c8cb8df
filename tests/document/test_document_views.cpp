// The view data the document stores: view options and entry view styles.
#include <cstring>

#include "tests/support/document_test_support.h"
#include "tests/support/model_test_support.h"

using namespace doc_test;
using core_test::ByteWriter;
using core_test::LoadBytes;
using core_test::StoreBytes;

namespace {

// The fixture adds nothing to DocumentTest; it groups the view option tests.
class ViewOptionTest : public DocumentTest {};

// A stored option made from the current layout with the sport values of sport 1 replaced.
std::vector<BYTE> OptionWithSportOne(int valueKind, bool summaryLine)
{
    // The option is stored with the current layout, so only the reading revision passed to
    // LoadBytes decides how the stored kind and flag are understood.
    VViewOption option("stored");
    option.SetValueKind(1, valueKind);
    option.SetFlag(VViewOption::FlagSummaryLine, summaryLine);
    return StoreBytes(option);
}

TEST_F(ViewOptionTest, ANewOptionHasTheDefaults)
{
    VViewOption option("default");
    for (int bit = 0; bit < 32; ++bit) {
        // A new option sets flag bits 0, 3, 12 to 18, 21 and 22, and clears every other bit of the
        // 32.
        bool expected = bit == 0 || bit == 3 || (bit >= 12 && bit <= 18) || bit == 21 || bit == 22;
        EXPECT_EQ(option.IsFlag(bit) != 0, expected) << bit;
    }
    EXPECT_EQ(option.GetViewDate(), VDate(21, 6, 2018));
    EXPECT_EQ(option.GetBarHeight(), 4);
    const COLORREF colours[] = {RGB(0, 0, 255), RGB(0, 128, 0), RGB(128, 0, 128), RGB(0, 0, 0), RGB(128, 128, 0)};
    for (int sport = 1; sport <= 5; ++sport)
        EXPECT_EQ(option.GetColour(sport), colours[sport - 1]) << sport;
    for (int sport = 1; sport <= 14; ++sport) {
        EXPECT_EQ(option.GetValueKind(sport), VViewOption::ValueExerciseTime);
        EXPECT_EQ(option.GetSelectGroup(sport), 0);
        // Each of the 14 time formats formats 3725 seconds, which is 1 h 2 min 5 s, as "01:02:05".
        option.GetTimeFormat(sport).SetSeconds(3725);
        EXPECT_STREQ(option.GetTimeFormat(sport).Format(), "01:02:05");
    }
    struct Font {
        LONG height;
        LONG weight;
        BYTE italic;
        const char* face;
    };
    const Font fonts[] = {{-20, 400, 0, "Times New Roman"}, {-16, 700, 0, "Times"}, {-16, 400, 1, "Ariel"}, {-10, 400, 0, "Times"}};
    for (int i = 0; i < 4; ++i) {
        // Each default font keeps every field not listed in the table at zero, apart from the char
        // set and a clip precision of 1.
        const LOGFONT& lf = option.GetFonts()[i];
        EXPECT_EQ(lf.lfHeight, fonts[i].height);
        EXPECT_EQ(lf.lfWeight, fonts[i].weight);
        EXPECT_EQ(lf.lfItalic, fonts[i].italic);
        EXPECT_STREQ(lf.lfFaceName, fonts[i].face);
        EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(lf.lfClipPrecision, 1);
        EXPECT_EQ(lf.lfWidth + lf.lfEscapement + lf.lfOrientation + lf.lfOutPrecision + lf.lfQuality + lf.lfPitchAndFamily +
                      lf.lfUnderline + lf.lfStrikeOut,
                  0);
    }
}

TEST_F(ViewOptionTest, TheStoredLayoutKeepsFourteenSportsAndTheFontRecords)
{
    VViewOption option("Print");
    option.SetSelectGroup(2, 0x0102);
    option.SetColour(14, RGB(1, 2, 3));
    option.GetTimeFormat(3).SetFormat("hh:mm");
    option.SetNotes("Notes");
    // Byte 31 is the last of the 32 face name bytes. Overwriting it leaves a name with no
    // terminator, and the record must still round-trip byte for byte.
    option.GetFonts()[3].lfFaceName[31] = 'z';   // a face name without its end is kept as stored
    std::vector<BYTE> bytes = StoreBytes(option);
    VBaseName base("Print");
    // Offsets below count from the end of the stored base name, which is the same size for an
    // option of the same name.
    size_t at = StoreBytes(base).size();

    // The sum is 12 bytes of three four-byte fields, a 2-byte sport count, two 28-byte blocks of
    // 14 two-byte values, a 2-byte font count, four 60-byte LOGFONT records, 6 bytes, 28 bytes of
    // time format codes and 56 bytes of colours.
    ASSERT_EQ(bytes.size(), at + 4 + 4 + 4 + 2 + 28 + 28 + 2 + 4 * 60 + 6 + 28 + 56);
    EXPECT_EQ(bytes[at + 12], 14);                      // the sport count
    // Sport 1's select group sits at at + 14, so sport 2's WORD 0x0102 starts two bytes later and
    // is stored low byte first.
    EXPECT_EQ(bytes[at + 14 + 2], 0x02);                // the select group of sport 2
    EXPECT_EQ(bytes[at + 14 + 3], 0x01);
    EXPECT_EQ(bytes[at + 70], 4);                       // the font count
    // The face name starts 28 bytes into a LOGFONT record. This is the first record, which holds
    // the default "Times New Roman", and the 16 bytes compared include its terminator.
    EXPECT_EQ(std::memcmp(&bytes[at + 72 + 28], "Times New Roman", 16), 0);
    size_t formats = at + 72 + 240 + 6;
    // The format codes are two bytes per sport, so sport 3's code sits 4 bytes into the block.
    EXPECT_EQ(bytes[formats + 4] | bytes[formats + 5] << 8, option.GetTimeFormat(3).GetFormatCode());
    // The last colour is sport 14's RGB(1, 2, 3), whose four bytes are stored as 1, 2, 3, 0. That
    // puts 1 four bytes from the end and 0 at the end.
    EXPECT_EQ(bytes.back(), 0);
    EXPECT_EQ(bytes[bytes.size() - 4], 1);

    VViewOption reread;
    LoadBytes(reread, bytes);
    EXPECT_EQ(reread.GetName(), "Print");
    EXPECT_EQ(reread.GetSelectGroup(2), 0x0102);
    EXPECT_EQ(reread.GetColour(14), RGB(1, 2, 3));
    EXPECT_EQ(reread.GetNotes(), "Notes");
    EXPECT_EQ(reread.GetTimeFormat(3).GetFormatCode(), option.GetTimeFormat(3).GetFormatCode());
    EXPECT_EQ(std::memcmp(reread.GetFonts(), option.GetFonts(), sizeof(LOGFONT) * 4), 0);
    // Storing the reread option must give the same bytes, which proves no field is lost or
    // reformatted on the way.
    EXPECT_EQ(StoreBytes(reread), bytes);
}

TEST_F(ViewOptionTest, OlderRevisionsReadTheirValueKindsAndSummaryLine)
{
    struct Case {
        WORD revision;
        int storedKind;
        int kind;
        bool summaryLine;
    };
    // Up to revision 100, a stored kind of 4 means nothing and 3 means average speed; from
    // revision 101, 4 means calories. Revisions up to 121 turn the summary line on even though the
    // stored flag is off, and revision 122 takes the stored flag.
    const Case cases[] = {
        {100, 4, VViewOption::ValueNothing, true},   {100, 3, VViewOption::ValueAverageSpeed, true},
        {101, 4, VViewOption::ValueCalories, true},  {121, 2, VViewOption::ValueDistance, true},
        {122, 2, VViewOption::ValueDistance, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revision);
        VViewOption option;
        LoadBytes(option, OptionWithSportOne(c.storedKind, false), c.revision);
        EXPECT_EQ(option.GetValueKind(1), c.kind);
        EXPECT_EQ(option.IsFlag(VViewOption::FlagSummaryLine) != 0, c.summaryLine);
    }
}

TEST_F(ViewOptionTest, MoreSportsOrFontsThanTheRecordHoldsIsADamagedFile)
{
    VBaseName base("x");
    size_t at = StoreBytes(base).size();
    // Raising the sport count from 14 to 15, or the font count from 4 to 5, claims more values
    // than the record holds.
    for (size_t countAt : {at + 12, at + 70}) {
        VViewOption source("x");
        std::vector<BYTE> bytes = StoreBytes(source);
        bytes[countAt] += 1;
        VViewOption option;
        int cause = 0;
        try {
            LoadBytes(option, bytes);
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::badIndex) << countAt;
    }
}

TEST_F(ViewOptionTest, CopyTakesEveryEditedValue)
{
    VViewOption source("Screen");
    source.SetFlag(VViewOption::FlagWeeklySummary, TRUE);
    source.SetViewDate(VDate(1, 1, 2017));
    source.SetNotes("n");
    source.SetBarHeight(9);
    source.SetValueKind(9, VViewOption::ValueCalories);
    source.SetSelectGroup(9, 4);
    source.SetColour(9, RGB(9, 9, 9));
    source.GetTimeFormat(9).SetFormat("mmm");
    std::strcpy(source.GetFonts()[2].lfFaceName, "Not installed");
    VViewOption copy;
    // Copy takes the name as well as every value edited above, including a font face name that has
    // no matching installed font.
    copy.Copy(source);
    EXPECT_EQ(copy.GetName(), "Screen");
    EXPECT_EQ(copy.GetFlags(), source.GetFlags());
    EXPECT_EQ(copy.GetViewDate(), VDate(1, 1, 2017));
    EXPECT_EQ(copy.GetNotes(), "n");
    EXPECT_EQ(copy.GetBarHeight(), 9);
    EXPECT_EQ(copy.GetValueKind(9), VViewOption::ValueCalories);
    EXPECT_EQ(copy.GetSelectGroup(9), 4);
    EXPECT_EQ(copy.GetColour(9), RGB(9, 9, 9));
    EXPECT_EQ(copy.GetTimeFormat(9).GetFormatCode(), source.GetTimeFormat(9).GetFormatCode());
    EXPECT_EQ(std::memcmp(copy.GetFonts(), source.GetFonts(), sizeof(LOGFONT) * 4), 0);
}

TEST_F(ViewOptionTest, TheListNamesItsDefaultPrinterAndCurrentOptions)
{
    VViewOptionList list;
    EXPECT_EQ(list.GetCurrentId(), 0);
    EXPECT_EQ(list.GetCurrentOption(), nullptr);
    auto* screen = new VViewOption("screen");
    auto* printer = new VViewOption("printer");
    list.Insert(screen);
    list.Insert(printer);
    // Neither current nor default: the first option in name order.
    EXPECT_EQ(list.GetCurrentId(), printer->GetID());
    list.SetDefaultId(screen->GetID());
    list.SetPrinterId(printer->GetID());
    EXPECT_EQ(list.GetCurrentOption(), screen);
    list.SetCurrentId(printer->GetID());
    EXPECT_EQ(list.GetCurrentOption(), printer);

    // Stored and read, the current option is the default one again.
    VViewOptionList reread;
    LoadBytes(reread, StoreBytes(list));
    EXPECT_EQ(reread.GetDefaultId(), screen->GetID());
    EXPECT_EQ(reread.GetPrinterId(), printer->GetID());
    // The current id is not stored, so after reading it starts again at the default id.
    EXPECT_EQ(reread.GetCurrentId(), screen->GetID());

    // Deleting the option that is the printer option resets the printer id to 0 and leaves the
    // default id alone.
    list.DeleteOption(printer);
    EXPECT_EQ(list.GetPrinterId(), 0);
    EXPECT_EQ(list.GetDefaultId(), screen->GetID());
    EXPECT_EQ(list.GetCount(), 1);
    // Both lists hold options created with new, so each is emptied before the test ends.
    list.DeleteAll();
    reread.DeleteAll();
}

TEST_F(ViewOptionTest, GroupUseIsPerSport)
{
    VViewOptionList list;
    for (const char* name : {"a", "b"}) {
        auto* option = new VViewOption(name);
        option->SetSelectGroup(1, 5);
        option->SetSelectGroup(2, 5);
        list.Insert(option);
    }
    EXPECT_EQ(list.CountGroupUse(5, 1), 2);
    // ClearGroupUse returns how many options it changed. It clears group 5 only for sport 1, so
    // sport 2 keeps its two uses.
    EXPECT_EQ(list.ClearGroupUse(5, 1), 2);
    EXPECT_EQ(list.CountGroupUse(5, 1), 0);
    EXPECT_EQ(list.CountGroupUse(5, 2), 2);
    list.DeleteAll();
}

TEST_F(ViewOptionTest, The3xListReadsItsOptions)
{
    ByteWriter bytes;
    model_test::Put3xListHeader(bytes);
    // The two WORDs become the default and printer ids, 3 and 4. The short is the count of records
    // that follow.
    bytes.Put<WORD>(3).Put<WORD>(4).Put<short>(1);
    model_test::Put3xNamedRecord(bytes, 3, "Old screen");
    bytes.Put<DWORD>(1u << VViewOption::FlagMarkEaster).Put<int>(VDate(2, 3, 1999).GetJulianDay());
    // One short per sport 1 to 5: sport 2's 3 reads as average speed and sport 5's 5 as nothing.
    for (short kind : {2, 3, 1, 0, 5})
        bytes.Put<short>(kind);
    // Bits 12, 15, 13, 14, 16, 17, 18 and 4 in this order.
    for (BYTE on : {1, 0, 1, 0, 1, 0, 1, 1})
        bytes.Put<BYTE>(on);
    // One WORD per sport 1 to 5, so sport 1 gets group 7 and sport 5 gets group 9.
    for (WORD group : {7, 0, 0, 0, 9})
        bytes.Put<WORD>(group);
    model_test::Put3xText(bytes, "old notes");
    for (COLORREF colour : {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0), RGB(5, 0, 0)})
        bytes.Put<DWORD>(colour);
    CMemFile file(bytes.Bytes().data(), bytes.Bytes().size());

    VViewOptionList list;
    list.ImportList3x(file);
    EXPECT_EQ(list.GetDefaultId(), 3);
    EXPECT_EQ(list.GetPrinterId(), 4);
    // The current id starts at the default id, 3, as it does after a stored list is read.
    EXPECT_EQ(list.GetCurrentId(), 3);
    VViewOption* option = list.GetByID(3);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->GetName(), "Old screen");
    EXPECT_EQ(option->GetViewDate(), VDate(2, 3, 1999));
    EXPECT_EQ(option->GetValueKind(2), VViewOption::ValueAverageSpeed);
    EXPECT_EQ(option->GetValueKind(5), VViewOption::ValueNothing);
    // Bits 4, 12, 13, 16 and 18 come from the bytes set to 1. Bit 2 is the FlagMarkEaster bit of
    // the stored DWORD. None of the defaults, such as bits 0, 3 and 14, survive, so the import
    // replaces the flags rather than adding to them.
    const int expectedBits[] = {2, 4, 12, 13, 16, 18};
    DWORD expected = 0;
    for (int bit : expectedBits)
        expected |= 1u << bit;
    EXPECT_EQ(option->GetFlags(), expected);
    EXPECT_EQ(option->GetSelectGroup(1), 7);
    EXPECT_EQ(option->GetSelectGroup(5), 9);
    EXPECT_EQ(option->GetNotes(), "old notes");
    EXPECT_EQ(option->GetColour(4), RGB(4, 0, 0));
    // The 3x record holds no bar height or fonts, so those keep the defaults of a new option.
    EXPECT_EQ(option->GetBarHeight(), 4);
    EXPECT_STREQ(option->GetFonts()[0].lfFaceName, "Times New Roman");
    list.DeleteAll();
}

// ---- entry view styles

class EntryViewTest : public DocumentTest {};

TEST_F(EntryViewTest, OneListStoresBothFormsOfStyle)
{
    VEntryViewList list;
    auto* yearly = new VEntryViewGallery;
    yearly->SetName("Yearly");
    yearly->SetViewType(VEntryViewData::ViewYearly);
    yearly->SetSport(3);
    yearly->SetValueCode(VEntryViewData::ValueOdoDistance);
    yearly->SetSelectGroup(12);
    yearly->SetGallery(VEntryViewData::Gallery3DBars);
    yearly->SetShowYearly(TRUE);
    list.Insert(yearly);
    auto* summary = new VEntrySummaryView;
    summary->SetName("Summary");
    summary->SetViewType(VEntryViewData::ViewEntrySummary);
    list.Insert(summary);

    VEntryViewList reread;
    LoadBytes(reread, StoreBytes(list));
    // The cast only succeeds if the list read the record back as the same form it stored, here the
    // gallery form.
    auto* readYearly = dynamic_cast<VEntryViewGallery*>(reread.FindView(yearly->GetID()));
    ASSERT_NE(readYearly, nullptr);
    EXPECT_EQ(readYearly->GetSport(), 3);
    EXPECT_EQ(readYearly->GetValueCode(), VEntryViewData::ValueOdoDistance);
    EXPECT_EQ(readYearly->GetSelectGroup(), 12);
    EXPECT_EQ(readYearly->GetGallery(), VEntryViewData::Gallery3DBars);
    EXPECT_TRUE(readYearly->IsShowYearly());
    // A summary style without ranges stores a count of 0 and reads back without any.
    auto* readSummary = dynamic_cast<VEntrySummaryView*>(reread.FindView(summary->GetID()));
    ASSERT_NE(readSummary, nullptr);
    CArray<float, float> ranges;
    // The range added first must be gone after the call, so GetRanges replaces the array's
    // contents instead of appending.
    ranges.Add(1);
    readSummary->GetRanges(ranges);
    EXPECT_EQ(ranges.GetSize(), 0);
    // A new summary style ignores zero values and shows no mean, and storing and reading keeps
    // both settings.
    EXPECT_TRUE(readSummary->IsIgnoreZeroValues());
    EXPECT_FALSE(readSummary->IsShowMean());
    EXPECT_EQ(StoreBytes(reread), StoreBytes(list));
    list.DeleteAll();
    reread.DeleteAll();
}

TEST_F(EntryViewTest, TheSummaryFormStoresItsRangesAsFloats)
{
    VEntrySummaryView summary;
    CArray<float, float> ranges;
    ranges.Add(10);
    ranges.Add(42.5f);
    summary.SetRanges(ranges);
    summary.SetShowMean(TRUE);
    std::vector<BYTE> bytes = StoreBytes(summary);
    // The expected tail ends with a WORD count of 2 and the two ranges as four-byte floats. It is
    // compared against the last bytes of the stored summary.
    std::vector<BYTE> tail = ByteWriter().Put<BYTE>(1).Put<BYTE>(1).Put<int>(0).Put<WORD>(2).Put<float>(10).Put<float>(42.5f).Bytes();
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - (std::ptrdiff_t)tail.size()));

    VEntrySummaryView copy(summary);
    // A copied style gets id 0 while keeping the ranges, so it can be inserted as a new style.
    EXPECT_EQ(copy.GetID(), 0);
    CArray<float, float> copied;
    copy.GetRanges(copied);
    ASSERT_EQ(copied.GetSize(), 2);
    EXPECT_EQ(copied[1], 42.5f);
}

TEST_F(EntryViewTest, CopyAndCopySettingsTakeTheirFields)
{
    VEntrySummaryView summary;
    summary.SetName("Summary");
    summary.SetViewType(VEntryViewData::ViewEntrySummary);
    summary.SetSport(2);
    summary.SetValueCode(VEntryViewData::ValueCalories);
    summary.SetSelectGroup(8);
    summary.SetShowMean(TRUE);
    summary.SetIgnoreZeroValues(FALSE);
    summary.SetGallery(VEntryViewData::GalleryBars);

    VEntryViewGallery gallery;
    gallery.SetName("Gallery");
    gallery.SetGallery(VEntryViewData::Gallery3DBars);
    // CopySettings takes the view type, sport and value code. It keeps the target's name, gallery
    // and select group; the select group stays 0 even though the source uses group 8.
    gallery.CopySettings(summary);
    EXPECT_EQ(gallery.GetName(), "Gallery");
    EXPECT_EQ(gallery.GetViewType(), VEntryViewData::ViewEntrySummary);
    EXPECT_EQ(gallery.GetSport(), 2);
    EXPECT_EQ(gallery.GetValueCode(), VEntryViewData::ValueCalories);
    EXPECT_EQ(gallery.GetSelectGroup(), 0);
    EXPECT_EQ(gallery.GetGallery(), VEntryViewData::Gallery3DBars);

    VEntrySummaryView other;
    // Between two summary styles, the mean, zero-value and gallery settings come across too, while
    // the select group still does not.
    other.CopySettings(summary);
    EXPECT_TRUE(other.IsShowMean());
    EXPECT_FALSE(other.IsIgnoreZeroValues());
    EXPECT_EQ(other.GetGallery(), VEntryViewData::GalleryBars);
    EXPECT_EQ(other.GetSelectGroup(), 0);

    VEntrySummaryView fromGallery;
    // A gallery source has no summary settings to give, so the summary keeps its own defaults: it
    // ignores zero values and draws lines, not the source's 3D bars.
    fromGallery.CopySettings(gallery);
    EXPECT_TRUE(fromGallery.IsIgnoreZeroValues());
    EXPECT_EQ(fromGallery.GetGallery(), VEntryViewData::GalleryLines);

    // Copy takes the name and select group as well, but the gallery form keeps its own gallery
    // value.
    gallery.Copy(summary);
    EXPECT_EQ(gallery.GetName(), "Summary");
    EXPECT_EQ(gallery.GetSelectGroup(), 8);
    EXPECT_EQ(gallery.GetGallery(), VEntryViewData::Gallery3DBars);
}

TEST_F(EntryViewTest, StylesAreCountedAndSelectedByViewType)
{
    VEntryViewList list;
    for (int type : {VEntryViewData::ViewYearly, VEntryViewData::ViewYearly, VEntryViewData::ViewWeekly}) {
        auto* style = new VEntryViewGallery;
        style->SetViewType(type);
        list.Insert(style);
    }
    EXPECT_EQ(list.CountOfType(VEntryViewData::ViewYearly), 2);
    // SelectOfType marks the styles of one view type and returns how many it marked. Selecting a
    // type with no styles leaves none selected, so it clears earlier selections.
    EXPECT_EQ(list.SelectOfType(VEntryViewData::ViewWeekly), 1);
    EXPECT_EQ(list.CountSelected(1), 1);
    EXPECT_EQ(list.SelectOfType(VEntryViewData::ViewMonthly), 0);
    EXPECT_EQ(list.CountSelected(1), 0);
    list.DeleteAll();
}

} // namespace
