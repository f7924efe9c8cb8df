// The database owner's personal information: name, date of birth and sex. The target-zone
// advisor, the heart-rate pages, reports and file-name patterns read age and sex from it.
#pragma once

#include "core/VBase.h"

class VPersonal : public VRevision {
    DECLARE_SERIAL(VPersonal)
public:
    // Born 1 January 1970, male.
    VPersonal();
    ~VPersonal() override = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const VDate& GetBorn() const { return m_born; }
    void SetBorn(const VDate& born) { m_born = born; }
    BYTE GetMale() const { return m_bMale; }
    void SetMale(BYTE male) { m_bMale = male; }
    BOOL IsMale() const { return m_bMale != 0; }

    // This year minus the year of birth.
    int GetAgeYears() const;
    // Completed years: one less while this year's birthday is still to come.
    int GetAge() const;

    void Serialize(CArchive& ar) override;
    // The whole 3.x record: the stamp, the name, five texts that are dropped, the date of birth
    // and the sex.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strName;
    VDate m_born;
    BYTE m_bMale = 1;
};
