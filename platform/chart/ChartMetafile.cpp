#include "chart/ChartMetafile.h"

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"

namespace {

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr WORD kUnitsPerInch = 96;
constexpr WORD kMetaStretchDib = 0x0F43;
constexpr DWORD kSrcCopy = 0x00CC0020;
constexpr int kMetaHeaderWords = 9;
constexpr int kStretchDibFixedBytes = 28;   // size, function, raster operation, colour use, 8 coordinates
constexpr int kBitmapInfoBytes = 40;
constexpr LONG kPixelsPerMeter = 3780;      // 96 an inch

class Bytes {
public:
    Bytes& Word(WORD value)
    {
        m_bytes.push_back((BYTE)(value & 0xFF));
        m_bytes.push_back((BYTE)(value >> 8));
        return *this;
    }
    Bytes& Dword(DWORD value) { return Word((WORD)(value & 0xFFFF)).Word((WORD)(value >> 16)); }
    Bytes& Byte(BYTE value)
    {
        m_bytes.push_back(value);
        return *this;
    }
    std::vector<BYTE>& Get() { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

}   // namespace

std::vector<BYTE> ChartMetafileBytes(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const WORD width = (WORD)image.width();
    const WORD height = (WORD)image.height();
    const DWORD stride = ((DWORD)width * 3 + 3) & ~3u;
    const DWORD bitsBytes = stride * height;
    const DWORD recordWords = (kStretchDibFixedBytes + kBitmapInfoBytes + bitsBytes) / 2;
    const DWORD endWords = 3;

    Bytes out;
    // The placeable header: the picture's frame in units of 1/96 inch; the checksum is the
    // exclusive or of the ten words before it.
    out.Dword(kPlaceableKey).Word(0).Word(0).Word(0).Word(width).Word(height).Word(kUnitsPerInch).Dword(0);
    WORD checksum = 0;
    for (size_t i = 0; i < 20; i += 2)
        checksum ^= (WORD)(out.Get()[i] | (out.Get()[i + 1] << 8));
    out.Word(checksum);

    // The metafile header: in memory form, version 3.0; sizes in words.
    out.Word(1).Word(kMetaHeaderWords).Word(0x0300).Dword(kMetaHeaderWords + recordWords + endWords).Word(0)
        .Dword(recordWords).Word(0);

    // The bitmap stretched over the frame: its parameters stand in reverse order.
    out.Dword(recordWords).Word(kMetaStretchDib).Dword(kSrcCopy).Word(0);
    out.Word(height).Word(width).Word(0).Word(0).Word(height).Word(width).Word(0).Word(0);
    out.Dword(kBitmapInfoBytes).Dword(width).Dword(height).Word(1).Word(24).Dword(0).Dword(bitsBytes)
        .Dword(kPixelsPerMeter).Dword(kPixelsPerMeter).Dword(0).Dword(0);
    // Rows bottom up, blue, green, red, each padded to four bytes.
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out.Byte((BYTE)qBlue(row[x])).Byte((BYTE)qGreen(row[x])).Byte((BYTE)qRed(row[x]));
        for (DWORD pad = (DWORD)width * 3; pad < stride; ++pad)
            out.Byte(0);
    }

    out.Dword(endWords).Word(0);
    return std::move(out.Get());
}

ChartSaveResult ChartSaveMetafile(LPCTSTR path, const QImage& image)
{
    const std::vector<BYTE> bytes = ChartMetafileBytes(image);
    CSafeFile file;
    if (!path || !*path || !file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return ChartSaveResult::CannotCreate;
    try {
        file.Write(bytes.data(), (UINT)bytes.size());
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        return ChartSaveResult::CannotWrite;
    }
    return ChartSaveResult::Saved;
}
