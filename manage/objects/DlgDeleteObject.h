// "Delete object": asks whether an object that training entries use may go, and lets the user
// choose another object of its kind (and sport) to take its place in them. DeleteObject runs the
// whole deletion of the objects manager's selected object, question and repair included.
#pragma once

#include "gui/afxwin.h"
#include "manage/objects/ObjectDeletionIds.h"

class DlgCtrlObjects;
class VKiroObject;
class VKiroObjectList;
class VSetup;
class VValueList;

class DlgDeleteObject : public CDialog {
public:
    explicit DlgDeleteObject(CWnd* parent = nullptr);

    // ---- inputs, borrowed. The objects offered as replacement are the selected ones of the
    // object's sport; the name names their kind in the chooser's caption.
    VKiroObjectList* m_pList = nullptr;
    VKiroObject* m_pObject = nullptr;
    int m_nCount = 0;
    CString m_strListName;
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValues = nullptr;

    // ---- result: the replacement's id, 0 for none
    WORD m_wReplacement = 0;

    // Deletes the object (of the manager's current type and list) after the user's consent and
    // with every reference repaired, as the Delete button of the manager does. An object no entry
    // uses goes at once; one in use is refused under enforced integrity (message 20063) or asks
    // here. TRUE when the object was deleted; the manager then forgets its selection, marks
    // itself changed and fills its list again.
    static BOOL DeleteObject(DlgCtrlObjects& manager, VKiroObject& object);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnReplace();
    DECLARE_MESSAGE_MAP()
};
