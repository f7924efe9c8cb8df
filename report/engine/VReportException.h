// The failure of a report run: what failed, where, and a detail. Every report failure is thrown
// as one (by value); the code that started the run closes the report with the abort switch and
// shows the three numbers to the user.
#pragma once

class VReportException {
public:
    // Codes of the run cycle; the report classes add blocks of their own.
    enum Code : int {
        codeNoStream = 1,         // the output stream could not be created
        codeNotRunnable = 2,      // a template type that is never run (extra: the type)
        codeAlreadyOpen = 3,
        codeOpenFailed = 4,       // the output file could not be opened
        codeNotOpen = 5,          // Close found the stream closed, without an error
        codeWriteFailed = 6,      // the stream failed: a write or the closing of the file
        codeNotRunning = 7,       // Close without a stream, not aborting
        codeMissingObject = 9,    // the id names the object and the place
        codeTextTooLong = 10,     // free text of more than 1000 lines
        codeAttachRefused = 30,   // a sub-report could not write into its parent's file
        codeDetachRefused = 31,   // a sub-report could not give its parent's file back
        codeDetachRefusedOnFailure = 32,   // the same while another failure was leaving the run
    };
    // Ids of codeMissingObject thrown by the run cycle.
    enum MissingObject : int {
        missingDocumentAtOpen = 0,
        missingDocumentAtHeader = 1,
        notADocument = 2,
        subreportWithoutParent = 3,   // a sub-report template run on its own (extra: the type)
    };

    VReportException() = default;
    VReportException(int code, int id, int extra = 0) : m_nCode(code), m_nId(id), m_nExtra(extra) {}

    int GetCode() const { return m_nCode; }
    int GetId() const { return m_nId; }
    int GetExtra() const { return m_nExtra; }

private:
    int m_nCode = 0;
    int m_nId = 0;
    int m_nExtra = 0;
};
