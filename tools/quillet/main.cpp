// quillet: the command-line runner for Quillet scripts.
#include "QuilletCheck.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const int code = octaro::quillet::RunQuillet(argc, argv, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
