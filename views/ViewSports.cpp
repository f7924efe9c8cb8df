/*
 * Builds the sport lists and year span that views show. ViewSportsShown walks sport numbers 1 to
 * 14 and names each kept sport through ViewSportName, which reads the string table for built-in
 * sports and the user list's sport for the rest. It cuts every name to 31 characters.
 * ViewYearBounds takes the head and tail of each non-empty list.
 */
#include "views/ViewSports.h"

#include <algorithm>

#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VEntryOptions.h"
#include "log/VUserSport.h"

namespace view_sports_detail {

// The loops read entryLists indices 1 to 14, so arrays passed in need at least 15 slots.
constexpr int kViewSports = 14;
constexpr int kViewFirstUserSport = 6;
constexpr int kViewMaxSportName = 31;

} // namespace view_sports_detail

using namespace view_sports_detail;

CString ViewSportName(VEntryList* const* entryLists, int sport)
{
    CString name;
    // String table items count from 0, so sport 3 reads item 2.
    if (sport >= 1 && sport < kViewFirstUserSport)
        name = VStringTbl::ItemText(IDS_TBL_SPORTS, sport - 1, "");
    else if (sport <= kViewSports && entryLists && entryLists[sport])
        name = static_cast<const VEntryUserList*>(entryLists[sport])->GetSport().GetName();
    return name.CharLeft(kViewMaxSportName);
}

std::vector<XViewSport> ViewSportsShown(VEntryList* const* entryLists, const VEntryOptionList* options,
                                        BOOL userOptions)
{
    std::vector<XViewSport> sports;
    for (int sport = 1; sport <= kViewSports; ++sport) {
        const VEntryOptions* option = options ? options->GetByID((WORD)sport) : nullptr;
        if (sport >= kViewFirstUserSport) {
            const auto* list = entryLists ? static_cast<const VEntryUserList*>(entryLists[sport]) : nullptr;
            if (!list || list->GetSport().GetIcon() < 0)
                continue;
            // Without userOptions, a user sport with a list and an icon of 0 or more is listed
            // even if its option is missing or disabled.
            if (!userOptions) {
                sports.push_back({sport, ViewSportName(entryLists, sport)});
                continue;
            }
            if (!option)
                continue;
        }
        if (option && option->TestFlag(VEntryOptions::FlagDisabled))
            continue;
        sports.push_back({sport, ViewSportName(entryLists, sport)});
    }
    return sports;
}

void ViewYearBounds(VEntryList* const* entryLists, int& first, int& last, int skipSport)
{
    // These starting values let min and max take the first real year. With no non-empty list they
    // stay 9999 and 0, so first ends up greater than last.
    first = 9999;
    last = 0;
    for (int sport = 1; entryLists && sport <= kViewSports; ++sport) {
        const VEntryList* list = entryLists[sport];
        if (sport == skipSport || !list || list->IsEmpty())
            continue;
        // The lists keep their entries in date order.
        first = std::min(first, VEntryList::EntryAt(list->GetHead())->GetDateTime().GetYear());
        last = std::max(last, VEntryList::EntryAt(list->GetTail())->GetDateTime().GetYear());
    }
}
