// The enumerations shown to the user: the first character of each text separates its items.
#include "core/VStringTblIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Each text is split on its first character, so "-Left-Center-Right" yields Left, Center and
// Right, and the number of items equals the count of that character. IDS_TBL_WEEKDAYS therefore
// holds seven. Tables whose items contain a hyphen, such as "Cyclo-computers" or "User-defined
// trails", use '/' as the separator instead. In IDS_TBL_REFERENCE_TYPES the separator is '-', so
// each item keeps its trailing '/'. Some items still carry printf-style %s or %d and have to be
// formatted after splitting.
const AfxStringEntry kValueTableStrings[] = {
    {IDS_TBL_MAINT_INTERVAL_KINDS, "-Unknown-At date-At date, repeat-At distance-At distance, repeat-At Time-At time, Repeat"},
    {IDS_TBL_PAGE_PARTS, "-Header and footer-Daynames-Dates-Training data"},
    {IDS_TBL_MAINT_INTERVAL_LABELS, "-(every N days)-&At:-&Every:-&Repeat interval:-&Increase with:"},
    {IDS_TBL_HOLIDAY_RECURRENCE, "-No-Every year at %s-Every %d %s in %s-%d days %s Easter"},
    {IDS_TBL_OBJECT_KINDS, "-Bikes-Trails-Training types-Ratings-Weather types-Road condition types-Running shoes-Skis-User 1-User 2-User 3-User 4"},
    {IDS_TBL_EVENT_STATUS, "-Committed-Undecided-Renounce-None"},
    {IDS_TBL_REFERENCE_TYPES, "-bikes/-shoes/-skis/-training types/-trails/"},
    {IDS_TBL_RULE_ACTIONS, "-Drop-Accept-Accept & continue-Continue"},
    {IDS_TBL_ZONE_TIMES, "-Time over-Time within-Time under-Avg. rate"},
    {IDS_TBL_ZONE_POSITIONS, "-Under-Within-Over"},
    {IDS_TBL_WHEEL_CLASSES, "-Undefined-General-Off road-Road racing-Fattire"},
    {IDS_TBL_WEEKDAYS, "-Monday-Tuesday-Wednesday-Thursday-Friday-Saturday-Sunday"},
    {IDS_TBL_3X_FILES, "-DRGS.DAT-DMTS.DAT-ACLS.DAT"},
    {IDS_TBL_LOAD_STEPS, "-Loading database data-Loading objects-Loading training data-Loading other data-Done."},
    {IDS_TBL_SAVE_STEPS, "-Saving database data-Saving objects-Saving training data-Saving other data-Done."},
    {IDS_TBL_MAINT_OBJECT_KINDS, "/General/Bikes/Wheels/Tires/Cyclo-computers/Heart rate monitors/Skis/Equipment"},
    {IDS_TBL_OVERRIDE_VALUES, "-Exercise time-Total time-Distance-Altitude-Calories"},
    {IDS_TBL_BIKE_TYPES, "-undefined-Racing bike-Time trial bike-Touring bike-Mountain bike-Hybrid bike-Recumbent-Tandem racing bike-Tandem mountain bike-BMX-Stationary bike-Fatbike"},
    {IDS_TBL_FITNESS_VALUES, "-Resting rate-Weight-Anaerobic threshold-VO2 max-% Body fat-Blood pressure-Cholesterol level-Arm sizes-Thigh sizes-Calf sizes-Chest size-Waist size-Hip size"},
    {IDS_TBL_ENTRY_SORT_KEYS, "-Undef.-Exercise time-Total time-HRM time-Start time-Sleep time-Date-Distance-Avg. speed-Gained altitude-Burned calories-Recovery time-Recovery Rate-Max heart rate-End heart rate-Average heart rate-Avg.hrm/Avg.speed-Max. temperature-Min. temperature"},
    {IDS_TBL_EQUIPMENT_TYPES, "-bike-wheel-tire"},
    {IDS_TBL_TOTALS, "-Distance-ODO distance-Exercise time-Total time-Gained altitude-Burned calories-Number of trainings"},
    {IDS_TBL_SPORTS, "-Bicycling-Running-Skiing-Swimming-Weightlifting-User 1-User 2-User 3-User 4-User 5-User 6-User 7-User 8-User 9"},
    {IDS_TBL_GOAL_PERIODS, "-Monthly %d-Weekly %d-Weekly 1. quarter, %d-Weekly 2. quarter, %d-Weekly 3. quarter, %d-Weekly 4. quarter, %d"},
    {IDS_TBL_NOTE_TYPES, "-General-Accident-Health"},
    {IDS_TBL_FITNESS_SWITCHES, "-Resting rate-Anaerobic threshold-Body weight-Maximum VO2-Body fat (%)-Body width data-Blood pressure-Cholesterol"},
    {IDS_TBL_EQUIPMENT_INFO, "-Bike information-Wheel information-Tire information"},
    {IDS_TBL_TIME_STATISTICS, "-Min. time-Avg. time-Max. time-Entry cnt."},
    {IDS_TBL_OBJECT_KIND_NAMES, "-Bike-Trail-Training type-Rating-Weather type-Road condition-Shoe-Ski"},
    {IDS_TBL_FOLDER_NAMES, "/cyclo-computers/equipment/heart rate monitors/wheels/tires/training types/trails/bikes/shoes/skis/goals/maintenance types/select groups/trail sections/reports/user-defined information"},
    {IDS_TBL_ALIGNMENTS, "-Left-Center-Right"},
    {IDS_TBL_EVENT_FILTERS, "-Include old events-Include active events-Include coming events"},
    {IDS_TBL_GOAL_FILTERS, "-Analyse old goals-Analyse active goals"},
    {IDS_TBL_EQUIPMENT_OPTIONS, "-Show equipment type-Show equipment status-Show \"attached to\" list-Don't use override rules"},
    {IDS_TBL_TRAIL_KINDS, "/Bicycle trails/Running trails/Ski trails/User-defined trails"},
    {IDS_TBL_TRAINING_TYPE_KINDS, "/Bicycle training types/Running training types/Skiing training types/Swimming training types/Weightlifting training types/User-defined training types"},
};

// Items have no stored positions; an item's position is its place in the text. Inserting or
// removing an item in the middle moves every later item, and any code that picks an item by
// position then gets a different text. An & before a letter in IDS_TBL_MAINT_INTERVAL_LABELS
// becomes a Windows mnemonic when that item is used as a control label. The object is built from
// the table at start-up and is private to this file.
const KiroStringArea g_valueTableStringArea(kValueTableStrings);

} // namespace
