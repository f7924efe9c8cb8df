// The database's descriptive texts and its history of open periods: one record per opening of
// the database, stamped when the period starts and updated at every save.
#pragma once

#include "afx/afx_coll.h"
#include "afx/afx_object.h"
#include "core/VDate.h"

class CArchive;
class CFile;
class VXmlWriter;

class VStorageData : public CObject {
    DECLARE_SERIAL(VStorageData)
public:
    // A period that starts now.
    VStorageData();
    ~VStorageData() override = default;

    const VDateTime& GetStarted() const { return m_started; }
    float GetOpenTime() const { return m_fOpenTime; }
    int GetSaves() const { return m_nSaves; }

    // A save: the period has lasted from its start until now, and counts one more save.
    void Update();

    void Serialize(CArchive& ar) override;

private:
    VDateTime m_started;
    float m_fOpenTime = 0;
    int m_nSaves = 0;
};

class VDocInfo : public CObject {
    DECLARE_SERIAL(VDocInfo)
public:
    static constexpr int DefaultHistoryCap = 100;

    VDocInfo() = default;
    // Deletes the history.
    ~VDocInfo() override;
    VDocInfo(const VDocInfo&) = delete;
    VDocInfo& operator=(const VDocInfo&) = delete;

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& text) { m_strTitle = text; }
    const CString& GetSubject() const { return m_strSubject; }
    void SetSubject(const CString& text) { m_strSubject = text; }
    const CString& GetAuthor() const { return m_strAuthor; }
    void SetAuthor(const CString& text) { m_strAuthor = text; }
    const CString& GetKeywords() const { return m_strKeywords; }
    void SetKeywords(const CString& text) { m_strKeywords = text; }
    const CString& GetComments() const { return m_strComments; }
    void SetComments(const CString& text) { m_strComments = text; }

    // At most this many open periods are kept; 0 or less keeps no history.
    int GetHistoryCap() const { return m_nHistoryCap; }
    // The open periods, oldest first.
    const CObList& GetHistory() const { return m_history; }
    // The period of the present opening, or null before one started.
    const VStorageData* GetCurrentPeriod() const { return m_pCurrent; }

    // Starts the period of the present opening unless one is current, dropping the oldest
    // periods beyond the cap. Nothing when the cap keeps no history.
    void StartOpenPeriod();
    // A save: starts the period when needed and updates it.
    void UpdateOpenPeriod();

    void Serialize(CArchive& ar) override;
    virtual void Import3x(CFile& file);
    virtual void ExportXml(VXmlWriter& writer) const;

private:
    void DeleteHistory();

    CString m_strTitle;
    CString m_strSubject;
    CString m_strAuthor;
    CString m_strKeywords;
    CString m_strComments;
    BYTE m_bFlag = 0;   // stored; nothing tests it
    int m_nHistoryCap = DefaultHistoryCap;
    CObList m_history;
    VStorageData* m_pCurrent = nullptr;   // one of the history's records, never stored
};
