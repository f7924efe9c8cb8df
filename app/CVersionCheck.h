// The start-up question whether a newer version of the program exists: one HTTP GET whose
// reply's first line is a decimal version number. It runs in the background of the event loop,
// so the start-up never waits for it, and every failure ends quietly with the program's own
// number as the answer.
#pragma once

#include <functional>
#include <memory>

#include "afx/CString.h"

class CVersionCheck {
public:
    // The longest reply taken; anything longer is no version number.
    static constexpr int kMaxReplyBytes = 256;
    static constexpr int kTimeoutMs = 3000;

    using Answer = std::function<void(int version)>;

    CVersionCheck();
    ~CVersionCheck();
    CVersionCheck(const CVersionCheck&) = delete;
    CVersionCheck& operator=(const CVersionCheck&) = delete;

    // Asks the address (http or https; the query gets "version=<current>") and calls the answer
    // once with the number received, or with the current version after any failure. FALSE, and
    // nothing sent, for an address that is not an http or https URL.
    BOOL Start(LPCTSTR url, int currentVersion, Answer answer);
    BOOL IsRunning() const;

private:
    struct Request;
    std::unique_ptr<Request> m_request;
};
