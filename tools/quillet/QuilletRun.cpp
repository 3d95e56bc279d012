/*
 * Compiles and runs scripts for `quillet run` and prints the results. RunScript compiles, writes
 * the host's run variables and runs the main list. After a successful run, DumpData prints each
 * data item's name, its structure and type word, and its value, reading values straight from item
 * addresses. Items whose address falls outside their bounds print as a pointer instead of being
 * read.
 */
#include "QuilletRun.h"

#include "library/TypeAccess.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <type_traits>

namespace octaro::quillet {

using namespace octaro::script;

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Bytes are taken unsigned so those above 0x7F are escaped: a newline becomes \x0A and
        // 0xE9 becomes \xE9.
        const auto b = uint8_t(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + '"';
}

template <class T>
std::string Read(const uint8_t* at) {
    T v;
    // memcpy reads the value whatever the alignment of `at`.
    std::memcpy(&v, at, sizeof v);
    if constexpr (std::is_same_v<T, float>) {
        // A float prints in the shortest form that reads back the same, so 0.1f shows as 0.1 where
        // std::to_string would give 0.100000.
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
    } else {
        return std::to_string(v);
    }
}

std::string NumberText(const uint8_t* at, uint8_t type) {
    switch (type) {
    case tcSINT8:
        // to_string promotes int8_t to int, so the byte 0xFF prints as -1.
        return Read<int8_t>(at);
    case tcUINT16:
        return Read<uint16_t>(at);
    case tcSINT16:
        return Read<int16_t>(at);
    case tcUINT32:
        return Read<uint32_t>(at);
    case tcSINT32:
        return Read<int32_t>(at);
    case tcFLOAT32:
        return Read<float>(at);
    default:
        // Types not listed print their first byte unsigned.
        return std::to_string(unsigned(*at));
    }
}

// The name of the item a pointer points at, or the script address.
std::string PointerText(const TRuntime& runtime, const TData& pointer) {
    char text[16];
    std::snprintf(text, sizeof text, "-> 0x%08X", runtime.ScriptAddress(pointer, pointer.Address));
    // A null pointer shows only its script address.
    if (!pointer.Address) return text;
    // An item of another structure at the same address is preferred; failing that, any other item
    // there, such as a second pointer.
    for (const TData& d : runtime.DataTable)
        if (d.Address == pointer.Address && StructureOf(d.StructType) != stPOINTER)
            return "-> " + d.Name;
    for (const TData& d : runtime.DataTable)
        if (d.Address == pointer.Address && &d != &pointer) return "-> " + d.Name;
    return text;
}

// An item the script re-targeted may have lost its target, or its string may have moved.
bool Reachable(const TData& d) {
    const uint8_t type = TypeOf(d.StructType);
    const size_t size = type == tcSTRING ? sizeof(std::string) : size_t(StorageSize(type));
    // Strings need room for a whole std::string object and other types their storage size, between
    // Lo and Hi.
    return d.Address && d.OwnerHolds() && d.Address >= d.Lo && size <= size_t(d.Hi - d.Address);
}

std::string ValueText(const TRuntime& runtime, const TData& d) {
    if (StructureOf(d.StructType) == stPOINTER || !Reachable(d)) return PointerText(runtime, d);
    const uint8_t type = TypeOf(d.StructType);
    if (type == tcSTRING) return Quoted(*reinterpret_cast<const std::string*>(d.Address));
    if (StorageSize(type) == 0) return "";
    return NumberText(d.Address, type);
}

} // namespace

std::string StructureText(uint16_t structType) {
    // The structure sits in the bits from 12 up; an index past either name table prints '?'.
    const size_t s = StructureOf(structType) >> 12, t = TypeOf(structType);
    std::string text(s < StructureNames.size() ? StructureNames[s] : "?");
    text += ' ';
    text += t < TypeNames.size() ? TypeNames[t] : "?";
    if (IsArrayElement(structType)) text += " ARRAY";
    return text;
}

void DumpData(const TQuillet& engine, std::ostream& out, size_t first) {
    const TRuntime& runtime = engine.Runtime();
    for (size_t i = first; i < runtime.DataTable.size(); ++i) {
        const TData& d = runtime.DataTable[i];
        out << d.Name << '\t' << StructureText(d.StructType) << '\t' << ValueText(runtime, d)
            << '\n';
    }
}

void WriteLog(const TQuillet& engine, std::ostream& out) {
    for (const TLogLine& line : engine.Log()) {
        out << line.Position.Line << '\t' << line.Position.Column << '\t' << line.Message() << '\t'
            << line.Detail() << "  " << line.Extra() << '\n';
    }
}

int RunText(const std::string& text, const TRunOptions& options, std::ostream& out,
            std::ostream& err) {
    TCommandLineHost host(options.Input, out, err,
                          {options.PlugDir, options.ExtDir, options.FilesRoot});
    TQuillet engine(&host);
    return RunScript(engine, host, text, options, out);
}

int RunScript(TQuillet& engine, TCommandLineHost& host, const std::string& text,
              const TRunOptions& options, std::ostream& out) {
    if (!engine.Compile(text)) {
        WriteLog(engine, out);
        // A failed compile prints its log and never runs.
        return 1;
    }
    // Run variables are written after the compile and before the main list runs.
    host.WriteRunVariables(engine);
    // the host reports a fault
    if (!engine.RunMain()) return 3;
    // Only a run that ended well is dumped.
    if (options.Dump) DumpData(engine, out, options.DumpAll ? 0 : host.FirstScriptItem());
    return 0;
}

} // namespace octaro::quillet
