// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab as a whole process, start to exit, as a teacher runs it: the
// report of one file, a run of a million values, the report of a million
// values with the first-repeat search; and that search alone. At 10^7
// values each process has beside it a bare loop that writes or reads the
// same bytes. (The peak resident memory is measured apart, with
// /usr/bin/time: a spawned child's ru_maxrss starts at this process's own
// peak, which holds a million values.) And, in this process, generar's
// tsv of a million values written to nowhere, beside a bare to_chars loop.
// And a class folder of 10,000 and 40,000 students walked, alone and graded
// by pruebas --resumen, to show the time grows as n log n, not n².
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "checks/checks.h"
#include "checks/first_repeat.h"
#include "export/export_sequence.h"
#include "generators/generators.h"
#include "generators/method_run.h"
#include "lab/run_output.h"
#include "lab/submissions.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> MINIMAL_STANDARD = {"1", "16807", "2147483647"};

// The files the runs read, written once into a folder of their own: a
// Datos.bdl from the linear screen, its 50 values as text, and a million
// values of the minimal standard generator, which has no repeat among them,
// so that the search goes through all.
class Files {
public:
    Files() {
        std::string pattern = (fs::temp_directory_path() / "lab-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        GeneratedSequence sequence;
        GenerateForScreen(Method::Linear, std::vector<std::string>{"302", "40", "13", "33"}, sequence);
        if (ExportSequence(sequence, folder_)) std::abort();
        Write("cincuenta.txt", ValueLines(CheckedValues(sequence)));
        Write("millon.txt", ValueLines(RunMethod(Method::Multiplicative, MINIMAL_STANDARD, 1'000'000).uniform));
    }
    // generar's own output of 10^7 values in the given form, made on first use.
    std::string TenMillion(const std::string& format) const {
        const std::string path = Path("diez-millones." + format);
        if (!fs::exists(path)) {
            const std::string command = std::string(VELMORA_LAB) +
                                        " generar multiplicativo 1 16807 2147483647 --cantidad 10000000 --formato " +
                                        format + " > " + path;
            if (std::system(command.c_str()) != 0) std::abort();
        }
        return path;
    }
    // A folder of `students` sub-folders, each with a Datos.bdl of its own
    // values (its number in the first two records), made on first use.
    std::string Class(long students) const {
        const fs::path folder = folder_ / ("clase-" + std::to_string(students));
        if (!fs::exists(folder)) {
            fs::create_directory(folder);
            for (long k = 0; k < students; ++k) {
                char records[301];
                std::snprintf(records, sizeof records, " .%04ld .%04ld", k / 10000, k % 10000);
                std::string bytes(records);
                while (bytes.size() < 300) bytes += " .5   ";
                const fs::path student = folder / ("alumno-" + std::to_string(k));
                fs::create_directory(student);
                std::ofstream(student / "Datos.bdl", std::ios::binary) << bytes;
            }
        }
        return folder.string();
    }
    ~Files() { fs::remove_all(folder_); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

private:
    static std::string ValueLines(std::span<const double> values) {
        std::string text;
        for (double value : values) text += FullPrecisionText(value) + "\n";
        return text;
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    fs::path folder_;
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

// Runs velmora-lab with its output thrown away and waits for it; a run that
// fails stops the benchmark, so that no failure is timed as a success.
void RunLab(benchmark::State& state, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VELMORA_LAB);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("velmora-lab failed");
    posix_spawn_file_actions_destroy(&actions);
}

void BM_Process(benchmark::State& state, std::vector<std::string> arguments) {
    for (auto& argument : arguments) {
        if (argument.starts_with("@")) argument = TheFiles().Path(argument.substr(1));
    }
    for (auto _ : state) RunLab(state, arguments);
}

// generar and pruebas on 10^7 values; "%lista" is generar's list of them.
void BM_TenMillion(benchmark::State& state, std::vector<std::string> arguments) {
    for (auto& argument : arguments) {
        if (argument.starts_with("%")) argument = TheFiles().TenMillion(argument.substr(1));
    }
    BM_Process(state, std::move(arguments));
}

// The bare loop beside generar's list: the same recurrence, the same lines
// ("n   0.1234"), written through a fixed buffer to /dev/null.
void BM_BareLoopWritesTheList(benchmark::State& state) {
    for (auto _ : state) {
        std::FILE* out = std::fopen("/dev/null", "w");
        char buffer[1 << 16];
        std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
        std::uint64_t x = 1;
        for (int n = 1; n <= 10'000'000; ++n) {
            x = x * 16807 % 2147483647;
            std::fprintf(out, "%d   %.4f\n", n, static_cast<double>(x) / 2147483647.0);
        }
        std::fclose(out);
    }
}

// The bare loop beside pruebas: one pass that reads generar's list and
// parses the value of each line.
void BM_OneParsePass(benchmark::State& state) {
    const std::string path = TheFiles().TenMillion("lista");
    for (auto _ : state) {
        std::FILE* in = std::fopen(path.c_str(), "r");
        char line[128];
        double sum = 0;
        while (std::fgets(line, sizeof line, in) != nullptr) {
            const char* value = std::strrchr(line, ' ');
            double parsed = 0;
            std::from_chars(value + 1, line + std::strlen(line), parsed);
            sum += parsed;
        }
        std::fclose(in);
        benchmark::DoNotOptimize(sum);
    }
}

// Bytes sent nowhere, so that only their making is timed.
class DiscardedBytes : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// generar's tsv of 10^6 values of the minimal standard generator, in this
// process: the run and the text of its lines.
void BM_GenerarTsvMillion(benchmark::State& state) {
    DiscardedBytes nowhere;
    std::ostream out(&nowhere);
    for (auto _ : state) {
        const RunEnding ending = WriteValueLines(out, Method::Multiplicative, MINIMAL_STANDARD, 1'000'000);
        benchmark::DoNotOptimize(ending);
    }
}

// The bare loop beside it: the same recurrence, the same lines ("n TAB
// value", the value's shortest digits) by to_chars into one buffer.
void BM_BareLoopWritesTheTsv(benchmark::State& state) {
    std::string text;
    for (auto _ : state) {
        std::uint64_t x = 1;
        char line[64];
        for (int n = 1; n <= 1'000'000; ++n) {
            x = x * 16807 % 2147483647;
            char* end = std::to_chars(line, line + sizeof line, n).ptr;
            *end++ = '\t';
            end = std::to_chars(end, line + sizeof line, static_cast<double>(x) / 2147483647.0,
                                std::chars_format::fixed)
                      .ptr;
            *end++ = '\n';
            text.append(line, end);
            if (text.size() >= (1 << 16)) text.clear();
        }
        benchmark::DoNotOptimize(text.data());
    }
}

BENCHMARK(BM_GenerarTsvMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopWritesTheTsv)->Unit(benchmark::kMillisecond);

// The smallest process, as a yardstick.
BENCHMARK_CAPTURE(BM_Process, Version, {"--version"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, Tablas, {"tablas"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, PruebasDatosBdl, {"pruebas", "@Datos.bdl"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, PruebasDatosBdlJson, {"pruebas", "--formato", "json", "@Datos.bdl"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, PruebasTexto50, {"pruebas", "@cincuenta.txt"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, Generar50, {"generar", "lineal", "302", "40", "13", "33"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, GenerarMillonLista,
                  {"generar", "multiplicativo", "1", "16807", "2147483647", "--cantidad", "1000000"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, GenerarMillonTsv,
                  {"generar", "multiplicativo", "1", "16807", "2147483647", "--cantidad", "1000000", "--formato", "tsv"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, GenerarMillonJson,
                  {"generar", "multiplicativo", "1", "16807", "2147483647", "--cantidad", "1000000", "--formato", "json"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, PruebasMillon, {"pruebas", "@millon.txt"})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_CAPTURE(BM_TenMillion, GenerarDiezMillonesLista,
                  {"generar", "multiplicativo", "1", "16807", "2147483647", "--cantidad", "10000000"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BareLoopWritesTheList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_TenMillion, GenerarDiezMillonesTsv,
                  {"generar", "multiplicativo", "1", "16807", "2147483647", "--cantidad", "10000000", "--formato", "tsv"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_TenMillion, GenerarDiezMillonesJson,
                  {"generar", "multiplicativo", "1", "16807", "2147483647", "--cantidad", "10000000", "--formato", "json"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_TenMillion, PruebasDiezMillonesLista, {"pruebas", "%lista"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OneParsePass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_TenMillion, PruebasDiezMillonesTsv, {"pruebas", "%tsv"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_TenMillion, PruebasDiezMillonesJson, {"pruebas", "%json"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The first-repeat search alone, on values that all differ.
void BM_FindFirstRepeat(benchmark::State& state) {
    const MethodRun run = RunMethod(Method::Multiplicative, MINIMAL_STANDARD, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FindFirstRepeat(run.uniform));
}
BENCHMARK(BM_FindFirstRepeat)->Arg(50)->Arg(50'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The cycle search in a process: generar's json of the screen's 50 values
// carries the cycle within the windows' 10^7 states (here «más de …»), ciclo
// measures the standard generator's 2^31 − 2.
BENCHMARK_CAPTURE(BM_Process, Generar50JsonEstandarMinimo,
                  {"generar", "multiplicativo", "1", "16807", "2147483647", "--formato", "json"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Process, CicloEstandarMinimo, {"ciclo", "multiplicativo", "1", "16807", "2147483647"})
    ->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The walk of a class folder alone, in this process.
void BM_ListSubmissionsOfAClass(benchmark::State& state) {
    const std::vector<std::string> arguments = {TheFiles().Class(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(ListSubmissions(arguments));
}
BENCHMARK(BM_ListSubmissionsOfAClass)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The class table of it, as a process.
void BM_ClassTable(benchmark::State& state) {
    const std::string folder = TheFiles().Class(state.range(0));
    for (auto _ : state) RunLab(state, {"pruebas", "--resumen", "--formato", "tsv", folder});
}
BENCHMARK(BM_ClassTable)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
