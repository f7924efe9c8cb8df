// The heart-rate recording as a training entry holds it: a recording with a revision stamp, the
// values of an end-of-training cut, and the binding to the monitor plug-in that reads the
// monitor files. The monitor model list ("hrms.dat") names, for each model, the plug-in library
// (field 2), the profile section of the model's default folder (field 3) and the plug-in
// version the program expects (field 5).
#pragma once

#include "core/VBase.h"
#include "log/HrmPluginInterface.h"
#include "log/VHrMonitorData.h"
#include "win/win_library.h"

class VXmlWriter;

class VHrExtMonitorData : public VHrMonitorData {
    DECLARE_SERIAL(VHrExtMonitorData)
public:
    VHrExtMonitorData() = default;
    // The recording, its stamp and zone rules; not the binding or the cut.
    VHrExtMonitorData(const VHrExtMonitorData& other);
    VHrExtMonitorData& operator=(const VHrExtMonitorData&) = delete;
    ~VHrExtMonitorData() override;

    // The recording, its stamp, the zone rules of its model and the cut values.
    void CopyFrom(const VHrExtMonitorData& other);
    void TakeFlags(const VHrExtMonitorData& other) { CopyFlags(other); }
    // TRUE saves both flag words, FALSE puts the saved ones back.
    void KeepFlags(BOOL save);

    // Monitors that count a sample on a zone limit as inside the zone.
    void SetZoneBoundaryRules();
    int IsLowerLimitInclusive() const { return m_nLowerInclusive; }
    int IsUpperLimitInclusive() const { return m_nUpperInclusive; }

    // ---- the plug-in binding
    // 1 when the model's plug-in is loaded, of the expected version and initialised. Messages
    // are shown unless *dontTell holds MB_DONT_TELL_AGAIN; with dontTell the box offers "Don't
    // tell me again" and its answer is stored there.
    int LoadPlugin(int modelId, int* dontTell);
    int UnloadPlugin();
    BOOL IsPluginLoaded() const { return m_hModule != nullptr; }
    const CString& GetPluginFileName() const { return m_strPluginFile; }
    // The interactive read through the plug-in's own dialogs: the plug-in's result (1 read,
    // 0 cancelled, negative failed), 0 when the plug-in could not be bound. The plug-in stays
    // bound to this recording.
    int ReadMonitorData(int modelId, BOOL showMessages, BOOL samplesInFilesOnly);
    // Reads every monitor file again and joins them, replacing the samples only when every file
    // was read. 1 then; 0 when there is no file or the plug-in could not be bound; -1 when it
    // cannot read without dialogs; else the failing file's result or the plug-in's error
    // number, with GetFailedFile naming that file.
    int ReloadFromFiles(int* dontTell);
    int GetFailedFile() const { return m_nFailedFile; }

    // ---- the monitor file names
    // Renames (or drops) monitor file index; FALSE for an index outside the list.
    BOOL SetFileName(int index, const CString& name);
    BOOL RemoveFileName(int index);

    // ---- joining and cutting
    // Joins the other recording to the end of this one, in this one's units.
    void Append(const VHrExtMonitorData& other);
    // Scales the distances (and, with flag 37, the lap distances) by the correction factor.
    void ApplyCorrection();
    // Keeps at most this many samples in every channel and this many laps.
    void Truncate(int sampleCount, int lapCount);

    // ---- the end-of-training cut
    int GetCutSampleCount() const { return m_nCutSamples; }
    int GetCutLapCount() const { return m_nCutLaps; }
    float GetCutDuration() const { return m_fCutDuration; }
    void SetCut(int sampleCount, int lapCount, float duration);

    VRevision& GetRevision() { return m_revision; }
    const VRevision& GetRevision() const { return m_revision; }

    void Serialize(CArchive& ar) override;
    // The element "monitor-data". Samples kept only in the monitor files are read into a copy
    // first, so the export never changes the recording; nothing is written when that fails or
    // when there are no samples.
    virtual void ExportXml(VXmlWriter& writer) const;

private:
    struct CutValues {
        int samples;
        int laps;
        float duration;
    };
    CutValues GetCutValues() const { return {m_nCutSamples, m_nCutLaps, m_fCutDuration}; }
    void SetCutValues(const CutValues& cut) { SetCut(cut.samples, cut.laps, cut.duration); }

    // The export's function from the bound library, or null.
    template <class Fn>
    Fn FindExport(const char* name) const
    {
        return m_hModule ? reinterpret_cast<Fn>(GetProcAddress(m_hModule, name)) : nullptr;
    }
    // Logs at error level and shows the message in a warning box (see LoadPlugin).
    template <class... Args>
    void ReportLoadFailure(int* dontTell, UINT stringId, const Args&... args);
    // Frees the library and reports the failure.
    template <class... Args>
    int FailLoad(int* dontTell, UINT stringId, const Args&... args);
    // The interactive read's messages: logged, and shown when asked.
    template <class... Args>
    void ReportReadMessage(BOOL show, int level, UINT stringId, const Args&... args);
    void PassDefaultFolder(int modelId, BOOL showMessages);
    // Reads one monitor file into part; the plug-in's result.
    int ReloadFile(int index, hrm_plugin::LoadDataFromFileFn loadFile, VHrExtMonitorData& part);
    void WriteSampleLists(VXmlWriter& writer) const;
    void WriteCycloData(VXmlWriter& writer) const;

    VRevision m_revision;
    int m_nLowerInclusive = 1;
    int m_nUpperInclusive = 1;
    CString m_strPluginFile;
    HMODULE m_hModule = nullptr;
    int m_nFailedFile = -1;
    int m_nCutSamples = 0;
    int m_nCutLaps = 0;
    float m_fCutDuration = 0;
    DWORD m_dwSavedFlags[2] = {0, 0};
};
