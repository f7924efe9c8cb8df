// A small regular-expression matcher: a pattern is compiled into a byte program that is then
// searched for in a text. It checks file names and extensions typed into dialogs and evaluates
// the text criteria of entry selections and rules.
//
// Syntax: ^ (first character only) and $ (last character only) anchor; . any character;
// [...] and [^...] classes with ranges; * and + repeat the previous item; \ quotes the next
// character. Characters are compared as unsigned bytes.
//
// Patterns may come from files the user imports, so a match never backtracks: the program's
// items are followed for every start position at once, at most once per position and item, so
// that a search takes at most (text length + 1) x (items + 1) steps whatever the pattern holds.
#pragma once

#include <memory>

#include "afx/afx_types.h"

class VRegExp {
public:
    VRegExp() = default;
    VRegExp(const VRegExp&) = delete;
    VRegExp& operator=(const VRegExp&) = delete;

    // FALSE on a syntax error or when a buffer cannot be had; the program then matches nothing.
    BOOL Compile(LPCTSTR pattern);
    // TRUE when the compiled program occurs somewhere in the text.
    BOOL Match(LPCTSTR text);
    BOOL GetLastResult() const { return m_bLastResult; }
    // The steps the last Match took (one per position and item reached).
    long long GetLastStepCount() const { return m_nSteps; }

    // Upper bound of the program bytes a pattern compiles into (0 for an empty pattern).
    static int GetProgramSize(LPCTSTR pattern);

    enum Opcode : BYTE {
        opEnd = 0,
        opLiteral = 1,
        opAny = 2,
        opStart = 3,
        opEndOfText = 4,
        opClass = 5,
        opNotClass = 6,
        opClosure = 7,
    };
    static constexpr int kSetBytes = 32;

    // The compiled program, for inspection; null before the first successful allocation.
    const BYTE* GetProgram() const { return m_program.get(); }

private:
    class Compiler;

    class Search;

    BOOL ReserveBuffers(int patternLength, int programSize);
    static const BYTE* NextItem(const BYTE* item);

    // Character c is bit c % 8 of byte c / 8 of a set.
    void SetBit(int c) { m_classScratch[(BYTE)c / 8] |= (BYTE)(1u << ((BYTE)c % 8)); }

    BYTE m_classScratch[kSetBytes] = {};
    long long m_nSteps = 0;
    std::unique_ptr<char[]> m_pattern;
    std::unique_ptr<BYTE[]> m_program;
    int m_nPatternCapacity = 0;
    int m_nProgramCapacity = 0;
    BOOL m_bLastResult = FALSE;
};
