// `quillet run`: compiles a script, runs its main list and optionally dumps every data item.
#pragma once

#include "CommandLineHost.h"
#include "Quillet2.h"

#include <iosfwd>
#include <string>

namespace octaro::quillet {

struct TRunOptions {
    bool Dump = false;
    std::string ExtDir;
    std::string PlugDir;           // none: every PLUGOBJ is missing
    bool DumpAll = false;          // the dump shows the predefined and host items too
    std::istream* Input = nullptr; // where the dialogs are answered; none: nobody is asked
    std::string FilesRoot{};       // none: the file families reach every file
};

// Runs the text with a host that has no document: 0 after a run, 1 when the compile fails (the
// log goes to `out`), 3 when a fault stops the run.
int RunText(const std::string& text, const TRunOptions& options, std::ostream& out,
            std::ostream& err);
// The same with the engine of `host`, leaving the engine as the run left it.
int RunScript(script::TQuillet& engine, TCommandLineHost& host, const std::string& text,
              const TRunOptions& options, std::ostream& out);

// One line per log line: LINE TAB CHAR TAB MESSAGE TAB OTHER.
void WriteLog(const script::TQuillet& engine, std::ostream& out);

// One line per data item from `first` on, in data-index order: NAME TAB STRUCTURE TYPE TAB VALUE.
void DumpData(const script::TQuillet& engine, std::ostream& out, size_t first = 0);

// "VAR SINT32", "INIT UINT8 ARRAY", as the inspector shows a structure-and-type word.
std::string StructureText(uint16_t structType);

} // namespace octaro::quillet
