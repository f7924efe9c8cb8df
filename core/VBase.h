// The roots of every stored record: the revision stamp, the record with an id and a selection
// flag, and the two record shapes, named and dated.
//
// Every record class follows the same rules: Serialize is one body for storing and loading and
// reads newer fields only when the file's revision (VRevisionLevel::GetRevision) passes the
// threshold of that field; Import3x reads the 3.x layout; ExportXml writes one-line elements.
// Each derived version calls its base class's first.
#pragma once

#include "afx/CString.h"
#include "afx/afx_object.h"
#include "core/VDate.h"

class CArchive;
class CFile;
class VXmlWriter;

class VRevision : public CObject {
    DECLARE_SERIAL(VRevision)
public:
    // Created and updated today, no changes yet.
    VRevision();
    // A copy starts as a new record of today: the source's stamp is not taken.
    VRevision(const VRevision& other);
    ~VRevision() override = default;
    // Copies the stamp (not the modified flag).
    VRevision& operator=(const VRevision& other);
    void CopyRevision(const VRevision& other) { *this = other; }

    // Stamps an edit: updated today, one more change.
    void Touch();
    void SetModified() { m_bModified = 1; }
    BOOL IsModified() const { return m_bModified; }

    const VDate& GetCreated() const { return m_created; }
    void SetCreated(const VDate& date) { m_created = date; }
    const VDate& GetUpdated() const { return m_updated; }
    int GetRevisionCount() const { return m_nRevision; }

    void Serialize(CArchive& ar) override;
    virtual void Import3x(CFile& file);
    virtual void ExportXml(VXmlWriter& writer) const;

private:
    VDate m_created;
    VDate m_updated;
    int m_nRevision = 0;
    int m_bModified = 0;   // never stored
};

class VBase : public VRevision {
    DECLARE_SERIAL(VBase)
public:
    VBase() = default;
    // A fresh stamp and no id; the selection flag is copied.
    VBase(const VBase& other);
    ~VBase() override = default;
    // Stamp, id and selection flag.
    VBase& operator=(const VBase& other);

    // Records compare by id.
    virtual bool operator==(const VBase& other) const { return m_wID == other.m_wID; }
    virtual bool operator!=(const VBase& other) const { return m_wID != other.m_wID; }
    // The same record in another list: same id and same creation day.
    virtual BOOL IsSameObject(const VBase& other) const;

    WORD GetID() const { return m_wID; }
    void SetID(WORD id) { m_wID = id; }

    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(BYTE value) { m_bSelected = value; }
    BYTE ToggleSelected() { return m_bSelected = !m_bSelected; }
    // Some dialogs use the flag byte as a small counter.
    signed char GetFlagValue() const { return (signed char)m_bSelected; }

    // Makes the first item whose data is a record with this id the current one.
    template <class ComboBox>
    BOOL SelectInComboBox(ComboBox& box) const
    {
        int index = FindItem(box);
        if (index < 0)
            return FALSE;
        box.SetCurSel(index);
        return TRUE;
    }
    // The same in a list box, scrolled so that the item is visible.
    template <class ListBox>
    BOOL SelectInListBox(ListBox& box) const
    {
        int index = FindItem(box);
        if (index < 0)
            return FALSE;
        box.SetCurSel(index);
        CRect rect;
        box.GetWindowRect(&rect);
        int itemHeight = box.GetItemHeight(0);
        int visible = itemHeight > 0 ? rect.Height() / itemHeight : 0;
        if (index >= visible)
            box.SetTopIndex(index);
        return TRUE;
    }

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    template <class Box>
    int FindItem(Box& box) const
    {
        int count = box.GetCount();
        for (int i = 0; i < count; ++i) {
            auto* record = reinterpret_cast<const VBase*>(box.GetItemData(i));
            if (record && record->GetID() == m_wID)
                return i;
        }
        return -1;
    }

    WORD m_wID = 0;
    BYTE m_bSelected = 1;
};

class VBaseName : public VBase {
    DECLARE_SERIAL(VBaseName)
public:
    VBaseName() = default;
    explicit VBaseName(LPCTSTR name) : m_strName(name) {}
    // The VBase copy (no id, fresh stamp) and the name.
    VBaseName(const VBaseName& other) : VBase(other), m_strName(other.m_strName) {}
    ~VBaseName() override = default;
    VBaseName& operator=(const VBaseName&) = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // The edited values of a working copy: the name only.
    void CopyValues(const VBaseName& other) { m_strName = other.m_strName; }
    // Whether the record may be offered for new use.
    virtual BOOL IsActive() const { return TRUE; }

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strName;
};

class VBaseDate : public VBase {
    DECLARE_SERIAL(VBaseDate)
public:
    // Today at time 0.
    VBaseDate();
    VBaseDate(const VBaseDate& other) : VBase(other), m_dateTime(other.m_dateTime) {}
    ~VBaseDate() override = default;
    VBaseDate& operator=(const VBaseDate&) = default;

    const VDateTime& GetDateTime() const { return m_dateTime; }
    void SetDateTime(const VDateTime& dateTime) { m_dateTime = dateTime; }
    // Replaces the date and keeps the time of day.
    void SetDate(const VDate& date) { m_dateTime.SetDate(date); }

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    VDateTime m_dateTime;
};
