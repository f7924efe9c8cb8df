#!/usr/bin/env bash
# The include check passes on the tree and turns back each kind of upward include planted in a
# small tree of its own.
set -uo pipefail
check=$1
tree=$2
"$check" "$tree" || { echo "the tree breaks an arrow"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
plant() {   # plant <file> <include line>: a fresh small tree with one planted line
  rm -rf "$scratch/t" && mkdir -p "$scratch/t"/{core,platform/afx,document}
  echo '#include "afx/afx.h"' > "$scratch/t/core/VBase.h"
  echo '#include "afx/afx_coll.h"' > "$scratch/t/platform/afx/afx.h"
  printf '#include "document/CKiroDoc.h"\n#include "app/DlgWait.h"\n#include "report/entry/VShortReport.h"\n' \
    > "$scratch/t/document/KiroDocX.cpp"
  [ $# -eq 2 ] && echo "$2" >> "$scratch/t/$1"
  return 0
}
expect() {  # expect <0|1> <what>
  local out rc
  out=$("$check" "$scratch/t" 2>&1); rc=$?
  if [ $(( rc != 0 )) -ne "$1" ]; then echo "FAIL: $2 (exit $rc) $out"; failed=1; fi
}
failed=0
plant;                                                      expect 0 "a clean tree"
plant core/VBase.h '#include "ui/CKiroDialog.h"';           expect 1 "the model including a dialog folder"
plant core/VBase.h '#include <QWidget>';                    expect 1 "the model including Qt"
plant core/VBase.h '#include "gui/afxwin.h"';               expect 1 "the model including the window layer"
plant platform/afx/afx.h '#include "core/VBase.h"';         expect 1 "the platform including the model"
plant platform/afx/afx.h '#include "document/CKiroDoc.h"';  expect 1 "the platform including the document"
plant document/KiroDocX.cpp '#include "select/DlgSelectRecords.h"'; expect 1 "the document including a dialog no command runs"
plant document/KiroDocX.cpp '#include "calendar/CKiroView.h"';      expect 1 "the document including the calendar"
exit $failed
