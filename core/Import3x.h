// Field readers of the older 3.x database format: little-endian numbers, strings as a signed
// 16-bit length and that many bytes, dates as 4-byte day numbers. A short read at the end of a
// damaged file never reads past the field: the missing bytes read as 0.
#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

#include "afx/CFile.h"
#include "afx/CString.h"

class VDate;

static_assert(std::endian::native == std::endian::little, "3.x fields are copied as little-endian bytes");

template <class T>
T Read3xValue(CFile& file)
{
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, long> && !std::is_same_v<T, unsigned long>,
                  "3.x fields have fixed widths");
    unsigned char bytes[sizeof(T)] = {};
    file.Read(bytes, sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <class T>
void Read3x(CFile& file, T& value)
{
    value = Read3xValue<T>(file);
}

// Reads n bytes and drops them.
void Skip3x(CFile& file, UINT bytes);
// A length-prefixed string; a length below 1 reads nothing. The bytes are decoded as UTF-8 when
// valid, otherwise as Windows-1252.
CString Read3xString(CFile& file);
// A 4-byte day number.
void Read3x(CFile& file, VDate& date);
