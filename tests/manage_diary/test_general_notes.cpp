// The general notes manager and the note editor: the editor's refusals in their order, the
// character count, the type order, the dates of new notes and copies, deleting the selected rows,
// the groups a note joins, and a long note on a small screen.
#include <string>

#include "manage/diary/DlgCtrlGeneralNotes.h"
#include "manage/diary/DlgEditGeneralNote.h"
#include "manage/diary/GeneralNoteIds.h"
#include "select/DiaryEditIds.h"
#include "tests/support/screen_test_support.h"
#include "tests/manage_diary/account_test_support.h"

using namespace diary_test;

namespace {

// The run helper passes the base fixture's notes, groups, setup and values to the manager. The
// calendar date is fixed at 1.1.2018, which the date-option cases expect.
class GeneralNotesTest : public AccountFixture {
protected:
    BOOL RunNotes()
    {
        DlgCtrlGeneralNotes dialog;
        dialog.m_pNotes = &m_notes;
        dialog.m_pGroups = &m_groups;
        dialog.m_pSetup = &m_setup;
        dialog.m_pValues = &m_values;
        dialog.m_dateCalendar = VDate(1, 1, 2018);
        dialog.DoModal();
        return dialog.IsModified();
    }
    AfxDialogScript& Notes() { return m_driver.OnDialog(IDD_GENERAL_NOTES); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_GENERAL_NOTE); }
    // Collects the notes in list order as typed pointers.
    std::vector<const VGeneralNote*> Listed() const
    {
        std::vector<const VGeneralNote*> notes;
        for (POSITION pos = m_notes.GetHeadPosition(); pos;)
            notes.push_back(static_cast<const VGeneralNote*>(VBaseList::RecordAt(m_notes.GetNext(pos))));
        return notes;
    }
    // The first note whose text matches, or nullptr.
    const VGeneralNote* WithText(const char* text) const
    {
        for (const VGeneralNote* note : Listed())
            if (note->GetText() == text)
                return note;
        return nullptr;
    }
};

// The empty-text question comes whatever the novice setting, with No as its default.
TEST_F(GeneralNotesTest, TheEditorRefusesInOrderAndKeepsTheTimeOfDay)
{
    // The note is at 02:00 (7200 seconds) today; only its date changes below, and the time
    // survives.
    VGeneralNote note;
    note.SetDateTime(VDateTime(kToday, 7200));
    note.SetType(7);   // beyond the types, as from a damaged file
    DlgEditGeneralNote editor;
    editor.SetNote(&note);
    const auto focusIs = [](UINT id) { return [id](AfxDialogView&) { EXPECT_EQ(FocusedId(), id); }; };
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "General note");
            EXPECT_EQ(v.Items(IDC_NOTE_TYPE), (std::vector<CString>{"General", "Accident", "Health"}));
            // Type 7 matches no item, so the combo shows no selection and OK later asks for a
            // type.
            EXPECT_EQ(v.Selection(IDC_NOTE_TYPE), -1);
            EXPECT_EQ(v.Text(IDC_NOTE_CHARACTERS), "0");
        })
        .SetDate(IDC_NOTE_DATE, 2018, 11, 15)
        .Click(IDOK)
        .Do(focusIs(IDC_NOTE_DATE))
        .SetDate(IDC_NOTE_DATE, 2018, 11, 10)
        .Click(IDOK)
        .Do(focusIs(IDC_NOTE_TEXT))
        .Click(IDOK)
        .Do(focusIs(IDC_NOTE_TYPE))
        .Select(IDC_NOTE_TYPE, "Health")
        .Click(IDOK);
    // The answers are used in order. The future date 15.11.2018 gets No. The empty text question,
    // answered with no button given, refuses, and focus goes to the text. Then Yes, after which
    // the missing type is refused. Once Health is chosen, Yes again lets OK through.
    Box("Date is in the future.\nOK to continue?", IDNO);
    Box("Warning: No note text given.\nOK to continue?");
    Box("Warning: No note text given.\nOK to continue?", IDYES);
    Box("No type selected, please select one from the list.");
    Box("Warning: No note text given.\nOK to continue?", IDYES);
    EXPECT_EQ(editor.DoModal(), IDOK);
    // The empty text question has No, its second button, as default.
    EXPECT_EQ(m_driver.MessageBoxes()[1].type & MB_DEFMASK, (UINT)MB_DEFBUTTON2);
    EXPECT_EQ(note.GetDateTime(), VDateTime(VDate(10, 11, 2018), 7200));
    EXPECT_EQ(note.GetType(), VGeneralNote::TypeHealth);
    EXPECT_EQ(note.GetText(), "");
}

TEST_F(GeneralNotesTest, TheCountFollowsEveryKeyInCharactersAndCancelWritesNothing)
{
    // AddNote's default type is General, which Cancel must leave unchanged.
    VGeneralNote* note = AddNote(-1, "Fall");
    DlgEditGeneralNote editor;
    // A fixed date disables the date control, so focus starts on the type.
    editor.m_bDateFixed = TRUE;
    editor.SetNote(note);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_NOTE_DATE));
            EXPECT_EQ(FocusedId(), IDC_NOTE_TYPE);
            // The count is in characters: "Fall" is 4, typing " ü" makes 6, and backspace removes
            // the whole ü, leaving 5.
            EXPECT_EQ(v.Text(IDC_NOTE_CHARACTERS), "4");
        })
        .KeyClick("End")
        .Type(IDC_NOTE_TEXT, " \xC3\xBC")   // " ü": two characters, three bytes
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_NOTE_CHARACTERS), "6"); })
        .Type(IDC_NOTE_TEXT, "\b")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_NOTE_CHARACTERS), "5"); })
        .Select(IDC_NOTE_TYPE, "Accident")
        .Click(IDCANCEL);
    // Neither the typed text nor the Accident type reaches the note.
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(note->GetText(), "Fall");
    EXPECT_EQ(note->GetType(), VGeneralNote::TypeGeneral);
}

TEST_F(GeneralNotesTest, RowsSortByTypeTextAndTwoSelectedRowsGoTogether)
{
    AddNote(-1, "Ride", VGeneralNote::TypeGeneral);
    AddNote(-2, "Fall", VGeneralNote::TypeAccident);
    AddNote(-3, "Cold", VGeneralNote::TypeHealth);
    // Counted but not shown, hence "3 ... out of 4".
    AddNote(-4, "Hidden")->SetSelected(0);
    Notes()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "General notes");
            EXPECT_EQ(v.Columns(IDC_GENERAL_NOTES_LIST), (std::vector<CString>{"Date", "Type", "Text"}));
            // Rows start newest first; Ride is one day old.
            EXPECT_EQ(v.Row(IDC_GENERAL_NOTES_LIST, 0), (std::vector<CString>{"13.11.18", "General", "Ride"}));
            EXPECT_EQ(v.Text(IDC_GENERAL_NOTES_COUNT), "3 general notes shown out of 4");
        })
        .HeaderClick(IDC_GENERAL_NOTES_LIST, 1)
        .Do([](AfxDialogView& v) {
            std::vector<CString> texts;
            for (int row = 0; row < v.RowCount(IDC_GENERAL_NOTES_LIST); ++row)
                texts.push_back(v.RowText(IDC_GENERAL_NOTES_LIST, row, 2));
            // Sorting uses the type's text (Accident, General, Health), not the combo order
            // (General, Accident, Health).
            EXPECT_EQ(texts, (std::vector<CString>{"Fall", "Ride", "Cold"}));
        })
        .ClickRow(IDC_GENERAL_NOTES_LIST, 0)
        .Keys(IDC_GENERAL_NOTES_LIST, "Shift+Down")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GENERAL_NOTES_COUNT), "3 general notes shown out of 4, 2 selected");
            // Two selected rows disable copy and edit, but not delete.
            EXPECT_FALSE(v.IsEnabled(IDC_GENERAL_NOTES_COPY));
            EXPECT_FALSE(v.IsEnabled(IDC_GENERAL_NOTES_EDIT));
        })
        .Click(IDC_GENERAL_NOTES_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_NOTES_COUNT), "1 general note shown out of 2"); })
        .Click(IDOK);
    // Yes deletes Fall and Ride, leaving Cold and the hidden note.
    Box("Do you want to delete the general note(s)?", IDYES);
    EXPECT_TRUE(RunNotes());
    // The delete question has No as its default.
    EXPECT_EQ(m_driver.MessageBoxes()[0].type & MB_DEFMASK, (UINT)MB_DEFBUTTON2);
    EXPECT_NE(WithText("Cold"), nullptr);
    EXPECT_NE(WithText("Hidden"), nullptr);
    EXPECT_EQ(m_notes.GetCount(), 2);
}

TEST_F(GeneralNotesTest, NewNotesAndCopiesTakeTheirDateAndJoinTheDefaultGroups)
{
    struct Case {
        bool calendarOption;
        bool copy;
        VDate date;
    };
    // With the option off, a new note is dated today and a copy keeps the source's day, ten days
    // back. With the option on, both take the manager's calendar date, 1.1.2018. The time is 0 in
    // every case.
    const Case cases[] = {
        {false, false, kToday},
        {true, false, VDate(1, 1, 2018)},
        {false, true, Day(-10)},
        {true, true, VDate(1, 1, 2018)},
    };
    // Diary is a default group of the general note kind, so each new note joins it; Bills is of
    // the account kind.
    VSelectData* diary = AddGroup("Diary", VSelectData::kindGeneralNote, true);
    AddGroup("Bills", VSelectData::kindAccount, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.copy ? "copy" : "create") + (c.calendarOption ? " with option 20" : ""));
        // Each case starts from the source note alone.
        m_notes.DeleteAll();
        AddNote(-10, "Source", VGeneralNote::TypeHealth);
        m_setup.SetOption(VSetup::OptDateGeneralNotes, c.calendarOption);
        if (c.copy)
            Notes().ClickRow(IDC_GENERAL_NOTES_LIST, 0).Click(IDC_GENERAL_NOTES_COPY).Click(IDOK);
        else
            Notes().Key(IDC_GENERAL_NOTES_LIST, VK_INSERT).Click(IDOK);
        Editor().SetText(IDC_NOTE_TEXT, "New").Click(IDOK);
        EXPECT_TRUE(RunNotes());
        const VGeneralNote* made = WithText("New");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetDateTime(), VDateTime(c.date, 0));
        // A copy keeps the source's Health type; a new note starts as General.
        EXPECT_EQ(made->GetType(), c.copy ? VGeneralNote::TypeHealth : VGeneralNote::TypeGeneral);
        EXPECT_TRUE(diary->IsMember(made->GetID()));
    }
}

// A note edited without its group's tick leaves the group.
TEST_F(GeneralNotesTest, UntickingAGroupTakesTheNoteOut)
{
    VGeneralNote* note = AddNote(-1, "Fall", VGeneralNote::TypeAccident);
    VSelectData* falls = AddGroup("Falls", VSelectData::kindGeneralNote);
    // The note belongs to Falls before editing.
    falls->SetMember(TRUE, note->GetID());
    Notes().DoubleClickRow(IDC_GENERAL_NOTES_LIST, 0).Click(IDOK);
    // The groups button opens the group dialog, whose script unticks its only ticked row before
    // OK.
    Editor().Click(IDC_NOTE_GROUPS).Click(IDOK);
    m_driver.OnDialog(IDD_ADD_TO_SELECT_GROUPS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ADD_GROUPS_COUNT), "1 select group(s), 1 selected"); })
        .ClickRow(IDC_ADD_GROUPS_LIST, 0)
        .Click(IDOK);
    EXPECT_TRUE(RunNotes());
    EXPECT_FALSE(falls->IsMember(note->GetID()));
}

// A note longer than any screen is wide leaves the manager inside a small screen's work area with
// its buttons in view; the note is cut where the list ends.
TEST_F(GeneralNotesTest, OnASmallScreenALongNoteLeavesTheManagerInsideWithItsButtons)
{
    // 960 characters, wider than any screen.
    AddNote(-1, CString('x', 960));
    AddNote(-2, "Ride");
    screen_test::SmallScreenOwner owner;
    Notes()
        .Do([](AfxDialogView& v) {
            // Lays out the window before it is measured.
            v.Render();
            EXPECT_TRUE(screen_test::InsideSmallScreen(v.Window()));
            for (UINT id : {(UINT)IDC_GENERAL_NOTES_CREATE, (UINT)IDC_GENERAL_NOTES_COPY, (UINT)IDC_GENERAL_NOTES_EDIT,
                            (UINT)IDC_GENERAL_NOTES_DELETE, (UINT)IDC_GENERAL_NOTES_SELECT, (UINT)IDOK})
                EXPECT_TRUE(screen_test::ShowsWhole(v.Window(), id));
            // Each readability problem the helper reports is added as a separate failure.
            for (const std::string& fault : AfxReadabilityFaults(v.Window()))
                ADD_FAILURE() << fault;
        })
        .Click(IDOK);
    // The modified flag is not checked here; only the layout matters.
    RunNotes();
}

} // namespace
