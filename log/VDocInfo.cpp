/*
 * Stores and loads the database's descriptive texts and keeps a history of open periods.
 * StartOpenPeriod adds one VStorageData per opening and trims the oldest beyond the cap, and
 * UpdateOpenPeriod refreshes it at each save. m_pCurrent points into the list, so DeleteHistory
 * clears it together with the records.
 */
#include "log/VDocInfo.h"

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/KiroOwnedObjects.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VStorageData, CObject, 1)
IMPLEMENT_SERIAL(VDocInfo, CObject, 1)

namespace docinfo_detail {
// Files up to this revision hold neither the history cap nor the history.
constexpr WORD kRevisionWithoutHistory = 101;
} // namespace docinfo_detail

// ---- VStorageData

VStorageData::VStorageData() : m_started(VDateTime::Now()) {}

void VStorageData::Update()
{
    // Replaces rather than adds, so the period's length is its length at the latest save.
    m_fOpenTime = VDateTime::Now().GetSecondsFrom(m_started);
    ++m_nSaves;
}

void VStorageData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_started << m_fOpenTime << m_nSaves;
    else
        ar >> m_started >> m_fOpenTime >> m_nSaves;
}

// ---- VDocInfo

VDocInfo::~VDocInfo() { DeleteHistory(); }

void VDocInfo::DeleteHistory()
{
    while (!m_history.IsEmpty())
        delete m_history.RemoveHead();
    m_pCurrent = nullptr;
}

// A cap of 0 or less would drop the new period itself and leave the current one dangling.
void VDocInfo::StartOpenPeriod()
{
    if (m_pCurrent || m_nHistoryCap <= 0)
        return;
    m_pCurrent = new VStorageData;
    m_history.AddTail(m_pCurrent);
    // The new period sits at the tail, so with a cap of at least 1 only older periods are deleted.
    while (m_history.GetCount() > m_nHistoryCap)
        delete m_history.RemoveHead();
}

void VDocInfo::UpdateOpenPeriod()
{
    if (m_nHistoryCap <= 0)
        return;
    StartOpenPeriod();
    // Not null here: the cap is positive, so StartOpenPeriod has made a period if none was
    // current.
    m_pCurrent->Update();
}

void VDocInfo::Serialize(CArchive& ar)
{
    bool withHistory = VRevisionLevel::GetRevision(ar) > docinfo_detail::kRevisionWithoutHistory;
    if (ar.IsStoring()) {
        ar << m_strTitle << m_strSubject << m_strAuthor << m_strKeywords << m_strComments << m_bFlag;
        ar << m_nHistoryCap;
        // Written only with a positive cap, matching the load, which reads the history only then.
        if (m_nHistoryCap > 0)
            m_history.Serialize(ar);
        return;
    }
    // Clears m_pCurrent too, so the load below always ends in a fresh period for this opening.
    DeleteHistory();
    ar >> m_strTitle >> m_strSubject >> m_strAuthor >> m_strKeywords >> m_strComments >> m_bFlag;
    if (withHistory)
        ar >> m_nHistoryCap;
    if (withHistory && m_nHistoryCap > 0)
        KiroReadOwnedObjects(ar, m_history, RUNTIME_CLASS(VStorageData));
    StartOpenPeriod();
}

void VDocInfo::Import3x(CFile& file)
{
    for (CString* text : {&m_strTitle, &m_strSubject, &m_strAuthor, &m_strKeywords, &m_strComments})
        Read3xText(file, *text);
}

// Comments, flag and history are not exported.
void VDocInfo::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("doc-info");
    writer.WriteText("title", m_strTitle);
    writer.WriteText("subject", m_strSubject);
    writer.WriteText("author", m_strAuthor);
    writer.WriteText("keywords", m_strKeywords);
    writer.EndElement();
}
