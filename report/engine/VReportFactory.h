// The report classes by report type id. The library of each report class registers the class
// for its type when it loads (VReportTypeRegistration); the template editor creates new
// templates here, and the template list loads from a file only templates of a registered class
// or of the base class (sub-folder entries and the default template), so that a file holding a
// report this program does not know is refused as a bad class.
#pragma once

#include "afx/afx_coll.h"
#include "report/engine/VColumnCatalogue.h"

class VReport;

// What the template list reads and changes in report classes that live in folders above the
// engine. The list calls a hook only with a template of the class registered for its type.
struct VReportListHooks {
    // Group and template reports: drops the first occurrence of the id from the templates the
    // report runs or describes; 1 when found.
    int (*removeTemplate)(VReport& report, WORD templateId) = nullptr;
    // The short training report: its select group of each sport (count of them).
    WORD* (*getSportSelectGroups)(VReport& report, int& count) = nullptr;
};

class VReportFactory {
public:
    // The first class registered for a type keeps it; FALSE for a later one or for a class that
    // is not a dynamically creatable report class.
    static BOOL Register(int type, CRuntimeClass* cls, const VReportListHooks* hooks = nullptr,
                         const VCatalogueColumn* catalogue = nullptr);
    // Only the registered class itself is taken out.
    static void Unregister(int type, const CRuntimeClass* cls);

    // Null when the type has no class.
    static CRuntimeClass* GetClass(int type);
    static BOOL IsRegisteredClass(const CRuntimeClass* cls);
    // A new template made by its class's default constructor; null when the type has no class.
    static VReport* CreateReport(int type);
    // The hooks of the template's type when the template is of that type's class, else null.
    static const VReportListHooks* GetListHooks(const VReport& report);
    // The default column catalogue of the type; null when the type has none.
    static const VCatalogueColumn* GetColumnCatalogue(int type);
};

// Registers a report class for the life of the library that defines it.
class VReportTypeRegistration {
public:
    VReportTypeRegistration(int type, CRuntimeClass* cls, const VReportListHooks* hooks = nullptr,
                            const VCatalogueColumn* catalogue = nullptr);
    VReportTypeRegistration(int type, CRuntimeClass* cls, const VCatalogueColumn* catalogue)
        : VReportTypeRegistration(type, cls, nullptr, catalogue)
    {
    }
    ~VReportTypeRegistration();
    VReportTypeRegistration(const VReportTypeRegistration&) = delete;
    VReportTypeRegistration& operator=(const VReportTypeRegistration&) = delete;

private:
    int m_nType;
    CRuntimeClass* m_pClass;
};
