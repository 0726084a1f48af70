// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/output_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "export/system_error_reason.h"

// Gathers output in a fixed buffer and sends it to the descriptor, remembering the first error. A
// full buffer, a large piece and a flush all go through sync and WriteOut. After a failure
// WriteOut writes nothing more, so what is held is dropped. Flush before asking Failure, since
// held bytes have not been tried yet.
DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

DescriptorOutput::~DescriptorOutput() { sync(); }

bool DescriptorOutput::WriteOut(const char* bytes, std::size_t count) {
    while (count > 0 && failure_ == 0) {
        const ssize_t written = write(fd_, bytes, count);
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so EIO is recorded to keep failure_ nonzero.
            failure_ = written < 0 ? errno : EIO;
            break;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return failure_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (sync() != 0) return traits_type::eof();
    // An eof argument asks only for the flush; not_eof turns it into a value that means success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
    const auto room = static_cast<std::streamsize>(epptr() - pptr());
    if (count <= room) {
        std::memcpy(pptr(), bytes, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    // A piece larger than the room goes out whole after what is held.
    if (sync() != 0 || !WriteOut(bytes, static_cast<std::size_t>(count))) return 0;
    return count;
}

int DescriptorOutput::sync() {
    // Measured before setp, which moves pptr back to the start.
    const auto held = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + sizeof buffer_);
    return WriteOut(buffer_, held) ? 0 : -1;
}

std::string OutputFailureReason(int error) {
    switch (error) {
        case EPIPE: return "quien la leía la cerró antes de tiempo";
        case EBADF: return "la salida estándar está cerrada";
        default: return SystemErrorReason(error);
    }
}
