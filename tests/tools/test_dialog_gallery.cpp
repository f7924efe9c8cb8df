// What the dialog gallery pictures reads as a user sees it: every dialog of the program and of its
// monitor plug-ins as its table lays it out, and every sheet the gallery runs on sample data with
// each of its pages. No text is wider or taller than its place, no control lies over another
// where its table does not put it, and every text stands out from what it is drawn on. On the
// desktop every dialog and every sheet page, those shown first and those shown later, shows all
// it holds without scrolling; on a small screen every sheet fits the work area with its buttons
// in view and keeps its size page by page, and a dialog whose body scrolls keeps its tab order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QScrollArea>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "afx/afx_msgbox.h"
#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/support/screen_test_support.h"
#include "ui/KiroGallerySheet.h"
#include "win/win_folders.h"
#include "win/win_library.h"

namespace {

struct GalleryDialog {
    UINT id;
    HINSTANCE module;
    const AfxDlgResource* table;
    std::string name;   // the test's name: the plug-in's, if any, the id and the caption
};

// The test's name is what GoogleTest and CTest show for the parameter too.
void PrintTo(const GalleryDialog& dialog, std::ostream* os) { *os << dialog.name; }

// The program's tables and strings, and the plug-ins' dialogs, which register as they load.
void LoadEverything()
{
    static const bool loaded = [] {
        KiroLoadStrings();
        KiroLoadUiResources();
        AfxSetPluginFolder(KIRO_PLUGIN_FOLDER);
        QDir folder(KIRO_PLUGIN_FOLDER);
        for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("lib*.so")}, QDir::Files, QDir::Name))
            LoadLibraryA((file.completeBaseName().mid(3) + QStringLiteral(".dll")).toUtf8().constData());
        return true;
    }();
    (void)loaded;
}

// Letters and digits of a text, each run of anything else one '_' ("&Edit bike..." -> "Edit_bike").
std::string TestName(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::isalnum((unsigned char)c))
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out;
}

// A plug-in by its library's name ("libhrxpolar.so" -> "hrxpolar").
std::string PluginName(HINSTANCE module)
{
    Dl_info info;
    if (!dladdr(module, &info) || !info.dli_fname)
        return "plugin";
    std::string name = QFileInfo(QString::fromUtf8(info.dli_fname)).completeBaseName().toStdString();
    return name.rfind("lib", 0) == 0 ? name.substr(3) : name;
}

std::vector<GalleryDialog> AllDialogs()
{
    LoadEverything();
    int count = AfxEnumDialogResources(nullptr, 0);
    std::vector<const AfxDlgResource*> dialogs((size_t)count);
    std::vector<HINSTANCE> modules((size_t)count);
    AfxEnumDialogResources(dialogs.data(), count, modules.data());
    std::vector<GalleryDialog> out;
    for (int i = 0; i < count; ++i) {
        const AfxDlgResource& dialog = *dialogs[(size_t)i];
        HINSTANCE module = modules[(size_t)i];
        std::string name = module == AfxGetInstanceHandle() ? "" : PluginName(module) + "_";
        name += std::to_string(dialog.id);
        if (std::string caption = TestName(dialog.caption ? dialog.caption : ""); !caption.empty())
            name += "_" + caption;
        out.push_back({dialog.id, module, &dialog, name});
    }
    return out;
}

void ExpectReadable(CWnd* window, const std::string& where)
{
    for (const std::string& fault : AfxReadabilityFaults(window))
        ADD_FAILURE() << where << ": " << fault;
}

class GalleryDialogTest : public testing::TestWithParam<GalleryDialog> {
protected:
    // The dialog made from its table, its module's tables first as while its code runs, checked
    // and destroyed.
    template <class Check>
    void CheckDialog(Check check)
    {
        const GalleryDialog& d = GetParam();
        AfxSetResourceHandle(d.module);
        CDialog dialog;
        BOOL created = dialog.Create(d.id);
        AfxSetResourceHandle(nullptr);
        ASSERT_TRUE(created);
        check(&dialog, "dialog " + std::to_string(d.id));
        dialog.DestroyWindow();
    }
};

TEST_P(GalleryDialogTest, ReadsWhole) { CheckDialog(&ExpectReadable); }

TEST_P(GalleryDialogTest, OnTheDesktopShowsItsBodyWhole)
{
    CheckDialog([](CWnd* dialog, const std::string& where) {
        screen_test::ExpectShowsWhole(dialog, screen_test::Desktop(), where);
    });
}

// The controls of a window by their table's ids in the order Tab visits them (Qt's focus chain),
// a compound control once.
std::vector<UINT> TabOrder(CWnd* window, const AfxDlgResource& table)
{
    QWidget* top = window->GetWidget();
    std::map<QWidget*, UINT> ids;
    for (int i = 0; i < table.count; ++i)
        if (CWnd* control = window->GetDlgItem(table.items[i].id); control && table.items[i].id != (UINT)IDC_STATIC)
            ids.emplace(control->GetWidget(), table.items[i].id);
    std::vector<UINT> order;
    for (QWidget* w = top->nextInFocusChain(); w != top; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        for (QWidget* c = w; c && c != top; c = c->parentWidget())
            if (auto it = ids.find(c); it != ids.end()) {
                if (order.empty() || order.back() != it->second)
                    order.push_back(it->second);
                break;
            }
    }
    return order;
}

// A dialog whose body scrolls on the small screen keeps there the tab order its table gives it
// on the desktop, where it does not scroll.
TEST_P(GalleryDialogTest, OnASmallScreenAScrolledBodyKeepsItsTabOrder)
{
    struct Shown {
        bool scrolled = false;
        std::vector<UINT> order;
    };
    auto show = [this](bool small) {
        std::unique_ptr<screen_test::SmallScreenOwner> owner(small ? new screen_test::SmallScreenOwner : nullptr);
        Shown shown;
        CheckDialog([&](CWnd* dialog, const std::string&) {
            AfxRenderWindow(dialog);
            QWidget* top = dialog->GetWidget();
            const auto areas = top->findChildren<QScrollArea*>();
            shown.scrolled = std::any_of(areas.begin(), areas.end(), [top](QScrollArea* a) { return a->window() == top; });
            shown.order = TabOrder(dialog, *GetParam().table);
        });
        return shown;
    };
    const Shown onSmall = show(true);
    if (!onSmall.scrolled)
        return;   // it fits the small screen as it is
    const Shown onDesktop = show(false);
    EXPECT_FALSE(onDesktop.scrolled);
    EXPECT_EQ(onSmall.order, onDesktop.order);
}

INSTANTIATE_TEST_SUITE_P(Every, GalleryDialogTest, testing::ValuesIn(AllDialogs()),
                         [](const testing::TestParamInfo<GalleryDialog>& info) { return info.param.name; });

struct GallerySheet {
    const KiroGallerySheet* sheet;
    std::string name;
};

void PrintTo(const GallerySheet& sheet, std::ostream* os) { *os << sheet.name; }

std::vector<GallerySheet> AllSheets()
{
    LoadEverything();
    std::vector<GallerySheet> out;
    for (const KiroGallerySheet* sheet : KiroGallerySheet::All())
        out.push_back({sheet, TestName(sheet->GetName())});
    return out;
}

class GallerySheetTest : public testing::TestWithParam<GallerySheet> {};

// A page a sample leaves incomplete keeps the sheet on it, as it would keep a user: its message is
// answered, and the pages behind it are read where another sample starts on them.
int AnswerAsEnter(const char*, const char*, UINT type, UINT) { return AfxDefaultMessageBoxAnswer(type); }

TEST_P(GallerySheetTest, EveryPageReadsWhole)
{
    const KiroGallerySheet* sheet = GetParam().sheet;
    AfxTestDriver driver;
    sheet->ScriptIn(driver)
        .Do([&](AfxDialogView& view) {
            auto* pages = dynamic_cast<CPropertySheet*>(view.Window());
            if (!pages) {
                ExpectReadable(view.Window(), sheet->GetName());
                return;
            }
            AfxMessageBoxHandler driverBoxes = AfxSetMessageBoxHandler(&AnswerAsEnter);
            for (int i = 0; i < pages->GetPageCount(); ++i)
                if (pages->SetActivePage(i) && pages->GetActiveIndex() == i)
                    ExpectReadable(pages, std::string(sheet->GetName()) + " page " + std::to_string(i));
            AfxSetMessageBoxHandler(driverBoxes);
        })
        .Answer(IDCANCEL);
    sheet->RunSheet();
}

// On the desktop no dialog the gallery runs and no page of a sheet scrolls or is cut.
TEST_P(GallerySheetTest, OnTheDesktopNoPageScrollsOrIsCut)
{
    const KiroGallerySheet* sheet = GetParam().sheet;
    AfxTestDriver driver;
    sheet->ScriptIn(driver)
        .Do([&](AfxDialogView& view) {
            AfxMessageBoxHandler driverBoxes = AfxSetMessageBoxHandler(&AnswerAsEnter);
            screen_test::ExpectShowsWhole(view.Window(), screen_test::Desktop(), sheet->GetName());
            AfxSetMessageBoxHandler(driverBoxes);
        })
        .Answer(IDCANCEL);
    sheet->RunSheet();
}

// The sheet opens where its owner is, the small screen, inside its work area with the buttons of
// its band whole; each page it shows leaves its size as it took it before it showed.
TEST_P(GallerySheetTest, OnASmallScreenItFitsWithItsButtonsAndKeepsItsSize)
{
    const KiroGallerySheet* sheet = GetParam().sheet;
    screen_test::SmallScreenOwner owner;
    AfxTestDriver driver;
    sheet->ScriptIn(driver)
        .Do([&](AfxDialogView& view) {
            CWnd* window = view.Window();
            auto fits = [window](const std::string& where) {
                EXPECT_TRUE(screen_test::InsideSmallScreen(window)) << where;
                for (UINT id : {(UINT)IDOK, (UINT)IDCANCEL, (UINT)ID_WIZBACK, (UINT)ID_WIZNEXT, (UINT)ID_WIZFINISH})
                    if (CWnd* button = window->GetDlgItem(id); button && button->IsWindowVisible()) {
                        EXPECT_TRUE(screen_test::ShowsWhole(window, id)) << where;
                    }
            };
            fits("as it opens");
            auto* pages = dynamic_cast<CPropertySheet*>(window);
            if (!pages)
                return;
            const QSize size = window->GetWidget()->size();
            AfxMessageBoxHandler driverBoxes = AfxSetMessageBoxHandler(&AnswerAsEnter);
            for (int i = 0; i < pages->GetPageCount(); ++i)
                if (pages->SetActivePage(i) && pages->GetActiveIndex() == i) {
                    view.Render();
                    EXPECT_EQ(window->GetWidget()->size(), size) << "page " << i;
                    fits("page " + std::to_string(i));
                }
            AfxSetMessageBoxHandler(driverBoxes);
        })
        .Answer(IDCANCEL);
    sheet->RunSheet();
}

INSTANTIATE_TEST_SUITE_P(Every, GallerySheetTest, testing::ValuesIn(AllSheets()),
                         [](const testing::TestParamInfo<GallerySheet>& info) { return info.param.name; });

}   // namespace
