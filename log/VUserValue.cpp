/*
 * Stores, converts and loads user-defined value definitions and the values entries give them. A
 * VUserTypedValue keeps its number as raw bytes copied in and out with memcpy. A VUserValue reads
 * those bytes as its own value type. When loading, its option bits decide which limit, warning and
 * default slots follow in the file, so the options must be read before the slots. VUserValueList
 * keeps the per-sport counts. VUserValueRecords walks the entries of the sport lists to find,
 * collect or rescale the references to one definition.
 */
#include "log/VUserValue.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "afx/CArchive.h"
#include "core/KiroMath.h"
#include "core/VRevisionLevel.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"

IMPLEMENT_SERIAL(VUserValue, VBaseName, 1)
IMPLEMENT_SERIAL(VUserValueList, VBaseNameList, 1)
IMPLEMENT_SERIAL(VUserValRef, CObject, 1)

namespace uservalue_detail {

// Files up to this revision hold no warning limits.
constexpr WORD kLastRevisionWithoutWarnings = 150;
// Stored widths of a slot: a float or a 32-bit integer, or a boolean's 16 bits.
constexpr UINT kNumberBytes = 4;
constexpr UINT kBooleanBytes = 2;

// memcpy rather than a pointer cast, so the area needs no alignment for T; every T used here fits
// in the eight-byte area.
template <class T>
T ReadArea(const BYTE* area)
{
    T number;
    std::memcpy(&number, area, sizeof(T));
    return number;
}

template <class T>
void WriteArea(BYTE* area, T number)
{
    std::memcpy(area, &number, sizeof(T));
}

// The first bytes of a slot's value area, as the file holds them.
void ExchangeArea(CArchive& ar, VUserTypedValue& slot, UINT bytes)
{
    // Only the first bytes go to or come from the file; when loading, the rest of the area keeps
    // the bytes it already held.
    if (ar.IsStoring())
        ar.Write(slot.value, bytes);
    else
        ar.ReadExact(slot.value, bytes);
}

} // namespace uservalue_detail

// ---- VUserTypedValue

float VUserTypedValue::GetFloat() const { return uservalue_detail::ReadArea<float>(value); }
void VUserTypedValue::SetFloat(float number) { uservalue_detail::WriteArea(value, number); }
int VUserTypedValue::GetInt() const { return uservalue_detail::ReadArea<int>(value); }
void VUserTypedValue::SetInt(int number) { uservalue_detail::WriteArea(value, number); }
short VUserTypedValue::GetShort() const { return uservalue_detail::ReadArea<short>(value); }
void VUserTypedValue::SetShort(short number) { uservalue_detail::WriteArea(value, number); }

// Loading replaces wType as well, so a reference keeps the type word stored with it, not its
// definition's type.
void VUserTypedValue::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << wType;
        ar.Write(reserved, sizeof(reserved));
        ar.Write(value, sizeof(value));
    } else {
        ar >> wType;
        ar.ReadExact(reserved, sizeof(reserved));
        ar.ReadExact(value, sizeof(value));
    }
}

// ---- VUserValue

VUserValue::VUserValue(const VUserValue& other)
    : VBaseName(other), m_wSports(other.m_wSports), m_strDescription(other.m_strDescription),
      m_strUnit(other.m_strUnit), m_bOptions(other.m_bOptions), m_wValueType(other.m_wValueType),
      m_minimum(other.m_minimum), m_maximum(other.m_maximum), m_warningLower(other.m_warningLower),
      m_warningUpper(other.m_warningUpper), m_default(other.m_default), m_nDecimals(other.m_nDecimals)
{
}

// Bits outside 0 to 7 are ignored, matching TestOption, because the options fit in one byte.
void VUserValue::SetOption(int bit, BOOL on)
{
    if (bit < 0 || bit >= 8)
        return;
    if (on)
        m_bOptions |= (BYTE)(1u << bit);
    else
        m_bOptions &= (BYTE)~(1u << bit);
}

// Bit n of m_wSports stands for sport n, so bit 0 is never tested and sport 14 is bit 14 of the
// 16-bit word.
BOOL VUserValue::IsUsedBySport(int sport) const
{
    return sport >= FirstSport && sport <= LastSport && (m_wSports & (1u << sport)) != 0;
}

void VUserValue::SetSport(int sport, BOOL on)
{
    if (sport < FirstSport || sport > LastSport)
        return;
    if (on)
        m_wSports |= (WORD)(1u << sport);
    else
        m_wSports &= (WORD)~(1u << sport);
}

int VUserValue::CountSports() const
{
    int count = 0;
    for (int sport = FirstSport; sport <= LastSport; ++sport)
        if (IsUsedBySport(sport))
            ++count;
    return count;
}

// An unknown code leaves both the definition's type and its slots untouched. A taken code does not
// convert the slots' bytes; they are read as the new type from then on.
void VUserValue::SetValueType(WORD type)
{
    switch (type) {
    case VUserTypedValue::typePercent:
    case VUserTypedValue::typeInteger:
    case VUserTypedValue::typeFloat:
    case VUserTypedValue::typeBoolean:
        m_wValueType = type;
        SetSlotTypes();
        break;
    default:
        break;
    }
}

// Keeps the five slots' type words equal to the definition's type, because the file stores the
// value type once and not per slot; the constructor, SetValueType and loading call it.
void VUserValue::SetSlotTypes()
{
    for (VUserTypedValue* slot : {&m_minimum, &m_maximum, &m_warningLower, &m_warningUpper, &m_default})
        slot->wType = m_wValueType;
}

LPCTSTR VUserValue::TypeNameOf(int type)
{
    switch (type) {
    case VUserTypedValue::typePercent:
        return "%-value";
    case VUserTypedValue::typeFloat:
        return "Float";
    case VUserTypedValue::typeInteger:
        return "Integer";
    case VUserTypedValue::typeBoolean:
        return "Boolean";
    default:
        return "Unknown";
    }
}

// The definition's type, not the slot's wType, decides how the bytes are read; for a boolean the
// first two bytes are read as a short.
double VUserValue::ToDouble(const VUserTypedValue& value) const
{
    switch (m_wValueType) {
    case VUserTypedValue::typePercent:
    case VUserTypedValue::typeFloat:
        return value.GetFloat();
    case VUserTypedValue::typeInteger:
        return value.GetInt();
    case VUserTypedValue::typeBoolean:
        return value.GetShort();
    default:
        return 0;
    }
}

// The area starts as zeros. Example: an integer type turns -2.7 into -2, and a boolean type turns
// 1.0 into the short 1. An unknown type leaves the area zero, with wType set to that type.
VUserTypedValue VUserValue::FromDouble(double number) const
{
    VUserTypedValue value;
    value.wType = m_wValueType;
    switch (m_wValueType) {
    case VUserTypedValue::typePercent:
    case VUserTypedValue::typeFloat:
        value.SetFloat((float)number);
        break;
    case VUserTypedValue::typeInteger:
        value.SetInt(KiroTruncToInt(number));
        break;
    case VUserTypedValue::typeBoolean:
        value.SetShort((short)KiroTruncToInt(number));
        break;
    default:
        break;
    }
    return value;
}

// File order: base name, sports word, options byte, description, the unit only while optUnit is
// set, the type word, then the slots. The options are read before the unit and the slots because
// they decide what follows.
void VUserValue::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_wSports << m_bOptions << m_strDescription;
        if (TestOption(optUnit))
            ar << m_strUnit;
        ar << m_wValueType;
    } else {
        ar >> m_wSports >> m_bOptions >> m_strDescription;
        if (TestOption(optUnit))
            ar >> m_strUnit;
        ar >> m_wValueType;
        // The slots take the loaded type before SerializeSlots fills their bytes.
        SetSlotTypes();
    }
    SerializeSlots(ar);
}

void VUserValue::SerializeSlots(CArchive& ar)
{
    using uservalue_detail::ExchangeArea;
    using uservalue_detail::kNumberBytes;
    // Warning limits are read only from files newer than revision 150, even when an older file has
    // the option bit set; storing writes them whenever the option is set.
    const bool withWarnings = TestOption(optWarningLimits) &&
                              (ar.IsStoring() || VRevisionLevel::GetRevision(ar) > uservalue_detail::kLastRevisionWithoutWarnings);
    // A percent stores only its default. Integers and floats store their limits, warnings and
    // default, each four bytes when its option is set, and floats then store m_nDecimals. A
    // boolean always stores its default's two bytes, whatever optDefault says. An unknown type
    // stores no slot bytes.
    switch (m_wValueType) {
    case VUserTypedValue::typePercent:
        if (TestOption(optDefault))
            ExchangeArea(ar, m_default, kNumberBytes);
        break;
    case VUserTypedValue::typeInteger:
    case VUserTypedValue::typeFloat:
        if (TestOption(optLimits)) {
            ExchangeArea(ar, m_minimum, kNumberBytes);
            ExchangeArea(ar, m_maximum, kNumberBytes);
        }
        if (withWarnings) {
            ExchangeArea(ar, m_warningLower, kNumberBytes);
            ExchangeArea(ar, m_warningUpper, kNumberBytes);
        }
        if (TestOption(optDefault))
            ExchangeArea(ar, m_default, kNumberBytes);
        if (m_wValueType == VUserTypedValue::typeFloat) {
            if (ar.IsStoring())
                ar << m_nDecimals;
            else
                ar >> m_nDecimals;
        }
        break;
    case VUserTypedValue::typeBoolean:
        ExchangeArea(ar, m_default, uservalue_detail::kBooleanBytes);
        break;
    default:
        break;
    }
}

// ---- VUserValueList

VUserValueList::VUserValueList() { SetRecordClass(RUNTIME_CLASS(VUserValue)); }

// Index sport - 1 holds the count of sport n, so sports 1 to 14 fill indices 0 to 13.
void VUserValueList::CountPerSport()
{
    for (int& count : m_nPerSport)
        count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VUserValue* value = ValueAt(GetNext(pos));
        for (int sport = VUserValue::FirstSport; sport <= VUserValue::LastSport; ++sport)
            if (value->IsUsedBySport(sport))
                ++m_nPerSport[sport - 1];
    }
}

// References whose id names no definition are skipped. The amount is added once per reference, so
// an entry that names the same definition twice counts it twice.
void VUserValueList::CountEntryUses(const VEntry& entry, int amount)
{
    const auto& references = entry.GetUserValues();
    for (INT_PTR i = 0; i < references.GetSize(); ++i)
        if (VUserValue* value = GetByID(references[i].GetId()))
            value->AddRefCount(amount);
}

int VUserValueList::GetSportCount(int sport) const
{
    return sport >= 1 && sport <= SportCount ? m_nPerSport[sport - 1] : 0;
}

// The counters follow from the last sport down to the first.
void VUserValueList::Serialize(CArchive& ar)
{
    // Storing writes the count 14 and then the counters from index 13 down to 0. Loading takes any
    // count from 0 to 14 and fills indices count - 1 down to 0, leaving the higher indices as they
    // were; for example, a stored count 3 fills indices 2, 1 and 0.
    VBaseNameList::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (int)SportCount;
        for (int i = SportCount - 1; i >= 0; --i)
            ar << m_nPerSport[i];
        return;
    }
    int count = 0;
    ar >> count;
    if (count < 0 || count > SportCount)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    for (int i = count - 1; i >= 0; --i)
        ar >> m_nPerSport[i];
}

// ---- VUserValRef

void VUserValRef::Serialize(CArchive& ar)
{
    // A loaded reference is marked set whatever its value; storing leaves the mark alone.
    if (ar.IsStoring()) {
        ar << m_wID;
        m_value.Serialize(ar);
    } else {
        ar >> m_wID;
        m_value.Serialize(ar);
        m_bUnset = 0;
    }
}

// Each element goes through VUserValRef::Serialize, so it takes 2 + 16 = 18 bytes, the size
// kAfxMinStoredElementSize gives.
template <>
void SerializeElements<VUserValRef>(CArchive& ar, VUserValRef* references, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        references[i].Serialize(ar);
}

// ---- VUserValueRecords

namespace uservalue_detail {

// Visits every entry of the sports' lists.
template <class Visit>
void ForEachEntry(VEntryList* const* lists, Visit visit)
{
    // Sports run from 1 up to kSportLists - 1, that is 14. A null array skips every sport and a
    // null list skips its own sport.
    for (int sport = VUserValue::FirstSport; sport < VUserValueRecords::kSportLists; ++sport) {
        if (!lists || !lists[sport])
            continue;
        for (POSITION pos = lists[sport]->GetHeadPosition(); pos;)
            visit(*VEntryList::EntryAt(lists[sport]->GetNext(pos)));
    }
}

// The index of the entry's last reference to the value; -1 for none.
INT_PTR LastReference(const VEntry& entry, WORD valueId)
{
    const auto& references = entry.GetUserValues();
    // The search runs backward, so the last reference to the value wins when there are several.
    for (INT_PTR i = references.GetSize() - 1; i >= 0; --i)
        if (references[i].GetId() == valueId)
            return i;
    return -1;
}

} // namespace uservalue_detail

// The bounds start at the type's opposite extremes, so the first recorded value sets both. When no
// entry refers to the value, bAny stays FALSE and the bounds keep those extremes. Example:
// recorded values 3, 7 and 5 give lowest 3 and highest 7. Percent and boolean values use the float
// extremes.
VUserValueRecords::Range VUserValueRecords::Scan(VEntryList* const* lists, const VUserValue& value)
{
    Range range;
    // Start beyond every value the type can hold.
    const BOOL integer = value.GetValueType() == VUserTypedValue::typeInteger;
    range.highest = integer ? (double)std::numeric_limits<int>::min() : (double)std::numeric_limits<float>::lowest();
    range.lowest = integer ? (double)std::numeric_limits<int>::max() : (double)std::numeric_limits<float>::max();
    uservalue_detail::ForEachEntry(lists, [&](VEntry& entry) {
        const INT_PTR last = uservalue_detail::LastReference(entry, value.GetID());
        if (last < 0)
            return;
        const double recorded = value.ToDouble(entry.GetUserValues()[last].GetValue());
        range.bAny = TRUE;
        range.highest = std::max(range.highest, recorded);
        range.lowest = std::min(range.lowest, recorded);
    });
    return range;
}

// An entry is added once, however many references it holds.
void VUserValueRecords::CollectEntries(VEntryList* const* lists, WORD valueId, CObList& entries)
{
    uservalue_detail::ForEachEntry(lists, [&](VEntry& entry) {
        if (uservalue_detail::LastReference(entry, valueId) >= 0)
            entries.AddTail(&entry);
    });
}

// Every reference is changed, not only the last one of an entry. Example: from [0, 100] onto [0,
// 1], the value 25 gives fraction 0.25 and stores 0.25f; values outside the source range map
// outside the target range.
int VUserValueRecords::Convert(VEntryList* const* lists, const VUserValue& value, WORD targetType, double fromLow,
                               double fromHigh, double toLow, double toHigh)
{
    // Equal ends would make the fraction a division by zero.
    if (fromHigh == fromLow)
        return 0;
    int converted = 0;
    uservalue_detail::ForEachEntry(lists, [&](VEntry& entry) {
        auto& references = entry.GetUserValues();
        for (INT_PTR i = 0; i < references.GetSize(); ++i) {
            if (references[i].GetId() != value.GetID())
                continue;
            const double fraction = (value.ToDouble(references[i].GetValue()) - fromLow) / (fromHigh - fromLow);
            VUserTypedValue moved;
            moved.wType = targetType;
            // The result is written as a float whatever the target type, and the target type goes
            // only into the type word.
            moved.SetFloat((float)(toLow + fraction * (toHigh - toLow)));
            references[i].SetValue(moved);
            ++converted;
        }
    });
    return converted;
}
