// The clipboard: text and a registered binary format travel through data objects.
#include <gtest/gtest.h>

#include <cstring>

#include "gui/afxwin.h"

namespace {

// Returns a movable global block holding a copy of the bytes. It is locked only for the copy and
// comes back unlocked, ready to be cached in a data source.
HGLOBAL BlockOf(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

TEST(Clipboard, TextAndBinaryDataRoundTrip)
{
    UINT binary = RegisterClipboardFormat("BinaryData");
    // Registering the same name again gives the same format number.
    EXPECT_EQ(RegisterClipboardFormat("BinaryData"), binary);
    const char text[] = "0A 1B ff";
    // The bytes include a zero, so a copy that stopped at the first zero would fail the size and
    // byte checks below.
    const unsigned char bytes[] = {0x0A, 0x00, 0x1B, 0xFF};
    auto* source = new COleDataSource;   // the clipboard takes it
    source->CacheGlobalData(CF_TEXT, BlockOf(text, sizeof(text)));
    source->CacheGlobalData(binary, BlockOf(bytes, sizeof(bytes)));
    source->SetClipboard();

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    ASSERT_TRUE(data.IsDataAvailable(CF_TEXT));
    ASSERT_TRUE(data.IsDataAvailable(binary));
    HGLOBAL textBlock = data.GetGlobalData(CF_TEXT);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(textBlock)), text);
    // sizeof(text) is nine: the eight characters plus the zero.
    EXPECT_EQ(GlobalSize(textBlock), sizeof(text));   // with its terminating zero
    GlobalFree(textBlock);
    HGLOBAL binaryBlock = data.GetGlobalData(binary);
    ASSERT_EQ(GlobalSize(binaryBlock), sizeof(bytes));
    EXPECT_EQ(std::memcmp(GlobalLock(binaryBlock), bytes, sizeof(bytes)), 0);
    GlobalFree(binaryBlock);
    // A format registered but never cached yields no block.
    EXPECT_EQ(data.GetGlobalData(RegisterClipboardFormat("Other")), nullptr);
}

}   // namespace
