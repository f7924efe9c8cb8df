// The floor of the start-up benchmark: a Qt Widgets program that only shows a main window with a
// menu bar, tool bar and status bar, as the cost below which no Qt program of this kind starts.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    window.menuBar()->addMenu("&File");
    window.addToolBar("Standard");
    window.statusBar()->showMessage("Ready");
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
