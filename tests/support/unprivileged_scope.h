// While it lives, the process acts as an ordinary user, so that folder permissions hold for it
// even when the tests run as root.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

class UnprivilegedScope {
public:
    UnprivilegedScope() : m_switched(::geteuid() == 0 && ::seteuid(65534) == 0) {}
    ~UnprivilegedScope()
    {
        if (m_switched && ::seteuid(0) != 0)
            ADD_FAILURE() << "could not get the privileges back";
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;
    // False when the process is root and could not give its rights up.
    bool Works() const { return m_switched || ::geteuid() != 0; }

private:
    bool m_switched;
};
