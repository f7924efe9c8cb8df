// The objects of the four user-defined object types (8 to 11), which user-defined sports use,
// and their one list with the names the user gave the types.
#pragma once

#include "core/VKiroObjectList.h"

// The code that creates one gives it its object type.
class VUserObject : public VKiroObject {
    DECLARE_SERIAL(VUserObject)
public:
    VUserObject() = default;
    explicit VUserObject(int sport) : VKiroObject(sport) {}
    ~VUserObject() override = default;

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
};

class VUserObjectList : public VKiroObjectList {
    DECLARE_SERIAL(VUserObjectList)
public:
    static constexpr int UserTypeCount = ObjectTypeLastUser - ObjectTypeFirstUser + 1;

    VUserObjectList();
    ~VUserObjectList() override = default;

    VUserObject* GetByID(WORD id) const { return static_cast<VUserObject*>(FindByID(id)); }

    // Types 0 to 7: the plural type name (in a shared buffer that the next call overwrites);
    // 8 to 11: the user's name of the type, or "not defined".
    const CString& GetTypeName(int objectType) const;
    // TRUE for the built-in types and for user types with a name.
    BOOL IsTypeDefined(int objectType) const;
    void SetTypeName(int objectType, const CString& name);
    // FALSE for any type that is not a user type.
    BOOL ClearTypeName(int objectType);
    // The first user type without a name (a deleted sport may have freed one before others that
    // stay), or -1 when all four are defined.
    int FirstUndefinedType() const;
    int CountObjectsOfType(int objectType) const;

    // How many user-sport entries refer to an object of a user type: -1 for other types.
    int GetTypeRefCount(int objectType) const;
    void SetKindUsage(int objectType, int count);
    // Raises or lowers the count by delta; returns the new count (-1 for other types).
    int AdjustTypeRefCount(int objectType, int delta);

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;

private:
    static bool IsUserType(int objectType) { return objectType >= ObjectTypeFirstUser && objectType <= ObjectTypeLastUser; }

    CString m_strTypeNames[UserTypeCount];
    int m_nTypeRefCounts[UserTypeCount] = {};   // never stored
};
