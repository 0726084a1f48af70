// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module's export: the worker passes a request's JSON and
// reads the answer's, which stays valid until the next call.
#include <string>

#include "web/call.h"

extern "C" const char* velmora_call(const char* request) {
    static std::string answer;
    answer = AnswerCall(request);
    return answer.c_str();
}
