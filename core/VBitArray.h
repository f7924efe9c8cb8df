// A growable set of flags numbered 1 to 65535, such as the ids of the training entries that used
// a piece of equipment. Flag n is bit n % 2 of word n / 2 (only bits 0 and 1 of a word are used);
// that layout is the stored form.
#pragma once

#include <vector>

#include "afx/afx_object.h"

class CFile;

class VBitArray : public CObject {
    DECLARE_SERIAL(VBitArray)
public:
    VBitArray() = default;
    // Room for flags up to highest.
    explicit VBitArray(WORD highest) { EnsureSize(highest); }
    VBitArray(const VBitArray&) = delete;
    VBitArray& operator=(const VBitArray&) = delete;
    ~VBitArray() override = default;

    // Grows by whole grow steps until flag n has its word; new words are 0.
    void EnsureSize(WORD n);
    // Flag 0 is never set; clearing a flag beyond the words does not grow the array.
    void SetAt(WORD n, BOOL value);
    BOOL IsSet(WORD n) const;
    // The set bits of all words (every bit of a word counts).
    WORD GetCount() const;
    void ClearAll();
    WORD GetWordCount() const { return (WORD)m_words.size(); }

    // Takes the other's flags; a larger array keeps its size with the rest cleared. The grow
    // step stays.
    virtual void Copy(const VBitArray& other);
    void Serialize(CArchive& ar) override;
    virtual void Import3x(CFile& file);

private:
    static constexpr WORD kDefaultGrowStep = 4;

    std::vector<WORD> m_words;
    WORD m_wGrowStep = kDefaultGrowStep;
};
