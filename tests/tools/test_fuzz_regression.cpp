// Every input that ever made a fuzz target fail, and every seed, read again through the same
// entry points, compiled without the fuzzer: a fixed fault in a file reader stays fixed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "tools/fuzz/FileReaders.h"

namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(FuzzRegression, InputsThatFoundAFaultEndCleanlyAndEverySeedIsTaken)
{
    const std::filesystem::path fuzz = KIRO_FUZZ_DIR;
    int seeds = 0;
    for (const kiro_fuzz::Reader& reader : kiro_fuzz::kReaders) {
        for (const auto& path : FilesIn(fuzz / "regression" / reader.name)) {
            SCOPED_TRACE(path.string());
            std::vector<uint8_t> bytes = ReadAll(path);
            reader.read(bytes.data(), bytes.size());
        }
        // A seed is a sound file: a reader that refused it would leave the fuzzer at the door.
        for (const auto& path : FilesIn(fuzz / "corpus" / reader.name)) {
            SCOPED_TRACE(path.string());
            std::vector<uint8_t> bytes = ReadAll(path);
            EXPECT_TRUE(reader.read(bytes.data(), bytes.size()));
            ++seeds;
        }
    }
    EXPECT_GE(seeds, (int)std::size(kiro_fuzz::kReaders));
}

} // namespace
