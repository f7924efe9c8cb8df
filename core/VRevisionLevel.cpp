/*
 * Records find the file revision through the archive's document: Attach installs this carrier
 * there, and GetRevision reads it back or falls back.
 */
#include "core/VRevisionLevel.h"

#include "afx/CArchive.h"

IMPLEMENT_DYNAMIC(VRevisionLevel, CObject)

void VRevisionLevel::Attach(CArchive& ar)
{
    ar.m_pDocument = this;
}

WORD VRevisionLevel::GetRevision(CArchive& ar)
{
    if (auto* carrier = dynamic_cast<VRevisionLevel*>(ar.m_pDocument))
        return carrier->GetRevision();
    if (ar.IsStoring())
        return CurrentRevision;
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}
