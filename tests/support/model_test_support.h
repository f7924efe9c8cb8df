// Helpers of the record tests of core/, log/ and equipment/: the XML a record or list writes,
// the common parts of the 3.x layouts built by hand, and older stored forms made from a current
// one by taking out the bytes of the fields the older revision lacks.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/VXmlWriter.h"
#include "tests/core/core_test_support.h"

namespace model_test {

using core_test::ByteWriter;

// What write(writer) puts into an XML file, without the declaration line.
template <class Write>
std::string XmlOf(Write write)
{
    std::string path = core_test::TempFolder("model_xml") + "/out.xml";
    {
        VXmlWriter writer;
        writer.Open(path.c_str());
        write(writer);
    }
    std::string text = core_test::ReadFile(path);
    return text.substr(text.find('\n') + 1);
}

// The bytes without the first run equal to marker (the test fails when there is none).
inline std::vector<BYTE> WithoutBytes(std::vector<BYTE> bytes, const std::vector<BYTE>& marker)
{
    auto found = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    EXPECT_NE(found, bytes.end()) << "marker not stored";
    if (found != bytes.end())
        bytes.erase(found, found + (std::ptrdiff_t)marker.size());
    return bytes;
}

template <class T>
std::vector<BYTE> BytesOf(T value)
{
    return ByteWriter().Put(value).Bytes();
}

// ---- 3.x layouts

// A 3.x text: signed 16-bit length, then the characters.
inline ByteWriter& Put3xText(ByteWriter& bytes, const std::string& text)
{
    bytes.Put<short>((short)text.size());
    return bytes.PutBytes(std::vector<BYTE>(text.begin(), text.end()));
}

// The named record part: stamp of 1 and 2 January 2000 with 4 changes, the id, the selection
// flag and the name.
inline ByteWriter& Put3xNamedRecord(ByteWriter& bytes, WORD id, const std::string& name, BYTE selected = 1)
{
    bytes.Put<int>(2451545).Put<int>(2451546).Put<int>(4);
    bytes.Put<WORD>(0).Put<WORD>(id).Put<BYTE>(selected);
    return Put3xText(bytes, name);
}

// Active periods without a period.
inline ByteWriter& Put3xNoPeriods(ByteWriter& bytes, BYTE disabled = 0)
{
    bytes.Put<WORD>(0).Put<int>(2451545).Put<int>(2451545).Put<int>(0);
    return bytes.Put<short>(0).Put<WORD>(0).Put<BYTE>(disabled).Put<BYTE>(1);
}

// A catalogue object's common part: the named record, type, sport, description, a dropped text,
// the active periods and the property's priority and six switches.
inline ByteWriter& Put3xObject(ByteWriter& bytes, WORD id, const std::string& name, short objectType, WORD sport,
                               const std::string& description = "")
{
    Put3xNamedRecord(bytes, id, name);
    bytes.Put<short>(objectType).Put<WORD>(sport);
    Put3xText(bytes, description);
    Put3xText(bytes, "dropped");
    Put3xNoPeriods(bytes);
    bytes.Put<WORD>(40);
    for (WORD state : {1, 0, 2, 0, 0, 1})
        bytes.Put<WORD>(state);
    return bytes;
}

// The list header with last id 12 and the list name.
inline ByteWriter& Put3xListHeader(ByteWriter& bytes, const std::string& listName = "List")
{
    bytes.Put<WORD>(0).Put<WORD>(12).Put<BYTE>(1).Put<int>(2451545).Put<int>(2451546).Put<int>(5);
    Put3xText(bytes, listName);
    return bytes.Put<WORD>(0).Put<BYTE>(0);
}

// A catalogue object list's header: the list header and the defaults.
inline ByteWriter& Put3xObjectListHeader(ByteWriter& bytes, const std::vector<WORD>& defaults)
{
    Put3xListHeader(bytes);
    bytes.Put<short>((short)defaults.size());
    for (WORD id : defaults)
        bytes.Put<WORD>(id);
    return bytes;
}

} // namespace model_test
