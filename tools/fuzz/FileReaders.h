// The program's file readers as the fuzz targets and the regression test feed them: each entry
// takes the bytes of one file and reads them the way the program reads that kind of file, with
// every record class registered. A damaged file must end in the reader's refusal, never in a
// crash, a hang or an allocation sized from a damaged count.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kiro_fuzz {

// The program's strings and resources, a fixed clock, a private profile that logs nothing,
// message boxes answered with their default button, help calls dropped and, when none runs yet,
// an offscreen Qt application. Every entry calls it; only the first call does anything.
void PrepareReaders();

// Each reader answers whether it took the file (FALSE: it refused it with its message).

// The bytes as a database file opened by the document (any revision it reads).
bool OpenDatabase(const uint8_t* data, size_t size);
// The bytes as a 3.x data file imported into a new database.
bool Import3xDatabase(const uint8_t* data, size_t size);
// The first byte picks the data file the rest is read as: "hrms.dat", "ihd.dat" (the
// application's lists, with a lookup of every line) or "Ratings.dat", "Maint.dat", "Aclass.dat"
// (the default data a new database takes).
bool ReadDataFile(const uint8_t* data, size_t size);

// The bytes as a template file imported, every template it lists then merged into an empty
// template list.
bool ImportTemplateFile(const uint8_t* data, size_t size);

// The bytes as profile points imported into a trail section from a delimited file, then as the
// section's side file read by the section editor's browse.
bool ReadTrailPoints(const uint8_t* data, size_t size);

// The first byte picks account records (even) or fitness entries (odd) and, by its half modulo 3,
// the date order (month-day-year, day-month-year, year-month-day); the rest is a delimited file
// imported into a database with two account classes and two bikes. FALSE when the file was
// refused whole.
bool ImportDelimitedRecords(const uint8_t* data, size_t size);

// The first byte picks the monitor file reader the rest is read by (0 generic, 1 XTrainer Plus,
// 2 S710, 3 S810, 4 S725), without and with the data-options answer. Needs no preparation.
bool ReadMonitorFile(const uint8_t* data, size_t size);

struct Reader {
    const char* name;   // the fuzz target's and the regression corpus folder's name
    bool (*read)(const uint8_t* data, size_t size);
};
// The readers above with their names.
extern const Reader kReaders[7];

} // namespace kiro_fuzz
