// The document's report list: every report template, sub-report template, template-tree
// sub-folder entry and the default template, in name order. It also counts the reports created
// per type, remembers the most recently run templates, keeps the expand state of the editor's
// template tree and cleans up after deletions elsewhere in the database. A template file holds
// the same list, filled with the chosen templates.
#pragma once

#include "core/VBaseList.h"
#include "core/VTreeState.h"
#include "report/engine/VReport.h"

class VReportList : public VBaseNameList {
    DECLARE_SERIAL(VReportList)
public:
    // Kinds of IsSelectGroupInUse.
    enum GroupKind : int {
        groupAccount = 0,
        groupFitness = 1,
        groupMaintenance = 2,
        groupGeneralNote = 3,
        groupAny = 4,
    };
    static constexpr int kDefaultRecentSize = 6;
    static constexpr int kMaxRecentSize = 20;

    VReportList();
    // The templates are not deleted here: the document empties its lists with DeleteAll first.
    ~VReportList() override = default;

    static VReport* ReportAt(const CObject* element) { return static_cast<VReport*>(RecordAt(element)); }

    // ---- lookup and counting
    VReport* FindReportById(WORD id) const { return static_cast<VReport*>(FindByID(id)); }
    VReport* GetByID(WORD id) const { return FindReportById(id); }
    // Sub-folder entries are not counted; type 903 gives 0.
    int GetTypeCount(int type) const;
    // The templates of the type in the folder, each sub-folder with everything inside it.
    int CountInFolder(int type, WORD folderId) const;
    // Another template of the same type has exactly this name. Without includeItself a template
    // with an id does not count itself.
    BOOL IsNameTaken(const VReport& report, BOOL includeItself) const;
    // The one template of type 900; null when there is none or more than one (an internal error).
    VReport* GetDefaultReport() const;

    // ---- reports created per type
    void IncrementCreated(int type);
    DWORD GetCreatedCount(int type) const;
    int GetCounterCount() const { return (int)m_createdCounters.GetSize(); }

    // ---- recently run templates, most recent first
    // An unknown id, a pathfinder report or an id already listed is not added.
    BOOL AddRecent(WORD id);
    // Null for a bad index or an id that names no template.
    VReport* GetRecent(int index) const;
    int GetRecentSize() const { return m_nRecentSize; }
    // 1 to 20 places (new ones empty); FALSE and no change for any other size.
    BOOL SetRecentSize(int size);
    const CWordArray& GetRecentIds() const { return m_recentIds; }

    VTreeStateList& GetTreeState() { return m_treeState; }

    // ---- output files
    // On every template below the sub-report types; returns how many.
    int SetOutputFileCount(int count);
    // On every template; returns the number of entries moved.
    int ReplaceOutputFolder(const CString& oldFolder, const CString& newFolder);

    // ---- sub-report templates
    // A sub-report template whose group word counts the full-report fields that use it.
    static bool IsCountedSubreport(const VReport* report);
    // The template ids the sub-report fields of a full report name, in field order (none for
    // another template); returns the full report's field count.
    static int SubreportFieldsOf(const VReport& report, CWordArray& subreportIds);

    // ---- deletion and clean-up
    // Deletes a template with what depends on it: the sub-reports only it uses, its recent
    // entry and its place in group and template reports. FALSE when it was not in the list.
    BOOL Delete(VBaseName* record) override;
    // Sets every sub-report template's reference count anew from the full reports' fields;
    // returns the number of references.
    int RecountSubreportRefs();
    // Releases the sub-report templates the full report's fields name, deleting those no longer
    // used; returns the number of fields of the full report.
    int DeleteSubreports(VReport& fullReport);
    // Each returns how many templates (calls, for records) answered TRUE.
    int OnDeleteObject(int kind, WORD id);
    int OnDeleteRecords(int kind, const CWordArray& ids);
    void ClearObjectRefs();
    // Uses of a select group of the kind by the templates below the sub-report types: for a
    // group of training entries (groupAny) every group word but those that name diary groups,
    // the short training reports' sport groups and the other places templates keep training
    // groups; for a diary group the group word of the kind's report type and the diary
    // reports' group of the kind. Exactly what the deletion calls clear.
    int IsSelectGroupInUse(WORD groupId, int kind) const;
    // Clears every reference to a deleted training-entry select group; returns how many.
    int OnDeleteSelectGroup(WORD groupId);
    // Clears every reference to a deleted select group of diary records of the kind (0 to 3);
    // returns how many.
    int OnDeleteDiaryGroup(int kind, WORD groupId);
    // The select groups a short training report names per sport (count 0 and null for any other
    // template).
    static WORD* GetSportSelectGroups(VReport& report, int& count);

    // A template of a class that is neither the base class nor registered for a type, a count
    // beyond what the list can hold or a bad recent size is a damaged file.
    void Serialize(CArchive& ar) override;

private:
    int CountInFolder(int type, WORD folderId, int depth) const;
    void RemoveTemplateReferences(WORD templateId);
    // The per-sport select groups of a short training report; null (after the error message)
    // for a template of that type of another class.
    static WORD* SportGroupsOf(VReport& report, int& count, LPCTSTR routine);
    static void ReportInvalidData(LPCTSTR routine, int detail);
    void CheckTemplateClasses(CArchive& ar) const;
    void SerializeCounters(CArchive& ar);
    void SerializeRecent(CArchive& ar);

    CDWordArray m_createdCounters;
    CWordArray m_recentIds;
    int m_nRecentSize = kDefaultRecentSize;
    VTreeStateList m_treeState;
};
