// A byte editor: each row shows an optional address column, the row's bytes as pairs of
// hexadecimal digits and the same bytes as characters. The user overwrites bytes nibble by nibble
// in the hex area or character by character in the character column, inserts zero bytes, deletes
// bytes, selects with the mouse or with Shift and the movement keys, and exchanges bytes with the
// clipboard (raw under the format "BinaryData", and as text). All painting is the control's own,
// in "Courier New" (or another fixed-pitch face where that one is missing).
//
// On a dialog the control is a window of the program's own class with scroll bars, which the
// dialog subclasses:
//     {IDC_BYTES, AfxCtl::Custom, "", WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, AfxAt(0, 0), "HexEdit"}
//     m_bytes.SubclassDlgItem(IDC_BYTES, this);
// or it is made with Create.
#pragma once

#include <vector>

#include "gui/afxwin.h"

// The context menu: its first pop-up holds the edit commands.
enum : UINT { IDR_HEXEDIT_MENU = 103 };

class CHexEdit : public CEdit {
    DECLARE_DYNAMIC(CHexEdit)
public:
    CHexEdit();
    ~CHexEdit() override;

    // The window is the control's own drawing window with both scroll bars, whatever class is
    // named: the control paints everything itself.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    void SetLayout(BOOL bShowAddress, BOOL bShowHex, BOOL bShowCharacters, BOOL bWideAddress);
    // Replaces the bytes by a copy and starts editing at the first byte's high nibble.
    void LoadBytes(const BYTE* pBytes, int nCount);
    int GetByteCount() const { return (int)m_data.size(); }
    // Copies at most nCapacity bytes; returns the count of bytes the control holds.
    int CopyBytesOut(BYTE* pBuffer, int nCapacity) const;

    // Where the caret is: the byte's column (0 address, 1 characters, 2 high nibble, 3 low nibble).
    enum EditMode { ModeAddress = 0, ModeCharacter = 1, ModeHigh = 2, ModeLow = 3 };

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnEditClear();
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnEditSelectAll();
    afx_msg void OnEditUndo();
    DECLARE_MESSAGE_MAP()

private:
    // A byte under a client point: its position, edit mode and the caret's cell.
    struct Hit {
        int position;
        int mode;
        int cell;
        int row;
    };

    void EraseRange(int nFrom, int nTo);
    void InsertBytes(int nAt, const BYTE* pBytes, int nCount);
    void InsertZeroBytes(int nAt, int nCount);
    void StepCaret(int dx, int dy);
    void PlaceCaret(int nPosition);
    void SetSelection(int nStart, int nEnd);
    bool PointToByte(int x, int y, Hit& hit) const;
    void ApplyHit(const Hit& hit);
    void RefreshScrollBars();
    void MakeAddressCaret();
    void MakeCellCaret();
    // The caret a caret point shows: the address caret at x 0 with the address column shown.
    void MakeCaretFor(CPoint point);
    BOOL HasSelection() const { return m_nSelStart != -1; }
    void OrderSelection();
    void Redraw();
    void Layout(CDC* pDC);
    void ClampPosition();
    bool HasBytes() const { return m_bHasData; }
    int Length() const { return (int)m_data.size(); }
    void PaintRows(CDC* pDC, int visibleHeight);
    void DrawCells(CDC* pDC, int x, int y, const CString& cells, COLORREF text, COLORREF back);
    CString ByteCells(int index, bool hex) const;
    void Copy();
    void Paste();
    void ClearSelectedBytes();
    void ScrollKey(UINT nSBCode, bool shift);
    void SelectionKey(bool shift, int extra);

    std::vector<BYTE> m_data;
    BOOL m_bHasData = FALSE;
    int m_nTop = 0;
    int m_nPosition = 0;
    int m_nEditMode = ModeHigh;
    int m_nSelStart = -1;
    int m_nSelEnd = -1;
    int m_nBytesPerRow = 8;
    int m_nRowsPerPage = 1;
    BOOL m_bShowAddress = TRUE;
    BOOL m_bShowCharacters = TRUE;
    BOOL m_bShowHex = TRUE;
    BOOL m_bWideAddress = TRUE;
    BOOL m_bKeepPosition = FALSE;
    BOOL m_bPartialPage = TRUE;
    CFont m_font;
    int m_nLineHeight = 0;
    int m_nCharWidth = 0;
    BOOL m_bLayoutStale = TRUE;
    int m_nHexStart = 0;
    int m_nCharStart = 0;
    int m_nAddressStart = 0;
    CPoint m_caretPoint;
    // The caret goes on the first byte when the control first shows loaded bytes.
    BOOL m_bCaretStarted = FALSE;
};
