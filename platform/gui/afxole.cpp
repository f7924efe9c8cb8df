// The clipboard through OLE data objects on QClipboard, and global memory blocks.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <vector>

#include "afx/afx_exceptions.h"
#include "gui/afxole.h"

namespace {

// An HGLOBAL handed out here points at one of these blocks: GlobalAlloc creates it with new and
// GlobalFree deletes it.
struct GlobalBlock {
    std::vector<char> bytes;
};

// This works only for handles made by GlobalAlloc here; a null handle stays null.
GlobalBlock* BlockOf(HGLOBAL h) { return static_cast<GlobalBlock*>(h); }

std::map<std::string, UINT>& RegisteredFormats()
{
    // The map is built on first use, and it maps each name to the number RegisterClipboardFormatA
    // gave it.
    static std::map<std::string, UINT> formats;
    return formats;
}

// A registered format travels under a private MIME type of its name.
QString MimeTypeOf(CLIPFORMAT format)
{
    // Both text formats share one MIME type, so CF_UNICODETEXT bytes also travel as text/plain.
    if (format == CF_TEXT || format == CF_UNICODETEXT)
        return QStringLiteral("text/plain");
    // This is a reverse search by number. The MIME type is the fixed prefix followed by the
    // lower-cased name, so BinaryData ends in binarydata. An unregistered number yields an empty
    // string, and callers skip those formats.
    for (const auto& [name, id] : RegisteredFormats())
        if (id == format)
            return QStringLiteral("application/x-kiro32-") + QString::fromStdString(name).toLower();
    return QString();
}

// This is null when no GUI application exists, for example in a console test run, and every caller
// then goes without a clipboard.
QClipboard* Clipboard() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr; }

// The clipboard owns the last data source put on it, as OLE did.
std::unique_ptr<COleDataSource>& ClipboardOwner()
{
    // This holds the last source given to SetClipboard until a later one replaces it.
    static std::unique_ptr<COleDataSource> owner;
    return owner;
}

}   // namespace

// ---- global memory

HGLOBAL GlobalAlloc(UINT, size_t dwBytes) { return new GlobalBlock{std::vector<char>(dwBytes, 0)}; }

LPVOID GlobalLock(HGLOBAL hMem)
{
    GlobalBlock* block = BlockOf(hMem);
    if (!block)
        return nullptr;
    // A block of zero bytes still locks to a non-null pointer, so a copy of size zero to it stays
    // valid.
    static char empty = 0;
    return block->bytes.empty() ? &empty : block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL hMem) { return hMem != nullptr; }

size_t GlobalSize(HGLOBAL hMem) { return BlockOf(hMem) ? BlockOf(hMem)->bytes.size() : 0; }

// Deleting a null handle does nothing. A null return means success, so callers can write h =
// GlobalFree(h).
HGLOBAL GlobalFree(HGLOBAL hMem)
{
    delete BlockOf(hMem);
    return nullptr;
}

UINT RegisterClipboardFormatA(LPCSTR lpszFormat)
{
    if (!lpszFormat || !*lpszFormat)
        return 0;
    auto& formats = RegisteredFormats();
    auto it = formats.find(lpszFormat);
    if (it != formats.end())
        return it->second;
    // Numbers start at 0xC000 and rise by one for each new name. The first name gets 0xC000 and
    // the second 0xC001, while null or empty names get 0.
    UINT id = 0xC000 + (UINT)formats.size();
    formats[lpszFormat] = id;
    return id;
}

BOOL AfxOleInit() { return TRUE; }

// ---- COleDataSource

COleDataSource::COleDataSource() = default;
COleDataSource::~COleDataSource() = default;

// The data source takes the block; text keeps its bytes without the terminating zero.
void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal)
{
    GlobalBlock* block = BlockOf(hGlobal);
    if (!block)
        return;
    std::string bytes(block->bytes.begin(), block->bytes.end());
    // Only CF_TEXT is cut at its first zero, so a block holding abc followed by two zeros is
    // stored as abc. Other formats keep every byte.
    if (cfFormat == CF_TEXT) {
        size_t end = bytes.find('\0');
        if (end != std::string::npos)
            bytes.resize(end);
    }
    m_data[cfFormat] = std::move(bytes);
    // The bytes are copied before the block is freed, so the caller must not use the handle after
    // this call.
    GlobalFree(hGlobal);
}

void COleDataSource::Empty() { m_data.clear(); }

// Made with new, the data source then belongs to the clipboard (freed when replaced).
void COleDataSource::SetClipboard()
{
    QClipboard* clipboard = Clipboard();
    if (clipboard) {
        auto* mime = new QMimeData;
        for (const auto& [format, bytes] : m_data) {
            QByteArray data(bytes.data(), (qsizetype)bytes.size());
            // Formats with no MIME type, such as CF_BITMAP, are left off the clipboard.
            if (format == CF_TEXT)
                mime->setText(QString::fromUtf8(data));
            else if (QString type = MimeTypeOf(format); !type.isEmpty())
                mime->setData(type, data);
        }
        clipboard->setMimeData(mime);
    }
    // reset deletes the previous owner, so this source must have been made with new. The check
    // keeps a second SetClipboard call on the same source from deleting it.
    if (ClipboardOwner().get() != this)
        ClipboardOwner().reset(this);
}

// ---- COleDataObject

BOOL COleDataObject::AttachClipboard()
{
    m_bAttached = Clipboard() != nullptr;
    return m_bAttached;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat)
{
    // The clipboard is read again on each call, so the answer reflects its current contents rather
    // than those seen when it was attached.
    const QMimeData* mime = m_bAttached && Clipboard() ? Clipboard()->mimeData() : nullptr;
    if (!mime)
        return FALSE;
    if (cfFormat == CF_TEXT)
        return mime->hasText();
    QString type = MimeTypeOf(cfFormat);
    return !type.isEmpty() && mime->hasFormat(type);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat)
{
    if (!IsDataAvailable(cfFormat))
        return nullptr;
    const QMimeData* mime = Clipboard()->mimeData();
    // Text comes back as UTF-8 with a terminating zero, so "hi" gives a block of 3 bytes. Other
    // formats come back exactly as stored.
    QByteArray bytes = cfFormat == CF_TEXT ? mime->text().toUtf8().append('\0') : mime->data(MimeTypeOf(cfFormat));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (size_t)bytes.size());
    std::memcpy(GlobalLock(block), bytes.constData(), (size_t)bytes.size());
    GlobalUnlock(block);
    return block;
}
