// CArchive: the class library's binary archive. Every byte it writes is part of the database,
// backup and template file formats: little-endian, no padding, objects tagged by class name and
// schema, one object map per archive. Loading refuses damaged data with a CArchiveException*
// and never reads past the data or sizes anything from an unchecked count.
#pragma once

#include <bit>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "afx/CString.h"
#include "afx/CTime.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_object.h"

class CFile;

static_assert(std::endian::native == std::endian::little, "the archive copies values as little-endian bytes");

// Element types whose stored form is their bytes: fixed-width numbers (long differs in width
// between Windows and here, so it has none).
template <class T>
inline constexpr bool kAfxIsRawElement =
    (std::is_arithmetic_v<T> || std::is_enum_v<T>) && !std::is_same_v<T, long> && !std::is_same_v<T, unsigned long>;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // The buffer size only changes how often the file is touched, never the bytes.
    CArchive(CFile* file, UINT mode, int bufSize = 4096);
    // Closes the archive unless Close or Abort did (a failure to write the rest is lost here:
    // callers that must know call Close).
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Storing: writes the buffer to the file. Loading: gives the unread buffer back to the file
    // (seeks back), so that the file position is where the archive stopped reading.
    void Flush();
    // Flushes and detaches from the file (the file stays open).
    void Close();
    // Detaches from the file without writing the buffer and without throwing.
    void Abort();

    // Raw blocks. Read returns a short count at the end of the data, without an exception.
    UINT Read(void* buf, UINT maxBytes);
    void Write(const void* buf, UINT bytes);
    // Reads exactly bytes bytes or throws endOfFile.
    void ReadExact(void* buf, size_t bytes);
    // Element arrays as raw little-endian blocks; a short read throws endOfFile.
    template <class T>
    void ReadArray(T* elements, size_t count)
    {
        static_assert(kAfxIsRawElement<T>, "only fixed-width arithmetic elements are stored as raw blocks");
        if (count > SIZE_MAX / sizeof(T))
            ThrowException(CArchiveException::endOfFile);
        ReadExact(elements, count * sizeof(T));
    }
    template <class T>
    void WriteArray(const T* elements, size_t count)
    {
        static_assert(kAfxIsRawElement<T>, "only fixed-width arithmetic elements are stored as raw blocks");
        WriteRaw(elements, count * sizeof(T));
    }

    // Bytes between the read position and the end of the data (0 when storing).
    ULONGLONG GetBytesLeft() const;
    // Throws endOfFile unless at least bytes bytes are left to read.
    void EnsureAvailable(ULONGLONG bytes);

    // Counts: WORD below 0xFFFF, else WORD 0xFFFF and the DWORD.
    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR count);
    // A count of elements that take at least minBytesPerElement bytes each; throws endOfFile when
    // the data left cannot hold them. Use it before anything is sized from a count.
    DWORD ReadBoundedCount(UINT minBytesPerElement);

    // Objects and classes in the tagged form; a typed read checks that the class derives from the
    // requested one.
    CObject* ReadObject(const CRuntimeClass* requested);
    // As ReadObject, for an owner that must receive an object of its own: a null or a
    // back-reference to an object read before is a damaged file (badIndex).
    CObject* ReadNewObject(const CRuntimeClass* requested);
    void WriteObject(const CObject* object);
    CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr, DWORD* objectTag = nullptr);
    void WriteClass(const CRuntimeClass* cls);

    [[noreturn]] void ThrowException(int cause) const;

    // Primitives: fixed widths, bits copied.
    CArchive& operator<<(BYTE v) { PutValue(v); return *this; }
    CArchive& operator<<(char v) { PutValue(v); return *this; }
    CArchive& operator<<(WORD v) { PutValue(v); return *this; }
    CArchive& operator<<(short v) { PutValue(v); return *this; }
    CArchive& operator<<(int v) { PutValue(v); return *this; }         // LONG, BOOL
    CArchive& operator<<(unsigned v) { PutValue(v); return *this; }    // DWORD, UINT
    CArchive& operator<<(float v) { PutValue(v); return *this; }
    CArchive& operator<<(double v) { PutValue(v); return *this; }
    CArchive& operator>>(BYTE& v) { v = GetValue<BYTE>(); return *this; }
    CArchive& operator>>(char& v) { v = GetValue<char>(); return *this; }
    CArchive& operator>>(WORD& v) { v = GetValue<WORD>(); return *this; }
    CArchive& operator>>(short& v) { v = GetValue<short>(); return *this; }
    CArchive& operator>>(int& v) { v = GetValue<int>(); return *this; }
    CArchive& operator>>(unsigned& v) { v = GetValue<unsigned>(); return *this; }
    CArchive& operator>>(float& v) { v = GetValue<float>(); return *this; }
    CArchive& operator>>(double& v) { v = GetValue<double>(); return *this; }

    // Types whose width differs between Windows and here, or that have no stored form: a
    // compile error, so that no record ever stores them by accident.
    CArchive& operator<<(bool) = delete;
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;
    CArchive& operator<<(long long) = delete;
    CArchive& operator<<(unsigned long long) = delete;
    CArchive& operator>>(bool&) = delete;
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;
    CArchive& operator>>(long long&) = delete;
    CArchive& operator>>(unsigned long long&) = delete;
    // Pointers other than objects (written by tag) and text (written as a string).
    template <class T>
        requires(!std::is_base_of_v<CObject, std::remove_cv_t<T>> && !std::is_same_v<std::remove_cv_t<T>, char>)
    CArchive& operator<<(T*) = delete;
    template <class T>
        requires(!std::is_base_of_v<CObject, std::remove_cv_t<T>>)
    CArchive& operator>>(T*&) = delete;

    // The object that tells the records which file revision they read or write. The class library
    // typed it as its document class; here any object serves, so the data model carries the
    // revision without the window layer.
    CObject* m_pDocument = nullptr;
    CString m_strFileName;

private:
    CObject* ReadObjectImpl(const CRuntimeClass* requested, bool mustBeNew);

    template <class T>
    void PutValue(T v)
    {
        if (IsStoring() && m_limit - m_pos >= sizeof(T)) {
            std::memcpy(m_buffer.data() + m_pos, &v, sizeof(T));
            m_pos += sizeof(T);
        } else {
            WriteRaw(&v, sizeof(T));
        }
    }
    template <class T>
    T GetValue()
    {
        T v;
        if (IsLoading() && m_limit - m_pos >= sizeof(T)) {
            std::memcpy(&v, m_buffer.data() + m_pos, sizeof(T));
            m_pos += sizeof(T);
        } else {
            ReadExact(&v, sizeof(T));
        }
        return v;
    }

    void WriteRaw(const void* buf, size_t bytes);
    size_t ReadUpTo(void* buf, size_t bytes);
    bool FillBuffer();
    void WriteBuffer();
    size_t ReadFromFile(void* buf, size_t bytes);
    void WriteToFile(const void* buf, size_t bytes);
    void RequireFile() const;
    void WriteMapIndex(DWORD index, WORD wordKind, DWORD bigKind);
    void MapStored(const void* item);
    struct LoadedItem {
        CRuntimeClass* cls;   // set for a class entry
        CObject* object;      // set for an object entry (both null: the null object, index 0)
    };
    void MapLoaded(LoadedItem item);

    CFile* m_pFile;
    UINT m_nMode;
    // Storing: pending bytes are [0, m_pos), m_limit is the buffer size.
    // Loading: unread bytes are [m_pos, m_limit).
    std::vector<BYTE> m_buffer;
    size_t m_pos = 0;
    size_t m_limit = 0;

    DWORD m_nMapCount = 1;                                  // storing: next map index
    std::unordered_map<const void*, DWORD> m_storeMap;      // storing: classes and objects
    std::vector<LoadedItem> m_loadMap;                      // loading: index -> class or object
    int m_nDepth = 0;                                       // loading: objects being read inside each other
};

CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
CArchive& operator>>(CArchive& ar, const CObject*& object);

// Strings: 8-bit Windows-1252 when every character has a byte there, otherwise the Unicode form.
CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator<<(CArchive& ar, const char* text);
CArchive& operator>>(CArchive& ar, CString& text);

// CTime: 32-bit seconds since 1970 (UTC), read back as signed.
CArchive& operator<<(CArchive& ar, const CTime& time);
CArchive& operator>>(CArchive& ar, CTime& time);

// Stores or loads one value, as the archive's direction says: for records whose fields are the
// same in both directions.
template <class T>
void AfxExchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
