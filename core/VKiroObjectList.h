// The list of the catalogue objects of one kind: a default object per sport, the sports whose
// entries may use the objects, and ordering by name or by list priority.
#pragma once

#include "core/VBaseList.h"
#include "core/VKiroObject.h"

class CFile;

class VKiroObjectList : public VBaseNameList {
    DECLARE_SERIAL(VKiroObjectList)
public:
    // Sports 1 to 14 have a default each; the sport numbers end with a 0, so one slot more.
    static constexpr int DefaultCount = 14;
    static constexpr int SportSlots = DefaultCount + 1;

    VKiroObjectList();
    ~VKiroObjectList() override = default;

    VKiroObject* GetByID(WORD id) const { return static_cast<VKiroObject*>(FindByID(id)); }
    static VKiroObject* ObjectAt(const CObject* element) { return static_cast<VKiroObject*>(RecordAt(element)); }

    // With priority order: by (priority, name); otherwise by name. Returns the id.
    WORD Insert(VBaseName* record) override;
    // Reorders every object by the new rule; the objects keep their ids.
    void SetPriorityOrder(BYTE priorityOrder);
    BYTE IsPriorityOrder() const { return m_bPriorityOrder; }

    // Deletes the objects of the sport; the array, when given, receives their ids. Returns how
    // many were deleted.
    int DeleteBySport(WORD sport, CWordArray* ids);
    // Selects the objects of the sport and clears the others; returns how many were selected.
    int SelectBySport(WORD sport);
    int CountBySport(WORD sport) const;

    // The last use of every object from a training-entry list; FALSE when the list holds no
    // training entries or, with defaults per sport, entries of a sport the objects are not for.
    BOOL UpdateLastUse(VBaseDateList* entryList, BOOL reset);

    // Whether entries of the sport may use the objects (0 always matches the end mark).
    BOOL HasSport(int sport) const;
    // Adds a sport number (FALSE when 14 are there already) or removes one.
    BOOL SetSport(int sport, BOOL add);

    // With defaults per sport, the default of sport 1 to 14 (0 for any other sport); without, the
    // one default of all sports.
    WORD GetDefault(int sport) const;
    void SetDefault(int sport, WORD id);
    BOOL HasDefault(int sport) const;

    BYTE IsPerSport() const { return m_bPerSport; }
    void SetPerSport(BYTE perSport) { m_bPerSport = perSport; }
    // Names one element of the list in dialog captions ("bike", "rating").
    const CString& GetItemLabel() const { return m_strItemLabel; }
    void SetItemLabel(LPCTSTR label) { m_strItemLabel = label; }

    void Serialize(CArchive& ar) override;
    // The 3.x list header and the defaults; the concrete list reads its objects after them.
    void Import3x(CFile& file) override;

protected:
    // The objects of a concrete 3.x list: a count and that many objects of the class, each read
    // by its own reader and inserted.
    void ImportObjects3x(CFile& file, const CRuntimeClass* objectClass);
    // The XML of every object inside the list's element.
    void ExportXmlElement(LPCTSTR element, VXmlWriter& writer, CWaitProgress* wait) const;

private:
    WORD m_wDefaults[DefaultCount] = {};
    int m_nSports[SportSlots] = {};
    BYTE m_bPerSport = 1;
    BYTE m_bPriorityOrder = 0;
    CString m_strItemLabel;   // never stored
};
