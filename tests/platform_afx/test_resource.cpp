// String resources: lookup through the resource module, the program's tables and the layer's
// own framework strings; the %1..%9 inserts.
#include <gtest/gtest.h>

#include "afx/afx_resource.h"

namespace {

// The program's table, registered under the instance handle; it overrides the layer's
// AFX_IDP_PARSE_INT text and has no id 101, so 101 exists only in the plug-in's table.
const AfxStringEntry kProgramStrings[] = {
    {100, "program text"},
    {102, "only in the program"},
    {AFX_IDP_PARSE_INT, "Enter a whole number."},
};
// A registrar links its table to the module handle for as long as it lives; the title test shows
// that a table stops being found once its registrar goes out of scope.
const AfxStringTableRegistrar kProgramTable(AfxGetInstanceHandle(), kProgramStrings);

// Stands in for a plug-in library: any address unique to it serves as its handle.
const char kPlugInAnchor = 0;
HINSTANCE plugInModule() { return (HINSTANCE)(const void*)&kPlugInAnchor; }

const AfxStringEntry kPlugInStrings[] = {
    {100, "plug-in text"},
    {101, "only in the plug-in"},
};
const AfxStringTableRegistrar kPlugInTable(plugInModule(), kPlugInStrings);

CString load(UINT id)
{
    // Starts as "stale" so that a failed load shows: a failed LoadString must empty the string,
    // not leave the old text in it.
    CString s("stale");
    s.LoadString(id);
    return s;
}

} // namespace

TEST(Resources, TheTestExecutableIsTheProgram)
{
    EXPECT_NE(AfxGetInstanceHandle(), nullptr);
    // Outside any resource scope, both this module and the resource handle are the instance
    // handle.
    EXPECT_EQ(AfxThisModule(), AfxGetInstanceHandle());
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    // The layer's code lies in another module.
    EXPECT_NE(AfxModuleFromAddress((const void*)&AfxGetInstanceHandle), AfxGetInstanceHandle());
}

TEST(Resources, LoadStringFromTheProgramAndTheLayer)
{
    // Lookup tries the program's table first and then the layer's framework strings: 100 comes
    // from kProgramStrings, "Ready" from the layer.
    EXPECT_EQ(load(100), "program text");
    EXPECT_EQ(load(AFX_IDS_IDLEMESSAGE), "Ready");
    EXPECT_EQ(load(AFX_IDP_ASK_TO_SAVE), "Save changes to %1?");
    EXPECT_EQ(load(AFX_IDP_PARSE_UINT), "Please enter a positive integer.");
    EXPECT_EQ(load(AFX_IDP_PARSE_INT), "Enter a whole number.");   // the program's table wins

    CString s("stale");
    // A failed LoadString returns FALSE and clears the string instead of keeping "stale".
    EXPECT_FALSE(s.LoadString(101));   // the plug-in's string is not the program's
    EXPECT_EQ(s, "");
    EXPECT_FALSE(s.LoadString(65000));
}

TEST(Resources, APlugInLooksInItsOwnTableFirst)
{
    {
        // While the scope lives, the resource handle is the plug-in, and lookups try the plug-in's
        // table, then the program's, then the layer's strings; when the block ends, the handle
        // goes back to the instance.
        AfxResourceScope scope(plugInModule());
        EXPECT_EQ(AfxGetResourceHandle(), plugInModule());
        EXPECT_EQ(load(100), "plug-in text");
        EXPECT_EQ(load(101), "only in the plug-in");
        EXPECT_EQ(load(102), "only in the program");
        EXPECT_EQ(load(AFX_IDP_PARSE_REAL), "Please enter a number.");
        // AfxFindStringResource searches only the given module's table, so id 102, which was found
        // through the program's table above, is null here.
        EXPECT_EQ(AfxFindStringResource(plugInModule(), 102), nullptr);
    }
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    EXPECT_EQ(load(100), "program text");
}

TEST(Resources, TheTitleIsTheProgramsOrElseTheExecutableName)
{
    // With no AFX_IDS_APP_TITLE entry in any table, the title falls back to the executable's name.
    EXPECT_EQ(load(AFX_IDS_APP_TITLE), "test_platform_afx");
    {
        static const AfxStringEntry title[] = {{AFX_IDS_APP_TITLE, "Kirovane"}};
        AfxStringTableRegistrar registered(AfxGetInstanceHandle(), title);
        EXPECT_EQ(load(AFX_IDS_APP_TITLE), "Kirovane");
    }
    // The table left with its registrar, as when its library is unloaded.
    EXPECT_EQ(load(AFX_IDS_APP_TITLE), "test_platform_afx");
}

TEST(Resources, FormatStringInserts)
{
    CString s;
    AfxFormatString2(s, AFX_IDP_PARSE_INT_RANGE, "1", "10");
    EXPECT_EQ(s, "Please enter an integer between 1 and 10.");
    AfxFormatString1(s, AFX_IDP_PARSE_STRING_SIZE, "30");
    EXPECT_EQ(s, "Please enter no more than 30 characters.");
    AfxFormatString1(s, 65000, "x");
    EXPECT_EQ(s, "");
}

TEST(Resources, InsertsReplaceOnlyPresentArgumentsOnce)
{
    const LPCTSTR two[] = {"a", "b"};
    // Trace: %2 becomes "b" and %1 becomes "a"; "%%" stays as two characters; %3 has no argument
    // and %0 is not an insert, so both stay; a trailing lone % stays too.
    EXPECT_EQ(AfxFormatInserts("%2%1 %% %3 %0 %", two, 2), "ba %% %3 %0 %");
    const LPCTSTR tricky[] = {"%2", "x"};
    // Inserted text is not scanned again, so the "%2" that replaced %1 stays literal.
    EXPECT_EQ(AfxFormatInserts("%1-%2", tricky, 2), "%2-x");
    const LPCTSTR missing[] = {nullptr};
    // A null argument inserts nothing, and a null format gives an empty result.
    EXPECT_EQ(AfxFormatInserts("[%1]", missing, 1), "[]");
    EXPECT_EQ(AfxFormatInserts(nullptr, two, 2), "");
    CString s;
    // With only one argument, the %2 in the resource string is left as written.
    AfxFormatString1(s, AFX_IDP_PARSE_INT_RANGE, "1");
    EXPECT_EQ(s, "Please enter an integer between 1 and %2.");
}
