// "Print graph": how a graph view prints its graph: in colour or monochrome, portrait or
// landscape, at its size on the screen or fitted to the page, with or without borders, and on a
// white background.
#pragma once

#include "gui/afxwin.h"

class DlgPrintGraph : public CDialog {
public:
    explicit DlgPrintGraph(CWnd* parent = nullptr);

    // 0 portrait, 1 landscape.
    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int orientation) { m_nOrientation = orientation; }
    // 0 the size on the screen, 1 fit to page.
    int GetSize() const { return m_nSize; }
    void SetSize(int size) { m_nSize = size; }
    BOOL GetWhiteBackground() const { return m_bWhiteBackground; }
    void SetWhiteBackground(BOOL white) { m_bWhiteBackground = white; }
    // Bit 0 colour, bit 1 borders: the graph control's print style.
    LONG GetPrintStyle() const { return m_nPrintStyle; }
    void SetPrintStyle(LONG style) { m_nPrintStyle = style; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nOrientation = 0;
    int m_nSize = 0;
    BOOL m_bWhiteBackground = TRUE;
    LONG m_nPrintStyle = 3;
};
