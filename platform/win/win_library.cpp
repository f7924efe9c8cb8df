/*
 * Emulates the Win32 plug-in loader on dlopen, dlsym and dlclose, keeping each call's outcome in a
 * per-thread code that GetLastError reads back. LoadLibraryA turns the plug-in name into a library
 * file name and loads it from the plug-in folder alone.
 */
#include "win/win_library.h"

#include <dlfcn.h>

#include "win/win_folders.h"

namespace win_library_detail {

thread_local DWORD t_lastError = ERROR_SUCCESS;

bool EndsWithDll(const CString& name)
{
    return name.GetLength() >= 4 && name.Right(4).CompareNoCase(".dll") == 0;
}

void TraceLoaderError(LPCSTR what, LPCSTR name)
{
    // dlerror returns and clears the loader's last message, so it is read straight after the
    // failing call.
    const char* reason = dlerror();
    TRACE("%s %s failed: %s\n", what, name, reason ? reason : "unknown reason");
}

} // namespace win_library_detail

using namespace win_library_detail;

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) { t_lastError = error; }

CString AfxPluginLibraryName(LPCSTR name)
{
    CString stem(name);
    // Separators and ".." are refused so the name cannot leave the plug-in folder; "polar.DLL"
    // becomes "libpolar.so", while ".dll" strips to empty and is refused.
    if (stem.IsEmpty() || stem.FindOneOf("/\\") >= 0 || stem.Find("..") >= 0)
        return CString();
    if (EndsWithDll(stem))
        stem = stem.Left(stem.GetLength() - 4);
    return stem.IsEmpty() ? CString() : "lib" + stem + ".so";
}

HMODULE LoadLibraryA(LPCSTR fileName)
{
    const CString library = AfxPluginLibraryName(fileName);
    if (library.IsEmpty()) {
        TRACE("LoadLibrary refused the name \"%s\": plug-ins are named by a bare file name\n", fileName ? fileName : "");
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    const CString path = AfxGetPluginFolder() + "/" + library;
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here; RTLD_LOCAL keeps
    // one plug-in's symbols from serving another.
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        TraceLoaderError("LoadLibrary", path);
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName)
{
    if (!module || !procName) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    dlerror();
    void* symbol = dlsym(module, procName);
    if (!symbol) {
        TraceLoaderError("GetProcAddress", procName);
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return symbol;
}

BOOL FreeLibrary(HMODULE module)
{
    if (!module || dlclose(module) != 0) {
        if (module)
            TraceLoaderError("FreeLibrary", "");
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
