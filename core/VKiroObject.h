// The common base of every catalogue object the user maintains (bikes, trails, training types,
// ratings, weather and road condition types, shoes, skis and user objects): description, active
// periods, entry-field switches, attachments, sport, colour and list priority. Also the list
// through which a training entry's objects decide its switched-off fields.
#pragma once

#include "afx/afx_coll.h"
#include "core/VAttribute.h"
#include "core/VBase.h"
#include "core/VKiroProperty.h"
#include "core/VObjectAttachment.h"

class CFile;
class VBaseDateList;
class VXmlWriter;

// The object type codes (items of string table 24005).
enum KiroObjectType : int {
    ObjectTypeBike = 0,
    ObjectTypeTrail = 1,
    ObjectTypeTraining = 2,
    ObjectTypeRating = 3,
    ObjectTypeWeather = 4,
    ObjectTypeRoadCondition = 5,
    ObjectTypeShoe = 6,
    ObjectTypeSki = 7,
    ObjectTypeFirstUser = 8,
    ObjectTypeLastUser = 11,
};

class VKiroObject : public VBaseName {
    DECLARE_SERIAL(VKiroObject)
public:
    static constexpr int DefaultPriority = 50;

    VKiroObject() = default;
    explicit VKiroObject(int sport) : m_wSport((WORD)sport) {}
    explicit VKiroObject(LPCTSTR name) : VBaseName(name) {}
    // Name, description, active periods, switches, type, sport, colour and priority; no
    // attachments and no use.
    VKiroObject(const VKiroObject& other);
    VKiroObject& operator=(const VKiroObject&) = delete;
    ~VKiroObject() override = default;

    // TRUE unless the active periods are marked disabled.
    BOOL IsActive() const override;
    // The edited values of another object, with copies of its attachments; id, stamp and object
    // type stay.
    virtual void Copy(const VKiroObject& other);
    virtual void ImportObject3x(CFile& file);

    void SetAttribute(const VAttribute& attribute) { m_attribute = attribute; }
    void SetProperty(const VKiroProperty& property) { m_property = property; }
    // Bit 8 of the mask takes the active periods; a low byte of 255 takes priority and every
    // switch, otherwise bit n takes switch n.
    void ApplyDefaultProperty(const VDefaultProperty& defaultProperty, WORD mask);

    // Kind 2 answers whether the object is usable today.
    int GetAttribute(int kind) { return m_attribute.GetAttribute(kind); }
    // 0 usable, 1 disabled, 2 outside its active periods.
    int GetStatus() { return m_attribute.GetState(); }
    VAttribute& GetActivePeriods() { return m_attribute; }
    const VAttribute& GetActivePeriods() const { return m_attribute; }

    VKiroProperty& GetProperty() { return m_property; }
    const VKiroProperty& GetProperty() const { return m_property; }
    int GetPropertyState(int n) const { return m_property.GetState(n); }
    void SetPropertyState(int n, int value) { m_property.SetState(n, value); }

    // The singular type name ("Bike"); one shared buffer that the next call overwrites.
    const CString& GetTypeName() const;
    // The capitalised name of the object's sport; one shared buffer.
    const CString& GetSportName() const;

    // The latest start of the training entries of the list that use the object, from 1 January
    // 1899 when reset, else from the last use known. FALSE when the list holds no training
    // entries.
    BOOL UpdateLastUse(VBaseDateList* entryList, BOOL reset);

    VObjectAttachmentList& GetAttachments() { return m_attachments; }
    const VObjectAttachmentList& GetAttachments() const { return m_attachments; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    WORD GetSport() const { return m_wSport; }
    void SetSport(WORD sport) { m_wSport = sport; }
    DWORD GetColor() const { return m_dwColor; }
    void SetColor(DWORD color) { m_dwColor = color; }
    int GetPriority() const { return m_nPriority; }
    void SetPriority(int priority) { m_nPriority = priority; }
    int GetObjectType() const { return m_nObjectType; }
    void SetObjectType(int objectType) { m_nObjectType = objectType; }
    // The use count: the number of training entries that use the object.
    int GetMark() const { return m_nUseCount; }
    void SetMark(int count) { m_nUseCount = count; }
    const VDateTime& GetLastUse() const { return m_lastUse; }
    // A year of 1899 or earlier: never used.
    void SetLastUse(const VDateTime& lastUse) { m_lastUse = lastUse; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strDescription;
    VAttribute m_attribute;
    VKiroProperty m_property;
    VObjectAttachmentList m_attachments;
    WORD m_wSport = 1;
    DWORD m_dwColor = 0;
    int m_nPriority = DefaultPriority;
    int m_nObjectType = ObjectTypeBike;            // never stored
    VDateTime m_lastUse = VDateTime(1, 1, 1899);   // never stored
    int m_nUseCount = 0;                           // never stored
};

// The properties of the objects one training entry uses, in the order in which they decide:
// ascending priority number, then type order, then the earlier inserted. Points into the
// objects, which must outlive it.
class VKiroPropertyList : public CObList {
public:
    VKiroPropertyList() : CObList(10) {}
    ~VKiroPropertyList() override = default;

    // Replaces the property of that object type with the object's (none when object is null).
    BOOL SetObject(int objectType, VKiroObject* object);
    // Removes the property recorded for that object type; TRUE when there was one.
    BOOL RemoveType(int objectType);
    // The first state n, from the head, that is not "not set"; 0 when there is none.
    int GetState(int n) const;

private:
    static VKiroProperty* PropertyAt(CObject* element) { return static_cast<VKiroProperty*>(element); }
};

// The name of a sport: nothing for 0, the built-in names for 1 to 5, the user sport's name above;
// lower-cased first letter unless capitalise. One shared buffer.
const CString& GetSportTypeName(int sport, BOOL capitalise);
