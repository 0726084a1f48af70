// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab: the teacher's command line over the core. Parsing and
// printing live in lab/; this only hands them the arguments and the streams.
#include <iostream>
#include <string>
#include <vector>

#include "lab/commands.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = RunLab(arguments, std::cout, std::cerr);
    std::cout.flush();
    return std::cout.fail() ? EXIT_BAD_INPUT : status;
}
