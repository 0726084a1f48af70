// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/working_rows.h"

#include <cmath>

#include "generators/list_lines.h"
#include "generators/method_recurrence.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

namespace {

// The rules as docs/guia.md words them.
constexpr std::string_view BY_M_MINUS_ONE = "x(i) / (m − 1)";
// The remainder takes m rounded, while the scale takes it as typed. With m = 16.4 the operation
// shows mod 16 but the number is divided by 15.4, so the row has to say so.
constexpr std::string_view BY_M_AS_TYPED = "al dividir entre m − 1 se usa m tal como se escribió";
constexpr std::string_view BY_ONE_HUNDRED = "x(i) / 100, sea cual sea m";
constexpr std::string_view BY_TEN_THOUSAND = "x(i) / 10 000";
constexpr std::string_view OPERANDS_ROUNDED =
    "cada operando se redondea al entero más cercano (un empate, como 2.5, va al par)";
// Noted only where it can be seen, for a negative dividend with a remainder other than 0: -7 mod 3
// is written as -1, not 2.
constexpr std::string_view SIGN_KEPT = "el resto conserva el signo del dividendo";
constexpr std::string_view QUOTIENT_ROUNDED = "redondeando cada cociente al entero más cercano (un empate va al par)";
constexpr std::string_view OUT_OF_RANGES = "un valor negativo o de 100 000 000 o más da 0";
constexpr std::string_view FIRST_SQUARE_WHOLE =
    "en el primer paso de Cuadrados Medios, un cuadrado menor que 10 000 se guarda entero";
constexpr std::string_view FOUR_DIGITS = "los dígitos centrales se escriben con cuatro cifras";
constexpr std::string_view SEED_POSITION = "los puestos de las cinco semillas valen 0";
constexpr std::string_view FIRST_IS_SECOND_SEED = "el primer valor es la segunda semilla";

// Operands are written in full precision so that the arithmetic can be redone by hand from the
// row; only the final value of NumberCell is cut to four decimals.
std::string Text(double value) { return FullPrecisionText(value); }

// A factor after «·» or «+», in parentheses when negative: 5·(-3).
std::string Factor(double value) { return value < 0 ? "(" + Text(value) + ")" : Text(value); }

// The finite test comes first because trunc leaves an infinity equal to itself, which would pass
// for whole.
bool IsWhole(double value) { return std::isfinite(value) && std::trunc(value) == value; }

// Rules stand in the note in the order of the calls, and nothing removes repeats, so a caller adds
// each rule at most once per row.
void AddNote(std::string& note, std::string_view rule) {
    if (!note.empty()) note += "; ";
    note += rule;
}

std::string Joined(std::span<const double> values) {
    std::string text;
    for (double value : values) text += (text.empty() ? "" : ", ") + Text(value);
    return text;
}

// Four digits with their leading zeros, as the middle-digit methods take them.
std::string Digits(double x) {
    // Text that is not a whole number from 0 to 9999 is written as it is. The bound also keeps 4 -
    // digits.size() below from wrapping around, since both are unsigned. 7 gives 0007, and 12345
    // stays 12345.
    if (!IsWhole(x) || x < 0 || x >= 10'000) return Text(x);
    const std::string digits = IntegerToText(static_cast<long long>(x));
    return std::string(4 - digits.size(), '0') + digits;
}

// A middle-digit factor after «·» or before «²»: its digits, or (-70).
std::string DigitsFactor(double x) { return x < 0 ? Factor(x) : Digits(x); }

std::string DigitsPair(const MiddleProductRecurrence::State& last) { return Digits(last[0]) + ", " + Digits(last[1]); }

// The raw value comes as text so that middle-digit rows keep their leading zeros, and the quotient
// comes already computed, so the cell shows the caller's value and not a second division.
std::string NumberCell(const std::string& raw, double scale, double uniform) {
    return raw + " / " + Text(scale) + " = " + FormatNumber(uniform, 4);
}

// Each overload spells out the formula of its dividend type, so a change to how that type computes
// must be made here too. The leading coefficient needs no parentheses; later negative factors do:
// a = 5, x = -3, c = -2 gives 5·(-3) + (-2).
std::string DividendText(const LinearDividend& d, double x) { return Text(d.a) + "·" + Factor(x) + " + " + Factor(d.c); }
std::string DividendText(const MultiplicativeDividend& d, double x) { return Text(d.a) + "·" + Factor(x); }
std::string DividendText(const QuadraticDividend& d, double x) {
    return Text(d.a) + "·" + Factor(x) + "² + " + Factor(d.b) + "·" + Factor(x) + " + " + Factor(d.c);
}
// The parentheses of Factor matter here: -3² would read as the negative of 9, while (-3)² is 9.
std::string DividendText(const SquareDividend&, double x) { return Factor(x) + "²"; }

// The general rule for every dividend without an overload of its own. For a SquareDividend the
// plain function below is preferred to this template.
template <typename Dividend>
std::string_view ScaleRule(const Dividend&) { return BY_M_MINUS_ONE; }
std::string_view ScaleRule(const SquareDividend&) { return BY_ONE_HUNDRED; }

// State and operation stay as far as they were written; the notes gathered so far give way to the
// refusal line. RowsOf recognises a refused row by the NO_VALUE in next.
WorkingRow RefusedRow(WorkingRow row, int step, Refusal refusal) {
    row.next = NO_VALUE;
    row.number = NO_VALUE;
    row.note = RefusalLine({.step = step, .refusal = refusal});
    return row;
}

// «dividend = d; d mod m = r» with the rules of the remainder that act.
std::string RemainderText(const std::string& written, double dividend, double modulus, const Stepped<double>& next,
                          std::string& note) {
    std::string operation = written + " = " + Text(dividend);
    // A refused step has no remainder, and its state means nothing, so the text ends at the
    // dividend.
    if (next.refusal) return operation;
    // The remainder is of the rounded operands, as IntegerMod takes them.
    operation += "; " + Text(RoundHalfEven(dividend)) + " mod " + Text(RoundHalfEven(modulus)) + " = " + Text(next.state);
    // Noted when rounding changes an operand: a modulus of 2.5 is shown as 2 in the operation,
    // which would look like a slip without the rule.
    if (!IsWhole(dividend) || !IsWhole(modulus)) AddNote(note, OPERANDS_ROUNDED);
    if (dividend < 0 && next.state != 0) AddNote(note, SIGN_KEPT);
    return operation;
}

// The rows of one recurrence. Each overload of StepRow writes one step of
// its method from the state and the step's result, both from the recurrence.
template <typename Dividend>
WorkingRow StepRow(const CongruentialRecurrence<Dividend>& r, double x, const Stepped<double>& next, int step) {
    WorkingRow row{.state = Text(x)};
    // The dividend is evaluated by the recurrence's own function, not from the written text. The
    // remainder is taken from next, so the row cannot disagree with the run.
    row.operation = RemainderText(DividendText(r.dividend, x), r.dividend(x), r.modulus, next, row.note);
    if (next.refusal) return RefusedRow(row, step, *next.refusal);
    row.next = Text(next.state);
    row.number = NumberCell(row.next, r.scale, r.Uniform(next.state));
    AddNote(row.note, ScaleRule(r.dividend));
    // A SquareDividend is scaled by 100 whatever m is, so a fractional m needs no remark there.
    if (!IsWhole(r.modulus) && ScaleRule(r.dividend) == BY_M_MINUS_ONE) AddNote(row.note, BY_M_AS_TYPED);
    return row;
}

// The oldest and the newest value of the state are added, and the new value stands at the back of
// the next state. With 65 in front, 69 at the back and m = 100: 65 + 69 = 134; 134 mod 100 = 34,
// and the number is 34 / 99.
WorkingRow StepRow(const AdditiveRecurrence& r, const AdditiveRecurrence::State& last,
                   const Stepped<AdditiveRecurrence::State>& next, int step) {
    WorkingRow row{.state = Joined(last)};
    const double dividend = last.front() + last.back();
    // Only the newest value is the remainder; wrapping it alone lets RemainderText serve this
    // method as well as the congruential ones.
    const Stepped<double> remainder{.state = next.state.back(), .refusal = next.refusal};
    const std::string written = Text(last.front()) + " + " + Factor(last.back());
    row.operation = RemainderText(written, dividend, r.modulus, remainder, row.note);
    if (next.refusal) return RefusedRow(row, step, *next.refusal);
    row.next = Joined(next.state);
    row.number = NumberCell(Text(next.state.back()), r.modulus - 1.0, r.Uniform(next.state.back()));
    AddNote(row.note, BY_M_MINUS_ONE);
    if (!IsWhole(r.modulus)) AddNote(row.note, BY_M_AS_TYPED);
    return row;
}

// «written = P; P / 100 = q ≈ r; r mod 10000 = d» as MiddleDigits cuts P.
std::string MiddleDigitsText(const std::string& written, double product, double digits, std::string& note) {
    std::string operation = written + " = " + Text(product);
    const DigitsCut cut = DigitsCutOf(product);
    // A divisor of 0 marks a product outside the ranges that can be cut. There is no quotient to
    // show, so the text goes straight to the digits the recurrence gave.
    if (cut.divisor == 0.0) {
        AddNote(note, OUT_OF_RANGES);
        return operation + "; " + Digits(digits);
    }
    const double quotient = product / cut.divisor;
    const double rounded = RoundHalfEven(quotient);
    operation += "; " + Text(product) + " / " + Text(cut.divisor) + " = " + Text(quotient);
    // The rounded quotient appears only when it differs. With divisor 100 and lastFour, 5735² =
    // 32890225 gives 328902.25 ≈ 328902, then mod 10000 = 8902.
    if (rounded != quotient) {
        operation += " ≈ " + Text(rounded);
        AddNote(note, QUOTIENT_ROUNDED);
    }
    // Without lastFour the rounded quotient already is the result, so no remainder is written.
    if (cut.lastFour) operation += "; " + Text(rounded) + " mod 10000 = " + Digits(digits);
    return operation;
}

void AddDigitsNotes(std::string& note, double digits) {
    // Below 1000 the digits are shown with leading zeros that the arithmetic does not produce,
    // which the note explains.
    if (IsWhole(digits) && digits >= 0 && digits < 1'000) AddNote(note, FOUR_DIGITS);
    AddNote(note, BY_TEN_THOUSAND);
}

// Shared by the three middle-digit methods. The operation is written first because it may add
// notes, which then precede those on the digits and the scale.
WorkingRow DigitsRow(const std::string& state, const std::string& written, double product, double digits) {
    WorkingRow row{.state = state};
    row.operation = MiddleDigitsText(written, product, digits, row.note);
    row.next = Digits(digits);
    row.number = NumberCell(row.next, MIDDLE_DIGITS_SCALE, digits / MIDDLE_DIGITS_SCALE);
    AddDigitsNotes(row.note, digits);
    return row;
}

WorkingRow StepRow(const MiddleSquareRecurrence&, double x, const Stepped<double>& next, int) {
    return DigitsRow(Digits(x), DigitsFactor(x) + "²", x * x, next.state);
}

WorkingRow StepRow(const ConstantMultiplierRecurrence& r, double x, const Stepped<double>& next, int) {
    return DigitsRow(Digits(x), Digits(x) + "·" + Factor(r.constant), x * r.constant, next.state);
}

WorkingRow StepRow(const MiddleProductRecurrence&, const MiddleProductRecurrence::State& last,
                   const Stepped<MiddleProductRecurrence::State>& next, int) {
    const std::string written = Digits(last[0]) + "·" + DigitsFactor(last[1]);
    WorkingRow row = DigitsRow(DigitsPair(last), written, last[0] * last[1], next.state[1]);
    // DigitsRow wrote only the new factor; the state of this method is the pair, while the number
    // rightly keeps the new factor alone.
    row.next = DigitsPair(next.state);
    return row;
}

// The row of the first listed value, which Start gives.
template <typename Dividend>
WorkingRow FirstRow(const CongruentialRecurrence<Dividend>& r, const Stepped<double>& first) {
    // Start already took step 1 from the seed, so its result is shown as that step, without
    // computing it again.
    return StepRow(r, r.seed, first, 1);
}
WorkingRow FirstRow(const ConstantMultiplierRecurrence& r, const Stepped<double>& first) {
    return StepRow(r, r.seed, first, 1);
}
WorkingRow FirstRow(const MiddleSquareRecurrence& r, const Stepped<double>& first) {
    const double square = r.seed * r.seed;
    // Written as a negated range so that a square that is not a number also takes the ordinary
    // row. Seed 57 gives 3249, kept whole below; seed 120 gives 14400 and is cut as usual.
    if (!(square >= 0 && square < 10'000)) return StepRow(r, r.seed, first, 1);
    WorkingRow row{.state = Digits(r.seed), .operation = DigitsFactor(r.seed) + "² = " + Digits(first.state)};
    row.next = Digits(first.state);
    row.number = NumberCell(row.next, MIDDLE_DIGITS_SCALE, r.Uniform(first.state));
    AddNote(row.note, FIRST_SQUARE_WHOLE);
    AddDigitsNotes(row.note, first.state);
    return row;
}
WorkingRow FirstRow(const MiddleProductRecurrence& r, const Stepped<MiddleProductRecurrence::State>& first) {
    WorkingRow row{.state = DigitsPair(r.seeds), .operation = "segunda semilla: " + Digits(r.seeds[1])};
    if (first.refusal) return RefusedRow(row, 1, *first.refusal);
    // Listing the second seed involves no arithmetic and leaves the pair as it was, so both state
    // columns are equal; the first product comes in the next row.
    row.next = row.state;
    row.number = NumberCell(Digits(r.seeds[1]), MIDDLE_DIGITS_SCALE, r.Uniform(r.seeds[1]));
    AddNote(row.note, FIRST_IS_SECOND_SEED);
    AddNote(row.note, BY_TEN_THOUSAND);
    return row;
}

template <Recurrence R>
std::vector<WorkingRow> RowsOf(const R& r, std::size_t positions, std::size_t unlisted) {
    std::vector<WorkingRow> rows;
    // Numbers the row by its place, stores it and tells whether the run can go on: false once next
    // is empty or NO_VALUE.
    const auto numbered = [&rows](WorkingRow row) {
        row.n = IntegerToText(static_cast<long long>(rows.size() + 1));
        rows.push_back(std::move(row));
        return !rows.back().next.empty() && rows.back().next != NO_VALUE;
    };
    Stepped<typename R::State> current = r.Start();
    if constexpr (R::SEED_POSITIONS > 0) {
        for (std::size_t k = 0; k < current.state.size() && rows.size() < positions; ++k) {
            const std::string seeds = Joined(current.state);
            numbered({.state = seeds, .operation = "semilla " + IntegerToText(static_cast<long long>(k + 1)) + ": " +
                                                   Text(current.state[k]),
                      .next = seeds, .number = FormatNumber(0.0, 4), .note = std::string(SEED_POSITION)});
        }
    }
    const auto listedOnly = [&] {
        // The cut is limited to the rows there are, or the unsigned subtraction would wrap: 3 rows
        // with 5 unlisted leave none.
        rows.resize(rows.size() - std::min(rows.size(), unlisted));
        return rows;
    };
    // Seed rows written above are dropped as well, since a method that generates nothing shows no
    // working.
    if (!r.Generates()) return {};
    if constexpr (R::SEED_POSITIONS == 0) {
        if (positions == 0) return rows;
        if (!numbered(FirstRow(r, current))) return rows;
    }
    while (rows.size() < positions) {
        const Stepped<typename R::State> next = r.Step(current.state);
        // Steps are counted after the seeds: with five seed positions, row 6 is step 1.
        const int step = static_cast<int>(rows.size() + 1) - R::SEED_POSITIONS;
        if (!numbered(StepRow(r, current.state, next, step))) {
            // The refused row is set aside while the unlisted tail is cut, or it would be cut
            // itself. It keeps its number: with 5 unlisted and a refusal at row 13, rows 1 to 7
            // are followed by row 13.
            WorkingRow refused = std::move(rows.back());
            rows.pop_back();
            listedOnly();
            rows.push_back(std::move(refused));
            return rows;
        }
        current = next;
    }
    return listedOnly();
}

}  // namespace

std::vector<WorkingRow> WorkingRows(Method method, TypedTexts texts, int count) {
    // Must precede the conversion to size_t, where a negative count would become a huge one.
    if (count < 1) return {};
    const std::size_t unlisted = UnlistedTail(method);
    return VisitRecurrence(method, texts, [&](const auto& recurrence) {
        return RowsOf(recurrence, static_cast<std::size_t>(count), unlisted);
    });
}

std::array<std::string, 6> WorkingCells(const WorkingRow& row, char decimalPoint) {
    // The order must match WORKING_HEADERS, which heads these cells in the table.
    std::array<std::string, 6> cells = {row.n, row.state, row.operation, row.next, row.number, row.note};
    for (std::string& cell : cells) cell = ProseDecimals(std::move(cell), decimalPoint);
    return cells;
}

std::string WorkingTsv(std::span<const WorkingRow> rows, char decimalPoint) {
    std::string text;
    // Generic because the headers are string views and the cells are strings.
    const auto addLine = [&text](const auto& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            text += cells[k];
            text += k + 1 < cells.size() ? "\t" : "\n";
        }
    };
    addLine(WORKING_HEADERS);
    for (const WorkingRow& row : rows) addLine(WorkingCells(row, decimalPoint));
    return text;
}
