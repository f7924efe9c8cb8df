// Daily feeling: how the user felt on one day, a slider position from 0 to 10 that the
// document's daily-feeling description texts name. The list keeps at most one record per date.
#pragma once

#include "core/VBase.h"
#include "core/VBaseList.h"

class CWaitProgress;

class VDailyFeeling : public VBaseDate {
    DECLARE_SERIAL(VDailyFeeling)
public:
    static constexpr int DefaultFeeling = 5;

    VDailyFeeling() = default;
    VDailyFeeling(const VDailyFeeling& other) = default;
    ~VDailyFeeling() override = default;

    int GetFeeling() const { return m_nFeeling; }
    void SetFeeling(int feeling) { m_nFeeling = feeling; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    int m_nFeeling = DefaultFeeling;
};

class VDailyFeelingList : public VBaseDateList {
    DECLARE_SERIAL(VDailyFeelingList)
public:
    VDailyFeelingList();
    ~VDailyFeelingList() override = default;

    VDailyFeeling* GetByID(WORD id) const { return static_cast<VDailyFeeling*>(FindByID(id)); }

    // Refuses (returns 0, the caller keeps the record) a record for a date that already has one,
    // whatever the times of day; otherwise the date-ordered insert.
    WORD Insert(VBaseDate* record) override;
    // The record of the date, or null.
    VDailyFeeling* FindByDate(const VDate& date) const;

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
};
