/*
 * Adds a numeric value to the catalogue object for ratings, and a list of ratings with one default
 * for all sports. Each override runs the base object's part first and then handles the value, so
 * the value follows the base data in the archive, the 3.x file and the XML.
 */
#include "core/VRating.h"

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VRating, VKiroObject, 1)
IMPLEMENT_SERIAL(VRatingList, VKiroObjectList, 1)

// ---- VRating

void VRating::SetUp(float value)
{
    SetObjectType(ObjectTypeRating);
    SetSport(0);
    m_fValue = value;
}

void VRating::Copy(const VKiroObject& other)
{
    // A dynamic_cast to a reference throws std::bad_cast when the other object is not a rating.
    const VRating& rating = dynamic_cast<const VRating&>(other);
    VKiroObject::Copy(rating);
    m_fValue = rating.m_fValue;
}

void VRating::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    // The sport is forced to 0 after the base reader, whatever the base reader set.
    SetSport(0);
    Read3x(file, m_fValue);
}

void VRating::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_fValue;
    else
        ar >> m_fValue;
}

// The value line has the name of the element around it.
void VRating::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("rating");
    VKiroObject::ExportXml(writer);
    writer.WriteFloat("rating", m_fValue);
    writer.EndElement();
}

// ---- VRatingList

VRatingList::VRatingList()
{
    SetRecordClass(RUNTIME_CLASS(VRating));
    // With defaults per sport off, SetDefault fills every slot and GetDefault answers slot 0 for
    // any sport.
    SetPerSport(0);
    SetItemLabel("rating");
}

void VRatingList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const { ExportXmlElement("ratings", writer, wait); }

void VRatingList::ImportList3x(CFile& file) { ImportObjects3x(file, RUNTIME_CLASS(VRating)); }
