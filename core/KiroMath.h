// Number conversions that stay defined for any value a damaged file or a typed text can hold.
#pragma once

#include <climits>
#include <cmath>

// Truncates towards zero as a cast does, but clamps to the int range and maps NaN to 0.
inline int KiroTruncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= (double)INT_MAX)
        return INT_MAX;
    if (value <= (double)INT_MIN)
        return INT_MIN;
    return (int)value;
}
