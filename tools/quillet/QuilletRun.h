// `quillet run`: compiles a script, runs its main list and optionally dumps every data item.
#pragma once

#include "Quillet2.h"

#include <iosfwd>
#include <string>

namespace octaro::quillet {

struct TRunOptions {
    bool Dump = false;
    std::string ExtDir;
    std::string PlugDir;  // none: every PLUGOBJ is missing
    bool DumpAll = false; // the dump shows the predefined and host items too
};

// Declares the host's SCRIPT.* items and the command line's operation dispatcher, which stops
// the run: there is no document to operate on. `firstScriptItem`, when given, receives the data
// index after the predefined and host items, where the script's own items begin.
void PrepareCommandLineHost(script::TQuillet& engine, size_t* firstScriptItem = nullptr);

// 0 after a run, 1 when the compile fails (the log goes to `out`), 3 when a fault stops the run.
int RunText(const std::string& text, const TRunOptions& options, std::ostream& out,
            std::ostream& err);

// One line per data item from `first` on, in data-index order: NAME TAB STRUCTURE TYPE TAB VALUE.
void DumpData(const script::TQuillet& engine, std::ostream& out, size_t first = 0);

// "VAR SINT32", "INIT UINT8 ARRAY", as the inspector shows a structure-and-type word.
std::string StructureText(uint16_t structType);

} // namespace octaro::quillet
