// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/additional_tests_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/hypothesis_table.h"
#include "analysis/report.h"
#include "analysis/significance.h"
#include "analysis/table_values.h"
#include "analysis/theory_report.h"
#include "screens/child_windows.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"
#include "screens/spoken_note.h"
#include "screens/view_words.h"
#include "screens/working_table_window.h"

namespace {

// Builds a window that runs the tests on a run's values at the chosen α and shows one table row
// per result, with the cycle line below. Refresh is the one place that fills the table; it runs at
// construction, when α changes, when the run changes while the window is visible, and on showing
// after a change that was missed, which current_ records. CopyReport doesn't read the table: it
// asks the run for its report again at the same α. The constructor has to fill the table before it
// measures it, since the window's natural size comes from the filled columns and rows.
enum Column { NAME, STATISTIC, CRITICAL, P, RESULT, COLUMN_COUNT };

// A result with a lower critical value shows both bounds, lower first, joined by a dash; one
// without it shows the single critical value.
QString CriticalText(const TestResult& result) {
    if (result.lowerCritical) {
        return ToQString(TableValueText(result.lowerCritical)) + QStringLiteral(" – ") +
               ToQString(TableValueText(result.critical));
    }
    return ToQString(TableValueText(result.critical));
}

// The reason follows the decision after a colon, and an empty reason leaves the decision alone,
// without a dangling colon.
QString ResultText(const TestResult& result) {
    QString text = ToQString(DecisionText(result.decision));
    if (!result.reason.empty()) text += QStringLiteral(": ") + ToQString(result.reason);
    return text;
}

// Red for a rejection and green for none, dark enough to read on white.
QColor ResultColour(Decision decision) {
    // The cases have no default, so a compiler that warns about unhandled enumerators can point
    // here when a decision is added. NotApplicable leaves the switch and gets the neutral grey
    // below.
    switch (decision) {
        case Decision::Rejected: return QColor(0xb0, 0x00, 0x20);
        case Decision::NotRejected: return QColor(0x00, 0x6b, 0x2e);
        case Decision::NotApplicable: break;
    }
    return QColor(0x55, 0x55, 0x55);
}

// How long a note on what an action did stays in sight.
constexpr int NOTE_MILLISECONDS = 4000;

}  // namespace

AdditionalTestsWindow::AdditionalTestsWindow(QWidget& screen, ScreenRun& run)
    : QWidget(&screen, Qt::Window), screen_(screen), run_(run) {
    setObjectName(QStringLiteral("AdditionalTestsWindow"));
    setWindowTitle(run.WindowTitle("Pruebas adicionales"));

    auto* alphaLabel = new QLabel(QString::fromUtf8(ALPHA_CHOICE), this);
    alpha_ = new QComboBox(this);
    alpha_->setObjectName(QStringLiteral("alpha"));
    for (double alpha : OFFERED_ALPHAS) alpha_->addItem(QString::fromStdString(AlphaLevelText(alpha)), alpha);
    alpha_->setCurrentIndex(alpha_->findData(DEFAULT_ALPHA));
    alphaLabel->setBuddy(alpha_);

    table_ = new QTableWidget(0, COLUMN_COUNT, this);
    table_->setObjectName(QStringLiteral("tests"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Prueba"), QStringLiteral("Estadístico"),
                                       QStringLiteral("Valor crítico"), QStringLiteral("p"),
                                       QStringLiteral("Resultado")});
    table_->setAccessibleName(QStringLiteral("Resultados de las pruebas"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    // Narrower than its contents (beside a screen on 1366 × 768), the test's
    // name gives way, elided with its tooltip, so that the figures and the
    // result stay whole; the table scrolls only below the room for those.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(NAME, QHeaderView::Stretch);
    // The result as wide as its longest verdict or header; a reason for «No aplica» beyond that is in its tooltip.
    table_->horizontalHeader()->setSectionResizeMode(RESULT, QHeaderView::Fixed);

    cycle_ = new QLabel(this);
    cycle_->setObjectName(QStringLiteral("cycle"));
    cycle_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long outcome, «Ningún estado se repite…», wraps rather than run out of a narrow window.
    cycle_->setWordWrap(true);

    auto* showWorking = new QPushButton(QString::fromUtf8(SHOW_WORKING_BUTTON), this);
    showWorking->setObjectName(QStringLiteral("showWorking"));
    showWorking->setToolTip(QStringLiteral("Abre la tabla de desarrollo de la prueba elegida (doble clic o Intro en "
                                           "su fila)"));

    auto* copy = new QPushButton(QString::fromUtf8(COPY_WITH_POINT_BUTTON), this);
    copy->setObjectName(QStringLiteral("copyReport"));
    copy->setToolTip(QStringLiteral("Copia el informe con punto decimal, separado por tabuladores, para hojas de "
                                    "cálculo que lo usan (México, por ejemplo); Ctrl+C lo copia con el "
                                    "separador del escritorio"));
    auto* copyWithComma = new QPushButton(QString::fromUtf8(COPY_WITH_COMMA_BUTTON), this);
    copyWithComma->setObjectName(QStringLiteral("copyReportWithComma"));
    copyWithComma->setToolTip(QStringLiteral("Copia el mismo informe con coma decimal, para hojas de cálculo "
                                             "que la usan (España, Argentina, Colombia…)"));

    auto* alphaRow = new QHBoxLayout;
    alphaRow->addWidget(alphaLabel);
    alphaRow->addWidget(alpha_);
    alphaRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(copy);
    buttonRow->addWidget(copyWithComma);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(alphaRow);
    layout->addWidget(table_, 1);
    // Under the table, beside the cycle line: the row's working table.
    auto* workingRow = new QHBoxLayout;
    workingRow->addWidget(showWorking);
    workingRow->addWidget(cycle_, 1);
    layout->addLayout(workingRow);
    layout->addLayout(buttonRow);

    // Ctrl+C anywhere in the window copies the whole report. A Ctrl+C that
    // reaches the table as a key press (the window's shortcut does not fire
    // while Qt counts another window active) would copy its current cell.
    table_->installEventFilter(this);
    auto* copyAction = new QAction(QStringLiteral("Copiar informe"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);

    connect(alpha_, &QComboBox::currentIndexChanged, this, &AdditionalTestsWindow::Refresh);
    connect(table_, &QTableWidget::doubleClicked, this, [this](const QModelIndex& index) { ShowWorking(index.row()); });
    connect(showWorking, &QPushButton::clicked, this, [this] { ShowWorking(std::max(table_->currentRow(), 0)); });
    connect(copy, &QPushButton::clicked, this, [this, copy] { CopyReport('.', *copy); });
    connect(copyWithComma, &QPushButton::clicked, this, [this, copyWithComma] { CopyReport(',', *copyWithComma); });
    connect(copyAction, &QAction::triggered, this, [this] { CopyReport(ReportDecimalPoint(QLocale::system()), *window()); });
    connect(&run_, &ScreenRun::Changed, this, [this] {
        if (isVisible() || (working_ && working_->isVisible())) {
            Refresh();
        } else {
            current_ = false;
        }
    });
    connect(&run_, &ScreenRun::CycleFound, this, &AdditionalTestsWindow::ShowCycle);

    Refresh();
    // Room for every row, and for the columns as the first run fills them; a
    // long reason for «No aplica» may run out of sight, its tooltip holds it.
    const auto natural = [this](int column) {
        const QAbstractItemView& view = *table_;  // where sizeHintForColumn is public
        return std::max(view.sizeHintForColumn(column), table_->horizontalHeader()->sectionSizeHint(column));
    };
    // The vertical scrollbar's room too, which a shorter window needs.
    int width = 2 * table_->frameWidth() + table_->columnWidth(RESULT) + table_->verticalScrollBar()->sizeHint().width();
    for (int column = NAME; column < RESULT; ++column) width += natural(column);
    table_->setMinimumSize(width, table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
                                      table_->horizontalScrollBar()->sizeHint().height() +
                                      2 * table_->frameWidth());
    adjustSize();
    // That is its size; beside a screen on a small desktop it may shrink, and the table scrolls.
    const QSize wanted = size();
    table_->setMinimumSize(0, 0);
    setMinimumSize(MINIMUM);
    resize(wanted);
}

bool AdditionalTestsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (key.matches(QKeySequence::Copy)) {
        CopyReport(ReportDecimalPoint(QLocale::system()), *window());
        return true;
    }
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && table_->currentRow() >= 0) {
        ShowWorking(table_->currentRow());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

double AdditionalTestsWindow::Alpha() const { return alpha_->currentData().toDouble(); }

void AdditionalTestsWindow::showEvent(QShowEvent* event) {
    // A hidden window skipped the generations since it was closed; the
    // constructor's own table is current until one comes.
    if (!current_) Refresh();
    QWidget::showEvent(event);
}

void AdditionalTestsWindow::Refresh() {
    results_ = RunAllTests(run_.Values(), Alpha());
    table_->setRowCount(static_cast<int>(results_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const TestResult& result = results_[static_cast<std::size_t>(row)];
        const QString cells[COLUMN_COUNT] = {ToQString(result.name), ToQString(TableValueText(result.statistic)),
                                             CriticalText(result), ToQString(PValueText(result.p)),
                                             ResultText(result)};
        // The row's own explanation, found by the result's name.
        const HypothesisTest* test = HypothesisTestNamed(result.name);
        QString explanation = test ? ToQString(test->explanation) : QString();
        if (!result.reason.empty()) explanation += QStringLiteral("\nNo aplica: ") + ToQString(result.reason);
        if (!result.note.empty()) explanation += QStringLiteral("\nNota: ") + ToQString(result.note);
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(explanation);
            if (column != NAME && column != RESULT) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == RESULT) item->setForeground(ResultColour(result.decision));
            table_->setItem(row, column, item);
        }
    }
    int verdicts = table_->horizontalHeader()->sectionSizeHint(RESULT);
    for (const Decision decision : {Decision::Rejected, Decision::NotRejected, Decision::NotApplicable})
        verdicts = std::max(verdicts, table_->fontMetrics().horizontalAdvance(ToQString(DecisionText(decision))) + 16);
    table_->horizontalHeader()->resizeSection(RESULT, verdicts);
    ShowCycle();
    current_ = true;
    // The working table shown follows the run: the same test of the new results.
    if (working_) {
        const auto same = std::find_if(results_.begin(), results_.end(),
                                       [this](const TestResult& result) { return result.name == working_->TestName(); });
        if (same != results_.end()) working_->ShowWorking(*same, run_.Values());
    }
}

void AdditionalTestsWindow::ShowWorking(int row) {
    if (row < 0 || row >= static_cast<int>(results_.size())) return;
    if (!working_) working_ = new WorkingTableWindow(screen_, run_);
    working_->ShowWorking(results_[static_cast<std::size_t>(row)], run_.Values());
    ShowChildWindow(*working_);
}

char ReportDecimalPoint(const QLocale& locale) {
    // Any separator other than a comma falls back to a point, so the result is one of the two that
    // the note in CopyReport can name.
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void AdditionalTestsWindow::ShowCycle() { cycle_->setText(QStringLiteral("Ciclo: ") + run_.CycleText()); }

void AdditionalTestsWindow::CopyReport(char decimalPoint, QWidget& at) {
    const std::string report = BuildReport(run_.Report(Alpha()), decimalPoint);
    QApplication::clipboard()->setText(ToQString(report));
    const auto lines = std::count(report.begin(), report.end(), '\n');
    const QString note = QStringLiteral("Informe copiado: %1 líneas, %2")
                             .arg(lines)
                             .arg(decimalPoint == ',' ? QStringLiteral("coma decimal") : QStringLiteral("punto decimal"));
    // Below a button; inside the window's corner for Ctrl+C.
    ShowSpokenNote(at, note, NOTE_MILLISECONDS);
}
