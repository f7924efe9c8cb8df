/*
 * Each area object adds its table to one shared list while static objects are being set up.
 * KiroLoadStrings turns every table in that list into a registrar once, and KiroStringEntries
 * copies all entries into one vector. Areas created after the first KiroLoadStrings call are never
 * registered.
 */
#include "res/strings/KiroStrings.h"

#include <memory>
#include <span>

namespace kiro_strings_detail {

std::vector<std::span<const AfxStringEntry>>& Areas()
{
    // A function-local static is built on first use, so area objects in other files can add to it
    // during their own static setup, whatever the order of setup across files.
    static std::vector<std::span<const AfxStringEntry>> areas;
    return areas;
}

} // namespace kiro_strings_detail

using kiro_strings_detail::Areas;

KiroStringArea::KiroStringArea(const AfxStringEntry* entries, size_t count) { Areas().emplace_back(entries, count); }

void KiroLoadStrings()
{
    // The registrars live as long as the program; a second call registers nothing more.
    static const std::vector<std::unique_ptr<AfxStringTableRegistrar>> registrars = [] {
        std::vector<std::unique_ptr<AfxStringTableRegistrar>> tables;
        // Only the areas added by the time of the first call are turned into registrars.
        for (std::span<const AfxStringEntry> area : Areas())
            tables.push_back(std::make_unique<AfxStringTableRegistrar>(AfxGetInstanceHandle(), area.data(), area.size()));
        return tables;
    }();
}

std::vector<AfxStringEntry> KiroStringEntries()
{
    std::vector<AfxStringEntry> entries;
    // Entries keep their area order and the order within each area. Duplicates are not merged.
    for (std::span<const AfxStringEntry> area : Areas())
        entries.insert(entries.end(), area.begin(), area.end());
    return entries;
}
