// Resource ids of the diary record selectors (the account, fitness, general note and maintenance
// record selections) and of their individual record list. The controls they share with the
// training entry selection keep its ids (select/SelectEntriesIds.h).
#pragma once

#include "select/SelectEntriesIds.h"

enum : UINT {
    IDD_SELECT_ACCOUNTS = 397,
    IDD_SELECT_FITNESS = 405,
    IDD_SELECT_MAINTENANCE = 406,
    IDD_SELECT_NOTES = 440,
    IDD_SELECT_RECORDS = 445,

    IDC_RECORDS_ON_DATE = 1020,
    IDC_RECORDS_ON_TEXT = 1026,
    IDC_RECORDS_ON_CLASS = 1813,
    IDC_RECORDS_ON_AMOUNT = 1815,
    IDC_RECORDS_ON_TYPE = 1845,        // note types, maintenance types
    IDC_RECORDS_ON_FITNESS = 1848,     // "Select on   >>>"

    // The fitness values' commands of the "Select on   >>>" pop-up, one per value.
    ID_FITNESS_VALUE_FIRST = 32512,
    ID_FITNESS_VALUE_LAST = 32523,

    // "individual records"
    IDC_RECORDS_STATUS = 1000,
    IDC_RECORDS_LIST = 1074,
};
