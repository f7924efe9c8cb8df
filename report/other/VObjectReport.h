// The object report (type 22): one block of the template's fields for each chosen object of every
// kind of the catalogue: bikes, trails, training types, ratings, weather types, road conditions,
// shoes, skis and the user-defined object types that have a name. A template keeps an id list
// per kind; an empty list, or one none of whose ids still exists, stands for every object.
//
// The object loop, the field writer and the object summary are the base of the other reports over
// catalogue objects: a derived report sets the current list and type, fills the summary (and its
// valid flag) before an object when it has entries to sum, and answers its own field ids after
// WriteObjectField of its base.
#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "log/VEntrySummary.h"
#include "report/engine/VFullReport.h"
#include "report/engine/report_scope.h"

class CKiroDoc;
class VEntry;
class VEntryList;
class VKiroObject;
class VKiroObjectList;


// What a report over one kind of object is limited to: the chosen objects (none: every one) and a
// switch per sport whose objects count. Byte s-1 stands for the built-in sport s, the last byte
// for every user sport; 0 leaves that sport's objects out.
struct XObjectChoice {
    XObjectChoice(int objectType, int sportFlagCount);
    XObjectChoice(const XObjectChoice& other);
    XObjectChoice& operator=(const XObjectChoice& other);

    // Only the deletion of a chosen object concerns the choice: the id leaves it.
    BOOL OnDeleteObject(int kind, WORD id);
    BOOL IsSportIncluded(int sport) const;
    // The chosen ids, then (from revision 107) the switches; a short (damaged or older) array of
    // switches includes the sports it lacks, a longer one is cut.
    void Serialize(CArchive& ar);

    const int objectType;
    const int sportFlagCount;
    CWordArray ids;
    CByteArray sportFlags;

private:
    void FitSportFlags();
};

class VObjectReport : public VFullReport {
    DECLARE_SERIAL(VObjectReport)
public:
    static constexpr int kType = 22;
    // Id lists of kinds 0 to 7 and one for the four user-defined types.
    static constexpr int kKindCount = 9;
    static constexpr int kUserKind = 8;
    static constexpr int kNoObjectType = 999;
    // Codes of a field that could not be written (id: the field index).
    enum Failure : int {
        codeUnknownField = 2500,
        codeNameField = 2501,
        codeTypeField = 2502,
        codeSportField = 2503,
        codeDescriptionField = 2504,
        codeRefCountField = 2505,
        codeMinExerciseField = 2506,
        codeAvgExerciseField = 2507,
        codeMaxExerciseField = 2508,
        codeMinTotalField = 2509,
        codeAvgTotalField = 2510,
        codeMaxTotalField = 2511,
        codeUpdatedField = 2512,
        codeRevisionField = 2513,
        codeLastUsedField = 2514,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        missingCountDocument = 2500,
        notAnAttachmentsSubreport = 2501,
        notAnObject = 2502,
        missingTypeDocument = 2503,
        notAUserObjectList = 2504,
        missingDocument = 2505,
        notAUserObjectListAtRun = 2506,
    };
    // Field ids the object reports share.
    enum Field : int {
        idUpdatedDate = 22,
        idDescription = 200,
        idSport = 201,
        idRefCount = 203,
        idObjectType = 271,
        idName = 300,
        idRevisions = 301,
        idMinExercise = 360,
        idAvgExercise = 361,
        idMaxExercise = 362,
        idMinTotal = 363,
        idAvgTotal = 364,
        idMaxTotal = 365,
        idLastUsed = 917,
        idAttachments = 1002,
    };

    VObjectReport();
    VObjectReport(const VObjectReport& other);
    ~VObjectReport() override = default;

    // The ids of kind 0 to 8; an empty list stands for every object of the kind.
    CWordArray& GetObjectIds(int kind) { return m_objectIds[kind]; }
    const CWordArray& GetObjectIds(int kind) const { return m_objectIds[kind]; }

    // The full report's settings and, from another object report, its id lists (CopySettings).
    void CopyFrom(const VReport& other) override;
    void CopySettings(const VObjectReport& other);
    BOOL Run(LPCTSTR fileName) override;
    // A deleted object of kind 0 to 11 leaves its kind's list (the user types share list 8).
    BOOL OnDeleteObject(int kind, WORD id) override;
    // The ids of a template read from a template file name objects of another database.
    void ClearObjectRefs() override;

    // The full report, the number of id lists (9) and the lists. A count above 9 or below 0 is a
    // damaged file; fewer lists leave the others empty.
    void Serialize(CArchive& ar) override;

    // Every entry of the 14 sports that refers to the object, counted for every object of the
    // current type in one pass over the entries at the first object of each object loop.
    int CountObjectUse(const VKiroObject& object) const;

protected:
    explicit VObjectReport(int type);

    // ---- the object loop, virtual in this order
    // Every selected object of the current list that has the current type, in list order with
    // flag 7, else in reverse.
    virtual void WriteObjects();
    // The template's fields of one object, then a blank line.
    virtual void WriteObject(VKiroObject& object);
    // One field; FALSE when the field id is not one the class writes.
    virtual BOOL WriteObjectField(VKiroObject& object, int index);

    // The attachments sub-report of the field inside the object's block.
    void WriteAttachments(const VKiroObject& object, const VReportData& field);
    // The program's document; code 9 with the id when the run has none.
    CKiroDoc& Document(int missingId) const;
    // The entries of the list that use the object of the kind, in list order. The list is
    // gathered by object in one pass at the first ask of each object loop: a pass over every
    // entry for each object would make the report quadratic in the years of entries. Code 9 with
    // the id for an element that is not a training entry.
    const std::vector<VEntry*>& EntriesUsing(const VEntryList& entries, int objectKind, WORD id, int notAnEntryId);
    // Selects the records of the ids, or every record when none of them exists.
    static void SelectIdsOrAll(VBaseList& list, const CWordArray& ids);
    // The selected objects of the list that the ids choose (every one when none of them is left)
    // through the object loop; the list's selection comes back after, also on a failure.
    void WriteChosenObjects(VKiroObjectList& list, int objectType, const CWordArray& ids);

    // ---- stored
    CWordArray m_objectIds[kKindCount];

    // ---- the state of one run
    VKiroObjectList* m_pObjects = nullptr;
    int m_nObjectType = kNoObjectType;
    VEntrySummary m_summary;
    int m_bSummaryValid = 0;

private:
    // Fields 360-365 while the summary is valid: "n/a" when it summed nothing.
    CString SummaryTime(int id) const;

    // The uses of the current list's objects by id, and the type they were counted for (none
    // until the loop's first count).
    mutable std::vector<int> m_objectUses;
    mutable int m_nUsesType = kNoObjectType;
    // The entries of each list and object kind asked for, by object id.
    std::map<std::pair<const VEntryList*, int>, std::unordered_map<WORD, std::vector<VEntry*>>> m_entriesByObject;
};
