/*
 * Keeps numbered flags in a vector of WORDs, two flags per word, and grows only when a flag is
 * set. EnsureSize is the one way to grow: SetAt calls it to set a flag beyond the words, and IsSet
 * reads absent words as clear. Serialize and Import3x handle the word count, the grow step and the
 * words, in that order.
 */
#include "core/VBitArray.h"

#include <algorithm>
#include <bit>

#include "afx/CArchive.h"
#include "core/Import3x.h"

IMPLEMENT_SERIAL(VBitArray, CObject, 1)

namespace bitarray_detail {
constexpr size_t kMaxWords = 0xFFFF;   // the word count is stored in a WORD
inline size_t WordOf(WORD n) { return n / 2u; }
inline WORD BitOf(WORD n) { return (WORD)(1u << (n % 2u)); }
} // namespace bitarray_detail

void VBitArray::EnsureSize(WORD n)
{
    // With no words and a grow step of 4, flag 9 needs word 4, so 5 words: (5 + 3) / 4 gives 2
    // steps, which makes 8 words.
    size_t needed = bitarray_detail::WordOf(n) + 1;
    if (m_words.size() >= needed)
        return;
    // A grow step of 0 read from a damaged file would never get there.
    size_t step = std::max<WORD>(m_wGrowStep, 1);
    size_t steps = (needed - m_words.size() + step - 1) / step;
    // The cap keeps the size within the WORD count that Serialize writes.
    m_words.resize(std::min(m_words.size() + steps * step, bitarray_detail::kMaxWords), 0);
}

void VBitArray::SetAt(WORD n, BOOL value)
{
    if (n == 0)
        return;
    using namespace bitarray_detail;
    // Flags beyond the words already read as clear, so clearing one needs no room.
    if (WordOf(n) >= m_words.size()) {
        if (!value)
            return;
        EnsureSize(n);
    }
    if (value)
        m_words[WordOf(n)] |= BitOf(n);
    else
        m_words[WordOf(n)] &= (WORD)~BitOf(n);
}

BOOL VBitArray::IsSet(WORD n) const
{
    using namespace bitarray_detail;
    return WordOf(n) < m_words.size() && (m_words[WordOf(n)] & BitOf(n)) != 0;
}

WORD VBitArray::GetCount() const
{
    unsigned count = 0;
    for (WORD word : m_words)
        count += (unsigned)std::popcount(word);
    return (WORD)count;
}

void VBitArray::ClearAll() { std::fill(m_words.begin(), m_words.end(), 0); }

void VBitArray::Copy(const VBitArray& other)
{
    if (this == &other)
        return;
    // Filling with zeros at the larger size drops the old flags, as ClearAll does otherwise, so
    // flags past the other's words end up clear.
    if (m_words.size() < other.m_words.size())
        m_words.assign(other.m_words.size(), 0);
    else
        ClearAll();
    std::copy(other.m_words.begin(), other.m_words.end(), m_words.begin());
}

void VBitArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << GetWordCount() << m_wGrowStep;
        ar.WriteArray(m_words.data(), m_words.size());
        return;
    }
    WORD count;
    ar >> count >> m_wGrowStep;
    if (count == 0)
        return;
    ar.EnsureAvailable(count * sizeof(WORD));
    m_words.assign(count, 0);
    ar.ReadArray(m_words.data(), count);
}

void VBitArray::Import3x(CFile& file)
{
    WORD count = Read3xValue<WORD>(file);
    m_wGrowStep = Read3xValue<WORD>(file);
    m_words.assign(count, 0);
    for (WORD& word : m_words)
        word = Read3xValue<WORD>(file);
}
