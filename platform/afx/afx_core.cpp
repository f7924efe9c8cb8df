/*
 * Provides the runtime's debug hooks, class metadata and clock. Tracing writes to stderr only if
 * an environment variable was set at first use, and AfxAbort calls an optional handler before
 * exiting with status 3. Each CRuntimeClass chains to its base for IsDerivedFrom, and a
 * mutex-guarded map keeps every registered class per name. The clock reads real time until
 * AfxClockSetFake switches it to atomic fake values, which AfxClockAdvance moves together.
 */
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "afx/afx_clock.h"
#include "afx/afx_object.h"

// ---- debug macros

void AfxAssertFailed(const char* file, int line)
{
    std::fprintf(stderr, "Assertion failed: %s(%d)\n", file, line);
}

void AfxTrace(const char* fmt, ...)
{
    // The variable is read once, on the first call, so setting it later in the run has no effect.
    static const bool enabled = std::getenv("KIRO_TRACE") != nullptr;
    if (!enabled)
        return;
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
}

static AfxAbortHandler g_abortHandler = nullptr;

AfxAbortHandler AfxSetAbortHandler(AfxAbortHandler handler)
{
    AfxAbortHandler old = g_abortHandler;
    g_abortHandler = handler;
    return old;
}

void AfxAbort()
{
    // If the handler returns instead of throwing, the process still ends with status 3, and _Exit
    // runs no atexit handlers or static destructors.
    if (g_abortHandler)
        g_abortHandler();   // a test handler throws to unwind back into the test
    std::_Exit(3);
}

// ---- run-time classes

CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

// Schema 0xFFFF marks a class as not serializable, and CObject itself carries it.
BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

CDumpContext afxDump;

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // A class counts as derived from itself. For a class whose base is CObject,
    // IsDerivedFrom(&classCObject) matches on the second step.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

namespace {
struct Registry {
    std::mutex lock;
    // Several modules may register a class of one name; the earliest live one wins.
    std::unordered_map<std::string, std::vector<CRuntimeClass*>> byName;
};
Registry& registry()
{
    static Registry* r = new Registry;   // never destroyed: modules unregister during exit
    return *r;
}
} // namespace

void CRuntimeClass::Register(CRuntimeClass* cls)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    // Classes with the same name text share one vector, in registration order.
    r.byName[cls->m_lpszClassName].push_back(cls);
}

void CRuntimeClass::Unregister(CRuntimeClass* cls)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    auto it = r.byName.find(cls->m_lpszClassName);
    if (it == r.byName.end())
        return;
    auto& v = it->second;
    // Only the first matching pointer is removed, and an emptied vector drops the name altogether.
    for (auto p = v.begin(); p != v.end(); ++p)
        if (*p == cls) {
            v.erase(p);
            break;
        }
    if (v.empty())
        r.byName.erase(it);
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (!className)
        return nullptr;
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    auto it = r.byName.find(className);
    // front() is the earliest registration still present, so once it unregisters the next-oldest
    // takes over.
    return it == r.byName.end() || it->second.empty() ? nullptr : it->second.front();
}

// ---- the clock

namespace {
std::atomic<bool> g_fake{false};
std::atomic<long long> g_fakeNowMs{0};   // wall time of the fake clock, in milliseconds
std::atomic<unsigned> g_fakeTicks{0};
} // namespace

time_t AfxClockNow()
{
    // Division truncates, so a fake start of 10 s advanced by 1500 ms reads as 11 s.
    if (g_fake)
        return (time_t)(g_fakeNowMs.load() / 1000);
    return std::time(nullptr);
}

DWORD AfxClockTicks()
{
    if (g_fake)
        return g_fakeTicks.load();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    // The cast keeps only the low bits of the millisecond count, so real ticks wrap just as the
    // fake counter does.
    return (DWORD)(unsigned long long)ms;
}

void AfxClockSetFake(time_t now, DWORD ticks)
{
    g_fakeNowMs = (long long)now * 1000;
    g_fakeTicks = ticks;
    // The flag is stored last, so a reader that sees fake mode also sees the new time and ticks.
    g_fake = true;
}

void AfxClockAdvance(DWORD milliseconds)
{
    g_fakeTicks += milliseconds;   // wraps at 32 bits, as GetTickCount does
    // Advancing while the clock is real changes nothing visible, because AfxClockSetFake
    // overwrites both values.
    g_fakeNowMs += milliseconds;
}

// The fake values stay in place, and the next AfxClockSetFake replaces them.
void AfxClockReset() { g_fake = false; }

bool AfxClockIsFake() { return g_fake; }
