// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the export: the 300 bytes of Datos.bdl for any run a
// generator makes (and for any finite values at all), and the writer through
// system calls that fail, or take part of the bytes, where the input says.
// Nothing here touches a real file.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "export/export_sequence.h"
#include "export/export_system_calls.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/method_sequence.h"

namespace {

// What a record may hold: NumberToText's characters (its exponent's 'e' and
// '+' included), the blanks that fill it and the TAB that ends a value.
constexpr std::string_view RECORD_CHARACTERS = " 0123456789-.e+\t";

void CheckBytes(const GeneratedSequence& sequence) {
    const std::string bytes = ExportBytes(sequence);
    Check(bytes.size() == static_cast<std::size_t>(SEQUENCE_LENGTH * EXPORT_RECORD_LENGTH));
    Check(bytes.find_first_not_of(RECORD_CHARACTERS) == std::string::npos);
}

// System calls on one pretend file; each call fails, or a write takes only
// part of its bytes, as the next input byte says. Once the input is used up
// every call succeeds, so that every run ends.
struct PretendSystem {
    explicit PretendSystem(FuzzInput& from) : input(from) {}

    FuzzInput& input;
    std::string written;
    bool renamed = false;
    bool temporaryRemoved = false;
    bool unlinkFailed = false;

    bool Fails() {
        const std::uint8_t byte = input.Byte();
        if (byte < 0xF0) return false;
        constexpr int ERRORS[] = {ENOSPC, EACCES, EROFS, ENAMETOOLONG, ENOENT, EIO, EMFILE, EINTR};
        errno = ERRORS[byte % std::size(ERRORS)];
        return true;
    }

    ExportSystemCalls Calls() {
        ExportSystemCalls calls;
        calls.mkstempat = [this](int, char* path) {
            if (Fails()) return -1;
            char* x = std::strstr(path, "XXXXXX");
            Check(x != nullptr);
            std::memcpy(x, "fuzz01", 6);
            return 7;
        };
        calls.write = [this](int fd, const void* bytes, size_t count) -> ssize_t {
            Check(fd == 7 && count > 0);
            if (Fails()) return -1;
            const std::uint8_t part = input.Byte();
            const size_t taken = part == 0 ? count : std::min<size_t>(count, part % 8);
            written.append(static_cast<const char*>(bytes), taken);
            return static_cast<ssize_t>(taken);
        };
        calls.fchmod = [this](int, mode_t) { return Fails() ? -1 : 0; };
        calls.fsync = [this](int) { return Fails() ? -1 : 0; };
        calls.close = [this](int) { return Fails() ? -1 : 0; };
        calls.renameat = [this](int, const char*, const char* to) {
            Check(std::string_view(to).ends_with(EXPORT_FILE_NAME));
            if (Fails()) return -1;
            renamed = true;
            return 0;
        };
        calls.unlinkat = [this](int, const char* path) {
            // Only the hidden temporary file beside Datos.bdl is ever removed.
            Check(std::string_view(path).find(".Datos.bdl.") != std::string_view::npos);
            if (Fails()) {
                // A temporary file that is not there any more does not remain.
                unlinkFailed = errno != ENOENT;
                return -1;
            }
            temporaryRemoved = true;
            return 0;
        };
        calls.openat = [](int, const char*, int) {
            errno = ENOENT;
            return -1;
        };
        return calls;
    }
};

void CheckWriter(const GeneratedSequence& sequence, FuzzInput& input) {
    PretendSystem system(input);
    // No open folder (-1): every real call on it fails, so the old file's
    // permissions and the clean-up of left-over temporary files find nothing.
    const std::optional<std::string> message =
        ExportSequenceThrough(system.Calls(), sequence, -1, "/nonexistent-velmora-fuzz/Datos.bdl");
    if (!message) {
        // Datos.bdl took the whole file.
        Check(system.renamed && system.written == ExportBytes(sequence));
        return;
    }
    Check(!system.renamed);
    Check(message->starts_with("No se pudo exportar Datos.bdl: ") && message->ends_with("."));
    // A temporary file is said to remain only when its removal failed.
    Check((message->find("Queda un archivo temporal") != std::string::npos) == system.unlinkFailed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t kind = input.Byte();
    GeneratedSequence sequence;
    if (kind % 2 == 0) {
        sequence = MethodSequence(kind / 2, input);
    } else {
        // The generators give only finite values; any of those must fit the format.
        for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
            const double value = input.AnyDouble();
            sequence.uniform[i] = std::isfinite(value) ? value : 0.0;
        }
    }
    CheckBytes(sequence);
    CheckWriter(sequence, input);
    return 0;
}
