// The singular name of an object type in messages and captions: the item of the object-type
// table without its plural ending ("Bike", "Running shoe"), or the user's own name of a
// user-defined type.
#pragma once

#include "afx/CString.h"

class VUserObjectList;

CString ObjectTypeSingular(int objectType, const VUserObjectList* userObjects);
