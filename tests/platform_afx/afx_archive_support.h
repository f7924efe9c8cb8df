// Helpers of the archive and collection tests: archives in memory, byte literals and the
// objects that a failed load leaves behind.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/afx_exceptions.h"

namespace afx_test {

typedef std::vector<BYTE> Bytes;

inline Bytes StoreBytes(const std::function<void(CArchive&)>& write, int bufSize = 4096)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufSize);
    write(ar);
    ar.Close();
    return file.Data();
}

inline void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read, int bufSize = 4096)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load, bufSize);
    read(ar);
    ar.Close();
}

// The cause of the CArchiveException* that loading throws, or -1 when it loads.
inline int LoadFailure(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    try {
        LoadBytes(bytes, read);
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// Byte literals: numbers are bytes, strings their characters.
struct Piece {
    Piece(int byte) : bytes{(BYTE)byte} {}
    Piece(const char* text) : bytes(text, text + std::char_traits<char>::length(text)) {}
    Bytes bytes;
};

inline Bytes Join(std::initializer_list<Piece> pieces)
{
    Bytes out;
    for (const Piece& p : pieces)
        out.insert(out.end(), p.bytes.begin(), p.bytes.end());
    return out;
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Objects that a failed load created and nobody owns: test classes register themselves here,
// and the test deletes whatever is left.
struct LiveObjects {
    static std::set<CObject*>& All()
    {
        static std::set<CObject*> all;
        return all;
    }
    static void DeleteAll()
    {
        while (!All().empty())
            delete *All().begin();   // the destructor unregisters
    }
};

template <class Base = CObject>
class Tracked : public Base {
public:
    Tracked() { LiveObjects::All().insert(this); }
    ~Tracked() override { LiveObjects::All().erase(this); }
};

} // namespace afx_test
