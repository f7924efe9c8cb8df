/*
 * Implements the brand, model and size fields that shoes and skis share, and the lists of both.
 * Copying, reading from a 3.x file and reading from or writing to an archive all handle the
 * VKiroObject part first, then brand, model and size in that order. Shoes and skis differ only in
 * the XML element each writes, the class that Copy requires, and the sport their constructors
 * pass.
 */
#include "equipment/VShoe.h"

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VShoe, VKiroObject, 1)
IMPLEMENT_SERIAL(VSki, VKiroObject, 1)
IMPLEMENT_SERIAL(VShoeList, VKiroObjectList, 1)
IMPLEMENT_SERIAL(VSkiList, VKiroObjectList, 1)

// ---- VBrandedObject

VBrandedObject::VBrandedObject(int objectType, int sport) : VKiroObject(sport) { SetObjectType(objectType); }

// VKiroObject(name) takes no sport, so this constructor sets the object type and the sport itself.
VBrandedObject::VBrandedObject(LPCTSTR name, int objectType, int sport) : VKiroObject(name)
{
    SetObjectType(objectType);
    SetSport((WORD)sport);
}

void VBrandedObject::CopyBranded(const VBrandedObject& other)
{
    VKiroObject::Copy(other);
    m_strBrand = other.m_strBrand;
    m_strModel = other.m_strModel;
    m_fSize = other.m_fSize;
}

void VBrandedObject::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    Read3xText(file, m_strBrand);
    Read3xText(file, m_strModel);
    Read3x(file, m_fSize);
}

// Reading mirrors writing field by field. Changing the order or the set of fields here would
// misread archives already stored.
void VBrandedObject::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strBrand << m_strModel << m_fSize;
    else
        ar >> m_strBrand >> m_strModel >> m_fSize;
}

void VBrandedObject::ExportBrandedXml(LPCTSTR element, VXmlWriter& writer) const
{
    writer.BeginElement(element);
    VKiroObject::ExportXml(writer);
    writer.WriteText("brand", m_strBrand);
    writer.WriteText("model", m_strModel);
    writer.WriteFloat("size", m_fSize);
    writer.EndElement();
}

// ---- VShoe, VSki

void VShoe::Copy(const VKiroObject& other) { CopyBranded(dynamic_cast<const VShoe&>(other)); }

// Each class passes only its element name; the shared body is in ExportBrandedXml.
void VShoe::ExportXml(VXmlWriter& writer) const { ExportBrandedXml("shoe", writer); }

void VSki::Copy(const VKiroObject& other) { CopyBranded(dynamic_cast<const VSki&>(other)); }

void VSki::ExportXml(VXmlWriter& writer) const { ExportBrandedXml("ski", writer); }

// ---- the lists: one default shoe and one default ski for every sport

VShoeList::VShoeList()
{
    SetRecordClass(RUNTIME_CLASS(VShoe));
    SetPerSport(0);
    SetItemLabel("shoe");
}

void VShoeList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const { ExportXmlElement("shoes", writer, wait); }

// Every record read from a 3.x shoe list is created as a VShoe.
void VShoeList::ImportList3x(CFile& file) { ImportObjects3x(file, RUNTIME_CLASS(VShoe)); }

VSkiList::VSkiList()
{
    SetRecordClass(RUNTIME_CLASS(VSki));
    SetPerSport(0);
    SetItemLabel("ski");
}

void VSkiList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const { ExportXmlElement("skies", writer, wait); }

// Every record read from a 3.x ski list is created as a VSki.
void VSkiList::ImportList3x(CFile& file) { ImportObjects3x(file, RUNTIME_CLASS(VSki)); }
