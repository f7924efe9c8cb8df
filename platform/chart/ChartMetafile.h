// The graph saved as a Windows metafile, as the Windows control saved it and as word processors
// read it: a placeable header (with its checksum and the picture's size at 96 units an inch), the
// metafile header, one record that stretches a 24-bit device-independent bitmap of the graph over
// that size, and the end record.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

#include "afx/afx_types.h"

enum class ChartSaveResult {
    Saved,
    CannotCreate,   // the file could not be created (no such folder, no right to write there)
    CannotWrite,    // writing or completing it failed; the old file stays
};

// The bytes of the metafile of the picture.
std::vector<BYTE> ChartMetafileBytes(const QImage& image);

// Writes the metafile to a temporary file beside the path and renames it over the path only
// when it is complete, so a failure leaves an old file as it was.
ChartSaveResult ChartSaveMetafile(LPCTSTR path, const QImage& image);
