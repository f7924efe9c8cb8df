/*
 * Skips 3.x fields, reads their length-prefixed strings and reads their day-number dates, each
 * built on Read3xValue.
 */
#include "core/Import3x.h"

#include <vector>

#include "afx/afx_text.h"
#include "core/VDate.h"

void Skip3x(CFile& file, UINT bytes)
{
    unsigned char scratch[64];
    while (bytes > 0) {
        UINT chunk = bytes < sizeof scratch ? bytes : (UINT)sizeof scratch;
        // A short read ends the skip at once, so the rest of the bytes stay unread.
        if (file.Read(scratch, chunk) < chunk)
            return;
        bytes -= chunk;
    }
}

CString Read3xString(CFile& file)
{
    short length = Read3xValue<short>(file);
    if (length < 1)
        return CString();
    std::vector<char> bytes((size_t)length);
    UINT got = file.Read(bytes.data(), (UINT)length);
    // Only the bytes actually read are decoded.
    return AfxDecodeText(bytes.data(), got);
}

void Read3x(CFile& file, VDate& date)
{
    date.SetJulianDay(Read3xValue<int>(file));
}
