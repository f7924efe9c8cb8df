// The "HRM data" page of the entry sheet (274) and the dialogs around an entry's heart-rate
// recording: monitor data (493), a sample (496), swap times (497), the end of the training (541)
// and the target-zone checker (434) with its status images (387).
#include <QPainter>
#include <QPixmap>

#include "chart/ChartControl.h"
#include "entryedit/EntryHrmIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/GraphViewIds.h"

namespace kiro_ui_entrypages_hrm {

// Frames of the page's groups (no control has these ids).
constexpr UINT kMonitorGroup = 1300;
// The values 1300 and 1301 repeat the frame ids used in other files, which is harmless because
// each sits in its own namespace and dialog. On this page, though, the three frame ids must stay
// distinct, since each AfxIn names its frame by id.
constexpr UINT kValuesGroup = 1301;
// The zones frame sits in column 1 beside the values frame in column 0 on the same row, and the
// monitor frame above them spans both columns.
constexpr UINT kZonesGroup = 1302;

// Each accelerator letter on this page is used once: M, N, T, R, V, X, E and D in the monitor and
// values frames, then O, I, U, L, H and A in the zones frame, so a new label must take a free
// letter. Only recovery time, low and high have ES_NUMBER, so the rate, average, maximum, end and
// zone time boxes accept any characters, including the colons of hh:mm:ss. Labels with their own
// ids, unlike IDC_STATIC ones, can be reached one by one through that id.
const AfxDlgItem kHrmItems[] = {
    {kMonitorGroup, AfxCtl::GroupBox, "Heart rate monitor", 0, AfxAt(0, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Monitor:", 0, AfxIn(kMonitorGroup, 0, 0)},
    {IDC_HRM_MONITOR, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxIn(kMonitorGroup, 0, 1)},
    {IDC_HRM_MONITOR_DATA, AfxCtl::Button, "Mo&nitor data...", 0, AfxIn(kMonitorGroup, 0, 2)},
    {IDC_HRM_DESCRIPTION, AfxCtl::Edit, "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, AfxIn(kMonitorGroup, 1, 0, 3)},
    {IDC_HRM_SAMPLES, AfxCtl::Label, "0 samples", SS_NOPREFIX | AFX_HIDDEN, AfxIn(kMonitorGroup, 2, 0, 3)},

    {kValuesGroup, AfxCtl::GroupBox, "Heart rate", 0, AfxAt(1, 0)},
    {IDC_HRM_RECOVERY_LABEL, AfxCtl::Label, "Recovery &time:", 0, AfxIn(kValuesGroup, 0, 0)},
    {IDC_HRM_RECOVERY_TIME, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kValuesGroup, 0, 1)},
    {IDC_HRM_RECOVERY_UNIT, AfxCtl::Label, "seconds", 0, AfxIn(kValuesGroup, 0, 2)},
    {IDC_HRM_RATE_LABEL, AfxCtl::Label, "Recovery &rate:", 0, AfxIn(kValuesGroup, 1, 0)},
    {IDC_HRM_RECOVERY_RATE, AfxCtl::Edit, "", 0, AfxIn(kValuesGroup, 1, 1)},
    {IDC_HRM_RATE_UNIT, AfxCtl::Label, "bpm", 0, AfxIn(kValuesGroup, 1, 2)},
    {IDC_HRM_AVERAGE_LABEL, AfxCtl::Label, "A&verage:", 0, AfxIn(kValuesGroup, 2, 0)},
    {IDC_HRM_AVERAGE, AfxCtl::Edit, "", 0, AfxIn(kValuesGroup, 2, 1)},
    {IDC_HRM_AVERAGE_UNIT, AfxCtl::Label, "bpm", 0, AfxIn(kValuesGroup, 2, 2)},
    {IDC_HRM_MAX_LABEL, AfxCtl::Label, "Ma&ximum:", 0, AfxIn(kValuesGroup, 3, 0)},
    {IDC_HRM_MAX, AfxCtl::Edit, "", 0, AfxIn(kValuesGroup, 3, 1)},
    {IDC_HRM_MAX_UNIT, AfxCtl::Label, "bpm", 0, AfxIn(kValuesGroup, 3, 2)},
    {IDC_HRM_END_LABEL, AfxCtl::Label, "&End:", 0, AfxIn(kValuesGroup, 4, 0)},
    {IDC_HRM_END, AfxCtl::Edit, "", 0, AfxIn(kValuesGroup, 4, 1)},
    {IDC_HRM_END_UNIT, AfxCtl::Label, "bpm", 0, AfxIn(kValuesGroup, 4, 2)},
    {IDC_HRM_IRREGULAR, AfxCtl::CheckBox, "Irregular heart rates &during training", 0, AfxIn(kValuesGroup, 5, 0, 3)},

    {kZonesGroup, AfxCtl::GroupBox, "Target zones", 0, AfxAt(1, 1)},
    {IDC_HRM_ZONE_COUNT, AfxCtl::Label, "0 target zone(s)", SS_NOPREFIX, AfxIn(kZonesGroup, 0, 0, 4)},
    {IDC_HRM_ZONES, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxIn(kZonesGroup, 1, 0, 4)},
    {IDC_HRM_OVER_LABEL, AfxCtl::Label, "&Over:", 0, AfxIn(kZonesGroup, 2, 0)},
    {IDC_HRM_OVER, AfxCtl::Edit, "", 0, AfxIn(kZonesGroup, 2, 1)},
    {IDC_HRM_IN_LABEL, AfxCtl::Label, "&In:", 0, AfxIn(kZonesGroup, 3, 0)},
    {IDC_HRM_IN, AfxCtl::Edit, "", 0, AfxIn(kZonesGroup, 3, 1)},
    {IDC_HRM_UNDER_LABEL, AfxCtl::Label, "&Under:", 0, AfxIn(kZonesGroup, 4, 0)},
    {IDC_HRM_UNDER, AfxCtl::Edit, "", 0, AfxIn(kZonesGroup, 4, 1)},
    {IDC_HRM_TIME_FORMAT, AfxCtl::Label, "hh:mm:ss", SS_NOPREFIX, AfxIn(kZonesGroup, 5, 1)},
    {IDC_HRM_LOW_LABEL, AfxCtl::Label, "&Low:", 0, AfxIn(kZonesGroup, 2, 2)},
    {IDC_HRM_LOW, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kZonesGroup, 2, 3)},
    {IDC_HRM_HIGH_LABEL, AfxCtl::Label, "&High:", 0, AfxIn(kZonesGroup, 3, 2)},
    {IDC_HRM_HIGH, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kZonesGroup, 3, 3)},
    {IDC_HRM_UPDATE, AfxCtl::Button, "Upd&ate", 0, AfxIn(kZonesGroup, 4, 3)},
    {IDC_HRM_ADD_ZONE, AfxCtl::Button, "Add zone...", 0, AfxIn(kZonesGroup, 6, 1)},
    {IDC_HRM_RESET, AfxCtl::Button, "Reset", 0, AfxIn(kZonesGroup, 6, 3)},
    {IDC_HRM_ZONE_BUTTON_UNUSED, AfxCtl::Button, "", AFX_HIDDEN, AfxIn(kZonesGroup, 6, 2)},
    kHelpButtonItem,
};

// The sample list fills the single column with its count label beneath it. The six command buttons
// take button-column indices 0 to 5, and OK and Cancel share the bottom button row.
const AfxDlgItem kMonitorDataItems[] = {
    {IDC_MONDATA_SAMPLES, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0)},
    {IDC_MONDATA_STATUS, AfxCtl::Label, "0 samples", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_MONDATA_DOWNLOAD, AfxCtl::Button, "Do&wnload...", 0, AfxButtonColumn(0)},
    {IDC_MONDATA_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_MONDATA_CLEAR, AfxCtl::Button, "&Clear...", 0, AfxButtonColumn(2)},
    {IDC_MONDATA_VIEW, AfxCtl::Button, "&View...", 0, AfxButtonColumn(3)},
    {IDC_MONDATA_FILES, AfxCtl::Button, "&File list...", 0, AfxButtonColumn(4)},
    {IDC_MONDATA_SWAPTIMES, AfxCtl::Button, "&Swaptimes...", 0, AfxButtonColumn(5)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// IDC_GRAPH is a Custom control created from CHART_CONTROL_CLASS rather than from a stock control
// type. WS_GROUP on the Ignore 0 box starts a new control group that the Zones box joins. The only
// closing button is IDOK, labelled Close, so this dialog has no Cancel button. kDialogs gives it
// 520 by 340, the only explicit size in this file.
const AfxDlgItem kSamplesGraphItems[] = {
    {IDC_HRM_SAMPLES_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 2)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0, 2), CHART_CONTROL_CLASS},
    {IDC_HRM_SAMPLES_IGNORE_ZERO, AfxCtl::CheckBox, "Ignore &0", WS_GROUP, AfxAt(2, 0)},
    {IDC_HRM_SAMPLES_ZONES, AfxCtl::CheckBox, "&Zones", 0, AfxAt(2, 1)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(0)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(1)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Heart rate has a plain IDC_STATIC label, while the other five labels have their own ids and so
// can be addressed one by one. None of the six edits uses ES_NUMBER, so values with a decimal
// point can be typed.
const AfxDlgItem kSampleItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Heart rate:", 0, AfxAt(0, 0)},
    {IDC_SAMPLE_HEART_RATE, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_SAMPLE_DISTANCE_LABEL, AfxCtl::Label, "&Distance:", 0, AfxAt(1, 0)},
    {IDC_SAMPLE_DISTANCE, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_SAMPLE_ALTITUDE_LABEL, AfxCtl::Label, "&Altitude:", 0, AfxAt(2, 0)},
    {IDC_SAMPLE_ALTITUDE, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_SAMPLE_CADENCE_LABEL, AfxCtl::Label, "&Cadence:", 0, AfxAt(3, 0)},
    {IDC_SAMPLE_CADENCE, AfxCtl::Edit, "", 0, AfxAt(3, 1)},
    {IDC_SAMPLE_POWER_LABEL, AfxCtl::Label, "&Power:", 0, AfxAt(4, 0)},
    {IDC_SAMPLE_POWER, AfxCtl::Edit, "", 0, AfxAt(4, 1)},
    {IDC_SAMPLE_TEMPERATURE_LABEL, AfxCtl::Label, "&Temperature:", 0, AfxAt(5, 0)},
    {IDC_SAMPLE_TEMPERATURE, AfxCtl::Edit, "", 0, AfxAt(5, 1)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The list spans four columns so that the Time pair and the Zone pair fit on one row beneath it.
// The zone combo is a drop-down list, so only its own entries can be chosen, and WS_VSCROLL lets a
// long list scroll.
const AfxDlgItem kSwapItems[] = {
    {IDC_SWAP_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "&Time:", 0, AfxAt(1, 0)},
    {IDC_SWAP_TIME, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Zone:", 0, AfxAt(1, 2)},
    {IDC_SWAP_ZONE, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(1, 3)},
    {IDC_SWAP_NEW, AfxCtl::Button, "&New", 0, AfxButtonColumn(0)},
    {IDC_SWAP_EDIT, AfxCtl::Button, "&Edit", 0, AfxButtonColumn(1)},
    {IDC_SWAP_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(2)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The question label starts empty and shows its text literally because of SS_NOPREFIX. The two
// answers differ only in their result ids, IDOK for ending at the selected lap time and IDCANCEL
// for continuing as is. The total duration box is read-only.
const AfxDlgItem kConfirmItems[] = {
    {IDC_CONFIRM_QUESTION, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0, 2)},
    {IDC_CONFIRM_LAPS, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Total &duration:", 0, AfxAt(2, 0)},
    {IDC_CONFIRM_DURATION, AfxCtl::Edit, "", ES_READONLY, AfxAt(2, 1)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "End at selected lap time", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Continue \"as is\"", 0, AfxButtonRow()},
};

// Unlike the other lists here, the checker's list lacks LVS_SHOWSELALWAYS, so its selection is not
// shown while it lacks focus. Close is its only button.
const AfxDlgItem kCheckerItems[] = {
    {IDC_CHECKER_LIST, AfxCtl::ListView, "", LVS_SINGLESEL, AfxAt(0, 0)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// These are the page plus six modal dialogs, and only the samples graph passes a size. Two entries
// share the caption "Heart rate monitor data", so the caption alone does not tell them apart.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ENTRY_HRM, AfxDlgKind::Page, "HRM data", kHrmItems),
    AFX_DIALOG_ENTRY(IDD_MONITOR_DATA, AfxDlgKind::Modal, "Heart rate monitor data", kMonitorDataItems),
    AFX_DIALOG_ENTRY(IDD_VIEW_HRM_SAMPLES, AfxDlgKind::Modal, "Heart rate monitor data", kSamplesGraphItems, 520, 340),
    AFX_DIALOG_ENTRY(IDD_EDIT_HRM_SAMPLE, AfxDlgKind::Modal, "Edit sample", kSampleItems),
    AFX_DIALOG_ENTRY(IDD_MONITOR_SWAPTIMES, AfxDlgKind::Modal, "Swaptimes", kSwapItems),
    AFX_DIALOG_ENTRY(IDD_HRM_CONFIRM, AfxDlgKind::Modal, "Confirm end-of-training", kConfirmItems),
    AFX_DIALOG_ENTRY(IDD_HRM_CHECKER, AfxDlgKind::Modal, "HRM checker", kCheckerItems),
};

// The checker's status images, 12 pixels each on white: the average heart rate (a heart), time
// over (an arrow up), under (an arrow down) and within (a dot in a band).
QPixmap DrawCheckerImages()
{
    // Each image fills one square cell of kSize pixels, and image k is drawn at an x offset of k *
    // kSize, so four images make a strip 48 by 12.
    constexpr int kSize = 12;
    QPixmap strip(4 * kSize, kSize);
    // Keep this fill equal to the RGB(255, 255, 255) given for this image in kImages, which names
    // the same white.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no pen, every shape is a filled area only, so the coordinates below give its exact
    // extent.
    painter.setPen(Qt::NoPen);
    // The heart is two 5-pixel circles side by side, spanning x 1 to 6 and 6 to 11. A triangle's
    // top edge at y 5.5 runs through their lower halves, and its tip reaches y 11.
    painter.setBrush(QColor(200, 30, 40));
    painter.drawEllipse(QRectF(1, 2, 5, 5));
    painter.drawEllipse(QRectF(6, 2, 5, 5));
    painter.drawPolygon(QPolygonF({QPointF(1.3, 5.5), QPointF(10.7, 5.5), QPointF(6, 11)}));
    // The up arrow in cell 1 is a triangle with its tip at (18, 1) and its base at y 7, plus a
    // 4-by-4 stem below it from y 7 to 11.
    painter.setBrush(QColor(220, 120, 20));
    painter.drawPolygon(QPolygonF({QPointF(kSize + 6, 1), QPointF(kSize + 11, 7), QPointF(kSize + 1, 7)}));
    painter.drawRect(QRectF(kSize + 4, 7, 4, 4));
    // The down arrow in cell 2 mirrors the up arrow, with its tip at (30, 11), its base at y 5 and
    // a stem above it from y 1 to 5.
    painter.setBrush(QColor(30, 90, 200));
    painter.drawPolygon(QPolygonF({QPointF(2 * kSize + 6, 11), QPointF(2 * kSize + 11, 5), QPointF(2 * kSize + 1, 5)}));
    painter.drawRect(QRectF(2 * kSize + 4, 1, 4, 4));
    // The dot in cell 3 is an 8-pixel circle from x 38 to 46, centred at x 42 in its cell, which
    // spans 36 to 48.
    painter.setBrush(QColor(40, 150, 60));
    painter.drawEllipse(QRectF(3 * kSize + 2, 2, 8, 8));
    // Each shape stays within x 1 to 11 and y 1 to 11 of its own cell, so no image runs into its
    // neighbour.
    return strip;
}

// Unlike the byte-backed images in other files, this entry has a null data pointer and a size of 0
// and supplies DrawCheckerImages in their place.
const AfxImageResource kImages[] = {
    {IDB_HRM_CHECKER, nullptr, nullptr, 0, &DrawCheckerImages, RGB(255, 255, 255)},
};

// The HRM area registers both the checker image strip and all seven dialogs.
const KiroUiArea g_entryHrmArea({.images = kImages, .dialogs = kDialogs});

} // namespace kiro_ui_entrypages_hrm
