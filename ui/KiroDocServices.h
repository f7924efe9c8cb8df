// The document's services that its dialogs receive as plain functions, the document first, so
// that the dialogs' folders need not know the document's class.
#pragma once

#include "afx/afx_types.h"

class CDocument;
class VBase;

// Runs the training entry selection on the sport (lockSport: the other sports are not offered);
// the chosen entries keep their selection flag. Returns the dialog's result (IDOK = 1).
using SelectEntriesFn = int (*)(CDocument* document, int sportType, BOOL lockSport);

// Adds an automatic maintenance entry for a changed object, when the settings ask for them:
// the event (CKiroDoc::AutomaticEvent), the object, its maintenance object kind and a text
// (null: the default one).
using AutomaticEventsFn = void (*)(CDocument* document, int event, VBase* object, int objectKind, LPCTSTR text);

// Runs the report launcher of a report type as the Reports menu does ("Create report", then the
// file), with a template preselected (0: none).
using CreateReportFn = void (*)(CDocument* document, int type, WORD templateId);
