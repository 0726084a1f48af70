// SPDX-License-Identifier: GPL-3.0-or-later
// The module's calls answered natively, for the page's tests: each line of
// standard input is one request, each line of standard output its answer.
#include <iostream>
#include <string>

#include "web/call.h"

int main() {
    std::string request;
    while (std::getline(std::cin, request)) std::cout << AnswerCall(request) << '\n';
    return 0;
}
