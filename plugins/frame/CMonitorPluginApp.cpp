#include "plugins/frame/CMonitorPluginApp.h"

#include "afx/afx_coll.h"
#include "gui/afxwin.h"
#include "log/HrmPluginInterface.h"
#include "plugins/frame/DlgMonitorDataOptions.h"
#include "plugins/frame/MonitorFileLines.h"
#include "plugins/frame/PluginErrors.h"
#include "plugins/frame/PluginResource.h"
#include "win/win_folders.h"

namespace plugin_app_detail {

// Results of GetMonitorData and LoadDataFromFile beside those of the interface.
constexpr int kNoLines = -2;          // interactive; the file reader gave no line
constexpr int kReaderFailed = -3;     // interactive
constexpr int kLoadNoLines = -3;      // without dialogs
constexpr int kLoadReaderFailed = -4; // without dialogs
constexpr int kNotInitialised = -10;

// Bits every initialised recording carries: laps, and what the program's own dialogs ask of a
// recording read by a plug-in (the end-of-training confirmation among them).
constexpr int kInitialFlags[] = {VHrMonitorData::flagLaps, 33, 34, VHrMonitorData::flagEndOfTrainingCut, 38, 39};

} // namespace plugin_app_detail

CMonitorPluginApp::CMonitorPluginApp(const VMonitorPluginModel& model) : m_model(model)
{
    if (model.defaultFolder && *model.defaultFolder)
        m_strDefaultFolder = AfxMapWindowsPath(model.defaultFolder);
}

int CMonitorPluginApp::GetRevision(CString& text) const
{
    text.LoadString(IDS_PLUGIN_REVISION);
    return 1;
}

int CMonitorPluginApp::SetDefaultPath(const CString& folder)
{
    m_strDefaultFolder = folder;
    return 1;
}

int CMonitorPluginApp::SetFlags(int which, int value)
{
    if (which == 0)
        m_nSaveInDatabase = value;
    return 1;
}

int CMonitorPluginApp::GetDatapathName(CString& path) const
{
    path = m_strPath;
    return 1;
}

void CMonitorPluginApp::SetUnexpectedFailure()
{
    m_nLastError = plugin_errors::kUnexpected;
}

int CMonitorPluginApp::InitDll(int modelId)
{
    if (modelId != m_model.modelId)
        return 0;
    m_data.ClearData();
    m_data.SetModelID(modelId);
    for (int bit : plugin_app_detail::kInitialFlags)
        m_data.SetFlag(bit, TRUE);
    SizeLists();
    return 1;
}

void CMonitorPluginApp::SizeLists()
{
    m_data.SetListSize(VHrMonitorData::listZoneLimits, m_model.zoneCount);
    if (m_model.timerCount > 0)
        m_data.SetListSize(VHrMonitorData::listTimers, m_model.timerCount);
}

void CMonitorPluginApp::PrepareRead()
{
    // Laps, swaps and samples of an earlier file would otherwise come in again with this one
    // when the program reads several files of one recording.
    CStringArray files;
    for (int i = 0; i < m_data.GetFileCount(); ++i)
        files.Add(m_data.GetFileName(i));
    m_data.ClearData();
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
        m_data.AddFileName(files[i]);
    m_data.GetCycloData() = VHrmCycloData();
    SizeLists();
}

BOOL CMonitorPluginApp::SelectFile()
{
    CString filter, title;
    filter.LoadString(IDS_PLUGIN_FILE_FILTER);
    title.LoadString(IDS_PLUGIN_FILE_TITLE);
    CFileDialog dialog(TRUE, "hrm", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR, filter);
    dialog.m_ofn.lpstrTitle = title;
    if (!m_strDefaultFolder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = m_strDefaultFolder;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    m_strPath = dialog.GetPathName();
    m_data.AddFileName(m_strPath);
    return TRUE;
}

BOOL CMonitorPluginApp::ReadFileLines()
{
    CTime modified;
    m_lines.clear();
    monitor_lines::ReadMonitorFile(m_strPath, m_text, modified);
    if (!ReadsText())
        monitor_lines::SplitMonitorLines(m_text.View(), m_model.lineLength, m_lines);
    m_data.SetFileTime(modified);
    // Any text, an empty one too, reads as one line at least.
    return ReadsText() || !m_lines.empty();
}

template <class Steps>
int CMonitorPluginApp::RunRead(Steps steps)
{
    try {
        return steps();
    } catch (int code) {
        if (code == plugin_errors::kCancelled)
            return hrm_plugin::kNothingRead;
        m_nLastError = code;
        return hrm_plugin::kFailedWithError;
    }
}

int CMonitorPluginApp::Parse(VDataOptionsPrompt* prompt, int failure)
{
    int storedError = 0;
    if (ParseFile(prompt, storedError))
        return hrm_plugin::kSuccess;
    if (storedError != 0)
        m_nLastError = storedError;
    return failure;
}

int CMonitorPluginApp::GetMonitorData(VHrMonitorData& out)
{
    if (!IsInitialised())
        return plugin_app_detail::kNotInitialised;
    return RunRead([&] {
        if (!SelectFile())
            return hrm_plugin::kNothingRead;
        PrepareRead();
        if (!ReadFileLines())
            return plugin_app_detail::kNoLines;
        CDataOptionsDialogPrompt prompt(m_model.optionsDialogId, m_model.channelBoxes, m_nSaveInDatabase);
        const int parsed = Parse(&prompt, plugin_app_detail::kReaderFailed);
        if (parsed != hrm_plugin::kSuccess)
            return parsed;
        // The caller's correction factor survives the read.
        m_data.SetCorrectionFactor(out.GetCorrectionFactor());
        out = m_data;
        return hrm_plugin::kSuccess;
    });
}

int CMonitorPluginApp::LoadDataFromFile(const CString& path, VHrMonitorData& io)
{
    if (!IsInitialised())
        return plugin_app_detail::kNotInitialised;
    return RunRead([&] {
        m_strPath = path;
        m_data.AddFileName(path);
        // The channels and options stored with the caller's recording decide what is read.
        m_data.CopyFlags(io);
        PrepareRead();
        if (!ReadFileLines())
            return plugin_app_detail::kLoadNoLines;
        const int parsed = Parse(nullptr, plugin_app_detail::kLoadReaderFailed);
        if (parsed != hrm_plugin::kSuccess)
            return parsed;
        io = m_data;
        return hrm_plugin::kSuccess;
    });
}
