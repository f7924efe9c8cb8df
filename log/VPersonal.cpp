/*
 * Keeps the owner's name, birth date and sex, derives ages from today's date, and stores, imports
 * and exports them after the base revision data.
 */
#include "log/VPersonal.h"

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VPersonal, VRevision, 1)

namespace personal_detail {
// Texts of the 3.x record that the program no longer keeps.
constexpr int kDropped3xTexts = 5;
} // namespace personal_detail

VPersonal::VPersonal() : m_born(1, 1, 1970) {}

int VPersonal::GetAgeYears() const { return VDate::Today().GetYear() - m_born.GetYear(); }

int VPersonal::GetAge() const
{
    int day, month, year;
    VDate::Today().GetDMY(day, month, year);
    int bornDay, bornMonth, bornYear;
    m_born.GetDMY(bornDay, bornMonth, bornYear);
    // Born 15 June 1980 and today 10 March 2024: the birthday is still to come, so the age is 43,
    // where GetAgeYears gives 44.
    bool birthdayToCome = month < bornMonth || (month == bornMonth && day < bornDay);
    return year - bornYear - (birthdayToCome ? 1 : 0);
}

void VPersonal::Serialize(CArchive& ar)
{
    // The base data comes first, and the load reads the fields in the order the store writes them.
    VRevision::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strName << m_born << m_bMale;
    else
        ar >> m_strName >> m_born >> m_bMale;
}

void VPersonal::Import3x(CFile& file)
{
    VRevision::Import3x(file);
    m_strName = Read3xString(file);
    // Read only to move the file past them.
    for (int i = 0; i < personal_detail::kDropped3xTexts; ++i)
        Read3xString(file);
    WORD day = Read3xValue<WORD>(file);
    WORD month = Read3xValue<WORD>(file);
    WORD year = Read3xValue<WORD>(file);
    m_born = VDate(day, month, year);
    m_bMale = (BYTE)Read3xValue<WORD>(file);
}

// The stamp is not written.
void VPersonal::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("personal");
    writer.WriteText("name", m_strName);
    m_born.ExportXml("born", writer);
    writer.WriteInt("male", m_bMale);
    writer.EndElement();
}
