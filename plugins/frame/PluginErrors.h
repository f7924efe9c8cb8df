// The error numbers of the monitor plug-in frame and the limits it puts on what a file may ask
// for. The readers throw these (and their own numbers) as plain ints; the exports catch them and
// keep the number for GetDllError.
#pragma once

namespace plugin_errors {

// The file could not be read.
constexpr int kNoFileName = 1000;
constexpr int kNoFileStatus = 1001;
constexpr int kOpenFailed = 1002;
// The recording's interval and length give no usable sample count: an interval that is missing
// or not above 0, a negative length, or more samples than a recording can hold.
constexpr int kNoSampleCount = 1003;
// Anything else that ended an import (out of memory, an internal error).
constexpr int kUnexpected = 1004;

// Thrown when the user cancels the data-options dialog: the import ends without an error.
constexpr int kCancelled = 0;

// More samples than any monitor records (48 days at one per second); a count beyond it comes
// from a damaged file and would only exhaust memory.
constexpr int kMaxSampleCount = 1 << 22;

} // namespace plugin_errors
