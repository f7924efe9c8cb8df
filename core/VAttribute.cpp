/*
 * Keeps an owned list of VAttributeDates periods, sorted by from date, and numbers new periods
 * from a counter in the attribute. It decides from today's month and day whether the attribute is
 * usable. AddPeriod and InsertPeriod build the list, and UpdatePeriod moves a changed period to
 * its place. UpdateActive recomputes the cached active flag that GetAttribute and GetState read.
 * Serialize and Import3x replace the whole list; loaded periods keep their stored ids, while
 * assignment renumbers them.
 */
#include "core/VAttribute.h"

#include <memory>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "core/Import3x.h"
#include "core/KiroOwnedObjects.h"

IMPLEMENT_SERIAL(VAttributeDates, CObject, 1)
IMPLEMENT_SERIAL(VAttribute, VRevision, 1)

namespace attribute_detail {

// The bytes of one period in the 3.x file: id, from and to.
constexpr ULONGLONG kPeriod3xSize = 2 + 4 + 4;

// Month and day as one number that orders like the calendar within a year.
int DayOfYearKey(int month, int day) { return month * 100 + day; }
int DayOfYearKey(const VDate& date) { return DayOfYearKey(date.GetMonth(), date.GetDay()); }

// Both ends count and the year is ignored: 1 April to 30 June gives keys 401 to 630, so 30 June
// (630) is inside and 1 July (701) is not.
bool PeriodContains(const VAttributeDates& period, int month, int day)
{
    int key = DayOfYearKey(month, day);
    return DayOfYearKey(period.GetFrom()) <= key && key <= DayOfYearKey(period.GetTo());
}

VAttributeDates* PeriodAt(CObject* element) { return static_cast<VAttributeDates*>(element); }

} // namespace attribute_detail

// ---- VAttributeDates

void VAttributeDates::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_wID << m_from << m_to;
    else
        ar >> m_wID >> m_from >> m_to;
}

void VAttributeDates::Import3x(CFile& file)
{
    Read3x(file, m_wID);
    Read3x(file, m_from);
    Read3x(file, m_to);
}

// ---- VAttribute

VAttribute::VAttribute(const VAttribute& other)
    : VRevision(other), m_wLastPeriodID(other.m_wLastPeriodID), m_bDisabled(other.m_bDisabled),
      m_bSelectable(other.m_bSelectable), m_bThird(other.m_bThird), m_bActive(other.m_bActive)
{
    for (POSITION pos = other.GetFirstPeriodPosition(); pos;)
        m_periods.AddTail(new VAttributeDates(*other.GetNextPeriod(pos)));
}

VAttribute& VAttribute::operator=(const VAttribute& other)
{
    // Without this check, RemoveAllPeriods would delete the source's own periods before they are
    // copied.
    if (this == &other)
        return *this;
    VRevision::operator=(other);
    // This also resets the id counter, so the copies get ids 1, 2, 3 in list order; the active
    // flag is then worked out afresh, not copied.
    RemoveAllPeriods();
    for (POSITION pos = other.GetFirstPeriodPosition(); pos;) {
        auto* copy = new VAttributeDates(*other.GetNextPeriod(pos));
        copy->SetID(++m_wLastPeriodID);
        m_periods.AddTail(copy);
    }
    m_bDisabled = other.m_bDisabled;
    m_bSelectable = other.m_bSelectable;
    m_bThird = other.m_bThird;
    UpdateActive();
    return *this;
}

VAttributeDates* VAttribute::GetNextPeriod(POSITION& position) const
{
    return attribute_detail::PeriodAt(m_periods.GetNext(position));
}

void VAttribute::RemoveAllPeriods()
{
    // Periods are owned, so each is deleted, and the counter returns to 0 so that the next added
    // period gets id 1.
    while (!m_periods.IsEmpty())
        delete m_periods.RemoveHead();
    m_wLastPeriodID = 0;
}

BOOL VAttribute::AddPeriod(const VDate& from, const VDate& to)
{
    // Equal keys pass, so a one-day period is allowed; 1 December to 28 February (1201 against
    // 228) is refused.
    if (attribute_detail::DayOfYearKey(to) < attribute_detail::DayOfYearKey(from))
        return FALSE;
    auto* period = new VAttributeDates;
    period->SetID(++m_wLastPeriodID);
    period->SetFrom(from);
    period->SetTo(to);
    InsertPeriod(period);
    return TRUE;
}

void VAttribute::InsertPeriod(VAttributeDates* period)
{
    for (POSITION pos = m_periods.GetHeadPosition(); pos; m_periods.GetNext(pos)) {
        // Only a strictly later from date wins, so a period sharing its from date with others goes
        // after them.
        if (attribute_detail::PeriodAt(m_periods.GetAt(pos))->GetFrom() > period->GetFrom()) {
            m_periods.InsertBefore(pos, period);
            return;
        }
    }
    m_periods.AddTail(period);
}

BOOL VAttribute::RemovePeriod(VAttributeDates* period)
{
    POSITION pos = m_periods.Find(period);
    if (!pos)
        return FALSE;
    m_periods.RemoveAt(pos);
    return TRUE;
}

void VAttribute::UpdatePeriod(VAttributeDates* period)
{
    if (RemovePeriod(period))
        InsertPeriod(period);
}

BOOL VAttribute::UpdateActive()
{
    // Disabled always gives FALSE; no periods and not disabled gives TRUE without scanning.
    m_bActive = m_periods.IsEmpty() && !m_bDisabled;
    if (m_bDisabled || m_periods.IsEmpty())
        return m_bActive;
    VDate today = VDate::Today();
    int month = today.GetMonth(), day = today.GetDay();
    for (POSITION pos = GetFirstPeriodPosition(); pos;) {
        // On 10 January (key 110), 1 to 31 December misses but 1 January to 31 March (101 to 331)
        // matches and the scan stops.
        if (attribute_detail::PeriodContains(*GetNextPeriod(pos), month, day)) {
            m_bActive = TRUE;
            break;
        }
    }
    return m_bActive;
}

int VAttribute::GetAttribute(int kind)
{
    switch (kind) {
    case kindSelectable:
        return m_bSelectable;
    case kindActive:
        // The flag is recomputed, so it follows today's date rather than the value cached at load.
        return UpdateActive();
    case kindThird:
        return m_bThird;
    case kindAlways:
        return 1;
    default:
        return 0;
    }
}

void VAttribute::SetAttribute(int value, int kind)
{
    switch (kind) {
    case kindSelectable:
        m_bSelectable = (BYTE)value;
        break;
    case kindActive:
        m_bDisabled = (BYTE)value;
        break;
    case kindThird:
        m_bThird = (BYTE)value;
        break;
    default:
        break;
    }
}

int VAttribute::GetState()
{
    // This is checked first because UpdateActive also returns FALSE when disabled, which would
    // read as stateInactive.
    if (m_bDisabled)
        return stateDisabled;
    return UpdateActive() ? stateActive : stateInactive;
}

void VAttribute::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    // Storing and loading keep one order: the periods, then the last id, the disabled byte and the
    // selectable byte.
    if (ar.IsStoring()) {
        m_periods.Serialize(ar);
        ar << m_wLastPeriodID << m_bDisabled << m_bSelectable;
        return;
    }
    // Current periods are deleted before reading, and the active flag is derived after loading.
    RemoveAllPeriods();
    KiroReadOwnedObjects(ar, m_periods, RUNTIME_CLASS(VAttributeDates));
    ar >> m_wLastPeriodID >> m_bDisabled >> m_bSelectable;
    UpdateActive();
}

void VAttribute::Import3x(CFile& file)
{
    Skip3x(file, 2);
    VRevision::Import3x(file);
    RemoveAllPeriods();
    // The count is checked against what the file still holds.
    short count = Read3xValue<short>(file);
    ULONGLONG length = file.GetLength(), position = file.GetPosition();
    // Each period takes 10 bytes: with 25 bytes left and a count of 5, only 2 are read; a negative
    // count reads none.
    ULONGLONG fits = length > position ? (length - position) / attribute_detail::kPeriod3xSize : 0;
    for (ULONGLONG i = 0; count > 0 && i < (ULONGLONG)count && i < fits; ++i) {
        auto period = std::make_unique<VAttributeDates>();
        period->Import3x(file);
        // The unique_ptr frees the period if its import throws; periods keep file order rather
        // than passing through InsertPeriod.
        m_periods.AddTail(period.release());
    }
    Read3x(file, m_wLastPeriodID);
    Read3x(file, m_bDisabled);
    Read3x(file, m_bSelectable);
}
