// Mapped views: the bytes of a file range, and a file shrinking under a scan costs the scan,
// not the process.
#include "platform/MappedView.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace octaro {
namespace {

// The fixture file has 3*65536+17 bytes, and byte i holds i mod 256 because iota on uint8_t wraps.
// The expected content of any range can therefore be sliced straight out of Bytes.
class MappedView : public ::testing::Test {
protected:
    void SetUp() override {
        Path = (std::filesystem::temp_directory_path() /
                ("octaro-view-" + std::to_string(getpid()) + ".bin"))
                   .string();
        File = TFile::Open(Path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           TDisposition::CreateAlways);
        Bytes.resize(3 * 65536 + 17);
        std::iota(Bytes.begin(), Bytes.end(), uint8_t(0));
        File.WriteAt(0, Bytes.data(), Bytes.size());
    }
    void TearDown() override { std::remove(Path.c_str()); }
    std::string Path;
    TFile File;
    std::vector<uint8_t> Bytes;
};

TEST_F(MappedView, ShowsAnUnalignedRange) {
    TMappedView view;
    // Neither the offset 5000 nor the length 70000 is a multiple of 4096 or 65536, and the range
    // crosses 65536. The view must round its mapping outward and still start Data() at file byte
    // 5000.
    ASSERT_TRUE(view.Map(File, 5000, 70000));
    EXPECT_EQ(std::vector<uint8_t>(view.Data(), view.Data() + 70000),
              std::vector<uint8_t>(Bytes.begin() + 5000, Bytes.begin() + 75000));
}

TEST_F(MappedView, AShrunkFileFailsTheGuardedReadOnly) {
    TMappedView view;
    ASSERT_TRUE(view.Map(File, 0, Bytes.size()));
    // After the cut, the mapped pages past byte 100 no longer have file data behind them, and
    // touching them raises a bus error.
    ASSERT_TRUE(File.Resize(100)); // someone cuts the file under the view
    volatile uint8_t sink = 0;
    bool finished = RunGuardedAgainstBusErrors([&] {
        // A step of 4096 touches one byte per page; sink is volatile, so the reads are not
        // dropped.
        for (size_t i = 0; i < Bytes.size(); i += 4096)
            sink = sink + view.Data()[i];
    });
    EXPECT_FALSE(finished);
    // Offset 10 lies within the 100 bytes that remain, so the same view still reads there and the
    // guard reports completion.
    EXPECT_TRUE(RunGuardedAgainstBusErrors([&] { sink = view.Data()[10]; }));
}

TEST_F(MappedView, RefusesWhatCannotBeMapped) {
    TMappedView view;
    TFile writeOnly = TFile::Open(Path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  TDisposition::OpenExisting);
    // Mapping needs read access, so a write-only handle is refused, as is a default-constructed
    // TFile; after a failed Map, Data() stays null.
    EXPECT_FALSE(view.Map(writeOnly, 0, 10));
    EXPECT_FALSE(view.Map(TFile(), 0, 10));
    EXPECT_EQ(view.Data(), nullptr);
}

} // namespace
} // namespace octaro
