// A sample database at a user's scale: one athlete's years of training, made deterministically
// from a seed through the program's own record classes, the new-database path and the document's
// save. The benchmarks open, save and export it; tools/sample-db writes it to a file.
#pragma once

#include <array>

#include "afx/CString.h"
#include "document/CKiroDoc.h"

struct XSampleSpec {
    int years = 20;
    unsigned seed = 1;
    // The sample ends on 31 December of this year; the clock stands on the next 2 January while
    // it is made, so that every stamp is the same on every run.
    int lastYear = 2025;
};

// What a sample holds, for the checks of the code that reads it back.
struct XSampleCounts {
    std::array<int, CKiroDoc::kSportTypes> entries{};   // per sport 1 to 14
    int totalEntries = 0;
    int recordings = 0;           // entries with a recording stored in the database
    long long samples = 0;        // samples of all recordings
    int catalogueObjects = 0;     // bikes, shoes, skis, trails, training types, weather, ...
    int equipment = 0;
    int maintEntries = 0;
    int schedules = 0;
    int fitness = 0;
    int dailyFeelings = 0;
    int events = 0;
    int notes = 0;
    int goals = 0;
    int selectGroups = 0;         // entry groups and record groups
};

// A new database as the database wizard makes it when the user takes the default data files
// (ratings, maintenance types, account classes, the standard report templates), metric units and
// backups, answered without a dialog. The templates are read from the shipped file as they
// stand, so the sample stays the same for the same seed and program.
class CSampleDoc : public CKiroDoc {
protected:
    BOOL RunDatabaseWizard(XWizardAnswers& answers) override;
};

// The moment the clock stands on while a sample is made (noon of 2 January after the last year).
time_t SampleClockMoment(const XSampleSpec& spec);

// Fills a new document (one whose OnNewDocument ran) with the sample's records; the athlete
// counts calories in kCal.
XSampleCounts FillSampleDatabase(CKiroDoc& doc, const XSampleSpec& spec);

// Makes the sample with the new-database path under the sample's clock, saves it to the path
// through the document's save and puts the clock back. FALSE, with the reason in error, when the
// database could not be made or written.
BOOL WriteSampleDatabase(const XSampleSpec& spec, LPCTSTR path, XSampleCounts* counts, CString* error);
