/*
 * Maps each report type number to the runtime class, list hooks and column catalogue registered
 * for it, and creates reports by type from that map. VReportTypeRegistration registers in its
 * constructor and unregisters in its destructor, so a static registration object binds a type to a
 * class for its own lifetime. Lookups of an unregistered type return null.
 */
#include "report/engine/VReportFactory.h"

#include <map>

#include "report/engine/VReport.h"

namespace reportfactory_detail {

struct ReportClass {
    CRuntimeClass* cls;
    const VReportListHooks* hooks;
    const VCatalogueColumn* catalogue;
};

// Made on first use, so that registrations of libraries loaded at start find it.
std::map<int, ReportClass>& Registry()
{
    static std::map<int, ReportClass> registry;
    return registry;
}

const ReportClass* FindType(int type)
{
    auto found = Registry().find(type);
    return found != Registry().end() ? &found->second : nullptr;
}

} // namespace reportfactory_detail

BOOL VReportFactory::Register(int type, CRuntimeClass* cls, const VReportListHooks* hooks,
                             const VCatalogueColumn* catalogue)
{
    // Refuses a null class, a class without a create function, or one not derived from VReport.
    // try_emplace keeps the first registration, so a duplicate type returns FALSE and leaves the
    // existing entry.
    if (!cls || !cls->m_pfnCreateObject || !cls->IsDerivedFrom(RUNTIME_CLASS(VReport)))
        return FALSE;
    return reportfactory_detail::Registry()
        .try_emplace(type, reportfactory_detail::ReportClass{cls, hooks, catalogue})
        .second;
}

void VReportFactory::Unregister(int type, const CRuntimeClass* cls)
{
    const reportfactory_detail::ReportClass* entry = reportfactory_detail::FindType(type);
    // Erases only when the given class owns the entry, so unregistering with another class leaves
    // that type's registration in place.
    if (entry && entry->cls == cls)
        reportfactory_detail::Registry().erase(type);
}

CRuntimeClass* VReportFactory::GetClass(int type)
{
    const reportfactory_detail::ReportClass* entry = reportfactory_detail::FindType(type);
    return entry ? entry->cls : nullptr;
}

BOOL VReportFactory::IsRegisteredClass(const CRuntimeClass* cls)
{
    for (const auto& [type, entry] : reportfactory_detail::Registry())
        if (entry.cls == cls)
            return TRUE;
    return FALSE;
}

VReport* VReportFactory::CreateReport(int type)
{
    CRuntimeClass* cls = GetClass(type);
    // The static_cast relies on Register having checked that every stored class derives from
    // VReport.
    return cls ? static_cast<VReport*>(cls->CreateObject()) : nullptr;
}

const VReportListHooks* VReportFactory::GetListHooks(const VReport& report)
{
    const reportfactory_detail::ReportClass* entry = reportfactory_detail::FindType(report.GetReportType());
    // Hooks come back only when the report is of the class registered for its own type, or derives
    // from it; otherwise the result is null.
    return entry && report.IsKindOf(entry->cls) ? entry->hooks : nullptr;
}

const VCatalogueColumn* VReportFactory::GetColumnCatalogue(int type)
{
    const reportfactory_detail::ReportClass* entry = reportfactory_detail::FindType(type);
    return entry ? entry->catalogue : nullptr;
}

// ---- VReportTypeRegistration

VReportTypeRegistration::VReportTypeRegistration(int type, CRuntimeClass* cls, const VReportListHooks* hooks,
                                                 const VCatalogueColumn* catalogue)
    : m_nType(type), m_pClass(VReportFactory::Register(type, cls, hooks, catalogue) ? cls : nullptr)
{
}

VReportTypeRegistration::~VReportTypeRegistration()
{
    // m_pClass is null when Register failed, so a losing duplicate never removes the winner's
    // entry.
    if (m_pClass)
        VReportFactory::Unregister(m_nType, m_pClass);
}
