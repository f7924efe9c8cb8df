/*
 * Implements tire types, tires with their puncture records, and the lists of both. A VFailure
 * pairs an entry id with an odometer reading. Each tire keeps an array of these and searches it
 * linearly by entry id. A tire's punctures follow its other fields only when storing, or when
 * loading a file whose revision is above kRevisionWithoutPunctures. A lookup by id in either list
 * returns a shared static placeholder instead of null when the id is missing.
 */
#include "equipment/VTire.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VFailure, CObject, 1)
IMPLEMENT_SERIAL(VTireType, VBaseName, 1)
IMPLEMENT_SERIAL(VTireTypeList, VBaseNameList, 1)
IMPLEMENT_SERIAL(VTire, VBaseName, 1)
IMPLEMENT_SERIAL(VTireList, VBaseNameList, 1)

namespace tire_detail {
// Files up to this revision hold no punctures.
constexpr WORD kRevisionWithoutPunctures = 100;
}

// ---- VFailure

void VFailure::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_wEntryID << m_fOdo;
    else
        ar >> m_wEntryID >> m_fOdo;
}

template <>
void SerializeElements<VFailure>(CArchive& ar, VFailure* failures, INT_PTR count)
{
    // This specialization makes the CArray serialization call each VFailure's own Serialize, so
    // every element is written as entry id then odometer.
    for (INT_PTR i = 0; i < count; ++i)
        failures[i].Serialize(ar);
}

// ---- VTireType

void VTireType::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strDescription << m_fWidth << m_bMetric << m_nWheelClass;
    else
        ar >> m_strDescription >> m_fWidth >> m_bMetric >> m_nWheelClass;
}

void VTireType::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("tire-type");
    VBaseName::ExportXml(writer);
    writer.WriteText("description", m_strDescription);
    writer.WriteFloat("width", m_fWidth);
    writer.WriteInt("metric", m_bMetric);
    writer.WriteInt("class", m_nWheelClass);
    writer.EndElement();
}

// ---- VTireTypeList

VTireTypeList::VTireTypeList() { SetRecordClass(RUNTIME_CLASS(VTireType)); }

VTireType* VTireTypeList::GetByID(WORD id) const
{
    // A missing id returns this one static object, so callers never get null. Any change made to
    // it is seen by every later lookup of a missing id.
    static VTireType unknown("unknown tiretype");
    VBase* found = FindByID(id);
    return found ? static_cast<VTireType*>(found) : &unknown;
}

// The 3.x types were names only; the ids are kept as read.
void VTireTypeList::Import3x(CFile& file)
{
    VBaseNameList::Import3x(file);
    short count = Read3xValue<short>(file);
    // The loop stops early when the file has no 3.x data left, so a short file gives fewer types.
    // A count of zero or below reads none.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto type = std::make_unique<VTireType>();
        type->VBaseName::Import3x(file);
        // Ownership passes to the list only after the record has been read, and AddTail keeps the
        // file's order.
        AddTail(type.release());
    }
}

void VTireTypeList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("tire-types");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}

// ---- VTire

VTire::VTire(const VTire& other)
    : VBaseName(other), m_wTypeID(other.m_wTypeID), m_strDescription(other.m_strDescription),
      m_bDisabled(other.m_bDisabled)
{
}

BOOL VTire::AddPuncture(WORD entryID, float odo)
{
    // Always returns TRUE. A second puncture for the same entry id is also added, but lookups by
    // entry id find only the first.
    m_punctures.Add(VFailure(entryID, odo));
    return TRUE;
}

INT_PTR VTire::FindPunctureIndex(WORD entryID) const
{
    for (INT_PTR i = 0; i < m_punctures.GetSize(); ++i)
        if (m_punctures[i].GetEntryID() == entryID)
            return i;
    return -1;
}

float VTire::GetPunctureOdo(WORD entryID) const
{
    INT_PTR index = FindPunctureIndex(entryID);
    // -1.0 means this tire has no puncture for the entry.
    return index >= 0 ? m_punctures[index].GetOdo() : -1.0f;
}

BOOL VTire::RemovePuncture(WORD entryID)
{
    INT_PTR index = FindPunctureIndex(entryID);
    if (index < 0)
        return FALSE;
    // Only the first match is removed, so a duplicate for the same entry stays.
    m_punctures.RemoveAt(index);
    return TRUE;
}

// The 3.x tires had no punctures.
void VTire::ImportObject3x(CFile& file)
{
    VBaseName::Import3x(file);
    Read3x(file, m_wTypeID);
    Read3xText(file, m_strDescription);
    Read3x(file, m_bDisabled);
}

void VTire::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring())
        ar << m_wTypeID << m_strDescription << m_bDisabled;
    else
        ar >> m_wTypeID >> m_strDescription >> m_bDisabled;
    // Loading a file at or below kRevisionWithoutPunctures leaves the puncture array as it was.
    if (ar.IsStoring() || VRevisionLevel::GetRevision(ar) > tire_detail::kRevisionWithoutPunctures)
        m_punctures.Serialize(ar);
}

// The punctures are not exported.
void VTire::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("tire");
    VBaseName::ExportXml(writer);
    writer.WriteShort("type-id", m_wTypeID);
    writer.WriteText("description", m_strDescription);
    writer.WriteInt("disabled", m_bDisabled);
    writer.EndElement();
}

// ---- VTireList

VTireList::VTireList() { SetRecordClass(RUNTIME_CLASS(VTire)); }

VTire* VTireList::GetByID(WORD id) const
{
    // As with tire types, a missing id returns one shared placeholder that is never null.
    static VTire unknown("unknown tire");
    VBase* found = FindByID(id);
    return found ? static_cast<VTire*>(found) : &unknown;
}

int VTireList::CountOfType(WORD tireTypeID) const
{
    int count = 0;
    // A linear count over every tire; a type id that no tire names gives 0.
    for (POSITION pos = GetHeadPosition(); pos;)
        if (TireAt(GetNext(pos))->GetTypeID() == tireTypeID)
            ++count;
    return count;
}

// The result counts tires, not punctures: each tire removes at most one per call.
int VTireList::RemovePunctures(WORD entryID)
{
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (TireAt(GetNext(pos))->RemovePuncture(entryID))
            ++removed;
    return removed;
}

void VTireList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("tires");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}

void VTireList::ImportList3x(CFile& file)
{
    Import3x(file);
    // After the header read by Import3x comes a short count of tire records. Reading stops early
    // when the file has no 3.x data left.
    short count = Read3xValue<short>(file);
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto tire = std::make_unique<VTire>();
        tire->ImportObject3x(file);
        Insert(tire.release());
    }
}
