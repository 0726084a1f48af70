// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/check_figures.h"

#include <QStringList>
#include <optional>

#include "analysis/hypothesis_tests.h"
#include "checks/checks.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

namespace {

// A statistic, or an α as the tables give it, with 4 decimals.
QString Figure(std::optional<double> value) {
    // An absent value prints as NO_VALUE, so a caller can pass an empty optional straight through.
    return QString::fromStdString(value ? FormatNumber(*value, 4) : std::string(NO_VALUE));
}

// "= 0.7939" or "< 0.0001": a p with 4 significant digits.
QString P(std::optional<double> p) {
    const QString text = QString::fromStdString(PValueText(p));
    // The sign belongs to this text: the callers' templates put nothing between the formula and
    // %1, so a "<" from PValueText must not get "= " before it.
    return text.startsWith(QLatin1Char('<')) ? text : QStringLiteral("= ") + text;
}

// What the check reads from a typed box: the characters of the number it
// reads, 0 when there is none.
QString ReadPart(std::string_view typed) {
    const NumberReading reading = ReadNumber(typed);
    if (reading.used == 0) return QStringLiteral("0");
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(typed.data(), static_cast<qsizetype>(reading.used)).trimmed();
}

// For example, 16.919 implies α = 0.0500; with p = 0.7792, p < α is false and the check does not
// reject.
const QString REJECTED_WHEN = QStringLiteral("Con los valores de tablas de un α, se rechaza cuando p < α.");

// Where the check's working table is: the row of the same test in «Pruebas adicionales», on the same 50 values.
QString WorkingPlace(std::string_view test) {
    return QStringLiteral("Su desarrollo, en «Pruebas adicionales» (Ctrl+P): doble clic en la fila «%1».")
        .arg(QString::fromUtf8(test.data(), static_cast<qsizetype>(test.size())));
}

}  // namespace

// √600 is √(12·50): a uniform value on 0 to 1 has variance 1/12, and the mean is of 50 values.
QString MeanFigures(const GeneratedSequence& sequence, std::string_view acceptance) {
    const TestMeasurement test = MeanMeasurement(CheckedValues(sequence));
    // The number shown comes from ReadPart and its α from TextToNumber on the same text; the two
    // must read it alike, or the line would pair a number with another's α.
    const QString z = ReadPart(acceptance);
    return QStringList{
        QStringLiteral("Z₀ = (promedio − 0.5)·√600 = %1").arg(Figure(test.statistic)),
        QStringLiteral("p (dos colas) = 2(1 − Φ(|Z₀|)) %1").arg(P(test.p)),
        QStringLiteral("z = %1 implica α = 2(1 − Φ(z)) = %2")
            .arg(z, Figure(NormalImpliedAlpha(TextToNumber(acceptance)))),
        REJECTED_WHEN, WorkingPlace(MEAN_TEST_NAME)}
        .join(QLatin1Char('\n'));
}

// Takes no typed limits, so it has no implied α line. The p doubles the smaller tail: an upper
// tail of 0.1807 gives 0.3614.
QString VarianceFigures(const GeneratedSequence& sequence) {
    const TestMeasurement test = VarianceMeasurement(CheckedValues(sequence));
    return QStringList{
        QStringLiteral("X = 600·S² = %1 (los límites escritos se dividen entre 600)")
            .arg(Figure(test.statistic)),
        QStringLiteral("p (dos colas) = 2·mín(F₄₉(X), 1 − F₄₉(X)) %1").arg(P(test.p)),
        REJECTED_WHEN, WorkingPlace(VARIANCE_TEST_NAME)}
        .join(QLatin1Char('\n'));
}

QString ChiSquareFigures(const GeneratedSequence& sequence, std::string_view theoretical) {
    const TestMeasurement test = ChiSquareMeasurement(CheckedValues(sequence));
    const QString typed = ReadPart(theoretical);
    // Without degrees of freedom there is no distribution to read α from, so it stays empty.
    const std::optional<double> alpha =
        test.degreesOfFreedom
            ? ChiSquareImpliedAlpha(TextToNumber(theoretical), *test.degreesOfFreedom)
            : std::nullopt;
    // The third line repeats %1, and one argument fills both places.
    return QStringList{
        QStringLiteral("X₀ = Σ (O − 5)²/5 = %1").arg(Figure(test.statistic)),
        QStringLiteral("p = 1 − F₉(X₀) %1").arg(P(test.p)),
        QStringLiteral("%1 implica α = 1 − F₉(%1) = %2").arg(typed, Figure(alpha)),
        REJECTED_WHEN, WorkingPlace(CHI_SQUARE_TEST_NAME)}
        .join(QLatin1Char('\n'));
}
