/*
 * Keeps a registry of string tables per module and resolves string ids along a lookup chain. Each
 * registrar adds one table, tagged with itself and its module's load base, to a vector guarded by
 * a mutex, and its destructor removes that table again. AfxFindString first searches the calling
 * thread's resource module (the program when unset) and then the program. A search in the
 * program's tables falls back to the built-in framework strings and, for the title, to the
 * executable's name. LoadString and the AfxFormatString functions build on that lookup, and
 * AfxFormatInserts replaces %1 to %9 in the text that is found.
 */
#include "afx/afx_resource.h"

#include <dlfcn.h>
#include <errno.h>
#include <sys/auxv.h>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace resource_detail {

// Searched only after every table registered for the program has missed the id, so a program entry
// with the same id overrides any of these.
const AfxStringEntry kFrameworkStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_PARSE_UINT, "Please enter a positive integer."},
    {AFX_IDP_PARSE_REAL, "Please enter a number."},
    {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2."},
};

// owner lets a registrar's destructor remove exactly its own table; texts holds the caller's
// pointers, not copies of the text.
struct StringTable {
    const AfxStringTableRegistrar* owner;
    HINSTANCE module;
    std::unordered_map<UINT, const char*> texts;
};

struct TableRegistry {
    std::mutex lock;
    std::vector<StringTable> tables;   // in registration order: the first table with an id wins
};

TableRegistry& tableRegistry()
{
    // Built on first use, so a registrar constructed during another file's static initialisation
    // still finds the registry ready.
    static TableRegistry* r = new TableRegistry;   // never destroyed: modules unregister during exit
    return *r;
}

// Caller must hold r.lock. The returned pointer stays valid after the lock is released because it
// points into the registrar's static table.
const char* findInTables(TableRegistry& r, HINSTANCE module, UINT id)
{
    for (const StringTable& t : r.tables) {
        if (t.module != module)
            continue;
        auto it = t.texts.find(id);
        if (it != t.texts.end())
            return it->second;
    }
    return nullptr;
}

// The layer's own strings, behind every table of the program.
const char* findFrameworkString(UINT id)
{
    for (const AfxStringEntry& e : kFrameworkStrings)
        if (e.id == id)
            return e.text;
    // Without a title in the program's table the class library took the executable's name.
    return id == AFX_IDS_APP_TITLE ? program_invocation_short_name : nullptr;
}

// Null: the program's.
thread_local HINSTANCE t_resourceModule = nullptr;

} // namespace resource_detail


HINSTANCE AfxModuleFromAddress(const void* address)
{
    Dl_info info;
    if (!address || !dladdr(address, &info))
        return nullptr;
    return (HINSTANCE)info.dli_fbase;
}

HINSTANCE AfxGetInstanceHandle()
{
    // The executable's program headers lie inside the executable's own mapping.
    static const HINSTANCE program = AfxModuleFromAddress((const void*)getauxval(AT_PHDR));
    return program;
}

HINSTANCE AfxGetResourceHandle()
{
    // Null means the program, so an AfxResourceScope that restores a null previous value restores
    // the program.
    return resource_detail::t_resourceModule ? resource_detail::t_resourceModule : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE module)
{
    // thread_local: a scope set on one thread never redirects lookups on another.
    resource_detail::t_resourceModule = module;
}

AfxStringTableRegistrar::AfxStringTableRegistrar(HINSTANCE module, const AfxStringEntry* entries, size_t count)
{
    // Entries with null text are skipped, so their ids fall through to later tables.
    resource_detail::StringTable table{this, module, {}};
    for (size_t i = 0; i < count; ++i)
        if (entries[i].text)
            table.texts.emplace(entries[i].id, entries[i].text);   // a repeated id keeps its first text
    resource_detail::TableRegistry& r = resource_detail::tableRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    // Appended at the end, so tables registered earlier take precedence in findInTables.
    r.tables.push_back(std::move(table));
}

AfxStringTableRegistrar::~AfxStringTableRegistrar()
{
    resource_detail::TableRegistry& r = resource_detail::tableRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    std::erase_if(r.tables, [this](const resource_detail::StringTable& t) { return t.owner == this; });
}

LPCTSTR AfxFindStringResource(HINSTANCE module, UINT id)
{
    resource_detail::TableRegistry& r = resource_detail::tableRegistry();
    {
        // The lock covers only the table search, not AfxGetInstanceHandle or the framework
        // strings.
        std::lock_guard<std::mutex> guard(r.lock);
        if (const char* text = resource_detail::findInTables(r, module, id))
            return text;
    }
    // Example: a plug-in module asked for AFX_IDS_IDLEMESSAGE gets null here, and AfxFindString
    // then retries with the program and gets "Ready".
    return module == AfxGetInstanceHandle() ? resource_detail::findFrameworkString(id) : nullptr;
}

LPCTSTR AfxFindString(UINT id)
{
    HINSTANCE first = AfxGetResourceHandle();
    if (const char* text = AfxFindStringResource(first, id))
        return text;
    // When the first module is already the program, a second search would only repeat the first.
    return first == AfxGetInstanceHandle() ? nullptr : AfxFindStringResource(AfxGetInstanceHandle(), id);
}

BOOL CString::LoadString(UINT id)
{
    // A missing id leaves the string empty, as the class library did.
    const char* text = AfxFindString(id);
    m_str = text ? text : "";
    return text != nullptr;
}

CString AfxFormatInserts(LPCTSTR text, LPCTSTR const* args, int count)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        // Example: "between %1 and %2" with args {"1","9"} gives "between 1 and 9". "%%", "%0" and
        // "%3" with count 2 stay literal, and "%10" is insert 1 followed by '0'.
        int index = p[0] == '%' && p[1] >= '1' && p[1] <= '9' ? p[1] - '1' : -1;
        if (index < 0 || index >= count || !args) {
            out += *p;   // anything else, a missing insert too, stays as written
            continue;
        }
        // A null argument drops the insert entirely; ++p then skips its digit.
        if (args[index])
            out += args[index];
        ++p;
    }
    return CString(std::move(out));
}

void AfxFormatString1(CString& result, UINT id, LPCTSTR arg1)
{
    // arg1 serves as a one-element array. A missing id gives an empty result, since
    // AfxFormatInserts treats null text as empty.
    result = AfxFormatInserts(AfxFindString(id), &arg1, 1);
}

void AfxFormatString2(CString& result, UINT id, LPCTSTR arg1, LPCTSTR arg2)
{
    const LPCTSTR args[] = {arg1, arg2};
    result = AfxFormatInserts(AfxFindString(id), args, 2);
}
