// User-defined values: definitions of extra values that training entries carry (a percentage, an
// integer, a float or a yes/no answer) with the sports they apply to, limits, warning limits,
// unit, decimals and default; the list of definitions with how many apply to each sport; and an
// entry's reference to a definition with the value given for it.
#pragma once

#include "core/VBaseList.h"

class VEntry;
class VEntryList;

// One value of any user-value type in a 16-byte record: the type word, six reserved bytes and an
// eight-byte value area (a float for percentages and floats, a 32-bit integer for integers, a
// 16-bit value for booleans, from its first byte on).
struct VUserTypedValue {
    // Type codes.
    enum Type : WORD { typePercent = 1, typeInteger = 3, typeFloat = 4, typeBoolean = 11, typeNone = 13 };

    WORD wType = typeNone;
    BYTE reserved[6] = {};
    BYTE value[8] = {};

    float GetFloat() const;
    void SetFloat(float number);
    int GetInt() const;
    void SetInt(int number);
    short GetShort() const;
    void SetShort(short number);

    // The 16 bytes as laid out above.
    void Serialize(CArchive& ar);
};

class VUserValue : public VBaseName {
    DECLARE_SERIAL(VUserValue)
public:
    // Option bits.
    enum Option {
        optRequired = 0,
        optLimits = 1,
        optUnit = 2,
        optDefault = 3,
        optDisabled = 4,
        optWarningLimits = 5,
    };
    static constexpr int FirstSport = 1;
    static constexpr int LastSport = 14;

    VUserValue() { SetSlotTypes(); }
    // The name (no id) and every field; the new copy is used by no entry.
    VUserValue(const VUserValue& other);
    VUserValue& operator=(const VUserValue&) = delete;
    ~VUserValue() override = default;

    BOOL TestOption(int bit) const { return bit >= 0 && bit < 8 && (m_bOptions & (1u << bit)) != 0; }
    void SetOption(int bit, BOOL on);
    // Sports 1 to 14.
    BOOL IsUsedBySport(int sport) const;
    void SetSport(int sport, BOOL on);
    int CountSports() const;

    // 1, 3, 4 and 11 are taken (the five slots get the type too); any other code is ignored.
    void SetValueType(WORD type);
    WORD GetValueType() const { return m_wValueType; }
    // "%-value", "Integer", "Float", "Boolean", or "Unknown".
    static LPCTSTR TypeNameOf(int type);
    LPCTSTR GetTypeName() const { return TypeNameOf(m_wValueType); }

    // A typed value read as the definition's type (0 for no type).
    double ToDouble(const VUserTypedValue& value) const;
    // A typed value of the definition's type; integers truncate toward zero.
    VUserTypedValue FromDouble(double number) const;

    double GetMinimum() const { return ToDouble(m_minimum); }
    void SetMinimum(double number) { m_minimum = FromDouble(number); }
    double GetMaximum() const { return ToDouble(m_maximum); }
    void SetMaximum(double number) { m_maximum = FromDouble(number); }
    double GetWarningLower() const { return ToDouble(m_warningLower); }
    void SetWarningLower(double number) { m_warningLower = FromDouble(number); }
    double GetWarningUpper() const { return ToDouble(m_warningUpper); }
    void SetWarningUpper(double number) { m_warningUpper = FromDouble(number); }
    double GetDefaultValue() const { return ToDouble(m_default); }
    void SetDefaultValue(double number) { m_default = FromDouble(number); }

    int GetDecimals() const { return m_nDecimals; }
    void SetDecimals(int decimals) { m_nDecimals = decimals; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // Stored only while option 2 is set.
    const CString& GetUnit() const { return m_strUnit; }
    void SetUnit(const CString& unit) { m_strUnit = unit; }
    // The entries that use the definition: counted after loading, never stored.
    int AddRefCount(int delta) { return m_nRefCount += delta; }
    int GetRefCount() const { return m_nRefCount; }

    void Serialize(CArchive& ar) override;

private:
    void SetSlotTypes();
    // The value type's limits and default, in the file's order.
    void SerializeSlots(CArchive& ar);

    WORD m_wSports = 0;
    CString m_strDescription;
    CString m_strUnit;
    BYTE m_bOptions = 0;
    WORD m_wValueType = VUserTypedValue::typeNone;
    VUserTypedValue m_minimum;
    VUserTypedValue m_maximum;
    VUserTypedValue m_warningLower;
    VUserTypedValue m_warningUpper;
    VUserTypedValue m_default;
    int m_nDecimals = 0;
    int m_nRefCount = 0;   // never stored
};

class VUserValueList : public VBaseNameList {
    DECLARE_SERIAL(VUserValueList)
public:
    static constexpr int SportCount = 14;

    VUserValueList();
    ~VUserValueList() override = default;

    VUserValue* GetByID(WORD id) const { return static_cast<VUserValue*>(FindByID(id)); }
    static VUserValue* ValueAt(const CObject* element) { return static_cast<VUserValue*>(RecordAt(element)); }

    // Recounts the definitions that apply to each sport.
    void CountPerSport();
    // How many definitions apply to sport 1 to 14 (0 for any other).
    int GetSportCount(int sport) const;

    // The entry's values are used once more (amount 1) or once less (-1): a deleted entry gives
    // its uses back, so that an unused value can be deleted again.
    void CountEntryUses(const VEntry& entry, int amount);

    // A stored counter count above 14 is a damaged file (bad index).
    void Serialize(CArchive& ar) override;

private:
    int m_nPerSport[SportCount] = {};
};

// What the entries of sports 1 to 14 record for one definition. The lists are indexed by sport
// number (index 0 and a missing list are skipped).
struct VUserValueRecords {
    static constexpr int kSportLists = 15;

    // The recorded range of a value: of each entry its last reference to the value.
    struct Range {
        BOOL bAny = FALSE;
        double highest = 0;
        double lowest = 0;
    };
    static Range Scan(VEntryList* const* lists, const VUserValue& value);
    // The entries that hold a reference to the value, in sport and list order.
    static void CollectEntries(VEntryList* const* lists, WORD valueId, CObList& entries);
    // Every reference to the value becomes a float of the target type, moved from the range
    // [fromLow, fromHigh] onto [toLow, toHigh] (a percent is the fraction 0 to 1); read as the
    // definition's present type. Returns how many references changed; nothing changes, and 0 is
    // returned, for an empty source range.
    static int Convert(VEntryList* const* lists, const VUserValue& value, WORD targetType, double fromLow,
                       double fromHigh, double toLow, double toHigh);
};

// An entry's value of one definition.
class VUserValRef : public CObject {
    DECLARE_SERIAL(VUserValRef)
public:
    VUserValRef() = default;
    VUserValRef(const VUserValRef&) = default;
    VUserValRef& operator=(const VUserValRef&) = default;
    ~VUserValRef() override = default;

    WORD GetId() const { return m_wID; }
    void SetId(WORD id) { m_wID = id; }
    const VUserTypedValue& GetValue() const { return m_value; }
    void SetValue(const VUserTypedValue& value) { m_value = value; }
    // Set while the reference holds no value yet; cleared once a value was loaded or entered.
    BOOL IsUnset() const { return m_bUnset != 0; }
    void SetUnset(BOOL unset) { m_bUnset = unset ? 1 : 0; }

    // The id and the 16 bytes of the value; a loaded reference is set.
    void Serialize(CArchive& ar) override;

private:
    WORD m_wID = 0;
    VUserTypedValue m_value;
    BYTE m_bUnset = 1;   // never stored
};

// An entry's references are stored as the array's count and each reference's own Serialize body.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VUserValRef> = 18;
template <>
void SerializeElements<VUserValRef>(CArchive& ar, VUserValRef* references, INT_PTR count);
