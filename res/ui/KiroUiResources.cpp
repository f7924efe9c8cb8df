/*
 * Collects each UI area's tables as its KiroUiArea object is constructed during static
 * initialization; KiroLoadUiResources then builds menu, image and dialog tables for every
 * collected area, bound to the program's instance handle, and keeps them in a function-local
 * static until the program exits.
 */
#include "res/ui/KiroUiResources.h"

#include <memory>
#include <vector>

namespace kiro_ui_detail {

// A function-local static exists from its first call, so areas in other files can push into it
// during their own static initialization, whatever order those run in.
std::vector<KiroUiTables>& Areas()
{
    static std::vector<KiroUiTables> areas;
    return areas;
}

// The registrars of one area; they live as long as the program.
struct Registration {
    std::unique_ptr<AfxMenuTable> menus;
    std::unique_ptr<AfxImageTable> images;
    std::unique_ptr<AfxDialogTable> dialogs;
};

Registration Register(const KiroUiTables& area)
{
    HINSTANCE program = AfxGetInstanceHandle();
    Registration r;
    r.menus = std::make_unique<AfxMenuTable>(area.menus.data(), (int)area.menus.size(), area.accelerators.data(),
                                             (int)area.accelerators.size(), area.toolBars.data(),
                                             (int)area.toolBars.size(), program);
    r.images = std::make_unique<AfxImageTable>(area.images.data(), (int)area.images.size(), program);
    r.dialogs = std::make_unique<AfxDialogTable>(area.dialogs.data(), (int)area.dialogs.size(), program);
    return r;
}

} // namespace kiro_ui_detail

KiroUiArea::KiroUiArea(const KiroUiTables& tables) { kiro_ui_detail::Areas().push_back(tables); }

void KiroLoadUiResources()
{
    // A second call registers nothing more.
    static const std::vector<kiro_ui_detail::Registration> registrations = [] {
        std::vector<kiro_ui_detail::Registration> all;
        for (const KiroUiTables& area : kiro_ui_detail::Areas())
            all.push_back(kiro_ui_detail::Register(area));
        return all;
    }();
}
