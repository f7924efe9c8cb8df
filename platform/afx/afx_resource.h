// String resources. A string table is C++ data; each module (the program, each plug-in, test
// data) registers its tables for as long as it is loaded. LoadString looks first in the module
// chosen by AfxSetResourceHandle (a plug-in chooses its own while its exports run), then in the
// program's tables, then in the framework strings the layer supplies itself.
#pragma once

#include "afx/CString.h"

struct AfxStringEntry {
    UINT id;
    const char* text;
};

// Framework strings the layer supplies; the program's own table overrides any of them.
// The application title keeps its documented id; when no table has it, it is the name of the
// executable. The others lie in the class library's framework range 0xF000..0xFFFF.
enum : UINT {
    AFX_IDS_APP_TITLE = 0xE000,          // 57344
    AFX_IDS_IDLEMESSAGE = 0xF000,        // "Ready"
    AFX_IDP_ASK_TO_SAVE = 0xF001,        // "Save changes to %1?"
    AFX_IDP_PARSE_INT = 0xF010,          // data exchange failures
    AFX_IDP_PARSE_UINT = 0xF011,
    AFX_IDP_PARSE_REAL = 0xF012,
    AFX_IDP_PARSE_STRING_SIZE = 0xF013,
    AFX_IDP_PARSE_INT_RANGE = 0xF014,
    AFX_IDP_PARSE_REAL_RANGE = 0xF015,
};

// The module that contains an address (its load address, as a Windows module handle is).
HINSTANCE AfxModuleFromAddress(const void* address);

// The module whose code calls this: internal linkage gives every module its own copy.
static inline HINSTANCE AfxThisModule()
{
    return AfxModuleFromAddress((const void*)&AfxThisModule);
}

// The program: the executable, whichever library its string table is defined in.
HINSTANCE AfxGetInstanceHandle();
// The module LoadString looks in first (per thread; the program unless set).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// Chooses the resource module for a scope and restores the previous one, as a plug-in's
// exported functions do on entry.
class AfxResourceScope {
public:
    explicit AfxResourceScope(HINSTANCE module) : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(module); }
    ~AfxResourceScope() { AfxSetResourceHandle(m_previous); }
    AfxResourceScope(const AfxResourceScope&) = delete;
    AfxResourceScope& operator=(const AfxResourceScope&) = delete;

private:
    HINSTANCE m_previous;
};

// Registers a string table of a module while the object lives: define one as a static object
// beside the table. The program's table registers under AfxGetInstanceHandle(), a plug-in's
// under AfxThisModule(). The table must outlive the registrar (static data does).
class AfxStringTableRegistrar {
public:
    AfxStringTableRegistrar(HINSTANCE module, const AfxStringEntry* entries, size_t count);
    template <size_t N>
    AfxStringTableRegistrar(HINSTANCE module, const AfxStringEntry (&entries)[N]) : AfxStringTableRegistrar(module, entries, N) {}
    ~AfxStringTableRegistrar();
    AfxStringTableRegistrar(const AfxStringTableRegistrar&) = delete;
    AfxStringTableRegistrar& operator=(const AfxStringTableRegistrar&) = delete;
};

// The text of id in one module's tables only (null when missing); the layer's strings count as
// the program's.
LPCTSTR AfxFindStringResource(HINSTANCE module, UINT id);
// The text of id along the LoadString chain (null when missing).
LPCTSTR AfxFindString(UINT id);
