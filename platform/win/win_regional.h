// The Windows regional settings the program reads (section "intl" of the system profile):
// the number of currency digits and the currency symbol, taken from the user's LC_MONETARY.
// A read-only service, apart from the per-user profile store.
#pragma once

#include <optional>

#include "afx/CString.h"

// "intl" "iCurrDigits": the locale's frac_digits, or the default when the locale has none.
int AfxGetCurrencyDigits(int defaultValue);
// "intl" "sCurrency": the locale's currency symbol (UTF-8), or the default when it has none.
CString AfxGetCurrencySymbol(LPCTSTR defaultValue);

// The Win32 calls on the system profile. Only the "intl" values above exist; every other
// section and key gives the default. GetProfileStringA copies at most size - 1 bytes and
// returns the number copied.
UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue);
DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size);

// Test seam: values that stand for the user's locale; an unset member still falls back to
// the caller's default. Null goes back to the locale.
struct CRegionalOverride {
    std::optional<int> currencyDigits;
    std::optional<CString> currencySymbol;
};
void AfxSetRegionalOverride(const CRegionalOverride* values);
