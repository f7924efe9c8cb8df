// The registries of dialog, menu, accelerator, tool bar and image tables, per module.
#include <QBitmap>
#include <QFile>
#include <QPixmap>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "afx/afx_exceptions.h"
#include "gui/afxrestable.h"

namespace afxgui {

// One registry per resource kind: (module, table) in registration order. A lookup tries the
// preferred module, then the program, then every other module.
template <typename Res>
class ResourceRegistry {
public:
    // Each table takes the next slot, starting at 1; slots are never reused. A table with no items
    // still takes one.
    int Add(HINSTANCE module, const Res* items, int count)
    {
        m_tables.push_back({module, items, count, m_next});
        return m_next++;
    }
    // An unknown slot leaves the registry unchanged.
    void Remove(int slot)
    {
        for (auto it = m_tables.begin(); it != m_tables.end(); ++it) {
            if (it->slot == slot) {
                m_tables.erase(it);
                return;
            }
        }
    }
    const Res* Find(UINT id, HINSTANCE preferred) const
    {
        // The preferred module, or the resource handle when none is given, comes first, then the
        // instance handle. When both name the same module it is searched twice, with the same
        // result.
        HINSTANCE order[] = {preferred ? preferred : AfxGetResourceHandle(), AfxGetInstanceHandle()};
        for (HINSTANCE module : order) {
            if (const Res* r = FindIn(id, module, true))
                return r;
        }
        // The last pass ignores the module and searches every table, latest first.
        return FindIn(id, nullptr, false);
    }
    template <typename F>
    void ForEach(F f) const
    {
        // Visits every item in registration order, with the module that registered it.
        for (const Table& t : m_tables)
            for (int i = 0; i < t.count; ++i)
                f(t.items[i], t.module);
    }

private:
    struct Table {
        HINSTANCE module;
        const Res* items;
        int count;
        int slot;
    };
    // Tables are searched latest-registered first, so when two tables of one module share an id,
    // the later table's item is returned.
    const Res* FindIn(UINT id, HINSTANCE module, bool matchModule) const
    {
        for (auto it = m_tables.rbegin(); it != m_tables.rend(); ++it) {
            if (matchModule && it->module != module)
                continue;
            for (int i = 0; i < it->count; ++i) {
                if (it->items[i].id == id)
                    return &it->items[i];
            }
        }
        return nullptr;
    }
    std::vector<Table> m_tables;
    int m_next = 1;
};

// Each registry is a function-local static built on first use, so a registrar that is a static
// object in another file can register at any point of static initialisation.
static ResourceRegistry<AfxDlgResource>& Dialogs()
{
    static ResourceRegistry<AfxDlgResource> r;
    return r;
}
static ResourceRegistry<AfxMenuResource>& Menus()
{
    static ResourceRegistry<AfxMenuResource> r;
    return r;
}
static ResourceRegistry<AfxAccelResource>& Accels()
{
    static ResourceRegistry<AfxAccelResource> r;
    return r;
}
static ResourceRegistry<AfxToolBarResource>& Bars()
{
    static ResourceRegistry<AfxToolBarResource> r;
    return r;
}
static ResourceRegistry<AfxImageResource>& Images()
{
    static ResourceRegistry<AfxImageResource> r;
    return r;
}
static std::vector<std::string>& ImageFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

}   // namespace afxgui

using namespace afxgui;

// ---- dialogs

AfxDialogTable::AfxDialogTable(const AfxDlgResource* dialogs, int count, HINSTANCE module)
    : m_slot(Dialogs().Add(module, dialogs, count))
{
}

AfxDialogTable::~AfxDialogTable() { Dialogs().Remove(m_slot); }

const AfxDlgResource* AfxFindDialogResource(UINT id, HINSTANCE preferred) { return Dialogs().Find(id, preferred); }

// Fills at most max entries, and the modules when an array is given, but counts every item: with
// 12 dialogs and max 10 it fills 10 and returns 12. With max 0, out is never touched, so a first
// call can fetch just the count.
int AfxEnumDialogResources(const AfxDlgResource** out, int max, HINSTANCE* modules)
{
    int n = 0;
    Dialogs().ForEach([&](const AfxDlgResource& r, HINSTANCE module) {
        if (n < max) {
            out[n] = &r;
            if (modules)
                modules[n] = module;
        }
        ++n;
    });
    return n;
}

static std::map<std::string, AfxControlFactory>& ControlClasses()
{
    static std::map<std::string, AfxControlFactory> classes;
    return classes;
}

void AfxRegisterControlClass(const char* className, AfxControlFactory factory)
{
    // A null class name registers under the empty name; registering a name again replaces its
    // factory.
    ControlClasses()[className ? className : ""] = factory;
}

AfxControlFactory AfxFindControlClass(const char* className)
{
    // An unknown name gives a null factory.
    auto it = ControlClasses().find(className ? className : "");
    return it == ControlClasses().end() ? nullptr : it->second;
}

// ---- menus, accelerators, tool bars

AfxMenuTable::AfxMenuTable(const AfxMenuResource* menus, int menuCount, const AfxAccelResource* accels, int accelCount,
                           const AfxToolBarResource* bars, int barCount, HINSTANCE module)
{
    // All three registries get a table, even when accels or bars are null (their count is forced
    // to 0), so the three slot counters advance together.
    m_slot = Menus().Add(module, menus, menuCount);
    Accels().Add(module, accels, accels ? accelCount : 0);
    Bars().Add(module, bars, bars ? barCount : 0);
}

AfxMenuTable::~AfxMenuTable()
{
    // The three registries were filled together, so their slots agree.
    Menus().Remove(m_slot);
    Accels().Remove(m_slot);
    Bars().Remove(m_slot);
}

const AfxMenuResource* AfxFindMenuResource(UINT id, HINSTANCE preferred) { return Menus().Find(id, preferred); }
const AfxAccelResource* AfxFindAccelResource(UINT id, HINSTANCE preferred) { return Accels().Find(id, preferred); }
const AfxToolBarResource* AfxFindToolBarResource(UINT id, HINSTANCE preferred) { return Bars().Find(id, preferred); }

// ---- images

AfxImageTable::AfxImageTable(const AfxImageResource* images, int count, HINSTANCE module)
    : m_slot(Images().Add(module, images, count))
{
}

AfxImageTable::~AfxImageTable() { Images().Remove(m_slot); }

void AfxAddImageFolder(const char* folder)
{
    // A null or empty folder is ignored; folders are searched in the order they were added, and
    // duplicates are kept.
    if (folder && *folder)
        ImageFolders().emplace_back(folder);
}

// PNG always; SVG through Qt's SVG image plug-in when it is installed (qt6-svg).
static QPixmap PixmapFromBytes(const QByteArray& bytes)
{
    QPixmap pm;
    pm.loadFromData(bytes);
    return pm;
}

// A generator comes first, then compiled-in bytes, then the first image folder where the file
// opens. A file that opens but will not decode gives a null pixmap, and later folders are not
// tried.
static QPixmap LoadImageResource(const AfxImageResource& r)
{
    QPixmap pm;
    if (r.generator) {
        pm = r.generator();
    } else if (r.data) {
        QByteArray bytes(reinterpret_cast<const char*>(r.data), (int)r.size);
        pm = PixmapFromBytes(bytes);
    } else if (r.fileName) {
        for (const std::string& folder : ImageFolders()) {
            QFile file(QString::fromStdString(folder + "/" + r.fileName));
            if (file.open(QIODevice::ReadOnly)) {
                QByteArray bytes = file.readAll();
                pm = PixmapFromBytes(bytes);
                break;
            }
        }
    }
    // Pixels of exactly the transparent colour, taken from the COLORREF's channels, are masked
    // out.
    if (!pm.isNull() && r.transparent != CLR_NONE) {
        QColor key(GetRValue(r.transparent), GetGValue(r.transparent), GetBValue(r.transparent));
        pm.setMask(pm.createMaskFromColor(key, Qt::MaskInColor));
    }
    return pm;
}

BOOL AfxHasImage(UINT id, HINSTANCE preferred)
{
    const AfxImageResource* r = Images().Find(id, preferred);
    // The image is loaded in full to answer, so a registered id whose file is missing or will not
    // decode counts as absent.
    return r && !LoadImageResource(*r).isNull();
}

QPixmap AfxLoadImage(UINT id, HINSTANCE preferred)
{
    const AfxImageResource* r = Images().Find(id, preferred);
    QPixmap pm = r ? LoadImageResource(*r) : QPixmap();
    // An unknown id and a failed load both throw.
    if (pm.isNull())
        AfxThrowResourceException();
    return pm;
}
