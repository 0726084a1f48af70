// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab: the teacher's command line over the core. Parsing and
// printing live in lab/; this only hands them the arguments and the streams.
#include <unistd.h>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "lab/commands.h"
#include "lab/output_stream.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    const int status = RunLab(arguments, out, std::cerr);
    out.flush();
    if (output.Failure() == 0) return status;
    std::cerr << "velmora-lab: no se pudo escribir la salida: " << OutputFailureReason(output.Failure()) << "\n";
    return EXIT_BAD_INPUT;
}
