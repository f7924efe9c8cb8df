// Dialog resources of the window-layer tests.
#pragma once

enum TestDialogIds : unsigned {
    IDD_TEST_VALUES = 9100,
    IDD_TEST_NESTED = 9200,
    IDD_TEST_CHILD = 9300,
    IDD_TEST_PAGE_GENERAL = 9401,
    IDD_TEST_PAGE_DETAILS = 9402,
    IDD_TEST_PAGE_SUMMARY = 9403,
    IDD_TEST_CONTROLS = 9500,
    IDD_TEST_OWNERDRAW = 9600,
};

// Controls of IDD_TEST_VALUES.
enum : unsigned {
    IDC_COUNT = 1001,
    IDC_DISTANCE = 1003,
    IDC_NAME = 1006,
    IDC_OPTIONS = 1010,
    IDC_REMEMBER = 1011,
    IDC_THREE = 1012,
    IDC_UNITS = 1020,
    IDC_METRIC = 1021,
    IDC_IMPERIAL = 1022,
    IDC_NAUTICAL = 1023,
    IDC_BIKE = 1031,
    IDC_WEATHER = 1033,
    IDC_ENTRIES = 1040,
    IDC_HELP = 1851,
};

// Controls of IDD_TEST_NESTED and IDD_TEST_CHILD.
enum : unsigned {
    IDC_OPEN_CHILD = 1050,
    IDC_RESULT = 1051,
    IDC_ASK = 1052,
    IDC_CHILD_TEXT = 1061,
};

// Controls of the pages.
enum : unsigned {
    IDC_PAGE_NAME = 1101,
    IDC_PAGE_FLAG = 1102,
    IDC_PAGE_NUMBER = 1201,
    IDC_PAGE_SUMMARY = 1301,
};

// Controls of IDD_TEST_CONTROLS.
enum : unsigned {
    IDC_LIST = 1501,
    IDC_CREATE = 1502,
    IDC_DELETE = 1503,
    IDC_KIND = 1504,
    IDC_NAMES = 1505,
    IDC_TREE = 1506,
    IDC_SPIN_EDIT = 1507,
    IDC_SPIN = 1508,
    IDC_LEVEL = 1509,
    IDC_DATE = 1510,
    IDC_TABS = 1511,
    IDC_STATUS = 1512,
};

// Controls of IDD_TEST_OWNERDRAW.
enum : unsigned {
    IDC_DRAWN_BUTTON = 1601,
    IDC_DRAWN_LIST = 1602,
    IDC_DRAWN_COMBO = 1603,
    IDC_DRAWN_HEADER_LIST = 1604,
    IDC_COLOURED = 1605,
    IDC_CHECKS = 1606,
    IDC_RUNTIME_LIST = 1607,
};

// An image strip of three 16 x 16 cells (red, green, blue) drawn in code.
enum : unsigned { IDB_TEST_STRIP = 9700 };
