// The texts of the fitness entries manager.
#include "manage/diary/FitnessIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kFitnessStrings[] = {
    {IDS_DUPLICATE_FITNESS, "Two or more fitness entries exsist for date '%1'."},
};

const KiroStringArea g_fitnessStringArea(kFitnessStrings);

} // namespace
