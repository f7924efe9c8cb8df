// The shell's file information as the program asks it of Windows: the small icon of a file or
// folder, as an index into one system image list that holds the desktop's icons (Qt's file icon
// provider), each icon added once.
#pragma once

#include "gui/afxcmn.h"

#define SHGFI_SMALLICON 0x000000001
#define SHGFI_OPENICON 0x000000002
#define SHGFI_ICON 0x000000100
#define SHGFI_SYSICONINDEX 0x000004000

struct SHFILEINFOA {
    HICON hIcon;
    int iIcon;
    DWORD dwAttributes;
    char szDisplayName[260];
    char szTypeName[80];
};

// For an existing file or folder (attributes are not used): SHGFI_SYSICONINDEX returns the
// system image list's handle, SHGFI_ICON returns nonzero; both fill iIcon with the index of its
// icon (the open folder with SHGFI_OPENICON), SHGFI_ICON also hIcon. 0 for a path that does not
// exist. The list and its icons belong to the layer and live as long as the process.
DWORD_PTR SHGetFileInfoA(LPCSTR pszPath, DWORD dwFileAttributes, SHFILEINFOA* psfi, UINT cbFileInfo, UINT uFlags);
