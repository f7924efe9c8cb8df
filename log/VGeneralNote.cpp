/*
 * Reads and writes a general note in three stored forms: the archive (dated base, text, type as a
 * 16-bit word), the 3.x file (dated base, text, short type) and an XML note element.
 */
#include "log/VGeneralNote.h"

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VGeneralNote, VBaseDate, 1)

void VGeneralNote::Serialize(CArchive& ar)
{
    VBaseDate::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strText << (WORD)m_nType;
        return;
    }
    WORD type;
    ar >> m_strText >> type;
    // The stored word widens back into the int type.
    m_nType = type;
}

void VGeneralNote::Import3x(CFile& file)
{
    VBaseDate::Import3x(file);
    m_strText = Read3xString(file);
    m_nType = Read3xValue<short>(file);
}

// The type is written counted from 1.
void VGeneralNote::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("note");
    VBaseDate::ExportXml(writer);
    writer.WriteText("text", m_strText);
    writer.WriteInt("type", m_nType + 1);
    writer.EndElement();
}
