// quillet: the command-line runner for Quillet scripts.
#include "QuilletCheck.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // a script's questions are asked only of someone at a terminal
    std::istream* input = isatty(STDIN_FILENO) ? &std::cin : nullptr;
    const int code = octaro::quillet::RunQuillet(argc, argv, std::cout, std::cerr, input);
    std::cout.flush();
    return code;
}
