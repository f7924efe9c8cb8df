// Text encodings and the locale-free character and number helpers the whole program uses.
#pragma once

#include <string>

#include "afx/CString.h"

// Windows-1252 <-> UTF-8. The five unassigned bytes 0x81 0x8D 0x8F 0x90 0x9D map to U+0081...
// so that they survive a round trip.
CString AfxCp1252ToUtf8(const char* bytes, size_t length);
// FALSE (and out unspecified) when a character has no Windows-1252 byte.
bool AfxUtf8ToCp1252(std::string_view utf8, std::string& out);
// UTF-8 <-> UTF-16 (little-endian code units). Invalid UTF-8 bytes and unpaired surrogates
// become U+FFFD.
std::u16string AfxUtf8ToUtf16(std::string_view utf8);
CString AfxUtf16ToUtf8(const char16_t* units, size_t count);
bool AfxIsValidUtf8(const char* bytes, size_t length);
// Length of the text's leading run of ASCII characters (the same bytes in UTF-8, Windows-1252 and
// every other encoding the program reads); the whole length for ASCII text.
size_t AfxAsciiPrefixLength(std::string_view text);
// Text read from files the program did not write: UTF-8 when valid, otherwise Windows-1252.
CString AfxDecodeText(const char* bytes, size_t length);
// The code point that starts at pos, moving pos past it; an invalid sequence gives U+FFFD and
// moves past at least one byte.
char32_t AfxNextCodePoint(std::string_view utf8, size_t& pos);
// Number of UTF-8 code points.
int AfxCharCount(std::string_view utf8);
// Byte offset of the code point with index charIndex (the length when beyond the end).
int AfxCharToByte(std::string_view utf8, int charIndex);

// ASCII-only character classes (a Latin-1 locale must not change them).
constexpr bool AfxIsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool AfxIsAlpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool AfxIsAlnum(int c) { return AfxIsDigit(c) || AfxIsAlpha(c); }
constexpr bool AfxIsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool AfxIsPrint(int c) { return c >= 0x20 && c < 0x7F; }
constexpr bool AfxIsUpper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool AfxIsLower(int c) { return c >= 'a' && c <= 'z'; }
constexpr int AfxToUpper(int c) { return AfxIsLower(c) ? c - 'a' + 'A' : c; }
constexpr int AfxToLower(int c) { return AfxIsUpper(c) ? c - 'A' + 'a' : c; }
int AfxStrICmp(const char* a, const char* b);   // _stricmp
int AfxStrNICmp(const char* a, const char* b, size_t n);

// Decimal-only number parsing ("C" locale; no hex, no inf/nan). Leading blanks are skipped;
// *end (when given) receives the first character not taken. atof/atoi semantics: 0 on no digits.
double AfxStrToD(const char* s, const char** end = nullptr);
long long AfxStrToLL(const char* s, const char** end = nullptr, int base = 10);
double AfxAtof(const char* s);
int AfxAtoi(const char* s);
// Strict parse of a whole text as a decimal number (blanks around allowed); FALSE on anything else.
bool AfxParseDouble(const char* s, double& value);
bool AfxParseInt(const char* s, long long& value);

// Sets LC_NUMERIC and LC_COLLATE to "C" (after a toolkit called setlocale(LC_ALL, "")).
void AfxInitLocale();
