// General notes: a free text of a type ("General", "Accident", "Health") written on a date. The
// document keeps them in a plain date-ordered VBaseDateList.
#pragma once

#include "core/VBase.h"

class VGeneralNote : public VBaseDate {
    DECLARE_SERIAL(VGeneralNote)
public:
    // Note types, the items of the note-type string table.
    enum Type : int { TypeGeneral, TypeAccident, TypeHealth };

    VGeneralNote() = default;
    // The VBaseDate copy (no id, fresh stamp), the text and the type.
    VGeneralNote(const VGeneralNote& other) = default;
    ~VGeneralNote() override = default;

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }

    void Serialize(CArchive& ar) override;
    // The whole 3.x note: the dated base, the text and the type.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strText;
    int m_nType = TypeGeneral;
};
