// One save's rotation of the numbered backups beside the database, made so that a save that
// fails loses no backup: it can be undone until the new database file has taken its place.
#pragma once

#include <vector>

#include "afx/CString.h"

class XBackupRotation {
public:
    XBackupRotation() = default;
    // Undoes the rotation unless it was kept.
    ~XBackupRotation();
    XBackupRotation(const XBackupRotation&) = delete;
    XBackupRotation& operator=(const XBackupRotation&) = delete;

    // The backups are the names of backup 1 to the level, newest first. The last one is set
    // aside (removed only by Keep), every other one that exists moves one number up and the
    // database file becomes backup 1 while keeping its own name. Nothing happens when backup 1
    // already is the database file: an earlier save rotated and then failed. A step whose file
    // has gone meanwhile is passed over; any other failure undoes the steps before it and is
    // thrown as a CFileException*.
    void Rotate(const CString& database, const std::vector<CString>& backups);
    // The new database file is in place: the rotation stays and the set-aside backup goes.
    void Keep();

private:
    void Undo();

    struct Step {
        CString from;   // empty: "to" was made as a second name of the database
        CString to;
    };
    std::vector<Step> m_steps;
    CString m_strSetAside;   // where the oldest backup waits to be removed
};
