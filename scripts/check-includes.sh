#!/usr/bin/env bash
# Checks the arrows between the tree's folders on the include lines of its sources:
#   - the data model (core/, log/, equipment/) and the report engine include no window code: no
#     window layer, no window-side folder, no Qt header;
#   - platform/ includes nothing above the platform;
#   - document/ includes no dialog folder, except the headers of the dialogs and frames its
#     commands run, listed below.
# Prints each include that breaks an arrow and exits non-zero; prints nothing when all hold.
#
#     scripts/check-includes.sh [ROOT]      the tree at ROOT (default: this one)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# What the document's commands open or report to. A command that runs a new dialog adds its header
# here; anything else the document needs of a window-side folder goes through its callbacks.
document_may_include=(
  app/CKiroApp.h app/CMainFrame.h app/DlgInfo.h app/DlgMeasuring.h app/DlgPageGenopt.h
  app/DlgRestoreToBackup.h app/DlgSheetDatabaseWizard.h app/DlgSheetEntryOptions.h
  app/DlgSheetGeneralOptions.h app/DlgWait.h app/OptionsIds.h
  entryedit/DlgCtrlEntries.h
  manage/diary/DlgCheckEvents.h manage/diary/DlgCtrlAccount.h manage/diary/DlgCtrlAccountClass.h
  manage/diary/DlgCtrlEvent.h manage/diary/DlgCtrlGeneralNotes.h manage/diary/DlgCtrlHolidays.h
  manage/diary/DlgCtrlFitness.h manage/diary/DlgCtrlGoals.h manage/diary/DlgDailyFeeling.h
  manage/diary/DlgEditEvent.h manage/diary/DlgEditFitness.h manage/diary/DlgEditGeneralNote.h
  manage/diary/DlgFitnessOption.h
  manage/equipment/DlgAttachBike.h manage/equipment/DlgAttachEquipment.h
  manage/equipment/DlgCtrlCycloComputers.h manage/equipment/DlgCtrlEquipment.h
  manage/equipment/DlgCtrlHeartRateMonitor.h manage/equipment/DlgCtrlMaintenanceEntries.h
  manage/equipment/DlgCtrlMaintenanceScheduling.h manage/equipment/DlgCtrlMaintenanceTypes.h
  manage/equipment/DlgViewScheduleMaintenance.h
  manage/equipment/DlgCtrlTire.h manage/equipment/DlgCtrlWheel.h
  manage/objects/DlgCtrlExternalReferences.h manage/objects/DlgCtrlObjects.h
  manage/objects/DlgCtrlTrailSections.h manage/objects/DlgCtrlUserDefinedSport.h
  manage/objects/DlgCtrlUserValues.h manage/objects/DlgEditValue.h
  report/edit/DlgCtrlReportTemplates.h report/edit/DlgSheetReportCreate.h
  select/DlgAddToSelectGroups.h select/DlgCtrlEntryRules.h select/DlgEditAccount.h
  select/DlgSelectEntries.h select/DlgSelectGroup.h select/DlgSelectOnEquipment.h
  select/DlgSelectOnString.h select/DlgUpdateEntries.h
  ui/DlgViewTextStrings.h ui/KiroGallerySheet.h
  views/DlgToolGearingCalculator.h views/DlgToolPathFinder.h views/DlgViewAccountClass.h
  views/DlgViewAverageSpeed.h views/DlgViewCheckpointTimes.h views/DlgViewEntrySummary.h
  views/DlgViewHrmAverageSpeed.h
  views/DlgViewFitness.h views/DlgViewHrmData.h views/DlgViewMonthly.h
  views/DlgViewSummaryByBike.h views/DlgViewTrainingTime.h views/DlgViewWeekly.h
  views/DlgViewYearly.h
)

window_folders='gui/|chart/|newmenu/|amsedit/|document/|calendar/|app/|ui/|entryedit/|report/(entry|sub|other|edit)/|select/|manage/|views/|res/ui/'
above_platform='core/|log/|equipment/|report/|plugins/|res/|document/|calendar/|app/|ui/|entryedit/|select/|manage/|views/|tools/|tests/'
dialog_folders='app/|calendar/|ui/|entryedit/|select/|report/edit/|manage/|views/'

failed=0
# includes <folders...>: "file:line:path" for every quoted or angled include of the folders' sources.
includes() {
  local folder
  for folder in "$@"; do
    if [ -d "$folder" ]; then find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0; fi
  done | xargs -0 -r grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
    sed -E 's/^([^:]*:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1:\2/'
}
refuse() {
  echo "$1: includes $2 ($3)"
  failed=1
}

while IFS=: read -r file line path; do
  if [[ $path =~ ^($window_folders) || $path =~ ^Q[A-Za-z]*(/|$) ]]; then
    refuse "$file:$line" "$path" "the data model and the report engine include no window code"
  fi
done < <(includes core log equipment report/engine)

while IFS=: read -r file line path; do
  if [[ $path =~ ^($above_platform) ]]; then
    refuse "$file:$line" "$path" "the platform includes nothing above it"
  fi
done < <(includes platform)

declare -A allowed=()
for header in "${document_may_include[@]}"; do allowed[$header]=1; done
while IFS=: read -r file line path; do
  if [[ $path =~ ^($dialog_folders) && -z ${allowed[$path]:-} ]]; then
    refuse "$file:$line" "$path" "the document opens only the dialogs its commands run"
  fi
done < <(includes document)

exit $failed
