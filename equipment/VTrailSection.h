// Trail sections: reusable pieces of route with a measured profile (points of distance and
// altitude) and start and end location names. A section's profile may live in a side file of its
// own, an archive in the database format. A trail composed of sections keeps their ids in riding
// order in its topography, which also computes the composed trail's length, extreme altitudes and
// climb.
#pragma once

#include "core/VBaseList.h"
#include "core/VObjectAttachment.h"

class VTrailPoint : public CObject {
    DECLARE_SERIAL(VTrailPoint)
public:
    VTrailPoint() = default;
    VTrailPoint(float distance, float altitude) : m_fDistance(distance), m_fAltitude(altitude) {}
    VTrailPoint(const VTrailPoint&) = default;
    VTrailPoint& operator=(const VTrailPoint&) = default;
    ~VTrailPoint() override = default;

    // In the section's own units.
    float GetDistance() const { return m_fDistance; }
    void SetDistance(float distance) { m_fDistance = distance; }
    float GetAltitude() const { return m_fAltitude; }
    void SetAltitude(float altitude) { m_fAltitude = altitude; }

    void Serialize(CArchive& ar) override;

private:
    float m_fDistance = 0;
    float m_fAltitude = 0;
};

// Points are stored as their own Serialize bodies, without class information.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VTrailPoint> = 8;
template <>
void SerializeElements<VTrailPoint>(CArchive& ar, VTrailPoint* points, INT_PTR count);

using VTrailPointArray = CArray<VTrailPoint, const VTrailPoint&>;

class VTrailSection : public VBaseName {
    DECLARE_SERIAL(VTrailSection)
public:
    VTrailSection();
    VTrailSection(const VTrailSection&) = delete;
    VTrailSection& operator=(const VTrailSection&) = delete;
    ~VTrailSection() override = default;

    // The user's copy of a section: every value, the side file and its error; the copy counts
    // as changed.
    void Assign(const VTrailSection& other);

    // The profile in the distance unit (km or miles) or altitude unit (metres or feet); a change
    // converts every point and marks the profile changed.
    void SetDistanceUnit(BOOL km);
    void SetAltitudeUnit(BOOL metres);
    BOOL IsDistanceMetric() const { return m_nDistanceUnit != 0; }
    BOOL IsAltitudeMetric() const { return m_nAltitudeUnit != 0; }

    // One more (up) or one fewer composed trail uses the section; returns the new count.
    int AddUse(BOOL up);
    int GetUseCount() const { return m_nUseCount; }

    // Empty keeps the profile in the database file. A path that is not absolute lies in the
    // database's folder. A new name counts as a change, so the profile is written there at the
    // next save.
    BOOL SetSideFileName(const CString& name);
    const CString& GetSideFileName() const { return m_strSideFile; }
    // A side-file name as the editor stores it: ".tsd" appended unless some separator ('\\' or
    // '/') is followed, further on, by a dot with a character after it.
    static CString WithSideFileExtension(const CString& name);
    // Reads the profile (units, texts, points) from the side file now; FALSE once the failure
    // was shown (20023). A damaged file's archive exception passes on, the section then half
    // read: read into a section that can be thrown away.
    BOOL ReadSideFileNow();
    // Where the side file is read and written.
    CString GetSideFilePath() const;
    // 0, or 20023 after the side file could not be read or written; it is not tried again
    // until the profile changes.
    int GetSideFileError() const { return m_nSideFileError; }

    // The editor marks the profile changed after editing the points. A change also lets a side
    // file that failed be tried again at the next save.
    void SetProfileModified(BOOL modified);
    BOOL IsProfileModified() const { return m_bModified; }

    // ---- the profile's points, ordered by distance, no two at one distance
    // Why a point cannot join the profile.
    enum PointCheck { pointFits, pointNegative, pointTaken };
    // The point's distance against the profile, the point at the index (-1: none) left out.
    PointCheck CheckPoint(float distance, int ignoreIndex = -1) const;
    // The reason a refused point is given ("Check the distance and altitude values", "Point
    // already exist"); empty for a point that fits.
    static CString RefusalText(PointCheck check);
    // Before the first point farther from the start, else at the end: its index, or -1 with the
    // refusal in check (when given).
    int InsertPoint(const VTrailPoint& point, PointCheck* check = nullptr);
    // The point at the index takes the values; one that passes a neighbour moves to where the
    // insert puts it, so the order holds. Its new index, or -1 (nothing changed) when the values
    // are refused, or the index is not a point's.
    int UpdatePoint(int index, const VTrailPoint& point, PointCheck* check = nullptr);
    // The profile ridden the other way: the points in reverse order, each distance the last
    // point's less its own; the altitudes stay with their points.
    void Reverse();
    // Every distance less the first point's, so that the profile starts at 0.
    void StartFromZero();

    VTrailPointArray& GetPoints() { return m_points; }
    const VTrailPointArray& GetPoints() const { return m_points; }
    int GetPointCount() const { return (int)m_points.GetSize(); }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    const CString& GetStartLocation() const { return m_strStartLocation; }
    void SetStartLocation(const CString& location) { m_strStartLocation = location; }
    const CString& GetEndLocation() const { return m_strEndLocation; }
    void SetEndLocation(const CString& location) { m_strEndLocation = location; }
    VObjectAttachmentList& GetAttachments() { return m_attachments; }
    const VObjectAttachmentList& GetAttachments() const { return m_attachments; }

    // A changed profile in a side file is written there while the database is stored, and so is
    // an unchanged one when the database is stored in another folder; loading reads it from there.
    void Serialize(CArchive& ar) override;

private:
    friend class VTrailSectionList;

    // Units, texts and points: in the database file or in the side file.
    void SerializeProfile(CArchive& ar);
    void ExchangeSideFile(BOOL storing);
    void ReadSideFile(const CString& path);
    void WriteSideFile(const CString& path);
    void ReportSideFileFailure(const CString& path);
    void FollowDatabase();
    void MarkChanged();

    int m_nDistanceUnit = 1;
    int m_nAltitudeUnit = 1;
    int m_nUseCount = 0;
    CString m_strText;
    VTrailPointArray m_points;
    VObjectAttachmentList m_attachments;
    CString m_strStartLocation;
    CString m_strEndLocation;
    CString m_strSideFile;
    int m_nSideFileError = 0;   // never stored
    CString m_strSideFileAt;    // where the side file was last read (or tried) or written; never stored
    BOOL m_bModified = FALSE;   // never stored
};

class VTrailList;
class VTrailTopography;

class VTrailSectionList : public VBaseNameList {
    DECLARE_SERIAL(VTrailSectionList)
public:
    VTrailSectionList();
    ~VTrailSectionList() override = default;

    VTrailSection* GetByID(WORD id) const { return static_cast<VTrailSection*>(FindByID(id)); }
    static VTrailSection* SectionAt(const CObject* element) { return static_cast<VTrailSection*>(RecordAt(element)); }

    // Some section has exactly (case-sensitive) the section's name; unless includeSelf, a
    // section with the same non-zero id does not count.
    BOOL IsNameTaken(const VTrailSection& section, BOOL includeSelf) const;
    // One more (up) or one fewer use for each of the topography's ids (repeats included) that
    // the list holds; returns how many were adjusted.
    int AdjustUseCounts(const VTrailTopography& topography, BOOL up);
    // Every section's use count becomes the number of times the trails' compositions list it
    // (repeats included). The document recounts when it opens a file, which may still count the
    // trails of a user-defined sport deleted before.
    void RecountUseCounts(const VTrailList& trails);
};

// The sections a trail is composed of, in riding order, each with its direction: 1 ridden in the
// order of its points, 0 against it. Ids of sections the list no longer holds count nothing.
class VTrailTopography : public VRevision {
    DECLARE_SERIAL(VTrailTopography)
public:
    VTrailTopography() = default;
    VTrailTopography(const VTrailTopography&) = delete;
    VTrailTopography& operator=(const VTrailTopography&) = delete;
    ~VTrailTopography() override = default;

    void Assign(const VTrailTopography& other);

    // Appends the section (position -1); other positions are not supported and return FALSE.
    BOOL AddSection(WORD id, BYTE direction, int position);
    BOOL RemoveSection(int index);
    // One place towards the start (up) or the end; FALSE at that end of the list.
    BOOL MoveSection(int index, BOOL up);
    int GetSectionCount() const { return (int)m_sectionIDs.GetSize(); }
    // 0 outside the list.
    WORD GetSectionID(int index) const;
    // 1 outside the list.
    BYTE GetSectionDirection(int index) const;
    BOOL SetSectionDirection(int index, BYTE direction);

    // The sum of the sections' lengths (the distance of each one's last point).
    float GetLength(BOOL km, const VTrailSectionList& sections) const;
    // The highest or lowest point of all sections; -1 or 9.0e10 when there is none.
    float GetAltitudeLimit(BOOL metres, BOOL highest, const VTrailSectionList& sections) const;
    // The altitude climbed from the start (forward) or from the end until the distance is
    // covered; the step that crosses it counts in full.
    float GetAltitudeGain(float distance, BOOL km, BOOL metres, BOOL forward, const VTrailSectionList& sections) const;

    // A damaged file whose directions do not pair with the ids is refused (bad index).
    void Serialize(CArchive& ar) override;

private:
    BOOL IsIndex(int index) const { return index >= 0 && index < GetSectionCount(); }

    CWordArray m_sectionIDs;
    CByteArray m_directions;
};
