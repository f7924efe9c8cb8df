// The system image list of file and folder icons, filled from Qt's file icon provider.
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <cstring>
#include <map>

#include "gui/afximpl.h"
#include "gui/afxshell.h"

namespace {

// Side in pixels of every image: the list is created with it and IndexOf renders each pixmap at
// it, so every added pixmap fits the list's image size.
constexpr int kSmallIcon = 16;

// One per process: the image list, the provider that supplies icons, a key-to-index map so an icon
// kind is added only once, and icon handles made lazily per index.
struct SystemImages {
    CImageList list;
    QFileIconProvider provider;
    std::map<QString, int> indexes;       // one image per kind of icon
    // Handle per image index, made by IconOf on first request and then reused.
    std::map<int, HICON> icons;

    SystemImages() { list.Create(kSmallIcon, kSmallIcon, ILC_COLOR32 | ILC_MASK, 0, 16); }

    // Icons of the same kind (a folder, a text file ...) share one image.
    int IndexOf(const QFileInfo& info, bool open)
    {
        QIcon icon = provider.icon(info);
        if (open && info.isDir() && QIcon::hasThemeIcon(QStringLiteral("folder-open")))
            icon = QIcon::fromTheme(QStringLiteral("folder-open"));
        // The key joins the provider's type name, the icon's theme name and an open marker, so a
        // closed and an open folder of one type get separate images while files of one type share
        // one.
        QString key = provider.type(info) + QLatin1Char('|') + icon.name() + (open ? QStringLiteral("|open") : QString());
        auto it = indexes.find(key);
        if (it != indexes.end())
            return it->second;
        QPixmap pixmap = icon.pixmap(QSize(kSmallIcon, kSmallIcon), QIcon::Normal, open ? QIcon::On : QIcon::Off);
        int index = list.Add(pixmap);
        indexes[key] = index;
        return index;
    }

    HICON IconOf(int index)
    {
        // operator[] inserts a null handle for an index not seen before, so the null test below
        // means the handle has not been made yet.
        HICON& icon = icons[index];
        if (!icon)
            icon = AfxIconHandle(list.GetPixmap(index));
        return icon;
    }
};

SystemImages& SystemIcons()
{
    // Made on first call and never deleted, so handles and the list handle given to callers are
    // never freed.
    static SystemImages* images = new SystemImages;   // used until the process ends
    return *images;
}

}   // namespace

DWORD_PTR SHGetFileInfoA(LPCSTR pszPath, DWORD, SHFILEINFOA* psfi, UINT cbFileInfo, UINT uFlags)
{
    QFileInfo info(QString::fromUtf8(pszPath ? pszPath : ""));
    // A null, empty or missing path returns 0 and leaves psfi untouched.
    if (!pszPath || !*pszPath || !info.exists())
        return 0;
    SHFILEINFOA result;
    std::memset(&result, 0, sizeof(result));
    result.iIcon = SystemIcons().IndexOf(info, (uFlags & SHGFI_OPENICON) != 0);
    if (uFlags & SHGFI_ICON)
        result.hIcon = SystemIcons().IconOf(result.iIcon);
    // The result is copied out only into a buffer at least a full SHFILEINFOA in size; a smaller
    // cbFileInfo still gets the return value.
    if (psfi && cbFileInfo >= sizeof(SHFILEINFOA))
        *psfi = result;
    if (uFlags & SHGFI_SYSICONINDEX)
        return (DWORD_PTR)SystemIcons().list.GetSafeHandle();
    return 1;
}
