/*
 * Implements a buffered archive over a CFile that either stores or loads, together with the stored
 * forms of counts, classes, objects, strings and times. All raw bytes pass through one buffer:
 * storing collects bytes and writes them out when the buffer is full or on Flush, and loading
 * refills the buffer from the file. Classes and objects share one map in each direction, so each
 * address is written only once and is later referred to by its index; loading numbers entries in
 * the order it meets them. String lengths and bounded counts are checked against the bytes left
 * before anything is allocated for them.
 */
#include "afx/CArchive.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"

namespace afx_archive_detail {

// Tags of the object form.
constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;       // WORD: a class reference by map index
constexpr WORD kBigObjectTag = 0x7FFF;   // a DWORD index follows
constexpr DWORD kBigClassTag = 0x80000000;
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;

constexpr WORD kCountEscape = 0xFFFF;
constexpr size_t kMaxClassNameLength = 64;   // stored names are shorter
constexpr size_t kMinBufferSize = 64;
// Objects read inside the Serialize of other objects; real files nest a few levels, a hostile
// one could nest until the stack runs out.
constexpr int kMaxObjectDepth = 1000;

// String lengths: BYTE below 0xFF, else 0xFF and a WORD below 0xFFFE, else 0xFF 0xFFFF and a
// DWORD. The WORD 0xFFFE after the first 0xFF marks the Unicode form (length follows again).
constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kUnicodeMarker = 0xFFFE;
constexpr WORD kWordEscape = 0xFFFF;

DWORD ReadStringLength(CArchive& ar, bool& unicode)
{
    unicode = false;
    BYTE byteLength;
    ar >> byteLength;
    if (byteLength < kByteEscape)
        return byteLength;
    WORD wordLength;
    ar >> wordLength;
    if (wordLength == kUnicodeMarker) {
        unicode = true;
        ar >> byteLength;
        if (byteLength < kByteEscape)
            return byteLength;
        // After the marker, a second 0xFF leads to a WORD length; 0xFFFF there leads on to a
        // DWORD, as in the narrow form.
        ar >> wordLength;
    }
    if (wordLength < kWordEscape)
        return wordLength;
    DWORD length;
    ar >> length;
    return length;
}

// Example: length 300 writes 0xFF and the WORD 300; 70000 writes 0xFF, 0xFFFF and the DWORD 70000.
void WriteStringLength(CArchive& ar, size_t length)
{
    if (length < kByteEscape) {
        ar << (BYTE)length;
    } else if (length < kUnicodeMarker) {
        ar << kByteEscape << (WORD)length;
    } else {
        if (length > 0xFFFFFFFFu)
            ar.ThrowException(CArchiveException::generic);
        ar << kByteEscape << kWordEscape << (DWORD)length;
    }
}

bool IsLoadable(const CRuntimeClass* cls) { return cls->m_wSchema != 0xFFFF && cls->m_pfnCreateObject; }

// Counts the objects being read inside each other.
class DepthGuard {
public:
    // Throws before the increment; a guard that is never built never runs its destructor, so the
    // depth count stays balanced.
    DepthGuard(int& depth, const CArchive& ar) : m_depth(depth)
    {
        if (m_depth >= kMaxObjectDepth)
            ar.ThrowException(CArchiveException::generic);
        ++m_depth;
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace afx_archive_detail

namespace afxar = afx_archive_detail;

// ---- construction and the buffer

CArchive::CArchive(CFile* file, UINT mode, int bufSize)
    : m_pFile(file), m_nMode(mode), m_buffer(std::max((size_t)std::max(bufSize, 0), afxar::kMinBufferSize))
{
    // The file name is kept only for the messages of thrown archive exceptions.
    if (m_pFile)
        m_strFileName = m_pFile->GetFilePath();
    // Storing treats the whole buffer as free room. Loading puts the null object in slot 0, so tag
    // 0 reads as null and real entries start at index 1.
    if (IsStoring())
        m_limit = m_buffer.size();
    else
        m_loadMap.push_back({nullptr, nullptr});   // index 0: the null object
}

CArchive::~CArchive()
{
    // A closed or aborted archive, or one built with bNoFlushOnDelete, is not flushed. A failing
    // Close is swallowed because the destructor must not throw.
    if (!m_pFile || (m_nMode & bNoFlushOnDelete))
        return;
    try {
        Close();
    } catch (CException* e) {
        TRACE("archive %s: closing failed\n", m_strFileName.GetString());
        e->Delete();
    }
}

void CArchive::ThrowException(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

void CArchive::RequireFile() const
{
    if (!m_pFile)
        ThrowException(CArchiveException::generic);
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsStoring()) {
        WriteBuffer();
    } else {
        // Moves the file back by the bytes read ahead but not yet handed out, so the file position
        // matches what the archive has consumed.
        if (m_limit > m_pos)
            m_pFile->Seek(-(LONGLONG)(m_limit - m_pos), CFile::current);
        m_pos = m_limit = 0;
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    // Drops the file without writing the buffer, so any buffered bytes are lost.
    m_pFile = nullptr;
    m_pos = 0;
    m_limit = IsStoring() ? m_buffer.size() : 0;
}

size_t CArchive::ReadFromFile(void* buf, size_t bytes)
{
    RequireFile();
    BYTE* out = static_cast<BYTE*>(buf);
    size_t done = 0;
    while (done < bytes) {
        // Reads in chunks because CFile::Read takes a UINT. A read of zero ends the loop, and the
        // caller receives a short count.
        UINT chunk = (UINT)std::min(bytes - done, (size_t)UINT_MAX);
        UINT got = m_pFile->Read(out + done, chunk);
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void CArchive::WriteToFile(const void* buf, size_t bytes)
{
    RequireFile();
    const BYTE* in = static_cast<const BYTE*>(buf);
    while (bytes > 0) {
        UINT chunk = (UINT)std::min(bytes, (size_t)UINT_MAX);
        m_pFile->Write(in, chunk);
        in += chunk;
        bytes -= chunk;
    }
}

// Loading: keeps the unread bytes and tops the buffer up from the file; false at the end.
bool CArchive::FillBuffer()
{
    size_t unread = m_limit - m_pos;
    // Example with a 64-byte buffer: pos 60 and limit 64 move the 4 unread bytes to the front and
    // read up to 60 more. The result is true only if the file supplied at least one new byte.
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, unread);
    m_pos = 0;
    m_limit = unread + ReadFromFile(m_buffer.data() + unread, m_buffer.size() - unread);
    return m_limit > unread;
}

void CArchive::WriteBuffer()
{
    if (m_pos > 0)
        WriteToFile(m_buffer.data(), m_pos);
    m_pos = 0;
}

size_t CArchive::ReadUpTo(void* buf, size_t bytes)
{
    if (IsStoring())
        ThrowException(CArchiveException::writeOnly);
    BYTE* out = static_cast<BYTE*>(buf);
    size_t done = 0;
    while (done < bytes) {
        if (m_pos == m_limit) {
            // A block at least as large as the buffer goes straight from the file.
            if (bytes - done >= m_buffer.size()) {
                m_pos = m_limit = 0;
                // The buffer is emptied first, so the next read refills it from the file's new
                // position.
                return done + ReadFromFile(out + done, bytes - done);
            }
            if (!FillBuffer())
                break;
        }
        size_t take = std::min(bytes - done, m_limit - m_pos);
        std::memcpy(out + done, m_buffer.data() + m_pos, take);
        m_pos += take;
        done += take;
    }
    return done;
}

void CArchive::WriteRaw(const void* buf, size_t bytes)
{
    if (IsLoading())
        ThrowException(CArchiveException::readOnly);
    // With a 64-byte buffer and 5 bytes free: 10 bytes flush the buffer and are then copied in,
    // while 100 bytes flush it and go straight to the file.
    if (bytes > m_limit - m_pos) {
        WriteBuffer();
        if (bytes >= m_buffer.size()) {
            WriteToFile(buf, bytes);
            return;
        }
    }
    // Skips memcpy for zero bytes, where buf may be null.
    if (bytes > 0)
        std::memcpy(m_buffer.data() + m_pos, buf, bytes);
    m_pos += bytes;
}

UINT CArchive::Read(void* buf, UINT maxBytes) { return (UINT)ReadUpTo(buf, maxBytes); }

void CArchive::Write(const void* buf, UINT bytes) { WriteRaw(buf, bytes); }

void CArchive::ReadExact(void* buf, size_t bytes)
{
    // Turns a short read into endOfFile, so callers never see partly filled values.
    if (ReadUpTo(buf, bytes) != bytes)
        ThrowException(CArchiveException::endOfFile);
}

ULONGLONG CArchive::GetBytesLeft() const
{
    if (IsStoring() || !m_pFile)
        return 0;
    ULONGLONG length = m_pFile->GetLength();
    ULONGLONG position = m_pFile->GetPosition();
    // The file position already lies past the buffered bytes, so the unread part of the buffer and
    // the rest of the file add up.
    return (m_limit - m_pos) + (length > position ? length - position : 0);
}

void CArchive::EnsureAvailable(ULONGLONG bytes)
{
    if (IsStoring())
        ThrowException(CArchiveException::writeOnly);
    if (bytes <= m_limit - m_pos)
        return;
    // What fits in the buffer is read into it: those bytes come next anyway, and the file need
    // not be asked for its length and position (two system calls) for every array.
    if (m_pFile && bytes <= m_buffer.size()) {
        // Near the end of the file the refill can still come up short, and then the request fails.
        FillBuffer();
        if (bytes > m_limit - m_pos)
            ThrowException(CArchiveException::endOfFile);
        return;
    }
    // A request larger than the buffer is only checked against the file's length, and nothing is
    // read.
    if (bytes > GetBytesLeft())
        ThrowException(CArchiveException::endOfFile);
}

// ---- counts

DWORD_PTR CArchive::ReadCount()
{
    // Example: a count of 70000 is stored as the WORD 0xFFFF followed by the DWORD 70000. Writing
    // 65535 also takes the escaped form.
    WORD count = GetValue<WORD>();
    if (count != afxar::kCountEscape)
        return count;
    return GetValue<DWORD>();
}

void CArchive::WriteCount(DWORD_PTR count)
{
    if (count < afxar::kCountEscape) {
        PutValue((WORD)count);
        return;
    }
    if (count > 0xFFFFFFFFu)
        ThrowException(CArchiveException::generic);
    PutValue(afxar::kCountEscape);
    PutValue((DWORD)count);
}

DWORD CArchive::ReadBoundedCount(UINT minBytesPerElement)
{
    DWORD count = (DWORD)ReadCount();
    // Example: a count of 1,000,000 at 8 bytes each needs 8,000,000 bytes left, otherwise
    // endOfFile is thrown before the caller allocates. The product is taken in 64 bits, so it
    // cannot overflow.
    EnsureAvailable((ULONGLONG)count * minBytesPerElement);
    return count;
}

// ---- classes and objects

void CArchive::WriteMapIndex(DWORD index, WORD wordKind, DWORD bigKind)
{
    // Example: class index 5 is written as 0x8005 and object index 5 as 0x0005. Indices from
    // 0x7FFF up are written as 0x7FFF followed by a DWORD that carries the class bit at the top.
    if (index < afxar::kBigObjectTag) {
        PutValue((WORD)(wordKind | index));
    } else {
        PutValue(afxar::kBigObjectTag);
        PutValue((DWORD)(bigKind | index));
    }
}

void CArchive::MapStored(const void* item)
{
    if (m_nMapCount >= afxar::kMaxMapCount)
        ThrowException(CArchiveException::badIndex);
    // Keyed by address, and classes and objects draw from one running index.
    m_storeMap[item] = m_nMapCount++;
}

void CArchive::MapLoaded(LoadedItem item)
{
    if (m_loadMap.size() >= afxar::kMaxMapCount)
        ThrowException(CArchiveException::badIndex);
    m_loadMap.push_back(item);
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    if (cls->m_wSchema == 0xFFFF)
        AfxThrowNotSupportedException();   // a class without DECLARE_SERIAL has no stored form
    if (IsLoading())
        ThrowException(CArchiveException::readOnly);
    auto known = m_storeMap.find(cls);
    if (known != m_storeMap.end()) {
        WriteMapIndex(known->second, afxar::kClassTag, afxar::kBigClassTag);
        return;
    }
    // A new class is written as 0xFFFF, its schema, its name length and its name, then mapped.
    // Loading maps it in the same order after reading the name.
    PutValue(afxar::kNewClassTag);
    cls->Store(*this);
    MapStored(cls);
}

void CArchive::WriteObject(const CObject* object)
{
    if (IsLoading())
        ThrowException(CArchiveException::readOnly);
    if (!object) {
        PutValue(afxar::kNullTag);
        return;
    }
    auto known = m_storeMap.find(object);
    if (known != m_storeMap.end()) {
        WriteMapIndex(known->second, 0, 0);
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Mapped before Serialize, so references to this object from inside its own body are written
    // as indices. Loading enters the object before reading its body, so the indices match.
    MapStored(object);
    const_cast<CObject*>(object)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag)
{
    WORD tag = GetValue<WORD>();
    // One DWORD form for both: the class bit moves to the top, the index stays below it.
    DWORD fullTag = tag == afxar::kBigObjectTag ? GetValue<DWORD>()
                                                : ((DWORD)(tag & afxar::kClassTag) << 16) | (tag & ~afxar::kClassTag);
    if (!(fullTag & afxar::kBigClassTag)) {
        if (!objectTag)
            ThrowException(CArchiveException::badIndex);   // an object where only a class may be
        *objectTag = fullTag;
        return nullptr;
    }

    CRuntimeClass* cls;
    UINT storedSchema;
    if (tag == afxar::kNewClassTag) {
        cls = CRuntimeClass::Load(*this, &storedSchema);
        // An unknown name, a class that cannot be loaded, or a schema that differs from the stored
        // one all reject the file.
        if (!cls || !afxar::IsLoadable(cls))
            ThrowException(CArchiveException::badClass);
        if (cls->m_wSchema != storedSchema)
            ThrowException(CArchiveException::badSchema);
        MapLoaded({cls, nullptr});
    } else {
        DWORD index = fullTag & ~afxar::kBigClassTag;
        // The index must name a class entry: slot 0 is the null object, and object slots have no
        // class.
        if (index == 0 || index >= m_loadMap.size() || !m_loadMap[index].cls)
            ThrowException(CArchiveException::badIndex);
        cls = m_loadMap[index].cls;
        storedSchema = cls->m_wSchema;
    }
    if (requested && !cls->IsDerivedFrom(requested))
        ThrowException(CArchiveException::badClass);
    if (schema)
        *schema = storedSchema;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    return ReadObjectImpl(requested, false);
}

CObject* CArchive::ReadNewObject(const CRuntimeClass* requested)
{
    return ReadObjectImpl(requested, true);
}

CObject* CArchive::ReadObjectImpl(const CRuntimeClass* requested, bool mustBeNew)
{
    afxar::DepthGuard depth(m_nDepth, *this);
    DWORD tag = 0;
    CRuntimeClass* cls = ReadClass(requested, nullptr, &tag);
    if (!cls) {
        // A back-reference (or null): it must name an object already read.
        if (mustBeNew || tag >= m_loadMap.size() || m_loadMap[tag].cls)
            ThrowException(CArchiveException::badIndex);
        // Slot 0 yields null. ReadNewObject rejects both null and back-references.
        CObject* object = m_loadMap[tag].object;
        if (object && requested && !object->IsKindOf(requested))
            ThrowException(CArchiveException::badClass);
        return object;
    }
    // Held in a unique_ptr, so the object is freed if Serialize throws.
    std::unique_ptr<CObject> object(cls->CreateObject());
    if (!object)
        AfxThrowMemoryException();
    // Entered before its body is read, so that the body may refer back to it.
    MapLoaded({nullptr, object.get()});
    // The slot is noted now, because objects read inside the body push further entries.
    const size_t slot = m_loadMap.size() - 1;
    try {
        object->Serialize(*this);
    } catch (...) {
        // Only the object's own body can have reached it, and the read is abandoned: it goes too,
        // and the archive forgets it.
        m_loadMap[slot].object = nullptr;
        throw;
    }
    // The caller takes ownership of the new object.
    return object.release();
}

void CRuntimeClass::Store(CArchive& ar) const
{
    size_t length = std::strlen(m_lpszClassName);
    ASSERT(length < afxar::kMaxClassNameLength);
    // The name is written without its terminator; Load adds the terminator back.
    ar << (WORD)m_wSchema << (WORD)length;
    ar.Write(m_lpszClassName, (UINT)length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* schema)
{
    WORD storedSchema, length;
    ar >> storedSchema >> length;
    if (schema)
        *schema = storedSchema;
    // The length is checked before reading, so name[length] stays inside the array. A null result
    // is reported by ReadClass as badClass.
    if (length >= afxar::kMaxClassNameLength)
        return nullptr;
    char name[afxar::kMaxClassNameLength];
    ar.ReadExact(name, length);
    if (std::memchr(name, '\0', length))
        return nullptr;
    name[length] = '\0';
    return FromName(name);
}

CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object)
{
    object = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& object)
{
    object = ar.ReadObject(nullptr);
    return ar;
}

// ---- strings and times

CArchive& operator<<(CArchive& ar, const CString& text)
{
    std::string bytes;
    // Text that fits CP1252 is written in the narrow form. Other text is written as 0xFF, 0xFFFE,
    // then the length in the same escaped scheme, then the UTF-16 units.
    if (AfxUtf8ToCp1252(text.view(), bytes)) {
        afxar::WriteStringLength(ar, bytes.size());
        ar.WriteArray(bytes.data(), bytes.size());
        return ar;
    }
    std::u16string units = AfxUtf8ToUtf16(text.view());
    ar << afxar::kByteEscape << afxar::kUnicodeMarker;
    afxar::WriteStringLength(ar, units.size());
    ar.WriteArray(units.data(), units.size());
    return ar;
}

CArchive& operator<<(CArchive& ar, const char* text) { return ar << CString(text); }

CArchive& operator>>(CArchive& ar, CString& text)
{
    bool unicode;
    DWORD length = afxar::ReadStringLength(ar, unicode);
    if (unicode) {
        // Checks that the bytes are present before the string is allocated, so a huge stored
        // length fails without first allocating memory.
        ar.EnsureAvailable((ULONGLONG)length * 2);
        std::u16string units(length, u'\0');
        ar.ReadArray(units.data(), length);
        text = AfxUtf16ToUtf8(units.data(), length);
    } else {
        ar.EnsureAvailable(length);
        std::string bytes(length, '\0');
        ar.ReadArray(bytes.data(), length);
        // ASCII text, most of every file, is the same in UTF-8.
        if (AfxAsciiPrefixLength(bytes) == length)
            text = CString(std::move(bytes));
        else
            text = AfxCp1252ToUtf8(bytes.data(), length);
    }
    return ar;
}

// Stores the seconds as a DWORD; loading reads them back as a signed 32-bit value before widening
// it to time_t.
CArchive& operator<<(CArchive& ar, const CTime& time) { return ar << (DWORD)(LONGLONG)time.GetTime(); }

CArchive& operator>>(CArchive& ar, CTime& time)
{
    DWORD seconds;
    ar >> seconds;
    time = CTime((time_t)(LONG)seconds);
    return ar;
}
