// libFuzzer target of the component-stream reader, of the binary form or, built with
// OCTARO_FUZZ_TEXT, of the text form: the first byte picks the component the stream is read into,
// the rest is the stream. Whatever the bytes, the reader assigns or raises EReadError; anything
// else (a crash, a sanitizer report, another exception) is a finding.
//
// Run with --write-seeds DIR, it writes the sample streams there as the starting corpus.
#include "ComponentSamples.h"
#include "TextWriter.h"

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace octaro::test;

namespace {

#ifdef OCTARO_FUZZ_TEXT
constexpr bool Text = true;
#else
constexpr bool Text = false;
#endif

const std::vector<TSample>& AllSamples() {
    static const std::vector<TSample> samples = Samples();
    return samples;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc == 3 && std::strcmp((*argv)[1], "--write-seeds") == 0) {
        const std::vector<TSample>& samples = AllSamples();
        for (size_t i = 0; i < samples.size(); ++i) {
            QFile seed(QString::fromLocal8Bit((*argv)[2]) + "/" + samples[i].Name);
            if (!seed.open(QIODevice::WriteOnly)) std::exit(1);
            const QByteArray& stream = samples[i].Stream;
            seed.write(QByteArray(1, char(i)) +
                       (Text ? octaro::ComponentBinaryToText(stream) : stream));
        }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::vector<TSample>& samples = AllSamples();
    const TSample& sample = samples[data[0] % samples.size()];
    (Text ? sample.ReadText : sample.Read)(
        QByteArrayView(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    return 0;
}
