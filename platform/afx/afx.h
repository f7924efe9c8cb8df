// The non-window part of the class library, in one include.
#pragma once

#include "afx/afx_types.h"
#include "afx/afx_object.h"
#include "afx/afx_clock.h"
#include "afx/CString.h"
#include "afx/afx_text.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_msgbox.h"
#include "afx/afx_resource.h"
#include "afx/CTime.h"
#include "afx/CFile.h"
#include "afx/CArchive.h"
#include "afx/afx_coll.h"
#include "afx/afx_stream.h"
