// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/repetition_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/significance.h"
#include "numbers/number_text.h"
#include "screens/chart_ink.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"
#include "screens/view_words.h"

namespace {

// The table's columns from left to right. The header labels and the cells built in Show are listed
// by position, so all three must keep one order, with COLUMN_COUNT last because it sizes the table
// and the array of cells.
enum Column { NAME, REJECTED, FRACTION, BAND, VERDICT, COLUMN_COUNT };

// Outside the band, as «Pruebas adicionales» shows a rejection.
const QColor OUTSIDE(0xb0, 0x00, 0x20);

QString Count(std::size_t count) { return QString::number(static_cast<qulonglong>(count)); }

QString Significant(double value) { return ToQString(SignificantText(value, 4)); }

// What a good generator puts in each bin: tested / 10.
double FlatCount(const TestRepetition& test) {
    // Divided as doubles, so that 25 runs tested give 2.5 a bin and not 2.
    return static_cast<double>(test.tested) / static_cast<double>(P_VALUE_BINS);
}

// Puts into words what paintEvent draws, so that the counts can be read without seeing the bars.
QString HistogramDescription(const TestRepetition& test) {
    QStringList bins;
    for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin)
        bins << ToQString(PValueBinText(bin, '.')) + QStringLiteral(": ") + Count(test.histogram[bin]);
    // The texts go into one arg call, which fills its places in a single pass: a percent sign and
    // digit inside a test's name are not taken for a place.
    return QStringLiteral("Histograma de los valores p de %1 en %2 corridas: %3; "
                          "un buen generador da unos %4 por clase.")
        .arg(ToQString(test.name), Count(test.tested), bins.join(QStringLiteral(", ")),
             ToQString(SignificantText(FlatCount(test), 4)));
}

}  // namespace

PValueHistogram::PValueHistogram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("histogram"));
    setAccessibleName(QStringLiteral("Histograma de los valores p"));
    setMinimumHeight(140);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps a copy, so the pointer need only hold during the call and the window may drop its
// repetition afterwards. The repaint is queued, not done here.
void PValueHistogram::Show(const TestRepetition* test) {
    test_ = test ? std::optional<TestRepetition>(*test) : std::nullopt;
    setAccessibleDescription(test_ ? HistogramDescription(*test_) : QString());
    update();
}

// Paints from the stored copy alone, back to front: background and frame, title, bars, axes with
// their labels, and the flat line last so that no bar hides it.
void PValueHistogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(GRID, 1));
    // The half pixel centres the one-pixel pen on whole pixels and keeps the right and bottom
    // edges inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (!test_) return;
    const TestRepetition& test = *test_;
    // Measured before the title turns the painter's font bold: the margins and rows below are laid
    // out for the plain font.
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();

    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(INK);
    const QString title = QStringLiteral("Valores p: ") + ToQString(test.name);
    painter.drawText(QRectF(8, 4, width() - 16, line), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(titleFont).elidedText(title, Qt::ElideRight, width() - 16));
    painter.setFont(font());

    const std::size_t highest = *std::max_element(test.histogram.begin(), test.histogram.end());
    const double flat = FlatCount(test);
    // The count at the upper edge, a tenth above the higher of the tallest bar and the flat line:
    // 100 runs with a tallest bar of 14 give 15.4. The floor of 1.0 keeps y from dividing by zero
    // when no run was tested.
    const double top = std::max({1.0, static_cast<double>(highest), flat}) * 1.1;
    // Room for the count labels, measured on the scale's top without its fraction (15 for 15.4),
    // which is never less than the highest bar.
    const double left = metrics.horizontalAdvance(Count(static_cast<std::size_t>(top))) + 14;
    // Two text rows stay free above, for the title and the flat line's caption, and two below, for
    // the tick labels and the letter p.
    const QRectF area(left, 8 + 2 * line, width() - left - 12, height() - 16 - 4 * line);
    // In a panel too small for a legible plot the title stands alone.
    if (area.width() < 20 || area.height() < 20) return;
    const auto x = [&](double p) { return area.left() + p * area.width(); };
    // Pixels grow downwards, so a count is taken off the bottom edge: 0 lands on the axis and top
    // on the upper edge.
    const auto y = [&](double count) { return area.bottom() - count / top * area.height(); };

    painter.setPen(QPen(BLUE, 1));
    painter.setBrush(BAR);
    for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin) {
        // Bin 3 covers p from 0.3 to 0.4. The pixel taken off both sides of its bar leaves a gap
        // between neighbours.
        const double from = static_cast<double>(bin) / static_cast<double>(P_VALUE_BINS);
        const double to = static_cast<double>(bin + 1) / static_cast<double>(P_VALUE_BINS);
        painter.drawRect(QRectF(QPointF(x(from), y(static_cast<double>(test.histogram[bin]))), QPointF(x(to), y(0)))
                             .normalized()
                             .adjusted(1, 0, -1, 0));
    }
    painter.setBrush(Qt::NoBrush);

    // The axes, p from 0 to 1 and the count from 0 to the highest bar.
    painter.setPen(QPen(FAINT, 1));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.left(), area.top()));
    painter.setPen(INK);
    // Counting in whole tenths gives exactly six labels, 0.0 to 1.0, with no rounding error
    // building up in the loop.
    for (int tick = 0; tick <= 10; tick += 2) {
        const double p = tick / 10.0;
        painter.drawText(QRectF(x(p) - 20, area.bottom() + 2, 40, line), Qt::AlignHCenter | Qt::AlignTop,
                         ToQString(FixedText(p, 1)));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 2 + line, area.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("p"));
    // The highest count is written level with its bar, not at the top of the scale. When it is 0,
    // both labels fall on the same spot.
    for (const std::size_t count : {std::size_t{0}, highest}) {
        painter.drawText(QRectF(0, y(static_cast<double>(count)) - line / 2, left - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, Count(count));
    }

    // The flat line a good generator's p-values give, with its value.
    painter.setPen(QPen(ORANGE, 2, Qt::DashLine));
    // Always inside the plot, since top is at least 1.1 times flat.
    painter.drawLine(QPointF(area.left(), y(flat)), QPointF(area.right(), y(flat)));
    painter.setPen(ORANGE);
    painter.drawText(QRectF(area.left(), 6 + line, area.width(), line), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("plana: %1 por clase").arg(ToQString(SignificantText(flat, 4))));
}

// A child of the screen with the window flag: it opens as a window of its own, yet is deleted with
// the screen. The run is held by reference and must outlive it. The controls are built first, then
// laid out, then connected, and the window ends idle with nothing shown.
RepetitionWindow::RepetitionWindow(QWidget& screen, ScreenRun& run) : QWidget(&screen, Qt::Window), run_(run) {
    setObjectName(QStringLiteral("RepetitionWindow"));
    setWindowTitle(run.WindowTitle("Repetición"));

    runs_ = new QSpinBox(this);
    runs_->setObjectName(QStringLiteral("runs"));
    runs_->setRange(1, MOST_REPETITIONS);
    runs_->setValue(DEFAULT_REPETITIONS);
    runs_->setAccessibleName(QStringLiteral("Corridas k"));
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setRange(1, MOST_REPETITION_COUNT);
    count_->setValue(DEFAULT_REPETITION_COUNT);
    count_->setAccessibleName(QStringLiteral("Valores por corrida n"));
    seeds_ = new QComboBox(this);
    seeds_->setObjectName(QStringLiteral("seeds"));
    seeds_->setAccessibleName(QStringLiteral("Semillas"));
    // Consecutive must stay the first item, because the handler of runs_ rewrites the text of item
    // 0. The enum value travels as the item's data, from which Plan reads it back.
    for (const RepetitionSeeds seeds : {RepetitionSeeds::Consecutive, RepetitionSeeds::Blocks})
        seeds_->addItem(ToQString(SeedsDescription(seeds, runs_->value())), static_cast<int>(seeds));
    alpha_ = new QComboBox(this);
    alpha_->setObjectName(QStringLiteral("alpha"));
    alpha_->setAccessibleName(QStringLiteral("Nivel de significancia α"));
    // The number itself is the item's data, so Plan does not have to parse the text shown.
    for (double alpha : OFFERED_ALPHAS) alpha_->addItem(ToQString(AlphaLevelText(alpha)), alpha);
    // DEFAULT_ALPHA has to be one of OFFERED_ALPHAS: findData would otherwise give -1, leaving
    // nothing selected and Plan with an alpha of 0.
    alpha_->setCurrentIndex(alpha_->findData(DEFAULT_ALPHA));

    repeat_ = new QPushButton(QString::fromUtf8(REPEAT_BUTTON), this);
    repeat_->setObjectName(QStringLiteral("repeat"));
    repeat_->setToolTip(QStringLiteral("Aplica las pruebas a k corridas del método con los parámetros de la "
                                       "última generación"));
    cancel_ = new QPushButton(QString::fromUtf8(CANCEL_BUTTON), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(QStringLiteral("Avance de la repetición"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);

    table_ = new QTableWidget(0, COLUMN_COUNT, this);
    table_->setObjectName(QStringLiteral("fractions"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Prueba"), QStringLiteral("Rechazadas"),
                                       QStringLiteral("Fracción"), QStringLiteral("Centro ± 2 e.e."),
                                       QStringLiteral("Banda")});
    table_->setAccessibleName(QStringLiteral("Fracción rechazada de cada prueba"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would undo it. The name takes the width that the
    // others leave.
    table_->horizontalHeader()->setSectionResizeMode(NAME, QHeaderView::Stretch);
    histogram_ = new PValueHistogram(this);

    // Two rows of choices, so that the table and the histogram keep the height.
    auto* choices = new QGridLayout;
    // A choice fills two grid columns, caption and control, so column counts pairs: pair 1 lands
    // in grid columns 2 and 3.
    const auto addChoice = [&](int row, int column, const char* caption, QWidget* control) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(control);
        choices->addWidget(label, row, 2 * column);
        choices->addWidget(control, row, 2 * column + 1);
    };
    addChoice(0, 0, RUNS_CHOICE, runs_);
    addChoice(0, 1, COUNT_CHOICE, count_);
    addChoice(1, 0, SEEDS_CHOICE, seeds_);
    addChoice(1, 1, "α:", alpha_);
    choices->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(repeat_);
    buttons->addWidget(cancel_);
    buttons->addWidget(progress_, 1);
    // The buttons keep their width while the bar is hidden.
    buttons->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(table_, 3);
    layout->addWidget(histogram_, 2);

    // The rule «semillas 1…k» names the k chosen.
    connect(runs_, &QSpinBox::valueChanged, this, [this](int runs) {
        seeds_->setItemText(0, ToQString(SeedsDescription(RepetitionSeeds::Consecutive, runs)));
    });
    connect(repeat_, &QPushButton::clicked, this, &RepetitionWindow::Start);
    connect(cancel_, &QPushButton::clicked, this, &RepetitionWindow::Cancel);
    // Takes the signal's first argument, the new row. It can be -1 when the rows go, which
    // ShowHistogram turns into an empty panel.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowHistogram(row); });
    // A new generation's parameters make the figures shown stale.
    connect(&run_, &ScreenRun::Changed, this, [this] {
        // Stops the run in progress, if there is one. The new number then makes any progress it
        // has already queued fail the comparison made in Start.
        job_.Stop();
        ++started_;
        SetRunning(false);
        Clear(QStringLiteral("Nueva serie en la pantalla: pulse «Repetir»."));
    });

    SetRunning(false);
    Clear(QStringLiteral("Pulse «Repetir» para aplicar las pruebas a k corridas del método."));
    // Opened, Enter or Space runs the default plan.
    repeat_->setFocus();
    setMinimumSize(MINIMUM);
    resize(560, 640);
}

// Seeds and alpha come from the items' data, not their captions. Start takes one such copy and
// uses it to the end, so the figures are described by the plan they were run with.
RepetitionPlan RepetitionWindow::Plan() const {
    return {.runs = runs_->value(),
            .count = count_->value(),
            .seeds = static_cast<RepetitionSeeds>(seeds_->currentData().toInt()),
            .alpha = alpha_->currentData().toDouble()};
}

bool RepetitionWindow::Calculating() const { return job_.Running(); }

// Reads the controls and the run here, on the interface thread, and hands the worker its method,
// texts and plan by value, so the calculation touches no widget. The finished repetition goes to
// Show with the same plan. The button is disabled meanwhile, so it cannot start a second run over
// the first.
void RepetitionWindow::Start() {
    const RepetitionPlan plan = Plan();
    const Method method = run_.GeneratedMethod();
    // The progress callback keeps this number by value and compares it with the member, which has
    // moved on after a cancel, a new generation or another start.
    const int started = ++started_;
    progress_->setRange(0, plan.runs);
    progress_->setValue(0);
    SetRunning(true);
    Clear(QString::fromUtf8(CALCULATING_TEXT));
    QProgressBar* bar = progress_;
    // The progress comes from the worker a hundredth at a time, to the bar
    // on the interface thread; the window going drops what is still queued.
    const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(plan.runs) / 100);
    const auto progress = [this, bar, started, step](std::size_t done, std::size_t planned) {
        // The last run reports even off the step, so the bar ends full: 1055 runs report at 10, 20
        // and so on to 1050, then at 1055.
        if (done % step != 0 && done != planned) return;
        QMetaObject::invokeMethod(
            bar, [this, bar, started, done] { if (started == started_) bar->setValue(static_cast<int>(done)); },
            Qt::QueuedConnection);
    };
    job_.Start(
        [method, texts = run_.Texts(), plan, progress](const StopToken& stop) -> std::optional<Repetition> {
            Repetition repetition = RepeatTests(method, texts, plan, stop, progress);
            // A stopped run gives no value, so partial counts are not passed on as a finished
            // result.
            if (repetition.stopped) return std::nullopt;
            return repetition;
        },
        [this, plan](Repetition repetition) { Show(std::move(repetition), plan); });
}

// Leaves the window empty rather than with the earlier figures, which Start had already cleared.
void RepetitionWindow::Cancel() {
    job_.Stop();
    ++started_;
    SetRunning(false);
    Clear(QStringLiteral("Cancelada."));
}

// Switches between the two states of the window: of «Repetir» and «Cancelar» exactly one is
// enabled, and the plan's controls are locked while a run uses their values.
void RepetitionWindow::SetRunning(bool running) {
    repeat_->setEnabled(!running);
    cancel_->setEnabled(running);
    progress_->setVisible(running);
    for (QWidget* control : std::initializer_list<QWidget*>{runs_, count_, seeds_, alpha_})
        control->setEnabled(!running);
    // The keyboard focus stays on a control that can take it.
    if (running && !cancel_->hasFocus()) cancel_->setFocus();
    if (!running && cancel_->hasFocus()) repeat_->setFocus();
}

// Empties result, table and histogram together, so none of them shows figures the others lack. The
// result goes first: a selection change caused by removing the rows then finds no test to draw.
void RepetitionWindow::Clear(const QString& status) {
    shown_.reset();
    status_->setText(status);
    table_->setRowCount(0);
    histogram_->Show(nullptr);
}

// Fills the table from the local repetition and moves it into shown_ only afterwards, since the
// loop holds references into it. The selection comes after the move because ShowHistogram reads
// shown_.
void RepetitionWindow::Show(Repetition repetition, const RepetitionPlan& plan) {
    SetRunning(false);
    QString status = QStringLiteral("%1 corridas de %2 valores, %3, α = %4")
                         .arg(Count(repetition.runs))
                         .arg(plan.count)
                         .arg(ToQString(SeedsDescription(plan.seeds, plan.runs)),
                              ToQString(AlphaLevelText(plan.alpha)));
    if (repetition.refused > 0) status += QStringLiteral("; omitidas: %1").arg(Count(repetition.refused));
    status_->setText(status + QStringLiteral("."));
    table_->setRowCount(static_cast<int>(repetition.tests.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const TestRepetition& test = repetition.tests[static_cast<std::size_t>(row)];
        const double centre = TestBandCentre(test, plan);
        // A test that judged no run has no fraction to compare, so it is never marked as outside.
        const bool outside = test.tested > 0 && !WithinBand(test, centre);
        // In the order of Column. A test with no run tested shows NO_VALUE in place of a fraction.
        const QString cells[COLUMN_COUNT] = {
            ToQString(test.name),
            QStringLiteral("%1 de %2").arg(Count(test.rejected), Count(test.tested)),
            test.tested == 0 ? ToQString(NO_VALUE) : Significant(RejectedFraction(test)),
            Significant(centre) + QStringLiteral(" ± ") + Significant(TestBand(test, plan)),
            ToQString(BandVerdict(test, plan))};
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column != NAME && column != VERDICT) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Bold as well as coloured, so the mark does not rest on colour alone.
            if (column == VERDICT && outside) {
                item->setForeground(OUTSIDE);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table owns the item from here and deletes it when its row is removed.
            table_->setItem(row, column, item);
        }
    }
    shown_ = std::move(repetition);
    table_->setCurrentCell(0, 0);
    // Called directly, so that the drawing does not depend on a change of selection being
    // signalled. Without tests the current row is -1 and the panel stays empty.
    ShowHistogram(table_->currentRow());
    // Sent last, when Shown(), the table and the histogram already agree.
    emit Updated();
}

// Accepts any row: one outside the tests, or any row while nothing is shown, empties the panel.
void RepetitionWindow::ShowHistogram(int row) {
    const bool valid = shown_ && row >= 0 && row < static_cast<int>(shown_->tests.size());
    histogram_->Show(valid ? &shown_->tests[static_cast<std::size_t>(row)] : nullptr);
}
