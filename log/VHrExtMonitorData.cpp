/*
 * Extends the heart-rate recording with zone boundary rules, a revision stamp, a remembered
 * end-of-training cut and a binding to a per-model plug-in library that reads the samples. The
 * binding loads the library named in the monitor model list, checks its version and initialises it
 * for the model. ReadMonitorData then lets the library fill the recording. ReloadFromFiles reads
 * each named file into a part, joins the parts with Append, and takes the result only when every
 * file was read. Append converts units and shifts times so the joined parts run on end to end,
 * while Truncate shortens the present channels and the laps.
 */
#include "log/VHrExtMonitorData.h"

#include <algorithm>
#include <type_traits>

#include "afx/CArchive.h"
#include "afx/afx_msgbox.h"
#include "core/KiroServices.h"
#include "core/VFileDataList.h"
#include "core/VXmlWriter.h"
#include "log/HrmStringIds.h"

IMPLEMENT_SERIAL(VHrExtMonitorData, VHrMonitorData, 1)

namespace hrmbinding_detail {

// Fields of a model's line in the monitor model list (the id is field 0).
constexpr int kFieldLibrary = 2;
constexpr int kFieldProfileSection = 3;
constexpr int kFieldVersion = 5;

// Error numbers of the load failures, as the messages show them.
constexpr int kErrorNotLoaded = 1;
constexpr int kErrorNoVersion = 2;
constexpr int kErrorMissingFunction = 3;
constexpr int kErrorNoReader = 4;

// The two factors of each pair are reciprocals of each other, for example 1.609344 x 0.6213712 ≈
// 1.
constexpr float kKmPerMile = 1.609344f;
constexpr float kMilesPerKm = 0.6213712f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kFeetPerMetre = 3.28084f;

// The factor that takes a value of the other unit into this one (1 when they agree).
float UnitFactor(BOOL thisMetric, BOOL otherMetric, float toMetric, float toImperial)
{
    // Example: this recording in km and the other in miles gives kKmPerMile, so 10 miles become
    // 16.09344 km.
    if (thisMetric == otherMetric)
        return 1.0f;
    return thisMetric ? toMetric : toImperial;
}

float ConvertTemperature(float degrees, BOOL toCelsius)
{
    return toCelsius ? (degrees - 32.0f) / 1.8f : degrees * 1.8f + 32.0f;
}

// The values formatted one by one and joined, without the leading blank.
template <class T, class A>
CString JoinValues(const CArray<T, A>& values, LPCTSTR format)
{
    CString text;
    // The leading blank in the format separates the values, so " %d" over 120 and 125 gives " 120
    // 125" before the first blank is removed.
    text.AppendFormatEach(format, values.GetData(), (size_t)values.GetSize());
    if (!text.IsEmpty())
        text.Delete(0, 1);
    return text;
}

template <class T, class A>
void KeepAtMost(CArray<T, A>& list, int count)
{
    // A negative count is treated as 0 and empties the list; FreeExtra then releases any spare
    // capacity.
    count = std::max(count, 0);
    if (list.GetSize() > count)
        list.SetSize(count);
    list.FreeExtra();
}

} // namespace hrmbinding_detail

VHrExtMonitorData::VHrExtMonitorData(const VHrExtMonitorData& other)
    : VHrMonitorData(other), m_nLowerInclusive(other.m_nLowerInclusive), m_nUpperInclusive(other.m_nUpperInclusive)
{
    // The stamp is copied as it is, so the copy counts as the same revision.
    m_revision = other.m_revision;
}

VHrExtMonitorData::~VHrExtMonitorData()
{
    // Destroying the recording frees any library it still holds.
    UnloadPlugin();
}

void VHrExtMonitorData::CopyFrom(const VHrExtMonitorData& other)
{
    if (this == &other)
        return;
    // The base assignment copies the recording data, including the model id. The boundary rules
    // are then derived from that id instead of being copied, and the cut values are copied on
    // their own.
    VHrMonitorData::operator=(other);
    m_revision = other.m_revision;
    SetZoneBoundaryRules();
    SetCutValues(other.GetCutValues());
}

void VHrExtMonitorData::KeepFlags(BOOL save)
{
    if (save) {
        // Both flag words are saved, because a reload replaces the flags with those of the joined
        // parts and must restore them afterwards.
        m_dwSavedFlags[0] = m_dwFlags[0];
        m_dwSavedFlags[1] = m_dwFlags[1];
    } else {
        m_dwFlags[0] = m_dwSavedFlags[0];
        m_dwFlags[1] = m_dwSavedFlags[1];
    }
}

void VHrExtMonitorData::SetZoneBoundaryRules()
{
    // Only models 1, 2, 3 and 10 set the rules; any other model keeps the inclusivity it already
    // had.
    switch (m_nModelID) {
    case 1:
    case 2:
    case 3:
        m_nLowerInclusive = m_nUpperInclusive = 1;
        break;
    case 10:
        m_nLowerInclusive = m_nUpperInclusive = 0;
        break;
    default:
        break;
    }
}

void VHrExtMonitorData::SetCut(int sampleCount, int lapCount, float duration)
{
    m_nCutSamples = sampleCount;
    m_nCutLaps = lapCount;
    m_fCutDuration = duration;
}

// ---- the plug-in binding

template <class... Args>
void VHrExtMonitorData::ReportLoadFailure(int* dontTell, UINT stringId, const Args&... args)
{
    // The message is logged every time, even when the box stays hidden.
    const CString text = KiroApp().LogResource(LOG_ERROR, stringId, args...);
    // dontTell holds the answer to an earlier box; once it carries the don't-tell-again bit, later
    // failures are only logged.
    if (dontTell && (*dontTell & MB_DONT_TELL_AGAIN))
        return;
    const UINT style = MB_ICONWARNING | (dontTell ? MB_DONT_TELL_AGAIN : 0u);
    const int answer = KiroApp().MessageBoxCaptioned(text, style);
    // The answer is stored back, so a caller that passes the same int across several loads
    // silences the later boxes once the user asks not to be told again.
    if (dontTell)
        *dontTell = answer;
}

template <class... Args>
int VHrExtMonitorData::FailLoad(int* dontTell, UINT stringId, const Args&... args)
{
    // Without a loaded module the next load checks the version again.
    UnloadPlugin();
    ReportLoadFailure(dontTell, stringId, args...);
    return 0;
}

int VHrExtMonitorData::LoadPlugin(int modelId, int* dontTell)
{
    // A library this object already loaded is neither looked up nor version-checked again; only
    // the initialisation below runs.
    if (!m_hModule) {
        VFileDataList& models = KiroGetMonitorModelList();
        m_strPluginFile = models.GetFieldByID(modelId, hrmbinding_detail::kFieldLibrary);
        if (m_strPluginFile.IsEmpty()) {
            // Nothing is loaded yet, so this failure is reported without unloading.
            ReportLoadFailure(dontTell, IDS_COULD_NOT_FIND_OBJECT, "DLL name");
            return 0;
        }
        // Only a bare name loads, and only from the program's plug-in folder.
        m_hModule = LoadLibraryA(m_strPluginFile);
        if (!m_hModule) {
            ReportLoadFailure(dontTell, IDS_DLL_NOT_FOUND, m_strPluginFile, hrmbinding_detail::kErrorNotLoaded);
            return 0;
        }
        auto getVersion = FindExport<hrm_plugin::GetDllVersionFn>("GetDllVersion");
        if (!getVersion)
            return FailLoad(dontTell, IDS_DLL_ERROR, m_strPluginFile, hrmbinding_detail::kErrorNoVersion);
        // The expected version comes from the model list. Any difference, older or newer, rejects
        // the library and unloads it.
        const int expected = models.GetIntByID(modelId, hrmbinding_detail::kFieldVersion);
        const int found = getVersion();
        if (found != expected)
            return FailLoad(dontTell, IDS_DLL_WRONG_VERSION, m_strPluginFile, expected, found);
    }
    // Every recording that loads the library shares its state, so every bind initialises it.
    auto initDll = FindExport<hrm_plugin::InitDllFn>("InitDll");
    if (!initDll)
        return FailLoad(dontTell, IDS_DLL_NOT_FOUND, m_strPluginFile, hrmbinding_detail::kErrorMissingFunction);
    // InitDll must return exactly 1; any other value unloads the library.
    if (initDll(modelId) != 1)
        return FailLoad(dontTell, IDS_DLL_INIT_FAILED);
    return 1;
}

int VHrExtMonitorData::UnloadPlugin()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
    // Clearing the handle makes a second call free nothing and lets the next LoadPlugin load the
    // library again. The result is always 1.
    m_hModule = nullptr;
    return 1;
}

template <class... Args>
void VHrExtMonitorData::ReportReadMessage(BOOL show, int level, UINT stringId, const Args&... args)
{
    const CString text = KiroApp().LogResource(level, stringId, args...);
    // Warnings show a warning icon and every other level an error icon; the text is logged whether
    // or not it is shown.
    if (show)
        KiroApp().MessageBoxCaptioned(text, level == LOG_WARNING ? MB_ICONWARNING : MB_ICONERROR);
}

void VHrExtMonitorData::PassDefaultFolder(int modelId, BOOL showMessages)
{
    // Nothing is passed when the model has no profile section or the section has no Path entry.
    const CString section = KiroGetMonitorModelList().GetFieldByID(modelId, hrmbinding_detail::kFieldProfileSection);
    if (section.IsEmpty())
        return;
    CString folder = KiroApp().GetProfileString(section, "Path", "");
    if (folder.IsEmpty())
        return;
    // A library without SetDefaultPath only produces a warning, and reading goes on without the
    // folder.
    if (auto setDefaultPath = FindExport<hrm_plugin::SetDefaultPathFn>("SetDefaultPath"))
        setDefaultPath(&folder);
    else
        ReportReadMessage(showMessages, LOG_WARNING, IDS_DLL_ACCESS_WARNING, m_strPluginFile, hrmbinding_detail::kErrorNotLoaded);
}

int VHrExtMonitorData::ReadMonitorData(int modelId, BOOL showMessages, BOOL samplesInFilesOnly)
{
    // dontTell is null here, so every load failure shows a box without the don't-tell-again
    // choice.
    if (!LoadPlugin(modelId, nullptr))
        return 0;
    auto setFlags = FindExport<hrm_plugin::SetFlagsFn>("SetFlags");
    if (!setFlags) {
        ReportReadMessage(showMessages, LOG_ERROR, IDS_DLL_NOT_FOUND, m_strPluginFile, hrmbinding_detail::kErrorMissingFunction);
        return 0;
    }
    // The plug-in's "Save data in database file" starts checked unless only the files are kept.
    setFlags(0, samplesInFilesOnly ? 0 : 1);
    PassDefaultFolder(modelId, showMessages);
    auto getMonitorData = FindExport<hrm_plugin::GetMonitorDataFn>("GetMonitorData");
    if (!getMonitorData) {
        ReportReadMessage(showMessages, LOG_ERROR, IDS_DLL_NOT_FOUND, m_strPluginFile, hrmbinding_detail::kErrorNoReader);
        return 0;
    }
    // The plug-in fills this recording directly.
    const int result = getMonitorData(this);
    if (result == hrm_plugin::kSuccess) {
        // A cancelled read left the recording as it was: nothing to correct or stamp then.
        ApplyCorrection();
        m_revision.Touch();
    } else if (result != hrm_plugin::kNothingRead) {
        int code = result;
        // For a negative result, the plug-in's own error number is shown when the library exports
        // GetDllError; otherwise the result itself is shown.
        if (result < 0) {
            if (auto getDllError = FindExport<hrm_plugin::GetDllErrorFn>("GetDllError"))
                code = getDllError();
        }
        ReportReadMessage(showMessages, LOG_ERROR, IDS_DLL_ERROR, m_strPluginFile, code);
    }
    // The raw plug-in result is returned, kNothingRead included, so callers can tell a read that
    // changed nothing from a failure.
    return result;
}

int VHrExtMonitorData::ReloadFile(int index, hrm_plugin::LoadDataFromFileFn loadFile, VHrExtMonitorData& part)
{
    part.TakeFlags(*this);
    // A copy is passed, so the stored name stays as it was whatever the plug-in does through the
    // pointer.
    CString path = m_fileNames[index];
    const int result = loadFile(&path, &part);
    if (result == hrm_plugin::kSuccess) {
        // The plug-in does not know the stored factor; the part is corrected with it.
        part.SetCorrectionFactor(m_fCorrection);
        part.ApplyCorrection();
    }
    return result;
}

int VHrExtMonitorData::ReloadFromFiles(int* dontTell)
{
    KiroApp().LogResource(LOG_DEBUG, IDS_NOTE, "loading HRM data");
    // -1 means no file failed. It is reset first, so an early return leaves no index from an
    // earlier reload.
    m_nFailedFile = -1;
    // A recording without files has nothing to reload and never touches the library.
    if (GetFileCount() == 0)
        return hrm_plugin::kNothingRead;
    if (!LoadPlugin(m_nModelID, dontTell))
        return 0;
    auto loadFile = FindExport<hrm_plugin::LoadDataFromFileFn>("LoadDataFromFile");
    if (!loadFile)
        return -1;
    // The flags are saved before CopyFrom overwrites them and restored after it, so the stored
    // flags outlast the reload.
    KeepFlags(TRUE);

    // joined starts without files, so its first Append copies the first part whole.
    VHrExtMonitorData joined;
    int failure = hrm_plugin::kSuccess;
    for (int i = 0; i < GetFileCount(); ++i) {
        VHrExtMonitorData part;
        const int result = ReloadFile(i, loadFile, part);
        if (result == hrm_plugin::kSuccess) {
            joined.Append(part);
            continue;
        }
        // A failure that GetDllError cannot number is recorded and the loop moves on to the next
        // file, so m_nFailedFile ends as the last file that failed.
        m_nFailedFile = i;
        failure = result;
        // Only a failure the plug-in can number stops the reload.
        auto getDllError = FindExport<hrm_plugin::GetDllErrorFn>("GetDllError");
        if (result == hrm_plugin::kFailedWithError && getDllError) {
            failure = getDllError();
            break;
        }
    }

    // A partial join would replace the stored file names and header, and the next save would
    // lose the files that were not read: the recording changes only when every file was read.
    if (m_nFailedFile < 0) {
        // The cut values, the factor and the stamp are taken before CopyFrom and put back after
        // it, because CopyFrom replaces them with the joined parts' values.
        const CutValues cut = GetCutValues();
        const float correction = m_fCorrection;
        VRevision stamp;
        stamp = m_revision;
        CopyFrom(joined);
        // Reading the same files again is no edit: the stored stamp and factor stay.
        m_revision = stamp;
        m_fCorrection = correction;
        KeepFlags(FALSE);
        SetCutValues(cut);
        // A stored cut is applied again with the duration and the sample and lap counts saved at
        // cut time, so the reloaded recording ends where the cut left it.
        if (TestFlag(flagCutAtEnd)) {
            m_fDuration = m_fCutDuration;
            Truncate(m_nCutSamples, m_nCutLaps);
        }
    }
    // Every reload that gets this far releases the library, whether or not every file was read.
    UnloadPlugin();
    // A failure returns the last failure's code, or the plug-in's own number when that number
    // stopped the loop.
    return m_nFailedFile < 0 ? hrm_plugin::kSuccess : failure;
}

// ---- joining and cutting

void VHrExtMonitorData::Append(const VHrExtMonitorData& other)
{
    // An empty recording takes the first part whole, header and flags included; the code below
    // runs only from the second part on.
    if (GetFileCount() == 0) {
        CopyFrom(other);
        return;
    }
    for (int i = 0; i < other.GetSwapCount(); ++i) {
        VHrmSwapData swap(other.GetSwap(i));
        // The part's times are shifted by the duration so far. Example: a lap at 60 s in a part
        // that follows 1800 s lands at 1860 s.
        swap.SetTime(swap.GetTime() + m_fDuration);
        m_swaps.Add(swap);
    }
    for (int i = 0; i < other.GetLapCount(); ++i) {
        VHrmLapData lap(other.GetLap(i));
        lap.SetTime(lap.GetTime() + m_fDuration);
        m_laps.Add(lap);
    }
    // Heart rates are always appended, but each other channel only when both sides carry it, so
    // channel lengths can differ after a join.
    m_heartRate.Append(other.m_heartRate);

    if (TestFlag(flagDistance) && other.TestFlag(flagDistance)) {
        // Distances are cumulative, so the part continues from this recording's last distance.
        // Example: 12.5 km so far plus a part's 3 miles gives 12.5 + 3 x 1.609344 ≈ 17.33 km.
        const float offset = m_distance.IsEmpty() ? 0.0f : m_distance[m_distance.GetUpperBound()];
        const float factor = hrmbinding_detail::UnitFactor(TestFlag(flagDistanceMetric), other.TestFlag(flagDistanceMetric), hrmbinding_detail::kKmPerMile, hrmbinding_detail::kMilesPerKm);
        for (INT_PTR i = 0; i < other.m_distance.GetSize(); ++i)
            m_distance.Add(other.m_distance[i] * factor + offset);
    }
    if (TestFlag(flagCadence) && other.TestFlag(flagCadence))
        m_cadence.Append(other.m_cadence);
    if (TestFlag(flagPower) && other.TestFlag(flagPower))
        m_power.Append(other.m_power);
    if (TestFlag(flagAltitude) && other.TestFlag(flagAltitude)) {
        const float factor = hrmbinding_detail::UnitFactor(TestFlag(flagAltitudeMetric), other.TestFlag(flagAltitudeMetric), hrmbinding_detail::kMetresPerFoot, hrmbinding_detail::kFeetPerMetre);
        for (INT_PTR i = 0; i < other.m_altitude.GetSize(); ++i)
            m_altitude.Add(factor == 1.0f ? other.m_altitude[i] : (int)(other.m_altitude[i] * factor));
    }
    if (TestFlag(flagTemperature) && other.TestFlag(flagTemperature)) {
        const BOOL celsius = TestFlag(flagTemperatureMetric);
        const bool sameUnit = celsius == other.TestFlag(flagTemperatureMetric);
        for (INT_PTR i = 0; i < other.m_temperature.GetSize(); ++i) {
            const WORD stored = other.m_temperature[i];
            // A temperature in a different unit is decoded, converted and encoded again; one in
            // the same unit is copied as stored.
            m_temperature.Add(sameUnit ? stored : EncodeTemperature(hrmbinding_detail::ConvertTemperature(DecodeTemperature(stored), celsius)));
        }
    }

    // The duration grows only after the shifts above, which need the duration as it was before
    // this part.
    m_fDuration += other.m_fDuration;
    // A plug-in lists every file it read before; each file is named (and read) once.
    for (int i = 0; i < other.GetFileCount(); ++i)
        AddFileName(other.m_fileNames[i]);
}

void VHrExtMonitorData::ApplyCorrection()
{
    // Without a set correction factor, nothing is changed.
    if (!IsCorrectionSet(m_fCorrection))
        return;
    if (TestFlag(flagDistance))
        for (INT_PTR i = 0; i < m_distance.GetSize(); ++i)
            m_distance[i] *= m_fCorrection;
    // Lap distances are corrected only when their own flag asks for it, whether or not the
    // distance channel exists.
    if (TestFlag(flagCorrectLapDistances))
        for (INT_PTR i = 0; i < m_laps.GetSize(); ++i)
            m_laps[i].SetDistance(m_laps[i].GetDistance() * m_fCorrection);
}

void VHrExtMonitorData::Truncate(int sampleCount, int lapCount)
{
    // Heart rates are always cut, and each other channel only when its flag marks it present.
    hrmbinding_detail::KeepAtMost(m_heartRate, sampleCount);
    if (TestFlag(flagDistance))
        hrmbinding_detail::KeepAtMost(m_distance, sampleCount);
    if (TestFlag(flagCadence))
        hrmbinding_detail::KeepAtMost(m_cadence, sampleCount);
    if (TestFlag(flagAltitude))
        hrmbinding_detail::KeepAtMost(m_altitude, sampleCount);
    if (TestFlag(flagPower))
        hrmbinding_detail::KeepAtMost(m_power, sampleCount);
    if (TestFlag(flagTemperature))
        hrmbinding_detail::KeepAtMost(m_temperature, sampleCount);
    hrmbinding_detail::KeepAtMost(m_laps, lapCount);
}

// ---- stored form and export

void VHrExtMonitorData::Serialize(CArchive& ar)
{
    VHrMonitorData::Serialize(ar);
    // The stamp and the cut follow even a header without samples, so a reload can cut again.
    m_revision.Serialize(ar);
    // The cut values are in the archive only with flagCutAtEnd, which the base part has already
    // read by this point when loading, so storing and loading agree.
    if (!TestFlag(flagCutAtEnd))
        return;
    if (ar.IsStoring())
        ar << m_nCutSamples << m_nCutLaps << m_fCutDuration;
    else
        ar >> m_nCutSamples >> m_nCutLaps >> m_fCutDuration;
}

void VHrExtMonitorData::ExportXml(VXmlWriter& writer) const
{
    const VHrExtMonitorData* source = this;
    VHrExtMonitorData reloaded;
    // A recording whose samples live only in files is copied and reloaded for the export, which
    // leaves this object unchanged. A failed reload, or a recording without samples, exports
    // nothing.
    if (TestFlag(flagSamplesInFilesOnly)) {
        reloaded.CopyFrom(*this);
        // Starting at 0 lets a load failure show its box, with the don't-tell-again choice.
        int dontTell = 0;
        if (reloaded.ReloadFromFiles(&dontTell) != hrm_plugin::kSuccess)
            return;
        source = &reloaded;
    } else if (!HasSamples()) {
        return;
    }

    writer.BeginElement("monitor-data");
    writer.WriteFloat("correction", source->m_fCorrection);
    writer.WriteInt("interval", source->m_nSampleInterval);
    writer.WriteFloat("duration", source->m_fDuration);
    writer.WriteInt("max-hr", source->m_nMaxHeartRate);
    writer.WriteInt("rest-hr", source->m_nRestHeartRate);
    writer.WriteInt("count", source->GetSampleCount());
    writer.BeginElement("files");
    for (int i = 0; i < source->GetFileCount(); ++i)
        writer.WriteText("file", source->m_fileNames[i]);
    writer.EndElement();
    // The sample lists and cyclo data come from source, which is the reloaded copy when there is
    // one.
    source->WriteSampleLists(writer);
    if (source->TestFlag(flagCycloData))
        source->WriteCycloData(writer);
    writer.EndElement();
}

void VHrExtMonitorData::WriteSampleLists(VXmlWriter& writer) const
{
    // Zone limits and heart rates are always written, even when empty; the other channels only
    // with their flags.
    writer.WriteText("high-zones", hrmbinding_detail::JoinValues(m_upperLimits, " %d"));
    writer.WriteText("low-zones", hrmbinding_detail::JoinValues(m_lowerLimits, " %d"));
    writer.WriteText("heart-beats", hrmbinding_detail::JoinValues(m_heartRate, " %d"));
    if (TestFlag(flagDistance))
        writer.WriteText("distance", hrmbinding_detail::JoinValues(m_distance, " %f"));
    if (TestFlag(flagCadence))
        writer.WriteText("cadence", hrmbinding_detail::JoinValues(m_cadence, " %d"));
    if (TestFlag(flagAltitude))
        writer.WriteText("altitude", hrmbinding_detail::JoinValues(m_altitude, " %d"));
    if (TestFlag(flagPower))
        writer.WriteText("power", hrmbinding_detail::JoinValues(m_power, " %f"));
    // The stored encoding, (degrees + 200) x 10.
    if (TestFlag(flagTemperature))
        writer.WriteText("temperature", hrmbinding_detail::JoinValues(m_temperature, " %d"));
}

void VHrExtMonitorData::WriteCycloData(VXmlWriter& writer) const
{
    writer.BeginElement("cyclo-data");
    // Each value is written only when its bit is set, so the element can be empty.
    if (m_cyclo.TestFlag(VHrmCycloData::bitBike))
        writer.WriteInt("bike", m_cyclo.GetBike());
    if (m_cyclo.TestFlag(VHrmCycloData::bitTripDistance))
        writer.WriteFloat("tripdst", m_cyclo.GetTripDistance());
    if (m_cyclo.TestFlag(VHrmCycloData::bitOdometerStart))
        writer.WriteFloat("odo-start", m_cyclo.GetOdometerStart());
    if (m_cyclo.TestFlag(VHrmCycloData::bitOdometerEnd))
        writer.WriteFloat("odo-end", m_cyclo.GetOdometerEnd());
    if (m_cyclo.TestFlag(VHrmCycloData::bitMaxSpeed))
        writer.WriteFloat("max-speed", m_cyclo.GetMaxSpeed());
    if (m_cyclo.TestFlag(VHrmCycloData::bitMaxCadence))
        writer.WriteInt("max-cadence", m_cyclo.GetMaxCadence());
    writer.EndElement();
}

// ---- the monitor file names

BOOL VHrExtMonitorData::SetFileName(int index, const CString& name)
{
    // An index outside the list changes nothing and returns FALSE.
    if (index < 0 || index >= GetFileCount())
        return FALSE;
    m_fileNames[index] = name;
    return TRUE;
}

BOOL VHrExtMonitorData::RemoveFileName(int index)
{
    if (index < 0 || index >= GetFileCount())
        return FALSE;
    // Later names move down one place, so every index past the removed one shifts by one.
    m_fileNames.RemoveAt(index);
    return TRUE;
}
