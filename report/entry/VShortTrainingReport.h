// The short training report (type 31): the training entries of all fourteen sports in one table
// in date order, with the common entry cells, the sport's name and the average speed. For each
// sport the template takes every entry, none, or the members of a select group; the document's
// selections are the same after the run as before it. It is also the base of the training-entries
// sub-report, which fills the list and writes the table its own way.
#pragma once

#include <memory>

#include "core/VStringTbl.h"
#include "log/VEntryList.h"
#include "report/engine/VEntryColumnReport.h"

class CKiroDoc;

class VShortTrainingReport : public VEntryColumnReport {
    DECLARE_SERIAL(VShortTrainingReport)
public:
    // How a sport takes part.
    enum SportMode : int { modeAll = 0, modeNone = 1, modeGroup = 2 };
    static constexpr int kSports = VEntry::SportLastUser;
    // Data ids of the report's own cells.
    enum Column : int { idAverageSpeed = 145, idSportType = 201 };

    // Every sport by its select group, no group chosen.
    VShortTrainingReport();
    // The template's settings, the modes and the groups; no run state.
    VShortTrainingReport(const VShortTrainingReport& other);
    // The entries stay in the document's lists.
    ~VShortTrainingReport() override;

    // From another short training report also the modes and the groups.
    void CopyFrom(const VReport& other) override;

    // ---- the sports, by sport type 1 to 14 (other types: modeAll and 0, changing nothing)
    int GetSportMode(int sportType) const;
    void SetSportMode(int sportType, int mode);
    WORD GetSportGroup(int sportType) const;
    void SetSportGroup(int sportType, WORD groupId);
    // The fourteen group ids, for the template list's clean-up after a select group is deleted.
    WORD* GetSportGroups() { return m_wGroups; }

    // While set (the default) the table is followed by the count lines, the summary and a
    // closing line.
    BOOL IsTotalsShown() const { return m_bTotals; }
    void SetTotalsShown(BOOL on) { m_bTotals = on ? 1 : 0; }

    BOOL Run(LPCTSTR fileName) override;

    // ---- the table
    // Headings, one row per entry of the merged list, statistics rows, closing lines, totals.
    virtual void WriteEntryTable();
    virtual void WriteEntryRow(VEntry& entry);
    // The common cells, then "Avg. speed" and "Sport type".
    int WriteEntryCell(VEntry& entry, int index) override;
    // The count lines per sport and the time totals.
    virtual void WriteSportTotals();

    // The entry column report, then the modes and groups. A stored count above 14 is a damaged
    // file; files before revision 114 take every sport's entries.
    void Serialize(CArchive& ar) override;

protected:
    // The entries written, of all sports, in date order; they stay in their document lists.
    VEntryList m_merged;

private:
    // Takes the sport's entries by its mode into the merged list and the statistics, leaving the
    // list's selection as it was.
    void MergeSport(CKiroDoc& document, int sportType);
    CString SportTypeText(const VEntry& entry);

    int m_nModes[kSports];
    WORD m_wGroups[kSports] = {};
    int m_bTotals = 1;
    std::unique_ptr<VStringTbl> m_pSportNames;   // loaded on first use
};
