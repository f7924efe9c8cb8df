// dialog-gallery [output folder]: renders every registered dialog resource offscreen to
// "<id>-<caption>.png" in the folder (default "dialog-gallery"), with the tests' fixed font set.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "afx/afx_text.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"

// A file name part from a caption: letters and digits, the rest as '-'.
static QString FileNamePart(const char* caption)
{
    QString out;
    for (QChar c : QString::fromUtf8(caption ? caption : "")) {
        if (c == QLatin1Char('&'))
            continue;
        out += c.isLetterOrNumber() ? c : QLatin1Char('-');
    }
    return out;
}

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FONTCONFIG_FILE", KIRO_TEST_FONTCONFIG, 1);
    QApplication app(argc, argv);
    AfxInitLocale();
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dialog-gallery");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", folder.toLocal8Bit().constData());
        return 1;
    }
    const AfxDlgResource* dialogs[1024];
    int count = std::min(AfxEnumDialogResources(dialogs, 1024), 1024);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        CDialog dialog;
        if (!dialog.Create(dialogs[i]->id)) {
            std::fprintf(stderr, "dialog %u: cannot be created\n", dialogs[i]->id);
            continue;
        }
        QImage image = AfxRenderWindow(&dialog);
        QString file = QStringLiteral("%1/%2-%3.png").arg(folder).arg(dialogs[i]->id).arg(FileNamePart(dialogs[i]->caption));
        if (image.save(file))
            ++written;
        else
            std::fprintf(stderr, "dialog %u: cannot write %s\n", dialogs[i]->id, file.toLocal8Bit().constData());
        dialog.DestroyWindow();
    }
    std::printf("%d of %d dialogs written to %s\n", written, count, folder.toLocal8Bit().constData());
    return written == count ? 0 : 1;
}
