#include "equipment/VTrailPointImport.h"

#include <cfloat>
#include <cmath>

#include "afx/afx_msgbox.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFileDataList.h"
#include "equipment/TrailSectionStringIds.h"
#include "log/VHrMonitorData.h"

namespace point_import_detail {

// Tried in this order; a later name may give a column its kind again.
const VImportColumnName kColumnNames[] = {
    {"^ *[Dd]st", VTrailPointImport::columnDistance},      {"^ *[Dd]istance", VTrailPointImport::columnDistance},
    {"^ *[Pp]oint", VTrailPointImport::columnDistance},    {"^ *[Ll]ocation", VTrailPointImport::columnDistance},
    {"^ *[Aa]lt", VTrailPointImport::columnAltitude},      {"^ *[Aa]ltitude", VTrailPointImport::columnAltitude},
    {"^ *[Hh]eight", VTrailPointImport::columnAltitude},
};

constexpr INT_PTR kPointGrowth = 100;
// The first point is compared with this.
constexpr float kBeforeFirst = -1.0f;

// A number a point's float can hold.
bool Fits(double value) { return std::fabs(value) <= FLT_MAX; }

void ShowFailed() { KiroApp().MessageBox1(IDS_IMPORT_FAILED, "", MB_ICONERROR); }

// Every line that was too long to read, named in one box; the points of the others are used.
void ShowUnreadLines(const VImportDataList& file)
{
    if (file.GetUnreadLines().empty())
        return;
    CString lines = "These lines of the file were not read:";
    for (int number : file.GetUnreadLines()) {
        lines += "\n";
        lines += VFileDataList::UnreadLineText(number);
    }
    const CString text = KiroApp().LogResource(LOG_WARNING, IDS_WARNING_TEXT, (LPCTSTR)lines);
    KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONWARNING);
}

} // namespace point_import_detail

using namespace point_import_detail;

BOOL VTrailPointImport::ReadFile(LPCTSTR path)
{
    m_points.RemoveAll();
    m_points.SetSize(0, kPointGrowth);
    VImportDataList file;
    file.Load(path);
    const std::vector<int> kinds = file.ReadHeader(kColumnNames, columnNone);
    ShowUnreadLines(file);
    for (int line = 1; line < file.GetLineCount(); ++line) {
        double distance = 0;
        double altitude = 0;
        for (size_t column = 0; column < kinds.size(); ++column) {
            if (kinds[column] == columnDistance)
                distance = file.GetNumberAt(line, (int)column);
            else if (kinds[column] == columnAltitude)
                altitude = file.GetNumberAt(line, (int)column);
        }
        if (!Fits(distance) || !Fits(altitude)) {
            m_points.RemoveAll();
            return FALSE;
        }
        m_points.Add(VTrailPoint((float)distance, (float)altitude));
    }
    return TRUE;
}

BOOL VTrailPointImport::ReadRecording(const VHrMonitorData& recording)
{
    m_points.RemoveAll();
    if (!recording.TestFlag(VHrMonitorData::flagDistance) || !recording.TestFlag(VHrMonitorData::flagAltitude)) {
        KiroApp().MessageBox1(IDS_RECORDING_LACKS_PROFILE, "", MB_ICONERROR);
        return FALSE;
    }
    // Every sample, at the recording's own interval: nothing is thinned out.
    const int count = recording.GetSampleCount();
    m_points.SetSize(count, kPointGrowth);
    for (int i = 0; i < count; ++i)
        m_points[i] = VTrailPoint(recording.GetDistance(i), (float)recording.GetAltitude(i));
    return TRUE;
}

BOOL VTrailPointImport::CheckOrder() const
{
    float previous = kBeforeFirst;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i) {
        const float distance = m_points[i].GetDistance();
        if (distance < previous) {
            const CString text = KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_POINT_OUT_OF_ORDER, (int)i + 1);
            KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONERROR);
            return FALSE;
        }
        previous = distance;
    }
    return TRUE;
}

BOOL VTrailPointImport::CheckDistances() const
{
    // In order, so only the first can be negative.
    if (m_points.GetSize() == 0 || m_points[0].GetDistance() >= 0)
        return TRUE;
    KiroApp().MessageBox1(IDS_POINT_NOT_ADDED, VTrailSection::RefusalText(VTrailSection::pointNegative), MB_ICONWARNING);
    return FALSE;
}

int VTrailPointImport::MergeInto(VTrailSection& section) const
{
    VTrailPointArray& points = section.GetPoints();
    const INT_PTR have = points.GetSize();
    BOOL ordered = TRUE;
    for (INT_PTR i = 1; i < have && ordered; ++i)
        ordered = points[i - 1].GetDistance() <= points[i].GetDistance();
    int inserted = 0;
    if (!ordered) {
        // A profile out of order (an older editor's update) takes the points one by one.
        for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
            inserted += section.InsertPoint(m_points[i]) >= 0;
        return inserted;
    }
    // Both in order: one merge walk gives what inserting each point in turn would, without a
    // search of the whole profile per point (a recording brings tens of thousands).
    VTrailPointArray merged;
    merged.SetSize(0, have + m_points.GetSize());
    INT_PTR next = 0;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i) {
        const VTrailPoint& point = m_points[i];
        while (next < have && points[next].GetDistance() <= point.GetDistance())
            merged.Add(points[next++]);
        // Every distance up to the point's is in already, the highest last.
        const INT_PTR last = merged.GetSize() - 1;
        if (last >= 0 && merged[last].GetDistance() == point.GetDistance())
            continue;
        merged.Add(point);
        ++inserted;
    }
    while (next < have)
        merged.Add(points[next++]);
    points.Copy(merged);
    return inserted;
}

void VTrailPointImport::ShowImported(int count)
{
    if (count < 1)
        return;
    const CString text = KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_ENTRIES_IMPORTED, count, "section points");
    KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONINFORMATION);
}

BOOL VTrailPointImport::ImportFile(LPCTSTR path, VTrailSection& section)
{
    VTrailPointImport import;
    if (!import.ReadFile(path) || !import.CheckOrder() || !import.CheckDistances()) {
        ShowFailed();
        return FALSE;
    }
    import.MergeInto(section);
    ShowImported(import.GetCount());
    return TRUE;
}

BOOL VTrailPointImport::ImportRecording(const VHrMonitorData& recording, VTrailSection& section)
{
    VTrailPointImport import;
    if (!import.ReadRecording(recording) || !import.CheckOrder())
        return FALSE;
    if (!import.CheckDistances()) {
        ShowFailed();
        return FALSE;
    }
    // The section's own points go into the recording's units before the samples join them.
    section.SetDistanceUnit(recording.TestFlag(VHrMonitorData::flagDistanceMetric));
    section.SetAltitudeUnit(recording.TestFlag(VHrMonitorData::flagAltitudeMetric));
    import.MergeInto(section);
    ShowImported(import.GetCount());
    return TRUE;
}
