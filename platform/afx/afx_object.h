// CObject and run-time class information: dynamic creation by class name and the schema
// numbers that the archive stores with each class name.
#pragma once

#include "afx/afx_types.h"

class CObject;
class CArchive;
class CDumpContext;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                        // 0xFFFF: not serialisable
    CObject* (*m_pfnCreateObject)();       // null: not dynamically creatable
    CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // The archive form of a class reference (platform/afx/CArchive.cpp).
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, UINT* schema);

    // Process-wide registry: the first registration of a name wins; a class registered by a
    // library that is unloaded leaves the registry with it.
    static CRuntimeClass* FromName(LPCSTR className);
    static void Register(CRuntimeClass* cls);
    static void Unregister(CRuntimeClass* cls);
};

// Registers a class for the life of the module that defines it.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* cls) : m_pClass(cls) { CRuntimeClass::Register(cls); }
    ~AFX_CLASSINIT() { CRuntimeClass::Unregister(m_pClass); }
    CRuntimeClass* m_pClass;
};

class CObject {
public:
    static CRuntimeClass classCObject;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext&) const {}

    BOOL IsKindOf(const CRuntimeClass* cls) const;
    BOOL IsSerializable() const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)                         \
public:                                              \
    static CRuntimeClass class##cls;                 \
    CRuntimeClass* GetRuntimeClass() const override; \
                                                     \
private:

#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
public:                        \
    static CObject* CreateObject(); \
                               \
private:

#define DECLARE_SERIAL(cls)                                   \
    DECLARE_DYNCREATE(cls)                                    \
public:                                                       \
    friend CArchive& operator>>(CArchive& ar, cls*& pOb);     \
                                                              \
private:

#define AFX_IMPLEMENT_RUNTIMECLASS(cls, base, schema, create)                                   \
    CRuntimeClass cls::class##cls = {#cls, (int)sizeof(cls), (UINT)(schema), create,            \
                                     RUNTIME_CLASS(base)};                                     \
    CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }                 \
    static AFX_CLASSINIT _afx_init_##cls(RUNTIME_CLASS(cls));

#define IMPLEMENT_DYNAMIC(cls, base) AFX_IMPLEMENT_RUNTIMECLASS(cls, base, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                               \
    CObject* cls::CreateObject() { return new cls; }                 \
    AFX_IMPLEMENT_RUNTIMECLASS(cls, base, 0xFFFF, cls::CreateObject)

#define IMPLEMENT_SERIAL(cls, base, schema)                                          \
    CObject* cls::CreateObject() { return new cls; }                                 \
    AFX_IMPLEMENT_RUNTIMECLASS(cls, base, schema, cls::CreateObject)                \
    CArchive& operator>>(CArchive& ar, cls*& pOb)                                    \
    {                                                                                \
        pOb = static_cast<cls*>(ar.ReadObject(RUNTIME_CLASS(cls)));                  \
        return ar;                                                                   \
    }

// A checked downcast: null when the object is not of that class. The argument is evaluated once
// (callers pass list.GetNext(pos)).
template <class T>
inline T* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* p)
{
    return (p != nullptr && p->IsKindOf(cls)) ? static_cast<T*>(p) : nullptr;
}
#define DYNAMIC_DOWNCAST(cls, p) (AfxDynamicDownCast<cls>(RUNTIME_CLASS(cls), (p)))
#define STATIC_DOWNCAST(cls, p) (static_cast<cls*>(p))

class CDumpContext {
public:
    template <typename T>
    CDumpContext& operator<<(const T&) { return *this; }
};
extern CDumpContext afxDump;
