// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/method_screen.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTime>
#include <QToolTip>
#include <QWidget>
#include <string>
#include <vector>

#include "analysis/acceptance_hint.h"
#include "analysis/significance.h"
#include "analysis/table_value_hints.h"
#include "analysis/table_values.h"
#include "export/export_sequence.h"
#include "generators/generators.h"
#include "numbers/reading_hints.h"
#include "screens/about_window.h"
#include "screens/analysis_windows.h"
#include "screens/check_figures.h"
#include "screens/hint_area.h"
#include "screens/result_box.h"
#include "screens/screen_builder.h"
#include "screens/screen_menu.h"
#include "screens/typed_box_hint.h"
#include "screens/view_words.h"
#include "screens/warning_box.h"

namespace {

QPushButton* ButtonOf(QWidget& screen, std::string_view button) {
    return FindControl<QPushButton>(screen, button);
}

template <typename Action>
void OnClick(QWidget& screen, std::string_view button, Action action) {
    QPushButton* pushButton = ButtonOf(screen, button);
    QObject::connect(pushButton, &QPushButton::clicked, pushButton, action);
}

// Enter in any of the boxes does what the button does.
void EnterPresses(QWidget& screen, std::initializer_list<QLineEdit*> boxes,
                  std::string_view button) {
    QPushButton* pushButton = ButtonOf(screen, button);
    for (QLineEdit* box : boxes) {
        QObject::connect(box, &QLineEdit::returnPressed, pushButton, &QPushButton::click);
    }
}

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

// The list's new text, as setPlainText leaves it (the cursor and the view at
// the first line, no undo history), but written into the document it has in
// one edit: nothing lays out or repaints the box from an empty document
// first. A run of as many lines as the list holds replaces each line's text
// in its own block, so that the blocks, and the scroll bar's range, stay.
void ReplaceListText(QPlainTextEdit& list, const QString& text) {
    QTextDocument* document = list.document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() == document->blockCount()) {
        // As many lines as before: each line's text in its own block, so that
        // the blocks themselves stay.
        // The lines are plain text in the list's one character format.
        const QTextCharFormat format = document->firstBlock().charFormat();
        QTextBlock block = document->firstBlock();
        for (const QString& line : lines) {
            const int start = block.position();
            cursor.setPosition(start);
            cursor.setPosition(start + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.insertText(line, format);
            block = block.next();
        }
    } else {
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    cursor.movePosition(QTextCursor::Start);
    list.setTextCursor(cursor);
    list.horizontalScrollBar()->setValue(0);
    list.verticalScrollBar()->setValue(0);
}

// The result boxes a check writes, owned by the boxes.
struct CheckBoxes {
    ResultBox* value;
    ResultBox* verdict;

    void Show(const CheckResult& result, const std::shared_ptr<LazyFigures>& figures,
              std::span<const double> series) const {
        value->Show(result.value, figures, series);
        verdict->Show(result.verdict, figures, series);
    }
};

CheckBoxes ResultBoxesOf(QWidget& screen, std::string_view button, QLineEdit* value,
                         QLineEdit* verdict) {
    const QString caption = ButtonOf(screen, button)->text();
    return {new ResultBox(*value, caption), new ResultBox(*verdict, caption)};
}

// The period box's note: the run's cycle, «Calculando el ciclo…» while it is searched.
std::shared_ptr<LazyFigures> CycleFigures(const ScreenRun& run) {
    return std::make_shared<LazyFigures>([text = run.CycleText()] { return text; });
}

// A few seconds' note at the button, no dialog; the button keeps the last one.
void ShowExportSuccess(QPushButton& button) {
    const QString path = QFileInfo(ToQString(EXPORT_FILE_NAME)).absoluteFilePath();
    constexpr int SHOWN_MILLISECONDS = 5000;
    QToolTip::showText(button.mapToGlobal(QPoint(0, button.height())),
                       QStringLiteral("Guardado en %1").arg(path), &button, {},
                       SHOWN_MILLISECONDS);
    const QString last = QStringLiteral("Último guardado: %1, a las %2")
                             .arg(path, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    button.setToolTip(last);
    button.setAccessibleDescription(last);
}

// «Valores de tablas»: the four table values of an α written into the boxes
// the checks read, as a student would type them; no check runs.
void AddTableValuesMenu(QWidget& screen, const RoleTable& roles) {
    QLineEdit* acceptanceBox = FindControl<QLineEdit>(screen, roles.acceptanceBox);
    QLineEdit* lowerLimitBox = FindControl<QLineEdit>(screen, roles.lowerLimitBox);
    QLineEdit* upperLimitBox = FindControl<QLineEdit>(screen, roles.upperLimitBox);
    QLineEdit* chiTheoreticalBox = FindControl<QLineEdit>(screen, roles.chiTheoreticalBox);
    auto* menu = new QMenu(QString::fromUtf8(TABLE_VALUES_MENU), &screen);
    for (const double alpha : OFFERED_ALPHAS) {
        QAction* action = menu->addAction(QStringLiteral("α = ") + QString::fromStdString(AlphaLevelText(alpha)));
        QObject::connect(action, &QAction::triggered, &screen, [=] {
            const TableValues values = TableValuesFor(alpha);
            acceptanceBox->setText(QString::fromStdString(TableValueText(values.z)));
            lowerLimitBox->setText(QString::fromStdString(TableValueText(values.varianceLower)));
            upperLimitBox->setText(QString::fromStdString(TableValueText(values.varianceUpper)));
            chiTheoreticalBox->setText(QString::fromStdString(TableValueText(values.chiSquare)));
        });
        if (alpha == DEFAULT_ALPHA) {
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
    }
    AddScreenAction(screen, *menu->menuAction());
}

}  // namespace

void BindMethodScreen(QWidget& screen, const MethodTable& table, MethodState& state) {
    const RoleTable& roles = table.roles;
    auto* list = FindControl<QPlainTextEdit>(screen, roles.outputList);
    std::vector<QLineEdit*> inputs;
    for (std::string_view name : table.inputs) inputs.push_back(FindControl<QLineEdit>(screen, name));
    auto* periodBox = FindControl<QLineEdit>(screen, roles.periodBox);
    auto* acceptanceBox = FindControl<QLineEdit>(screen, roles.acceptanceBox);
    auto* meanBox = FindControl<QLineEdit>(screen, roles.meanBox);
    auto* meanResultBox = FindControl<QLineEdit>(screen, roles.meanResultBox);
    auto* varianceBox = FindControl<QLineEdit>(screen, roles.varianceBox);
    auto* lowerLimitBox = FindControl<QLineEdit>(screen, roles.lowerLimitBox);
    auto* upperLimitBox = FindControl<QLineEdit>(screen, roles.upperLimitBox);
    auto* varianceResultBox = FindControl<QLineEdit>(screen, roles.varianceResultBox);
    auto* chiTheoreticalBox = FindControl<QLineEdit>(screen, roles.chiTheoreticalBox);
    auto* chiComputedBox = FindControl<QLineEdit>(screen, roles.chiComputedBox);
    auto* chiResultBox = FindControl<QLineEdit>(screen, roles.chiResultBox);
    GeneratedSequence& sequence = state.sequence;
    // The screen's menu in this order; the guide comes last.
    AddTableValuesMenu(screen, roles);
    ScreenRun& run = InstallAnalysisWindows(screen, table, state);
    AddAboutAction(screen);

    auto* period = new ResultBox(*periodBox, ButtonOf(screen, PERIOD_BUTTON)->text());
    const CheckBoxes mean = ResultBoxesOf(screen, MEAN_TEST_BUTTON, meanBox, meanResultBox);
    const CheckBoxes variance =
        ResultBoxesOf(screen, VARIANCE_TEST_BUTTON, varianceBox, varianceResultBox);
    const CheckBoxes chiSquare =
        ResultBoxesOf(screen, CHI_SQUARE_BUTTON, chiComputedBox, chiResultBox);
    const std::vector<ResultBox*> results{period,         mean.value,      mean.verdict,
                                          variance.value, variance.verdict, chiSquare.value,
                                          chiSquare.verdict};

    OnClick(screen, GENERATE_BUTTON, [&sequence, &run, list, inputs, results,
                                      method = table.method] {
        std::vector<std::string> texts;
        for (const QLineEdit* box : inputs) texts.push_back(TextOf(box));
        // The list shows one value per line; its text ends every line in CR LF.
        QString text = QString::fromStdString(GenerateForScreen(method, texts, sequence));
        ReplaceListText(*list, text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        for (ResultBox* result : results) result->FollowSeries(sequence.uniform);
        run.Record(std::move(texts));
    });
    // The box counts comparisons, as it always has; its tooltip tells the true cycle.
    // The figures are worked out when a tooltip first shows them, from a copy
    // of the run the check read.
    OnClick(screen, PERIOD_BUTTON, [&sequence, period, &run, counting = table.periodCounting] {
        period->Show(FindPeriod(sequence, counting), CycleFigures(run), sequence.uniform);
    });
    QObject::connect(&run, &ScreenRun::CycleFound, period, [period, &run] { period->UpdateFigures(CycleFigures(run)); });
    OnClick(screen, MEAN_TEST_BUTTON, [&sequence, acceptanceBox, mean] {
        const std::string acceptance = TextOf(acceptanceBox);
        mean.Show(TestMean(sequence, acceptance), std::make_shared<LazyFigures>([sequence, acceptance] {
                      return MeanFigures(sequence, acceptance);
                  }),
                  sequence.uniform);
    });
    OnClick(screen, VARIANCE_TEST_BUTTON, [&sequence, lowerLimitBox, upperLimitBox, variance] {
        variance.Show(TestVariance(sequence, TextOf(lowerLimitBox), TextOf(upperLimitBox)),
                      std::make_shared<LazyFigures>([sequence] { return VarianceFigures(sequence); }),
                      sequence.uniform);
    });
    OnClick(screen, CHI_SQUARE_BUTTON,
            [&sequence, &counts = state.classCounts, chiTheoreticalBox, chiSquare] {
                const std::string theoretical = TextOf(chiTheoreticalBox);
                chiSquare.Show(TestChiSquare(sequence, theoretical, counts),
                               std::make_shared<LazyFigures>([sequence, theoretical] {
                                   return ChiSquareFigures(sequence, theoretical);
                               }),
                               sequence.uniform);
            });
    QPushButton* exportButton = ButtonOf(screen, EXPORT_BUTTON);
    OnClick(screen, EXPORT_BUTTON, [&screen, &sequence, exportButton] {
        if (const std::optional<std::string> failure = ExportSequence(sequence)) {
            ShowWarning(screen, QStringLiteral("Exportar Datos"), QString::fromStdString(*failure));
        } else {
            ShowExportSuccess(*exportButton);
        }
    });
    auto* hints = new HintLine(screen, HintArea(table.screen));
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        WatchTypedBox(*inputs[k], [wants = InputWants(table.method, k)](std::string_view text) {
            return ReadingHint(text, wants);
        }, *hints);
    }
    WatchTypedBox(*acceptanceBox, AcceptanceHint, *hints, {mean.value, mean.verdict});
    WatchTypedBox(*lowerLimitBox, LowerLimitHint, *hints, {variance.value, variance.verdict});
    WatchTypedBox(*upperLimitBox, UpperLimitHint, *hints, {variance.value, variance.verdict});
    WatchTypedBox(*chiTheoreticalBox, ChiSquareHint, *hints, {chiSquare.value, chiSquare.verdict});
    for (QLineEdit* input : inputs) EnterPresses(screen, {input}, GENERATE_BUTTON);
    EnterPresses(screen, {acceptanceBox}, MEAN_TEST_BUTTON);
    EnterPresses(screen, {lowerLimitBox, upperLimitBox}, VARIANCE_TEST_BUTTON);
    EnterPresses(screen, {chiTheoreticalBox}, CHI_SQUARE_BUTTON);

    QLineEdit* const rightColumn[] = {periodBox,     acceptanceBox,     meanBox,
                                      meanResultBox, varianceBox,       lowerLimitBox,
                                      upperLimitBox, varianceResultBox, chiTheoreticalBox,
                                      chiComputedBox, chiResultBox};
    AddScreenMenu(screen, rightColumn);
}
