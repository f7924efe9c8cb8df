/*
 * Builds an object type's singular name: the user list's own name for a user type when a list is
 * given, otherwise the table item without its last character (for example "Bikes" gives "Bike"),
 * or empty when the table has no item.
 */
#include "manage/objects/ObjectTypeText.h"

#include "core/VKiroObject.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VUserObject.h"

CString ObjectTypeSingular(int objectType, const VUserObjectList* userObjects)
{
    if (objectType >= ObjectTypeFirstUser && objectType <= ObjectTypeLastUser && userObjects)
        return userObjects->GetTypeName(objectType);
    VStringTbl types(IDS_TBL_OBJECT_KINDS);
    LPCTSTR item = types.GetItem(objectType);
    if (!item)
        return CString();
    CString text(item);
    return text.CharLeft(text.CharCount() - 1);
}
