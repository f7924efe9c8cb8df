// dialog-gallery [output folder]: renders every dialog resource of the program and of its monitor
// plug-ins offscreen to a PNG file in the folder (default "dialog-gallery"): "<id>-<caption>.png"
// for the program's, "<plug-in>-<id>-<caption>.png" for a plug-in's, with the tests' fixed font set
// on the tests' desktop screen, and every property sheet (or dialog on sample data) the program announces for it as
// "sheet-<name>.png". Fails when a
// dialog or sheet cannot be created or written.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

#include "afx/afx_resource.h"
#include "afx/afx_text.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "ui/KiroGallerySheet.h"
#include "win/win_folders.h"
#include "win/win_library.h"

namespace {

// A file name part from a caption: letters and digits, the rest as '-'.
QString FileNamePart(const char* caption)
{
    QString out;
    for (QChar c : QString::fromUtf8(caption ? caption : "")) {
        if (c == QLatin1Char('&'))
            continue;
        out += c.isLetterOrNumber() ? c : QLatin1Char('-');
    }
    return out;
}

// Loads every plug-in of the plug-in folder, so that their dialogs register; the plug-ins stay
// loaded. Returns FALSE when one does not load.
bool LoadPlugins()
{
    bool loaded = true;
    QDir folder(QString::fromUtf8(AfxGetPluginFolder().GetString()));
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("lib*.so")}, QDir::Files, QDir::Name)) {
        QString name = file.completeBaseName().mid(3) + QStringLiteral(".dll");
        if (!LoadLibraryA(name.toUtf8().constData())) {
            std::fprintf(stderr, "plug-in %s: cannot be loaded\n", name.toUtf8().constData());
            loaded = false;
        }
    }
    return loaded;
}

// The plug-in's name for the file names of its dialogs ("hrxgeneric"); empty for the program.
QString ModuleName(HINSTANCE module)
{
    if (module == AfxGetInstanceHandle())
        return QString();
    Dl_info info;
    if (!dladdr((const void*)module, &info) || !info.dli_fname)
        return QStringLiteral("module");
    QString base = QFileInfo(QString::fromUtf8(info.dli_fname)).completeBaseName();
    return base.startsWith(QStringLiteral("lib")) ? base.mid(3) : base;
}

// Runs each announced sheet on its sample data and pictures it while it runs. Returns how many
// pictures were written.
int WriteSheets(const QString& folder)
{
    int written = 0;
    for (const KiroGallerySheet* sheet : KiroGallerySheet::All()) {
        QImage image;
        {
            AfxTestDriver driver;
            sheet->ScriptIn(driver).Do([&](AfxDialogView& view) { image = view.Render(); }).Answer(IDCANCEL);
            sheet->RunSheet();
        }
        QString file = QStringLiteral("%1/sheet-%2.png").arg(folder, QString::fromUtf8(sheet->GetName()));
        if (!image.isNull() && image.save(file))
            ++written;
        else
            std::fprintf(stderr, "sheet %s: cannot be drawn or written\n", sheet->GetName());
    }
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KIRO_TEST_SCREENS, 1);
    setenv("FONTCONFIG_FILE", KIRO_TEST_FONTCONFIG, 1);
    QApplication app(argc, argv);
    AfxInitLocale();
    KiroLoadStrings();
    KiroLoadUiResources();
    bool ok = LoadPlugins();
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dialog-gallery");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", folder.toLocal8Bit().constData());
        return 1;
    }
    int count = AfxEnumDialogResources(nullptr, 0);
    std::vector<const AfxDlgResource*> dialogs((size_t)count);
    std::vector<HINSTANCE> modules((size_t)count);
    AfxEnumDialogResources(dialogs.data(), count, modules.data());
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const AfxDlgResource& resource = *dialogs[(size_t)i];
        // The module's own tables come first, as while its code runs.
        AfxSetResourceHandle(modules[(size_t)i]);
        CDialog dialog;
        BOOL created = dialog.Create(resource.id);
        AfxSetResourceHandle(nullptr);
        if (!created) {
            std::fprintf(stderr, "dialog %u: cannot be created\n", resource.id);
            continue;
        }
        QImage image = AfxRenderWindow(&dialog);
        QString module = ModuleName(modules[(size_t)i]);
        QString file = QStringLiteral("%1/%2%3-%4.png")
                           .arg(folder, module.isEmpty() ? QString() : module + QLatin1Char('-'))
                           .arg(resource.id)
                           .arg(FileNamePart(resource.caption));
        if (image.save(file))
            ++written;
        else
            std::fprintf(stderr, "dialog %u: cannot write %s\n", resource.id, file.toLocal8Bit().constData());
        dialog.DestroyWindow();
    }
    int sheets = (int)KiroGallerySheet::All().size();
    int sheetsWritten = WriteSheets(folder);
    std::printf("%d of %d dialogs and %d of %d sheets written to %s\n", written, count, sheetsWritten, sheets,
                folder.toLocal8Bit().constData());
    return ok && written == count && sheetsWritten == sheets ? 0 : 1;
}
