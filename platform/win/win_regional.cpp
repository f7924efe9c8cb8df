/*
 * Serves the two "intl" values of the Win32 system profile from the user's monetary locale, or
 * from a test override when one is set. The Afx getters and the profile calls all go through
 * CurrentValues, which picks the override or reads the locale afresh on each call, so nothing is
 * cached.
 */
#include "win/win_regional.h"

#include <climits>
#include <clocale>
#include <cstring>
#include <locale.h>

#include "afx/afx_text.h"
#include "win/win_buffer.h"

namespace win_regional_detail {

std::optional<CRegionalOverride> g_override;

struct MonetaryValues {
    std::optional<int> digits;
    std::optional<CString> symbol;
};

// The user's LC_MONETARY from the environment, read through a locale object of its own so
// the process's locale (LC_NUMERIC stays "C") is left alone.
MonetaryValues ReadUserMonetary()
{
    MonetaryValues values;
    // The empty name takes LC_MONETARY from the environment; when newlocale fails both values stay
    // unset and callers get their defaults.
    locale_t user = newlocale(LC_MONETARY_MASK, "", (locale_t)0);
    if (!user)
        return values;
    locale_t previous = uselocale(user);
    const lconv* conv = std::localeconv();
    // CHAR_MAX is the C library's mark for a value the locale does not give, as in the "C" locale.
    if (conv->frac_digits != CHAR_MAX)
        values.digits = conv->frac_digits;
    if (conv->currency_symbol && *conv->currency_symbol)
        values.symbol = AfxDecodeText(conv->currency_symbol, std::strlen(conv->currency_symbol));
    // The thread's previous locale is restored before the object is freed, since a locale still in
    // use must not be freed.
    uselocale(previous);
    freelocale(user);
    return values;
}

MonetaryValues CurrentValues()
{
    // Unset override members stay unset, so value_or in the getters still applies the caller's
    // default.
    if (g_override)
        return MonetaryValues{g_override->currencyDigits, g_override->currencySymbol};
    return ReadUserMonetary();
}

bool IsIntlKey(LPCSTR section, LPCSTR key, LPCSTR wanted)
{
    return section && key && AfxStrICmp(section, "intl") == 0 && AfxStrICmp(key, wanted) == 0;
}

} // namespace win_regional_detail

using namespace win_regional_detail;

int AfxGetCurrencyDigits(int defaultValue)
{
    return CurrentValues().digits.value_or(defaultValue);
}

CString AfxGetCurrencySymbol(LPCTSTR defaultValue)
{
    return CurrentValues().symbol.value_or(CString(defaultValue));
}

UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue)
{
    if (IsIntlKey(section, key, "iCurrDigits"))
        return (UINT)AfxGetCurrencyDigits(defaultValue);
    return (UINT)defaultValue;
}

DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size)
{
    const CString value = IsIntlKey(section, key, "sCurrency") ? AfxGetCurrencySymbol(defaultValue) : CString(defaultValue);
    return AfxCopyToBuffer(value, buffer, size);
}

void AfxSetRegionalOverride(const CRegionalOverride* values)
{
    if (values)
        g_override = *values;
    else
        g_override.reset();
}
