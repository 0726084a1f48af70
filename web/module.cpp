// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module's export: the worker passes a request's JSON and
// reads the answer's, which stays valid until the next call. A long call's
// progress goes to the worker's onProgress (given when it made the module).
#include <emscripten/emscripten.h>

#include <string>

#include "web/call.h"

EM_JS(void, velmora_progress, (double done, double planned), {
    if (Module['onProgress']) Module['onProgress'](done, planned);
});

extern "C" const char* velmora_call(const char* request) {
    static std::string answer;
    answer = AnswerCall(request, [](std::size_t done, std::size_t planned) {
        velmora_progress(static_cast<double>(done), static_cast<double>(planned));
    });
    return answer.c_str();
}
