// Helpers of the value and small-engine tests.
#pragma once

#include "core_test_support.h"

namespace core_test {

// The cause of the archive exception that refuses the bytes, or -1 when they load.
template <class T>
int LoadFailureCause(T& object, const std::vector<BYTE>& bytes)
{
    try {
        LoadBytes(object, bytes);
        return -1;
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
}

} // namespace core_test
