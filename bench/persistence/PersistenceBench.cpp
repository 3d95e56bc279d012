// Persistence benchmarks. The figure is a ratio of two sides timed in turns in this run (median
// of many rounds), so it does not depend on the machine. Both sides' results are checked first.
#include "BenchTiming.h"
#include "ComponentReader.h"
#include "ComponentSamples.h"
#include "ComponentWriter.h"
#include "SettingsLike.h"
#include "TextReader.h"
#include "TextWriter.h"

#include <chrono>
#include <cstdio>

using namespace octaro;
using namespace octaro::bench;

namespace {

// The seven brush colours step by 0x10101, so brush 6 is 0xFF565656. Each brush differs, and a
// brush swapped in a round trip changes the written bytes.
void Fill(TBenchSettings& settings) {
    test::FillSettingsSample(settings);
    settings.FGroupThresh = 128;
    settings.FFontName = "Consolas";
    settings.FFontStyle = 1;
    settings.FDefGroupPerRow = 16;
    settings.FDefTopSpacing = 2;
    settings.FHexBackground.FStyle = fixtures::TBrush::vgBrushSolid;
    settings.FHexBackground.FColor = TAlphaColor{0xFF202020u};
    for (int i = 0; i < 7; ++i)
        settings.FBrushes[i].FColor = TAlphaColor{0xFF505050u + uint32_t(i) * 0x10101u};
    for (int i = 0; i < 120; ++i)
        settings.FShortCuts.FStrings.append(QString("ActAction%1=Ctrl+Alt+%2").arg(i).arg(i % 10));
    settings.FAutoHistoryList = true;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Returns the total time for all `inner` calls, not the time per call.
template <class F>
double Time(F&& f, int inner) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < inner; ++i)
        f();
    return Seconds(std::chrono::steady_clock::now() - start);
}

} // namespace

int main() {
    TBenchSettings source;
    Fill(source);
    // This binary form is the reference. Each round trip is written back out in binary and
    // compared with it, so any lost or altered property fails the check before timing.
    const QByteArray binary = WriteComponent(source);

    TBenchSettings fromText;
    ReadComponentText(WriteComponentText(source), fromText);
    Check(WriteComponent(fromText) == binary, "the text round trip changed the settings");
    TBenchSettings fromBinary;
    ReadComponent(WriteComponent(source), fromBinary);
    Check(WriteComponent(fromBinary) == binary, "the binary round trip changed the settings");

    constexpr int Rounds = 31;
    // Fifty round trips per sample make each sample long compared with the clock's resolution.
    constexpr int Inner = 50;
    const auto [text, bin] = AlternateMeasured(
        Rounds,
        [&] {
            return Time([&] { ReadComponentText(WriteComponentText(source), fromText); }, Inner);
        },
        [&] { return Time([&] { ReadComponent(WriteComponent(source), fromBinary); }, Inner); });
    // Above 1 means the text round trip is slower than the binary one.
    std::printf("settings_text_roundtrip_vs_binary %.3f\n", text / bin);
    return 0;
}
