// The program: its resources, its one application object and the class library's start.
#include "app/CKiroApp.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"

int main(int argc, char* argv[])
{
    KiroLoadStrings();
    KiroLoadUiResources();
    CKiroApp application;
    return AfxWinMain(argc, argv);
}
