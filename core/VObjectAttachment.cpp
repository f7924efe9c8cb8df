/*
 * Implements attachment copying and the storage of the owning list. Copy gives a new, unopened
 * duplicate, while KeepHistoryOf lets an edited copy take over the revision stamp and open count
 * of the attachment it duplicates. The list deletes every attachment it holds and stores each one,
 * with class information, after a count.
 */
#include "core/VObjectAttachment.h"

#include "afx/CArchive.h"

IMPLEMENT_SERIAL(VObjectAttachment, VRevision, 1)

namespace attachment_detail {
// The shortest stored attachment: a back-reference tag.
constexpr UINT kMinStoredAttachmentSize = 2;
}

// ---- VObjectAttachment

void VObjectAttachment::Copy(const VObjectAttachment& other)
{
    m_strFileName = other.m_strFileName;
    m_strDescription = other.m_strDescription;
    m_nOpenCount = 0;
}

void VObjectAttachment::KeepHistoryOf(const VObjectAttachment& other)
{
    CopyRevision(other);
    m_nOpenCount = other.m_nOpenCount;
}

void VObjectAttachment::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strFileName << m_strDescription << m_nOpenCount;
    else
        ar >> m_strFileName >> m_strDescription >> m_nOpenCount;
}

// ---- VObjectAttachmentList

void VObjectAttachmentList::DeleteAll()
{
    while (!IsEmpty())
        delete RemoveHead();
}

void VObjectAttachmentList::CopyFrom(const VObjectAttachmentList& other)
{
    if (this == &other)
        return;
    DeleteAll();
    for (POSITION pos = other.GetHeadPosition(); pos;) {
        auto* copy = new VObjectAttachment;
        // GetNext advances pos and returns the source attachment; the copy takes only its path and
        // description.
        copy->Copy(*other.GetNext(pos));
        AddTail(copy);
    }
}

void VObjectAttachmentList::KeepHistoryOf(const VObjectAttachmentList& copied)
{
    POSITION theirs = copied.GetHeadPosition();
    // Pairs attachments by position and stops at the shorter list, so attachments added during the
    // edit keep their fresh history.
    for (POSITION mine = GetHeadPosition(); mine && theirs;)
        GetNext(mine)->KeepHistoryOf(*copied.GetNext(theirs));
}

void VObjectAttachmentList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD_PTR)GetCount());
        for (POSITION pos = GetHeadPosition(); pos;)
            ar.WriteObject(GetNext(pos));
        return;
    }
    // The count is bounded using the two-byte size of the shortest stored attachment. Each element
    // is appended, so loading into a filled list keeps its earlier attachments.
    for (DWORD count = ar.ReadBoundedCount(attachment_detail::kMinStoredAttachmentSize); count > 0; --count)
        AddTail(static_cast<VObjectAttachment*>(ar.ReadNewObject(RUNTIME_CLASS(VObjectAttachment))));
}
