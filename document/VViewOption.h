// View options: named sets of what the calendar shows and how (marked record kinds, the value
// and colour of each sport, the four fonts of a page, the training-time bars, a remembered view
// date). The document keeps them in one list that names the default, printer and current option.
#pragma once

#include "core/VBase.h"
#include "core/VBaseList.h"
#include "core/VTimeParser.h"
#include "gui/afxgdi.h"

class CFile;

class VViewOption : public VBaseName {
    DECLARE_SERIAL(VViewOption)
public:
    static constexpr int kSports = 14;
    static constexpr int kFonts = 4;

    // Option bits (the check boxes of the view-option sheet); other bits are kept as read.
    enum Flag : int {
        FlagRedHolidays = 0,
        FlagSaveViewDate = 1,
        FlagMarkEaster = 2,
        FlagMarkBirthday = 3,
        FlagSelectedOnly = 4,
        FlagTrainingBars = 5,
        FlagDailyFeelings = 6,
        FlagFeelingsSpanMonths = 7,
        FlagMarkAccounts = 12,
        FlagMarkMaintenance = 13,
        FlagViewEntries = 14,
        FlagMarkFitness = 15,
        FlagMarkEvents = 16,
        FlagMarkNotes = 17,
        FlagMarkGoals = 18,
        FlagWeeklySummary = 19,
        FlagSummarySpanMonths = 20,
        FlagSummaryLine = 21,
        FlagEditEntries = 22,
    };
    // What a day cell writes for a sport.
    enum ValueKind : int {
        ValueExerciseTime = 0,
        ValueTotalTime = 1,
        ValueDistance = 2,
        ValueAverageSpeed = 3,
        ValueCalories = 4,
        ValueNothing = 5,
    };
    enum FontUse : int { FontHeader = 0, FontDayNames = 1, FontDates = 2, FontTrainingData = 3 };

    VViewOption();
    explicit VViewOption(LPCTSTR name);
    ~VViewOption() override = default;

    BOOL IsFlag(int bit) const;
    void SetFlag(int bit, BOOL on);
    DWORD GetFlags() const { return m_dwFlags; }

    // Per sport 1 to 14; another sport number reads as the default and is not stored.
    int GetValueKind(int sport) const;
    void SetValueKind(int sport, int kind);
    WORD GetSelectGroup(int sport) const;
    void SetSelectGroup(int sport, WORD groupId);
    COLORREF GetColour(int sport) const;
    void SetColour(int sport, COLORREF colour);
    // The sport's duration formatter, for reading and changing (sport 1 to 14).
    VTimeParser& GetTimeFormat(int sport);

    // The four font records in the order of FontUse, kept as stored.
    LOGFONT* GetFonts() { return m_fonts; }
    const LOGFONT* GetFonts() const { return m_fonts; }
    int GetBarHeight() const { return m_nBarHeight; }
    void SetBarHeight(int pixels) { m_nBarHeight = pixels; }
    const VDate& GetViewDate() const { return m_viewDate; }
    void SetViewDate(const VDate& date) { m_viewDate = date; }
    const CString& GetNotes() const { return m_strNotes; }
    void SetNotes(const CString& notes) { m_strNotes = notes; }

    // Everything the editor edits: name, flags, view date, notes, bar height, the per-sport
    // settings and the fonts (not the id or the stamp).
    virtual void Copy(const VViewOption& other);
    // The 3.x record after its named-record part; fonts, time formats and bar height keep
    // their defaults.
    virtual void ImportObject3x(CFile& file);

    void Serialize(CArchive& ar) override;

private:
    void SetDefaults();
    static int SportIndex(int sport);

    DWORD m_dwFlags = 0;
    VDate m_viewDate;
    int m_nValueKind[kSports] = {};
    WORD m_wSelectGroup[kSports] = {};
    LOGFONT m_fonts[kFonts];
    CString m_strNotes;
    VTimeParser m_timeFormats[kSports];
    COLORREF m_colours[kSports] = {};
    int m_nBarHeight = 4;
};

class VViewOptionList : public VBaseNameList {
    DECLARE_SERIAL(VViewOptionList)
public:
    VViewOptionList();
    ~VViewOptionList() override = default;

    VViewOption* GetByID(WORD id) const { return static_cast<VViewOption*>(FindByID(id)); }
    static VViewOption* OptionAt(const CObject* element) { return static_cast<VViewOption*>(RecordAt(element)); }

    WORD GetDefaultId() const { return m_wDefaultId; }
    void SetDefaultId(WORD id) { m_wDefaultId = id; }
    WORD GetPrinterId() const { return m_wPrinterId; }
    void SetPrinterId(WORD id) { m_wPrinterId = id; }
    void SetCurrentId(WORD id) { m_wCurrentId = id; }
    // The current id, else the default id, else the first option's id; 0 for an empty list.
    WORD GetCurrentId() const;

    VViewOption* GetCurrentOption() const { return GetByID(GetCurrentId()); }
    VViewOption* GetPrinterOption() const { return GetByID(m_wPrinterId); }
    VViewOption* GetDefaultOption() const { return GetByID(m_wDefaultId); }

    // Forgets the option as default, printer or current option, then removes and deletes it.
    void DeleteOption(VViewOption* option);
    // How many options name the select group for the sport.
    int CountGroupUse(WORD groupId, int sport) const;
    // Sets the sport's select group to none wherever it names the group; returns the count.
    int ClearGroupUse(WORD groupId, int sport);

    // The name-list part, then the default and printer ids; the current option becomes the
    // default one.
    void Serialize(CArchive& ar) override;
    // The 3.x list: header, default and printer ids, a signed count and the options.
    virtual void ImportList3x(CFile& file);

private:
    WORD m_wDefaultId = 0;
    WORD m_wPrinterId = 0;
    WORD m_wCurrentId = 0;   // never stored
};
