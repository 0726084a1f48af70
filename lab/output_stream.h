// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab's standard output: written through a fixed buffer straight to
// the file descriptor, keeping the reason of the first write that failed so
// that the program can say it.
#pragma once

#include <streambuf>
#include <string>

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // errno of the first failed write; 0 while every write went through.
    [[nodiscard]] int Failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    bool WriteOut(const char* bytes, std::size_t count);

    int fd_;
    int failure_ = 0;
    char buffer_[1 << 16];
};

// Why the output could not be written, in Spanish: ENOSPC → «no queda espacio
// en el disco».
[[nodiscard]] std::string OutputFailureReason(int error);
