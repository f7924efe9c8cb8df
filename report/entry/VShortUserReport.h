// The short report of a user-defined sport (type 32): the short sport table over the entries of
// the sport the template names. Its cells show what the sport's entries use: a distance or an
// object that none of the written entries uses shows "n/a".
#pragma once

#include "report/entry/VShortSportReport.h"

class VUserSport;

class VShortUserReport : public VShortSportReport {
    DECLARE_SERIAL(VShortUserReport)
public:
    VShortUserReport();
    // The template's settings and sport; no run state.
    VShortUserReport(const VShortUserReport& other);
    ~VShortUserReport() override = default;

    // From another user-sport report also its sport.
    void CopyFrom(const VReport& other) override;

    // The user sport (6 to 14); 0 for none, which cannot run.
    int GetSportType() const override { return m_nUserSport; }
    void SetSportType(int sport) override { m_nUserSport = sport; }

    BOOL Run(LPCTSTR fileName) override;
    // The totals were collected before the output opened.
    void WriteEntryTable() override;
    // The rows take no style from the colouring rules.
    void WriteEntryRow(VEntry& entry) override;
    // The sport's own cells first, then the common ones.
    BOOL WriteSportCell(VEntry& entry, int index) override;
    // The training distance only when the entries use distances.
    void WriteSportTotals() override;

    // The entry column report, then the sport number.
    void Serialize(CArchive& ar) override;

private:
    // The statistics of the selected entries and the fields they use.
    void CollectTotals();
    BOOL Uses(int field) const { return (m_wFieldUse >> field) & 1; }
    BOOL WriteUserCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index);
    CString DistanceDiffText(const VEntry& entry) const;

    int m_nUserSport = 0;                   // stored
    const VUserSport* m_pSport = nullptr;   // the list's sport, during a run
    WORD m_wFieldUse = 0;                   // the field flags of the selected entries, ORed
};
