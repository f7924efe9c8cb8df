// Profile points from outside for a trail section: a delimited text file whose header names the
// columns, or a recording of a heart-rate monitor with distance and altitude. Both add to the
// points the section has. Everything is read and checked before the section changes, so a
// refused source leaves the section as it was; the messages go through the application's boxes.
//
// The delimited file: the header is the first kept line; a column is a distance when its header
// starts (after blanks) with Dst, Distance, Point or Location, an altitude with Alt or Height
// (first letter in either case); every other column is reported and ignored. Each later line is
// one point in the section's current units, starting from distance 0 and altitude 0; of two
// columns of one kind the right one counts.
#pragma once

#include "equipment/VTrailSection.h"

class VHrMonitorData;

class VTrailPointImport {
public:
    enum ColumnKind { columnNone = 0, columnDistance = 1, columnAltitude = 2 };

    // The import of "Import from CSV file...": read, checked (20170, or 20171 with its reason,
    // each followed by 20184), merged, and counted (26021 with the points read). TRUE when the
    // section took the points.
    static BOOL ImportFile(LPCTSTR path, VTrailSection& section);
    // The import of a recording already read from the monitor: 20199 without both channels,
    // 20170 alone when out of order, 20171 and 20184 for a negative distance; then the section
    // takes the recording's units (its points converted) and the samples, and 26021 counts them.
    static BOOL ImportRecording(const VHrMonitorData& recording, VTrailSection& section);

    // ---- the steps
    // The file's points; the lines too long to read are named in a box first. FALSE for a number
    // no point can hold (the file is damaged).
    BOOL ReadFile(LPCTSTR path);
    // One point per sample; FALSE, with 20199, unless both distance and altitude were recorded.
    BOOL ReadRecording(const VHrMonitorData& recording);
    // Distances must not decrease from point to point (20170 names the first that does); none
    // may be negative (20171). FALSE once the message was shown.
    BOOL CheckOrder() const;
    BOOL CheckDistances() const;
    // Inserts the points in their order, as the editor's insert does; a point at a distance the
    // section already has is skipped. Returns how many went in.
    int MergeInto(VTrailSection& section) const;

    const VTrailPointArray& GetPoints() const { return m_points; }
    int GetCount() const { return (int)m_points.GetSize(); }

private:
    static void ShowImported(int count);

    VTrailPointArray m_points;
};
