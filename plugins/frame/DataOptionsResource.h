// The data-options dialog's controls, for the dialog table of each plug-in: the channel boxes the
// plug-in offers (the first of distance, altitude, cadence, power, temperature), the box that
// keeps the samples in the database file, OK and Cancel, and the information about the file.
#pragma once

#include <array>

#include "gui/afxrestable.h"
#include "gui/afxwin.h"
#include "plugins/frame/PluginResource.h"

namespace data_options_resource {

constexpr int kMaxChannelBoxes = 5;
constexpr int kOtherControls = 6;

constexpr AfxDlgItem kChannelBoxes[kMaxChannelBoxes] = {
    {IDC_DISTANCE_BOX, AfxCtl::CheckBox, "&Distance", 0, AfxIn(IDC_AVAILABLE_DATA, 0, 0)},
    {IDC_ALTITUDE_BOX, AfxCtl::CheckBox, "&Altitude", 0, AfxIn(IDC_AVAILABLE_DATA, 1, 0)},
    {IDC_CADENCE_BOX, AfxCtl::CheckBox, "&Cadence", 0, AfxIn(IDC_AVAILABLE_DATA, 2, 0)},
    {IDC_POWER_BOX, AfxCtl::CheckBox, "&Power", 0, AfxIn(IDC_AVAILABLE_DATA, 3, 0)},
    {IDC_TEMPERATURE_BOX, AfxCtl::CheckBox, "&Temperature", 0, AfxIn(IDC_AVAILABLE_DATA, 4, 0)},
};

template <int ChannelBoxes>
constexpr std::array<AfxDlgItem, ChannelBoxes + kOtherControls> MakeItems()
{
    static_assert(ChannelBoxes >= 1 && ChannelBoxes <= kMaxChannelBoxes);
    std::array<AfxDlgItem, ChannelBoxes + kOtherControls> items{};
    int n = 0;
    items[n++] = {IDC_AVAILABLE_DATA, AfxCtl::GroupBox, "Available data", 0, AfxAt(0, 0)};
    for (int i = 0; i < ChannelBoxes; ++i)
        items[n++] = kChannelBoxes[i];
    items[n++] = {IDC_SAVE_IN_DATABASE, AfxCtl::CheckBox, "&Save data in database file", 0, AfxAt(1, 0)};
    items[n++] = {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonColumn(0)};
    items[n++] = {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonColumn(1)};
    items[n++] = {IDC_STATIC, AfxCtl::Label, "General info:", 0, AfxAt(2, 0)};
    items[n++] = {IDC_DATA_INFO, AfxCtl::Edit, "", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER, AfxAt(3, 0)};
    return items;
}

} // namespace data_options_resource
