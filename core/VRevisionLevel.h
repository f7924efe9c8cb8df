// The carrier of the file revision that every archive of the program holds as its document:
// records ask it which fields the file being loaded holds.
#pragma once

#include "afx/afx_object.h"

class CArchive;

class VRevisionLevel : public CObject {
    DECLARE_DYNAMIC(VRevisionLevel)
public:
    // The revision every file is written in.
    static constexpr WORD CurrentRevision = 156;

    explicit VRevisionLevel(WORD revision = 0) : m_wRevision(revision) {}
    ~VRevisionLevel() override = default;

    WORD GetRevision() const { return m_wRevision; }
    void SetRevision(WORD revision) { m_wRevision = revision; }

    // Makes this carrier the archive's document.
    void Attach(CArchive& ar);
    // The revision of the archive's carrier. Without one, storing writes the current revision
    // and loading is refused (a generic archive exception): nothing could tell the layout.
    static WORD GetRevision(CArchive& ar);

private:
    WORD m_wRevision;
};
