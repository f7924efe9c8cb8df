// A file attached to a catalogue object, a training entry or a trail section, and the owning
// list of them that those records keep.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"

class VObjectAttachment : public VRevision {
    DECLARE_SERIAL(VObjectAttachment)
public:
    VObjectAttachment() = default;
    ~VObjectAttachment() override = default;

    // Path and description; the copy has not been opened yet.
    void Copy(const VObjectAttachment& other);
    // A working copy stands for the same attachment: it takes the other's creation stamp and
    // open count.
    void KeepHistoryOf(const VObjectAttachment& other);

    // A path without a drive is relative to the database folder.
    const CString& GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& fileName) { m_strFileName = fileName; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    int GetOpenCount() const { return m_nOpenCount; }
    // The user opened the file from the program.
    void IncrementOpenCount() { ++m_nOpenCount; }
    // The openings counted on a working copy.
    void AddOpenCount(int opens) { m_nOpenCount += opens; }

    void Serialize(CArchive& ar) override;

private:
    CString m_strFileName;
    CString m_strDescription;
    int m_nOpenCount = 0;
};

// Owns its attachments: emptying or destroying the list deletes them. Stored inside its owner's
// record as the element count and each attachment with its class information.
class VObjectAttachmentList : public CList<VObjectAttachment*, VObjectAttachment*> {
public:
    VObjectAttachmentList() : CList(10) {}
    ~VObjectAttachmentList() override { DeleteAll(); }

    void DeleteAll();
    // Replaces the attachments with copies of the other's (open counts 0).
    void CopyFrom(const VObjectAttachmentList& other);
    // After a copy of the other's attachments for an edit: each takes the history of the one it
    // copies, so that saving the edit does not make old attachments new and unopened.
    void KeepHistoryOf(const VObjectAttachmentList& copied);

    // Loading appends; an element that is not a new attachment is a damaged file.
    void Serialize(CArchive& ar) override;
};
