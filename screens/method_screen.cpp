#include "screens/method_screen.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "export/export_sequence.h"
#include "screens/analysis_windows.h"
#include "screens/screen_builder.h"
#include "screens/sequence_events.h"

namespace {

template <typename Action>
void OnClick(QWidget& screen, std::string_view button, Action action) {
    QPushButton* pushButton = FindControl<QPushButton>(screen, button);
    QObject::connect(pushButton, &QPushButton::clicked, pushButton, action);
}

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

// A result longer than its box shows its beginning.
void Write(QLineEdit* box, const std::string& text) {
    box->setText(QString::fromStdString(text));
    box->setCursorPosition(0);
}

void Show(const CheckResult& result, QLineEdit* valueBox, QLineEdit* verdictBox) {
    Write(valueBox, result.value);
    Write(verdictBox, result.verdict);
}

// The program's only message box. Its button speaks Spanish too.
void ShowExportFailure(QWidget& screen, const std::string& failure) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Exportar Datos"),
                    QString::fromStdString(failure), QMessageBox::Ok, &screen);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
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

    OnClick(screen, GENERATE_BUTTON, [&screen, &sequence, list, inputs, generate = table.generate] {
        std::vector<std::string> texts;
        for (const QLineEdit* box : inputs) texts.push_back(TextOf(box));
        // The list shows one value per line; its text ends every line in CR LF.
        QString text = QString::fromStdString(generate(texts, sequence));
        list->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        emit SequenceEventsOf(screen).Generated();
    });
    OnClick(screen, PERIOD_BUTTON, [&sequence, periodBox, counting = table.periodCounting] {
        Write(periodBox, FindPeriod(sequence, counting));
    });
    OnClick(screen, MEAN_TEST_BUTTON, [&sequence, acceptanceBox, meanBox, meanResultBox] {
        Show(TestMean(sequence, TextOf(acceptanceBox)), meanBox, meanResultBox);
    });
    OnClick(screen, VARIANCE_TEST_BUTTON,
            [&sequence, lowerLimitBox, upperLimitBox, varianceBox, varianceResultBox] {
                Show(TestVariance(sequence, TextOf(lowerLimitBox), TextOf(upperLimitBox)),
                     varianceBox, varianceResultBox);
            });
    OnClick(
        screen, CHI_SQUARE_BUTTON,
        [&sequence, &counts = state.classCounts, chiTheoreticalBox, chiComputedBox, chiResultBox] {
            Show(TestChiSquare(sequence, TextOf(chiTheoreticalBox), counts), chiComputedBox,
                 chiResultBox);
        });
    OnClick(screen, EXPORT_BUTTON, [&screen, &sequence] {
        if (const std::optional<std::string> failure = ExportSequence(sequence)) {
            ShowExportFailure(screen, *failure);
        }
    });
    InstallAnalysisWindows(screen, table, state);
}
