// The application object of a monitor plug-in library: what the nine exports work on. It keeps
// the library's own recording, which a read fills and which is copied to the caller's recording
// only at the successful end, the file last read, its text and lines and the last error number.
#pragma once

#include <string_view>
#include <vector>

#include "afx/CString.h"
#include "log/VHrMonitorData.h"
#include "plugins/frame/MonitorFileLines.h"

class VDataOptionsPrompt;

// What a library is: its model, interface version and the shape of its files and dialog.
struct VMonitorPluginModel {
    int modelId;
    int interfaceVersion;
    int lineLength;          // the longest line kept, in characters
    int zoneCount;           // the zone limits of the recording
    int timerCount;          // its timer values (0: no list)
    UINT optionsDialogId;    // the data-options dialog
    int channelBoxes;        // its channel boxes
    LPCTSTR defaultFolder;   // the file dialog's first folder (a Windows path); "" for none
};

class CMonitorPluginApp {
public:
    explicit CMonitorPluginApp(const VMonitorPluginModel& model);
    virtual ~CMonitorPluginApp() = default;
    CMonitorPluginApp(const CMonitorPluginApp&) = delete;
    CMonitorPluginApp& operator=(const CMonitorPluginApp&) = delete;

    // The exports' work, with their results.
    int GetRevision(CString& text) const;
    int GetDllVersion() const { return m_model.interfaceVersion; }
    int SetDefaultPath(const CString& folder);
    int SetFlags(int which, int value);
    int InitDll(int modelId);
    int GetMonitorData(VHrMonitorData& out);
    int GetDatapathName(CString& path) const;
    int LoadDataFromFile(const CString& path, VHrMonitorData& io);
    int GetDllError() const { return m_nLastError; }
    // Something other than an error number ended an export.
    void SetUnexpectedFailure();

protected:
    // The library's reader on the line list: 1 read, 0 failed, with storedError set when it
    // kept an error number. Damage is thrown as its error number, a cancel as 0. With a prompt
    // the user is asked for the channels first.
    virtual int ParseFile(VDataOptionsPrompt* prompt, int& storedError) = 0;

    // A reader that works on the file's text rather than on its line list says so; its files are
    // not split into lines then.
    virtual bool ReadsText() const { return false; }
    // The file's lines, views into its text; valid until the next read.
    const std::vector<std::string_view>& GetLines() const { return m_lines; }
    std::string_view GetText() const { return m_text.View(); }
    VHrMonitorData& GetDataSet() { return m_data; }

private:
    bool IsInitialised() const { return m_data.GetModelID() == m_model.modelId; }
    BOOL SelectFile();
    // Every file is read into an empty recording; only the list of the files read stays.
    void PrepareRead();
    void SizeLists();
    BOOL ReadFileLines();
    // Runs a read: an error number thrown ends it, kept for GetDllError (-1), a cancel gives 0.
    template <class Steps>
    int RunRead(Steps steps);
    // The reader's result as the exports give it.
    int Parse(VDataOptionsPrompt* prompt, int failure);

    const VMonitorPluginModel m_model;
    CString m_strDefaultFolder;
    CString m_strPath;
    monitor_lines::VMonitorText m_text;
    std::vector<std::string_view> m_lines;
    int m_nLastError = 0;
    VHrMonitorData m_data;
    int m_nSaveInDatabase = 0;
};

// The library's one application object; each plug-in defines it.
CMonitorPluginApp& PluginApp();
