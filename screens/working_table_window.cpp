// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/working_table_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/working_table_text.h"
#include "screens/additional_tests_window.h"
#include "screens/child_windows.h"
#include "screens/guide_window.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"
#include "screens/table_copy.h"
#include "screens/view_table.h"

// Builds a child window holding a read-only table, a text label and a copy button, and fills it
// for one test at a time. ShowWorking keeps the test and its values in members, then shows their
// working with '.' as separator and rounded for display. The copy callback works the table out
// again from those same members, in full figures and with the separator it is given, so a copy can
// hold digits the cells do not show.
WorkingTableWindow::WorkingTableWindow(QWidget& screen, const ScreenRun& run)
    : QWidget(&screen, Qt::Window), run_(run) {
    setObjectName(QStringLiteral("WorkingTableWindow"));
    table_ = new QTableWidget(0, 0, this);
    table_->setObjectName(QStringLiteral("working"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    // Tab moves on to the copy button; the arrows move between cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes the width the others leave, so no blank strip stays on the right.
    table_->horizontalHeader()->setStretchLastSection(true);

    below_ = new QLabel(this);
    below_->setObjectName(QStringLiteral("below"));
    below_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    below_->setWordWrap(true);

    // The table as TSV with the desktop's decimal separator, in full figures.
    QPushButton* copy = AddTableCopy(
        *this, *table_,
        QStringLiteral("Copia la tabla separada por tabuladores, con el separador decimal del escritorio (Ctrl+C)"),
        [this](char decimalPoint) {
            // Reads the members when it is called, not when it is installed, so it follows the
            // latest ShowWorking. A test without a working gives an empty string.
            const auto working = WorkingTableTextOf(test_, values_, decimalPoint, WorkingFigures::Full);
            return working ? WorkingTableTsv(*working) : std::string();
        },
        [] { return ReportDecimalPoint(QLocale::system()); });
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(copy);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(below_);
    layout->addLayout(buttonRow);


    resize(480, 380);
    InstallChildWindow(screen, *this, {.rightFirst = true, .minimum = MINIMUM, .coversOthers = true});
    // F1: the guide where it tells of these tables, in «Pruebas adicionales»' section.
    AddGuideAction(*this, screen, QString::fromUtf8(RowOf(View::Tests).guideSection));
}

void WorkingTableWindow::ShowWorking(const TestResult& test, std::span<const double> values) {
    test_ = test;
    // The span owns nothing, and a copy may be asked for long after the caller's values are gone.
    values_.assign(values.begin(), values.end());
    setWindowTitle(run_.WindowTitle(("Desarrollo de " + std::string(test.name)).c_str()));
    table_->setAccessibleName(QStringLiteral("Desarrollo de ") + ToQString(test.name));
    const auto working = WorkingTableTextOf(test, values, '.', WorkingFigures::Shown);
    // clear() drops the cells and headers but keeps the table's dimensions; without the two zero
    // counts, a test with no working would show a grid of blanks.
    table_->clear();
    table_->setRowCount(0);
    table_->setColumnCount(0);
    if (!working) {
        below_->setText(ToQString(NoWorkingText(test)));
        return;
    }
    // The columns must exist before they are named: setHorizontalHeaderLabels labels only those
    // the table already has.
    table_->setColumnCount(static_cast<int>(working->header.size()));
    QStringList header;
    for (const std::string& cell : working->header) header << ToQString(cell);
    table_->setHorizontalHeaderLabels(header);
    table_->setRowCount(static_cast<int>(working->rows.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        // The columns are counted from the header, so each row must hold at least as many cells as
        // it.
        const auto& cells = working->rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < table_->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(ToQString(cells[static_cast<std::size_t>(column)]));
            // The figures to the right; labels and formulas to the left.
            bool figure = false;
            (void)QLocale::c().toDouble(item->text(), &figure);
            // The texts were written with '.', hence the C locale whatever the desktop's: "0.25"
            // converts and goes right, a word does not.
            if (figure) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here on and deletes it at the next clear().
            table_->setItem(row, column, item);
        }
    }
    // Without lines the joined text is empty, which also wipes what the previous test left.
    QStringList below;
    for (const std::string& line : working->below) below << ToQString(line);
    below_->setText(below.join(QLatin1Char('\n')));
}
