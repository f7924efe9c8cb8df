// libFuzzer target on one of the program's file readers (FileReaders.h); KIRO_FUZZ_READER names
// the entry.
#include "tools/fuzz/FileReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kiro_fuzz::KIRO_FUZZ_READER(data, size);
    return 0;
}
