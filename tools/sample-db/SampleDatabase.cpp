/*
 * Answers the database wizard without a dialog and holds the builder's random helpers and date
 * rules, then makes the sample. WriteSampleDatabase fakes the clock, captures message boxes, seeds
 * the C library's generator and makes a new document. It fills the document through
 * FillSampleDatabase, which runs the parts in their fixed order, and saves it over any old file.
 * The two scope objects undo their changes on every return, and the message text is emptied at
 * each start so that an error holds only the current run's messages.
 */
#include "tools/sample-db/SampleDatabase.h"

#include <algorithm>
#include <cstdlib>

#include "afx/CFile.h"
#include "afx/afx_clock.h"
#include "afx/afx_msgbox.h"
#include "core/VSetup.h"
#include "tools/sample-db/SampleBuilder.h"

namespace sample_database_detail {

// Puts the clock back as it was when the sample is made.
class XClockScope {
public:
    // Saves whether the clock was already fake, together with its time and ticks, before faking
    // it.
    explicit XClockScope(time_t now) : m_wasFake(AfxClockIsFake()), m_saved(AfxClockNow()), m_ticks(AfxClockTicks())
    {
        AfxClockSetFake(now);
    }
    // A clock that was faked before is faked again at its saved time and ticks; otherwise the real
    // clock comes back.
    ~XClockScope()
    {
        if (m_wasFake)
            AfxClockSetFake(m_saved, m_ticks);
        else
            AfxClockReset();
    }
    XClockScope(const XClockScope&) = delete;
    XClockScope& operator=(const XClockScope&) = delete;

private:
    bool m_wasFake;
    time_t m_saved;
    DWORD m_ticks;
};

// The message boxes of a save go into the error text.
class XMessageScope {
public:
    XMessageScope() { m_previous = AfxSetMessageBoxHandler(&Record); }
    ~XMessageScope() { AfxSetMessageBoxHandler(m_previous); }
    XMessageScope(const XMessageScope&) = delete;
    XMessageScope& operator=(const XMessageScope&) = delete;
    static CString& Text()
    {
        static CString text;
        return text;
    }

private:
    // Appends each message to the shared text and answers with the box's default button, so a save
    // never waits for a user.
    static int Record(const char* text, const char*, UINT type, UINT)
    {
        Text() += CString(text) + "\n";
        return AfxDefaultMessageBoxAnswer(type);
    }
    AfxMessageBoxHandler m_previous = nullptr;
};

} // namespace sample_database_detail

using namespace sample_database_detail;

BOOL CSampleDoc::RunDatabaseWizard(XWizardAnswers& answers)
{
    answers.nChoice = XWizardAnswers::ChoiceWizard;
    answers.bMetric = TRUE;
    answers.bBackup = TRUE;
    answers.bRatings = TRUE;
    answers.bMaintTypes = TRUE;
    answers.bAccountClasses = TRUE;
    answers.bStdReports = TRUE;
    answers.bKiro3Reports = FALSE;
    return TRUE;
}

// Rolls a value in [0, total) and walks the weights, subtracting each one it passes: for {1, 3}, a
// roll of 2.5 skips index 0 and lands at 1.5 inside index 1. The final return catches a roll that
// rounding in the subtractions leaves past the last weight; an empty list gives -1.
int XSampleRandom::Weighted(const std::vector<double>& weights)
{
    double total = 0;
    for (double weight : weights)
        total += weight;
    double roll = Real(0, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i])
            return (int)i;
        roll -= weights[i];
    }
    return (int)weights.size() - 1;
}

// A period of 20 years ending in year L starts on 1 January of L - 19.
XSampleBuilder::XSampleBuilder(CKiroDoc& document, const XSampleSpec& sampleSpec)
    : doc(document), spec(sampleSpec), random(sampleSpec.seed), first(1, 1, sampleSpec.lastYear - sampleSpec.years + 1),
      last(31, 12, sampleSpec.lastYear)
{
}

// Splits the years into equal shares of the ids. With 4 bikes over 20 years, bike 0 covers years 0
// to 4 and bike 1 years 5 to 9, so a date in year 7 gets 7 * 4 / 20 = 1. Dates after the period
// keep the last id, max guards against zero years, and an empty list gives 0.
WORD XSampleBuilder::InUse(const std::vector<WORD>& ids, const VDate& date) const
{
    if (ids.empty())
        return 0;
    const size_t share = (size_t)YearIndex(date) * ids.size() / (size_t)std::max(spec.years, 1);
    return ids[std::min(share, ids.size() - 1)];
}

time_t SampleClockMoment(const XSampleSpec& spec)
{
    return CTime(spec.lastYear + 1, 1, 2, 12, 0, 0).GetTime();
}

// The unit is set before the parts so that later reads of the settings see it; each part uses ids
// the earlier parts made, so their order must hold.
XSampleCounts FillSampleDatabase(CKiroDoc& doc, const XSampleSpec& spec)
{
    XSampleBuilder builder(doc, spec);
    // The athlete counts energy in kCal, as the measuring settings let a user choose; the rest
    // stays metric.
    doc.GetSetup().SetUnit(VSetup::UnitCalories, 0);
    MakeSampleCatalogue(builder);
    MakeSampleEquipment(builder);
    MakeSampleTraining(builder);
    MakeSampleMaintenance(builder);
    MakeSampleDiary(builder);
    MakeSampleGroups(builder);
    doc.BuildSportNames();
    doc.SetModified();
    return builder.counts;
}

BOOL WriteSampleDatabase(const XSampleSpec& spec, LPCTSTR path, XSampleCounts* counts, CString* error)
{
    XClockScope clock(SampleClockMoment(spec));
    XMessageScope messages;
    XMessageScope::Text().Empty();
    auto fail = [&](LPCTSTR what) {
        if (error)
            *error = CString(what) + "\n" + XMessageScope::Text();
        return FALSE;
    };
    // The range is checked after the clock and message scopes exist, so their destructors run on
    // this return too.
    if (spec.years < 1 || spec.years > 60)
        return fail("The sample covers 1 to 60 years.");
    // The document's identity words come from the C library's generator.
    std::srand(spec.seed);
    // The generator is seeded before the document is made, so the document's identity words repeat
    // for the same seed.
    CSampleDoc doc;
    if (!doc.OnNewDocument())
        return fail("The new database could not be made.");
    XSampleCounts made = FillSampleDatabase(doc, spec);
    // A sample replaces the file of its name; backups of an earlier sample would only clutter.
    if (CKiroDoc::IsExistingFile(path)) {
        try {
            CFile::Remove(path);
        } catch (CFileException* e) {
            e->Delete();
            return fail("The old file could not be removed.");
        }
    }
    if (!doc.OnSaveDocument(path))
        return fail("The database could not be saved.");
    // The counts reach the caller only after a successful save.
    if (counts)
        *counts = made;
    return TRUE;
}
