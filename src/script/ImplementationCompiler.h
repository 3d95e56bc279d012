// The implementation compiler: turns each layer's statements into numbered function items with
// their argument items, every argument resolved to a data item of the pool.
#pragma once

#include "Q2_error.h"
#include "Q2_parser.h"
#include "ScriptLayer.h"

namespace octaro::script {

class TImplementationCompiler {
public:
    TImplementationCompiler(const TParserData& tokens, TEngineLog& log)
        : FTokens(tokens), FLog(log) {}

    // Reports its errors and goes on, so one compile reports all of them.
    void Compile(TObjectLayer& layer);

private:
    const TParserData& FTokens;
    TEngineLog& FLog;
};

} // namespace octaro::script
