// The test driver's failures collected for a test that checks them, instead of failing it; the
// usual handler comes back when the collector goes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/afxtestdriver.h"

class DriverFailureCollector {
public:
    DriverFailureCollector()
    {
        AfxTestDriver::SetFailureHandler([this](const std::string& m) { messages.push_back(m); });
    }
    ~DriverFailureCollector() { AfxTestDriver::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; }); }
    DriverFailureCollector(const DriverFailureCollector&) = delete;
    DriverFailureCollector& operator=(const DriverFailureCollector&) = delete;

    std::vector<std::string> messages;
};
