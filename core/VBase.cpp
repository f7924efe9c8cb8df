/*
 * Gives every record a revision stamp in VRevision: created and updated dates and a change count.
 * VBase adds an id and a selection byte, and VBaseName and VBaseDate add a name or a date-time. In
 * the archive and the 3.x import, each layer handles its base's fields before its own, so the
 * order is stamp, id and flag, then name or date-time. XML writes the id ahead of the stamp.
 */
#include "core/VBase.h"

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VRevision, CObject, 1)
IMPLEMENT_SERIAL(VBase, VRevision, 1)
IMPLEMENT_SERIAL(VBaseName, VBase, 1)
IMPLEMENT_SERIAL(VBaseDate, VBase, 1)

// ---- VRevision

VRevision::VRevision() : m_created(VDate::Today()), m_updated(m_created) {}

// Delegating to the default constructor ignores the source, so the change count also starts at 0.
VRevision::VRevision(const VRevision&) : VRevision() {}

VRevision& VRevision::operator=(const VRevision& other)
{
    m_created = other.m_created;
    m_updated = other.m_updated;
    m_nRevision = other.m_nRevision;
    return *this;
}

void VRevision::Touch()
{
    m_updated = VDate::Today();
    ++m_nRevision;
}

void VRevision::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_created << m_updated << m_nRevision;
    else
        ar >> m_created >> m_updated >> m_nRevision;
    // The flag is cleared after storing as well as loading, so a record just written or read
    // counts as unmodified until SetModified.
    m_bModified = 0;
}

void VRevision::Import3x(CFile& file)
{
    Read3x(file, m_created);
    Read3x(file, m_updated);
    Read3x(file, m_nRevision);
}

void VRevision::ExportXml(VXmlWriter& writer) const
{
    m_created.ExportXml("created", writer);
    m_updated.ExportXml("updated", writer);
}

// ---- VBase

VBase::VBase(const VBase& other) : VRevision(other), m_bSelected(other.m_bSelected) {}

VBase& VBase::operator=(const VBase& other)
{
    VRevision::operator=(other);
    m_wID = other.m_wID;
    m_bSelected = other.m_bSelected;
    return *this;
}

BOOL VBase::IsSameObject(const VBase& other) const
{
    // Ids alone can repeat between lists: two records with id 5 created on different days do not
    // match.
    return m_wID == other.m_wID && GetCreated() == other.GetCreated();
}

void VBase::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    if (ar.IsStoring())
        ar << m_wID << m_bSelected;
    else
        ar >> m_wID >> m_bSelected;
}

void VBase::Import3x(CFile& file)
{
    VRevision::Import3x(file);
    // In the 3.x layout, two bytes lie between the stamp and the id; they are skipped unread.
    Skip3x(file, 2);
    Read3x(file, m_wID);
    Read3x(file, m_bSelected);
}

// The id first: every record element begins with id, created, updated.
void VBase::ExportXml(VXmlWriter& writer) const
{
    writer.WriteShort("id", m_wID);
    VRevision::ExportXml(writer);
}

// ---- VBaseName

void VBaseName::Serialize(CArchive& ar)
{
    VBase::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strName;
    else
        ar >> m_strName;
}

void VBaseName::Import3x(CFile& file)
{
    VBase::Import3x(file);
    m_strName = Read3xString(file);
}

void VBaseName::ExportXml(VXmlWriter& writer) const
{
    VBase::ExportXml(writer);
    writer.WriteText("name", m_strName);
}

// ---- VBaseDate

VBaseDate::VBaseDate() : m_dateTime(VDate::Today(), 0) {}

void VBaseDate::Serialize(CArchive& ar)
{
    VBase::Serialize(ar);
    if (ar.IsStoring())
        ar << m_dateTime;
    else
        ar >> m_dateTime;
}

void VBaseDate::Import3x(CFile& file)
{
    VBase::Import3x(file);
    VDate date;
    Read3x(file, date);
    // Only the date is in the 3.x record; SetDate keeps the time already held, which is 0 for a
    // newly constructed record.
    m_dateTime.SetDate(date);
}

void VBaseDate::ExportXml(VXmlWriter& writer) const
{
    VBase::ExportXml(writer);
    m_dateTime.ExportXml(writer);
}
