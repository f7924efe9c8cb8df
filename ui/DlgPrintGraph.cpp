/*
 * Edits the graph's print options. Orientation, size and white background go through DDX, while
 * colour and borders are packed into m_nPrintStyle by hand.
 */
#include "ui/DlgPrintGraph.h"

#include "ui/GraphViewIds.h"

DlgPrintGraph::DlgPrintGraph(CWnd* parent) : CDialog(IDD_PRINT_GRAPH, parent) {}

void DlgPrintGraph::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PRINT_GRAPH_PORTRAIT, m_nOrientation);
    DDX_Radio(pDX, IDC_PRINT_GRAPH_SCREEN_SIZE, m_nSize);
    DDX_Check(pDX, IDC_PRINT_GRAPH_WHITE, m_bWhiteBackground);
}

BOOL DlgPrintGraph::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Bit 0 of the style picks the colour or monochrome button: style 2 checks monochrome.
    CheckRadioButton(IDC_PRINT_GRAPH_COLOR, IDC_PRINT_GRAPH_MONOCHROME,
                     (m_nPrintStyle & 1) ? IDC_PRINT_GRAPH_COLOR : IDC_PRINT_GRAPH_MONOCHROME);
    // Borders are offered every time, whatever the style brought.
    CheckDlgButton(IDC_PRINT_GRAPH_BORDERS, BST_CHECKED);
    return TRUE;
}

void DlgPrintGraph::OnOK()
{
    // The style is rebuilt from the two buttons alone: colour with borders gives 3, monochrome
    // without borders gives 0, and any other bits of the old style are dropped.
    m_nPrintStyle = (IsDlgButtonChecked(IDC_PRINT_GRAPH_COLOR) == BST_CHECKED ? 1 : 0) |
                    (IsDlgButtonChecked(IDC_PRINT_GRAPH_BORDERS) == BST_CHECKED ? 2 : 0);
    // CDialog::OnOK then runs DoDataExchange, which stores the remaining options.
    CDialog::OnOK();
}
