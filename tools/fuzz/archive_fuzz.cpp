// libFuzzer target: any input fed to the archive ends in loaded objects or a CArchiveException*,
// never in a crash, a hang or an allocation sized from a damaged count.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "afx/CFile.h"
#include "afx/afx_coll.h"

namespace {

std::set<CObject*>& LiveFuzzObjects()
{
    static std::set<CObject*> live;
    return live;
}

} // namespace

// A record with every stored form, whose children are records again.
class FuzzTarget : public CObject {
    DECLARE_SERIAL(FuzzTarget)
public:
    FuzzTarget() { LiveFuzzObjects().insert(this); }
    ~FuzzTarget() override { LiveFuzzObjects().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_id << m_name << m_time << m_value << m_peer;
        else
            ar >> m_id >> m_name >> m_time >> m_value >> m_peer;
        m_children.Serialize(ar);
        m_objects.Serialize(ar);
        m_words.Serialize(ar);
        m_dwords.Serialize(ar);
        m_bytes.Serialize(ar);
        m_strings.Serialize(ar);
        m_map.Serialize(ar);
    }
    WORD m_id = 0;
    CString m_name;
    CTime m_time;
    double m_value = 0;
    CObject* m_peer = nullptr;
    CObList m_children;
    CObArray m_objects;
    CWordArray m_words;
    CDWordArray m_dwords;
    CByteArray m_bytes;
    CStringArray m_strings;
    CMap<int, int, CString, LPCTSTR> m_map;
};
IMPLEMENT_SERIAL(FuzzTarget, CObject, 1)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An odd first byte puts a valid class header in front, so that the fuzzer spends its time in
    // the object bodies rather than on guessing the class name.
    static const char header[] = "\xFF\xFF\x01\x00\x0A\x00" "FuzzTarget";
    std::vector<BYTE> input;
    if (size > 0 && (data[0] & 1))
        input.assign(header, header + sizeof header - 1);
    if (size > 0)
        input.insert(input.end(), data + 1, data + size);
    CMemFile file(std::move(input));
    try {
        CArchive ar(&file, CArchive::load, 512);
        while (ar.GetBytesLeft() > 0)
            ar.ReadObject(nullptr);
    } catch (CArchiveException* e) {
        e->Delete();
    }
    // Objects of a refused load belong to nobody (the program's lists delete what they hold).
    while (!LiveFuzzObjects().empty())
        delete *LiveFuzzObjects().begin();
    return 0;
}
