// libFuzzer entry: any bytes as a script file's text through `quillet check`, every log
// category on, external objects taken from the example scripts.
#include "QuilletCheck.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace octaro;
    static const quillet::TCheckOptions options = [] {
        quillet::TCheckOptions o;
        o.LogLevel = {script::lcTokens, script::lcNewData, script::lcErrors, script::lcNewArg,
                      script::lcNewFunction};
        o.ExtDir = OCTARO_FUZZ_EXTERNALS;
        return o;
    }();
    std::ostream nowhere(nullptr);
    quillet::CheckText(std::string(reinterpret_cast<const char*>(data), size), options, nowhere);
    return 0;
}
