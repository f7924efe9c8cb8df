/*
 * Provides application-wide services: a log written to a file named in the profile, message boxes
 * captioned with the program's title, month and user-sport names, the active setup and profile
 * lookups. KiroApp returns the object installed with KiroSetApp, or a function-local default
 * instance when none is installed. Logging formats every message and writes it only when its level
 * is within the profile's LogSeverity. The log file is opened on the first write and stays open
 * until CloseLog. GetSetup falls back to an owned default setup until SetSetup supplies one.
 */
#include "core/KiroServices.h"

#include "afx/CTime.h"
#include "afx/afx_msgbox.h"
#include "afx/afx_text.h"
#include "core/KiroStringIds.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "win/CProfileStore.h"
#include "win/win_folders.h"

namespace kiro_services_detail {

// WriteLogEntry picks the name at level - 1.
const char* const kLevelNames[] = {"Fatal error", "Error", "Warning", "Information", "Debug"};
const char kInvalidFormatSpec[] = "<invalid format spec.>";
const char kDefaultLogFile[] = "C:\\Kiro.log";

// One piece of the log formatter: the next argument through a printf conversion, or that
// conversion's empty value when the caller passed too few.
struct LogArgs {
    const CFormatArg* args;
    size_t count;
    size_t next = 0;

    // Each call uses up one argument in order; once all of them are used, the conversion is
    // formatted with no argument at all.
    std::string Take(const char* conversion)
    {
        const CFormatArg* arg = next < count ? &args[next++] : nullptr;
        return AfxFormatArgs(conversion, arg, arg ? 1 : 0);
    }
};

CString FormatLogText(LPCTSTR format, const CFormatArg* args, size_t count)
{
    LogArgs take{args, count};
    std::string out;
    // A null format is taken as an empty text.
    for (const char* p = format ? format : ""; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        // A lone % at the end writes the marker and stops, so the loop never steps past the
        // terminator.
        char code = *++p;
        if (!code) {
            out += kInvalidFormatSpec;
            break;
        }
        switch (code) {
        case '%': out += '%'; break;
        // %1 and %2 take arguments in order, not by position, so "%2 %1" prints the first argument
        // and then the second.
        case 's': case '1': case '2': out += take.Take("%s"); break;
        case 'd': out += take.Take("%d"); break;
        case 'f': out += take.Take("%f"); break;
        case 'p': out += take.Take("%p"); break;
        case 'w': out += take.Take("%hu"); break;
        // An unknown code writes the marker and then the code itself, and uses up no argument.
        default:
            out += kInvalidFormatSpec;
            out += code;
            break;
        }
    }
    return CString(std::move(out));
}

} // namespace kiro_services_detail

CKiroServices::CKiroServices() : m_defaultSetup(std::make_unique<VSetup>()) {}

CKiroServices::~CKiroServices() = default;

// ---- log

LPCTSTR CKiroServices::LogV(int level, LPCTSTR format, const CFormatArg* args, size_t count)
{
    // Formatted aside first, so that a caller who passes the previous result as an argument
    // still gets a sound text.
    static CString shared;
    // The returned pointer stays valid only until the next LogV call overwrites shared.
    shared = kiro_services_detail::FormatLogText(format, args, count);

    int severity = (int)GetProfileInt("Options", "LogSeverity", 0);
    // A level is written only when it lies in the known range and does not exceed LogSeverity, so
    // a higher setting logs more detail.
    bool enabled = level >= LOG_FATAL && level <= LOG_DEBUG && level <= severity;
    if (enabled && OpenLog())
        WriteLogEntry(level, shared);
    return shared;
}

bool CKiroServices::OpenLog()
{
    if (m_log.is_open())
        return true;
    CString path = AfxMapWindowsPath(GetProfileString("Options", "LogFile", kiro_services_detail::kDefaultLogFile));
    // Resets the stream's error flags from an earlier failed open, so is_open reflects only this
    // attempt.
    m_log.clear();
    m_log.open(path, afx_ios::out | afx_ios::app);
    if (m_log.is_open())
        return true;
    // The failure is reported once for each services object; later log entries are silently
    // dropped.
    if (!m_logOpenFailureReported) {
        m_logOpenFailureReported = true;
        MessageBox1(IDS_FAILED_TO_OPEN_FILE, path, MB_ICONEXCLAMATION, 0);
    }
    return false;
}

void CKiroServices::WriteLogEntry(int level, const CString& text)
{
    CTime now = CTime::GetCurrentTime();
    CString header;
    // Entries are numbered from 1 over the object's lifetime, with the date written as
    // day-month-year.
    header.Format("********** Message # %d @ %2.2d-%2.2d-%4.4d, %2.2d:%2.2d:%2.2d **********\n", ++m_logCount,
                  now.GetDay(), now.GetMonth(), now.GetYear(), now.GetHour(), now.GetMinute(), now.GetSecond());
    m_log << header << kiro_services_detail::kLevelNames[level - 1] << ": " << text << "\n\n";
    // Flushing puts each entry in the file at once.
    m_log.flush();
}

void CKiroServices::CloseLog()
{
    if (m_log.is_open())
        m_log.close();
}

CString CKiroServices::LoadText(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    return text;
}

// ---- message boxes

CString CKiroServices::GetAppTitle() const
{
    CString title;
    // Falls back to a fixed title when the string resource is missing.
    if (!title.LoadString(IDS_KIRO_APP_TITLE))
        title = "Kirovane";
    return title;
}

int CKiroServices::MessageBox1(UINT stringId, LPCTSTR insert, UINT type, UINT helpId)
{
    CString text;
    AfxFormatString1(text, stringId, insert);
    return AfxShowMessageBox(text, GetAppTitle(), type, helpId);
}

int CKiroServices::MessageBox2(UINT stringId, LPCTSTR insert1, LPCTSTR insert2, UINT type, UINT helpId)
{
    CString text;
    AfxFormatString2(text, stringId, insert1, insert2);
    return AfxShowMessageBox(text, GetAppTitle(), type, helpId);
}

int CKiroServices::MessageBoxAsk(LPCTSTR text, UINT type, UINT helpId)
{
    return ShowCheckMessageBox(text, GetAppTitle(), type, helpId);
}

int CKiroServices::ShowCheckMessageBox(LPCTSTR text, LPCTSTR caption, UINT type, UINT helpId)
{
    return AfxShowMessageBox(text, caption, type, helpId);
}

int CKiroServices::ConfirmNoText(UINT warningKey, LPCTSTR name, BOOL checkOption)
{
    VSetup* setup = GetSetup();
    if (checkOption && !setup->IsOption(VSetup::OptNoviceUser))
        return IDYES;
    int choice = setup->GetWarning((int)warningKey);
    if (choice == (int)MB_DONT_TELL_AGAIN)
        return IDYES;

    CString text;
    AfxFormatString1(text, IDS_NO_TEXT_GIVEN, name);
    // The don't-tell-again box is offered only while no choice has been stored for this warning.
    UINT type = MB_YESNO | MB_ICONEXCLAMATION | (choice == 0 ? MB_DONT_TELL_AGAIN : 0);
    int result = MessageBoxAsk(text, type, 0);
    // The check-box bit comes back ORed into the result; once it has been saved, later calls
    // return IDYES without asking.
    if (result & MB_DONT_TELL_AGAIN)
        setup->SetWarning((int)warningKey, (int)MB_DONT_TELL_AGAIN);
    return result;
}

// ---- names and settings

const CString& CKiroServices::GetMonthName(int month, BOOL abbreviated)
{
    constexpr int kErrorItem = 12;
    static CString shared;
    // A month outside 1 to 12 reads item 12 of the table. The name is cut to 3 characters when
    // abbreviated and to 9 otherwise, and the returned reference is overwritten by the next call.
    int item = month >= 1 && month <= 12 ? month - 1 : kErrorItem;
    VStringTbl months(IDS_MONTH_NAMES);
    shared = CString(months.GetItem(item)).CharLeft(abbreviated ? 3 : 9);
    return shared;
}

CString& CKiroServices::GetUserSportName(int sport)
{
    // User sport ids map to slots 0 to kUserSports - 1; any other id gets the shared empty string.
    int index = sport - kFirstUserSport;
    if (index >= 0 && index < kUserSports)
        return m_userSportNames[index];
    static CString none;
    none.Empty();   // a caller may have written to it
    return none;
}

void CKiroServices::SetUserSportName(int sport, const CString& name)
{
    int index = sport - kFirstUserSport;
    if (index >= 0 && index < kUserSports)
        m_userSportNames[index] = name;
}

VSetup* CKiroServices::GetSetup() { return m_pSetup ? m_pSetup : m_defaultSetup.get(); }

void CKiroServices::SetSetup(VSetup* setup) { m_pSetup = setup; }

// ---- profile values

CString CKiroServices::GetProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue)
{
    return AfxGetProfileStore().GetProfileString(section, key, defaultValue);
}

UINT CKiroServices::GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue)
{
    return AfxGetProfileStore().GetProfileInt(section, key, defaultValue);
}

float CKiroServices::GetProfileFloat(LPCTSTR section, LPCTSTR key, float defaultValue)
{
    CString text = GetProfileString(section, key, "");
    // An empty or missing value gives the default; any other text is converted with AfxAtof.
    return text.IsEmpty() ? defaultValue : (float)AfxAtof(text);
}

// ---- the application object

namespace kiro_services_detail {
CKiroServices* g_app = nullptr;
}

CKiroServices& KiroApp()
{
    static CKiroServices defaultApp;
    // A null g_app selects the default instance, which exists from its first use on.
    return kiro_services_detail::g_app ? *kiro_services_detail::g_app : defaultApp;
}

void KiroSetApp(CKiroServices* app) { kiro_services_detail::g_app = app; }
