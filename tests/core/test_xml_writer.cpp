#include "core/VXmlWriter.h"

#include "core_test_support.h"

using namespace core_test;

namespace {

class XmlWriterTest : public CoreTest {
protected:
    std::string path = TempFolder("xml_writer") + "/out.xml";
};

TEST_F(XmlWriterTest, ElementsIndentByLevelAndCloseAtTheirOpeningIndent)
{
    {
        VXmlWriter writer;
        writer.Open(path.c_str());
        writer.BeginElement("document");
        writer.WriteComment("Daily feelings");
        writer.BeginElementAttr("type", "no", 3);
        EXPECT_EQ(writer.GetLevel(), 2);
        writer.WriteInt("id", -2);
        writer.WriteShort("big", 65535);
        writer.WriteShort("half", 32768);
        writer.WriteShort("small", 32767);
        writer.WriteBool("low-byte-clear", 256);
        writer.WriteBool("set", 1);
        writer.WriteFloat("value", 1.5f);
        writer.WriteString("empty", "");
        writer.EndElement();
        writer.WriteNewLines(1);
        writer.BeginElement("open");
        // Close (here through the destructor) ends what is still open.
    }
    EXPECT_EQ(ReadFile(path),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
              "<document>\r\n"
              "\r\n  <!-- Daily feelings -->\r\n"
              "  <type no=\"3\">\r\n"
              "    <id>-2</id>\r\n"
              "    <big>-1</big>\r\n"
              "    <half>-32768</half>\r\n"
              "    <small>32767</small>\r\n"
              "    <low-byte-clear>no</low-byte-clear>\r\n"
              "    <set>yes</set>\r\n"
              "    <value>1.500000</value>\r\n"
              "    <empty></empty>\r\n"
              "  </type>\r\n"
              "\r\n"
              "  <open>\r\n"
              "  </open>\r\n"
              "</document>\r\n");
}

TEST_F(XmlWriterTest, TextIsEscapedAndKeptAscii)
{
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"R&D <1>", "R&amp;D &lt;1&gt;"},
        {"\"quoted\" 'text'", "\"quoted\" 'text'"},
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf&#233; &#8364;"},
        {"\xF0\x9F\x98\x80", "&#128512;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXmlWriter::EscapeText(c.text), c.written) << c.text;
}

TEST_F(XmlWriterTest, EndElementAtLevelZeroAndAnUnopenableFileDoNothing)
{
    VXmlWriter writer;
    writer.Open((TempFolder("xml_missing") + "/no/such/folder/out.xml").c_str());
    writer.EndElement();
    writer.BeginElement("a");
    writer.WriteText("b", "c");
    writer.Close();
    EXPECT_FALSE(writer.is_open());

    writer.Open(path.c_str());
    writer.EndElement();
    writer.Close();
    EXPECT_EQ(ReadFile(path), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n");
}

} // namespace
