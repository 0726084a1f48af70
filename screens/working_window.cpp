// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/working_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "generators/generated_sequence.h"
#include "numbers/number_text.h"
#include "screens/additional_tests_window.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"
#include "screens/table_copy.h"

namespace {

// The table's columns, WORKING_HEADERS but the note, which shows under the
// table for the current row (the same on most rows of a run).
enum Column { N, STATE, OPERATION, NEXT, NUMBER, COLUMN_COUNT };
// The note follows the five shown columns (0 to 4), so it is entry 5 of a row's six cells, and no
// view column reaches it.
constexpr std::size_t NOTE = COLUMN_COUNT;

// A refused step, as «Pruebas adicionales» shows a rejection.
const QColor REFUSED(0xb0, 0x00, 0x20);

}  // namespace

// The rows as the table reads them: one reset a generation, so that the
// columns and rows fit their texts once, not once a cell.
class WorkingModel : public QAbstractTableModel {
public:
    explicit WorkingModel(QObject* parent) : QAbstractTableModel(parent) {}

    // Replaces the whole contents between beginResetModel and endResetModel, so the view never
    // reads half-filled rows. Both vectors get one entry per row in the same pass, which is what
    // lets data() use one index for the two.
    void Reset(const std::vector<WorkingRow>& rows) {
        beginResetModel();
        cells_.clear();
        refused_.clear();
        for (const WorkingRow& row : rows) {
            const std::array<std::string, 6> cells = WorkingCells(row, '.');
            std::array<QString, 6> texts;
            for (std::size_t k = 0; k < cells.size(); ++k) texts[k] = ToQString(cells[k]);
            cells_.push_back(std::move(texts));
            // A row without a next state is a refused step; data() paints its texts in REFUSED.
            refused_.push_back(row.next == NO_VALUE);
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A table's cells have no children, so a valid parent counts none.
        return parent.isValid() ? 0 : static_cast<int>(cells_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : COLUMN_COUNT; }

    // Only looks up what Reset prepared, since a view asks for it many times per cell. An empty
    // QVariant leaves the view its own default.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        switch (role) {
            case Qt::DisplayRole: return cells_[row][static_cast<std::size_t>(index.column())];
            // Whatever the column, the tooltip is the row's note, so it can be read without making
            // that row the current one.
            case Qt::ToolTipRole: return cells_[row][NOTE];
            case Qt::ForegroundRole: return refused_[row] ? QVariant(REFUSED) : QVariant();
            case Qt::TextAlignmentRole:
                return index.column() == N ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
            default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return ToQString(WORKING_HEADERS[static_cast<std::size_t>(section)]);
    }

private:
    // One entry per row: the five column texts, then the note.
    std::vector<std::array<QString, 6>> cells_;
    // Kept in step with cells_, same length and order.
    std::vector<bool> refused_;
};

WorkingWindow::WorkingWindow(QWidget& screen, ScreenRun& run) : QWidget(&screen, Qt::Window), run_(run) {
    setObjectName(QStringLiteral("WorkingWindow"));
    setWindowTitle(run.WindowTitle("Desarrollo"));

    model_ = new WorkingModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("working"));
    // Must come before the resize mode of a single column, which needs that column to exist, and
    // before the connection below, because setModel gives the view a new selection model.
    table_->setModel(model_);
    table_->setAccessibleName(QStringLiteral("Desarrollo de la serie, paso a paso"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the button; the arrows move in it.
    table_->setTabKeyNavigation(false);
    // The operation wraps, so that the table fits beside a screen without
    // scrolling sideways; the other columns are as wide as their texts.
    table_->setWordWrap(true);
    // Nothing is lost to the side: the stretched operation column takes just the width the others
    // leave.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // After the call for the whole header, which would otherwise set this column back to its
    // contents' width.
    table_->horizontalHeader()->setSectionResizeMode(OPERATION, QHeaderView::Stretch);
    // Rows grow in height with the lines the operation wraps into.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setAccessibleName(QStringLiteral("Nota de la fila"));

    // WorkingTsv with the window's locale's decimal separator.
    QPushButton* copy = AddTableCopy(
        *this, *table_,
        QStringLiteral("Copia la tabla, con su nota, separada por tabuladores para una hoja de cálculo, con el "
                       "separador decimal del escritorio (también Ctrl+C)"),
        [this](char decimalPoint) { return WorkingTsv(rows_, decimalPoint); },
        [this] { return ReportDecimalPoint(locale()); });

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(copy);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);
    layout->addLayout(buttonRow);

    // With no current row the index is invalid and its row is -1, which ShowNote accepts.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowNote(current.row()); });
    connect(&run_, &ScreenRun::Changed, this, [this] {
        if (isVisible()) {
            Refresh();
        } else {
            // A hidden window only marks itself out of date; however many generations pass,
            // showEvent then rebuilds the table once.
            current_ = false;
        }
    });

    // The signal tells only of later changes, so the generation already there is read here, once
    // the model, table and note exist.
    Refresh();
    setMinimumSize(MINIMUM);
    resize(600, 480);
}

void WorkingWindow::showEvent(QShowEvent* event) {
    // A hidden window skipped the generations since it was closed.
    if (!current_) Refresh();
    QWidget::showEvent(event);
}

// rows_ comes first, as the model, the note and the copy all draw on it. The model's reset clears
// the current row without a currentRowChanged signal, so the note, still that of the old rows, has
// to be renewed by hand.
void WorkingWindow::Refresh() {
    rows_ = WorkingRows(run_.GeneratedMethod(), run_.Texts(), SEQUENCE_LENGTH);
    model_->Reset(rows_);
    ShowNote(table_->currentIndex().row());
    current_ = true;
}

// Starts from the first row with a note and prefers the given row if it has its own. With notes on
// rows 0 and 7, row 3 shows that of row 0 and row 7 its own; -1 shows that of row 0.
void WorkingWindow::ShowNote(int row) {
    const auto noted = [](const WorkingRow& working) { return !working.note.empty(); };
    auto shown = std::find_if(rows_.begin(), rows_.end(), noted);
    if (row >= 0 && row < static_cast<int>(rows_.size()) && noted(rows_[static_cast<std::size_t>(row)]))
        shown = rows_.begin() + row;
    // With no note in the run the label hides and leaves its space to the table.
    note_->setVisible(shown != rows_.end());
    // The two-text arg() fills both places in one pass, so a "%1" inside a note stays as it is.
    note_->setText(shown == rows_.end()
                       ? QString()
                       : QStringLiteral("Nota (fila %1): %2").arg(ToQString(shown->n), ToQString(shown->note)));
}
