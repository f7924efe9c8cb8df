// Font faces: the Windows faces the program names drawn with the metric-compatible Liberation
// families, so text measures as the program's layouts were made for on every machine, whatever
// fonts it has and however its font configuration orders them.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QString>
#include <atomic>
#include <mutex>

#include "gui/afxgdi.h"
#include "gui/afximpl.h"

namespace {

const char* const kSans = "Liberation Sans";
const char* const kSerif = "Liberation Serif";
const char* const kMono = "Liberation Mono";

struct FaceFamily {
    const char* face;
    const char* family;
};

// Every face a resource, a view option or a control of the program names.
const FaceFamily kFaceFamilies[] = {
    {"Times New Roman", kSerif},
    {"Times", kSerif},   // Windows' own alias of Times New Roman
    {"Arial", kSans},
    {"Ariel", kSans},    // the misspelt face the calendar's view options have always stored
    {"MS Sans Serif", kSans},
    {"Courier New", kMono},
};

// The installed families, read once per application and again when the font database changes.
bool IsInstalled(const QString& face)
{
    static std::mutex lock;
    static QSet<QString> families;
    static QPointer<QCoreApplication> readFor;
    static std::atomic<bool> stale{true};
    if (!qGuiApp)
        return false;   // no font database without an application
    std::lock_guard<std::mutex> guard(lock);
    if (readFor != qGuiApp) {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { stale = true; });
        readFor = qGuiApp;
        stale = true;
    }
    if (stale.exchange(false)) {
        families.clear();
        for (const QString& family : QFontDatabase::families())
            families.insert(afxgui::FamilyWithoutFoundry(family).toCaseFolded());
    }
    return families.contains(face.toCaseFolded());
}

}   // namespace

QString afxgui::FamilyWithoutFoundry(const QString& family)
{
    const qsizetype foundry = family.indexOf(QLatin1String(" ["));
    return foundry < 0 ? family : family.left(foundry);
}

QString AfxFontFamily(const QString& face, BYTE pitchAndFamily)
{
    // Windows matches face names without regard to case.
    for (const FaceFamily& entry : kFaceFamilies)
        if (face.compare(QLatin1String(entry.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.family);
    if (!face.isEmpty() && IsInstalled(face))
        return face;
    // As the Windows font mapper does for a face it lacks, the family bits choose the kind.
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
        return QString::fromLatin1(kMono);
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return QString::fromLatin1(kSerif);
    return QString::fromLatin1(kSans);
}
