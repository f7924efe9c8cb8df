// The texts of the fitness entries manager and of the delimited import of account records and
// fitness entries.
#include "log/VDiaryImport.h"
#include "manage/diary/FitnessIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kFitnessStrings[] = {
    {IDS_DUPLICATE_FITNESS, "Two or more fitness entries exist for date '%1'."},
    {IDS_ERROR_READING_DATE, "Error reading date."},
    {IDS_AMBIGUOUS_OBJECT, "Ambiguous %s found in record %d"},
};

const KiroStringArea g_fitnessStringArea(kFitnessStrings);

} // namespace
