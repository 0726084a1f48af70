// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of velmora-lab, run on what the arguments said. Each writes
// its results to out and every refusal as one line to err, and returns the
// exit status.
#pragma once

#include <ostream>
#include <span>

#include "lab/command_line.h"

// The screen's list, or the values as tsv or json; --bdl writes the export
// of the first 50 values. A run refused at a step or that generates nothing
// is said on err (the list itself shows the refusal) with status 0.
[[nodiscard]] int RunGenerate(const GenerateCommand& command, std::ostream& out, std::ostream& err);

// One report per file, then with several files a summary; or with --resumen
// the class table alone. A folder stands for its Datos.bdl files. A refused
// file is said on err (and keeps its row) and the others are still tested; a
// sub-folder without a Datos.bdl is said on err too, but with --resumen only
// its row says so. Status 2 if any file was refused, else 1 if --estricto and
// a test was rejected, else 0.
[[nodiscard]] int RunTests(const TestsCommand& command, std::ostream& out, std::ostream& err);

// The four table values, one per line: the box's label, TAB, the value as
// «Valores de tablas» writes it.
[[nodiscard]] int RunTables(const TablesCommand& command, std::ostream& out, std::ostream& err);

// The run's cola μ and ciclo λ as «Pruebas adicionales» finds them, or why
// there is none: texto lines or {"metodo", "textos", "cola", "ciclo", "motivo"}.
[[nodiscard]] int RunCycle(const CycleCommand& command, std::ostream& out, std::ostream& err);

// The period theory, the measured cycle and the spectral test of the
// command's texts, as TheoryText or TheoryJson writes them; texts the theory
// refuses (m ≤ 1, beyond 2^53, a parameter not whole) give the reason on err too
// and EXIT_BAD_INPUT.
[[nodiscard]] int RunTheory(const TheoryCommand& command, std::ostream& out, std::ostream& err);

// The run's working as WorkingText, WorkingTsv or WorkingJson writes it; a
// refused step is its last row and is said on err too (EXIT_RUN_STOPPED), a
// method that generates nothing is said on err with no rows.
[[nodiscard]] int RunWorking(const WorkingCommand& command, std::ostream& out, std::ostream& err);

// Each test's fraction rejected over the command's runs and its p-values'
// histogram, as RepetitionText, RepetitionTsv or RepetitionJson writes them;
// runs left out (refused, or shorter than n) are said on err; none tested at all
// is a refusal with EXIT_BAD_INPUT.
[[nodiscard]] int RunRepeat(const RepeatCommand& command, std::ostream& out, std::ostream& err);

// The seed's exercises with their answers and worked solutions, as
// ExercisesText or ExercisesJson writes them.
[[nodiscard]] int RunExercises(const ExercisesCommand& command, std::ostream& out, std::ostream& err);

// The program: parses the arguments after its name and runs the command.
[[nodiscard]] int RunLab(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);
