// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/practice_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "numbers/number_text.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"

// Practice runs as a loop over one set of exercises. NewSet settles a seed and starts the drawing
// job, ShowSet takes over its result, Pose puts one exercise on show, and Check marks the typed
// answer. They share exercises_, the index current_, which is -1 while nothing is posed, and
// tally_, whose totals run on from one set to the next. The constructor creates every widget
// before its closing Pose(-1), because Pose touches most of them.
PracticeView::PracticeView(QWidget& screen, ScreenRun& run) : QWidget(&screen, Qt::Window), run_(run) {
    setObjectName(QStringLiteral("PracticeView"));
    setWindowTitle(run.WindowTitle("Practicar"));

    auto* seedLabel = new QLabel(ToQString(PRACTICE_SEED) + QLatin1Char(':'), this);
    seed_ = new QLineEdit(this);
    seed_->setObjectName(QStringLiteral("seed"));
    seed_->setAccessibleName(ToQString(PRACTICE_SEED));
    seed_->setToolTip(ToQString(PRACTICE_SEED_TIP));
    seedLabel->setBuddy(seed_);
    screenTexts_ = new QCheckBox(ToQString(PRACTICE_SCREEN_TEXTS), this);
    screenTexts_->setObjectName(QStringLiteral("screenTexts"));
    screenTexts_->setToolTip(ToQString(PRACTICE_SCREEN_TEXTS_TIP));
    screenTexts_->setChecked(true);
    newSet_ = new QPushButton(ToQString(PRACTICE_NEW_SET), this);
    newSet_->setObjectName(QStringLiteral("newSet"));

    position_ = new QLabel(this);
    position_->setObjectName(QStringLiteral("position"));
    statement_ = new QLabel(ToQString(PRACTICE_START), this);
    statement_->setObjectName(QStringLiteral("statement"));
    // A label's text is what a screen reader reads of it, the statement's and the verdict's too.
    statement_->setAccessibleDescription(ToQString(PRACTICE_STATEMENT));
    statement_->setWordWrap(true);
    // Plain text keeps signs such as < or & in a statement literal; a label left to itself may
    // take them for markup.
    statement_->setTextFormat(Qt::PlainText);
    statement_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* answerLabel = new QLabel(ToQString(PRACTICE_ANSWER) + QLatin1Char(':'), this);
    answer_ = new QLineEdit(this);
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setAccessibleName(ToQString(PRACTICE_ANSWER));
    answerLabel->setBuddy(answer_);
    check_ = new QPushButton(ToQString(PRACTICE_CHECK), this);
    check_->setObjectName(QStringLiteral("check"));
    next_ = new QPushButton(ToQString(PRACTICE_NEXT), this);
    next_->setObjectName(QStringLiteral("next"));

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::PlainText);
    solution_ = new QPlainTextEdit(this);
    solution_->setObjectName(QStringLiteral("solution"));
    solution_->setAccessibleName(ToQString(PRACTICE_SOLUTION));
    solution_->setReadOnly(true);
    score_ = new QLabel(this);
    score_->setObjectName(QStringLiteral("score"));

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seedLabel);
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSet_);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(answer_, 1);
    answerRow->addWidget(check_);
    answerRow->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seedRow);
    layout->addWidget(screenTexts_);
    layout->addWidget(position_);
    layout->addWidget(statement_);
    layout->addLayout(answerRow);
    layout->addWidget(verdict_);
    layout->addWidget(solution_, 1);
    layout->addWidget(score_);

    connect(newSet_, &QPushButton::clicked, this, &PracticeView::NewSet);
    connect(seed_, &QLineEdit::returnPressed, this, &PracticeView::NewSet);
    connect(check_, &QPushButton::clicked, this, &PracticeView::Check);
    connect(answer_, &QLineEdit::returnPressed, this, &PracticeView::Check);
    connect(next_, &QPushButton::clicked, this, [this] { Pose(current_ + 1); });

    // With no exercise yet, this disables the answer box and both its buttons but leaves the
    // starting text in the statement.
    Pose(-1);
    ShowScore();
    setMinimumSize(MINIMUM);
    resize(MINIMUM.width() + 80, MINIMUM.height() + 60);
}

void PracticeView::NewSet() {
    std::optional<std::uint64_t> seed;
    if (seed_->text().trimmed().isEmpty()) {
        // bounded excludes its upper limit, so the + 1 makes the largest seed reachable; the cast
        // keeps the sum and the draw in 64 bits.
        seed = QRandomGenerator::global()->bounded(static_cast<quint64>(MOST_EXERCISE_SEED) + 1);
        // The drawn seed stays in the box, so the set can be repeated; another press reuses it
        // unless the box is emptied first.
        seed_->setText(ToQString(IntegerToText(static_cast<long long>(*seed))));
    } else {
        seed = ReadExerciseSeed(seed_->text().toStdString());
    }
    // An unreadable seed ends here, before anything is disabled: the exercise on show and the
    // score stay as they were.
    if (!seed) {
        verdict_->setText(ToQString(SEED_HINT));
        return;
    }
    // The choice, the method and the texts are copied before the job starts, so it works on values
    // of its own and reads neither the widgets nor run_.
    const bool onScreen = screenTexts_->isChecked();
    const Method method = run_.GeneratedMethod();
    std::vector<std::string> texts = run_.Texts();
    newSet_->setEnabled(false);
    verdict_->setText(ToQString(PRACTICE_PREPARING));
    draw_.Start(
        [onScreen, method, texts = std::move(texts), seed = *seed](const StopToken&) -> std::optional<std::vector<Exercise>> {
            return onScreen ? ExercisesOn(method, texts, seed) : DrawExercises(seed);
        },
        [this](std::vector<Exercise> exercises) { ShowSet(std::move(exercises)); });
}

void PracticeView::ShowSet(std::vector<Exercise> exercises) {
    newSet_->setEnabled(true);
    exercises_ = std::move(exercises);
    Pose(exercises_.empty() ? -1 : 0);
    // Pose(-1) does not touch the statement, so without this the previous set's last exercise
    // would stay in sight.
    if (exercises_.empty()) {
        statement_->setText(ToQString(PRACTICE_NONE_ON_SCREEN));
    }
    emit SetShown();
}

// An index outside the set means nothing is posed. With 5 exercises, 4 is the last and disables
// the next button (4 + 1 < 5 fails), while 5 or -1 stores -1.
void PracticeView::Pose(int index) {
    const bool posed = index >= 0 && index < static_cast<int>(exercises_.size());
    current_ = posed ? index : -1;
    // Only the mark of the current exercise is reset; correct and checked keep their totals.
    tally_.counted = false;
    answer_->clear();
    verdict_->clear();
    solution_->clear();
    answer_->setEnabled(posed);
    check_->setEnabled(posed);
    next_->setEnabled(posed && index + 1 < static_cast<int>(exercises_.size()));
    if (!posed) {
        position_->clear();
        return;
    }
    position_->setText(ToQString(ExercisePosition(index, static_cast<int>(exercises_.size()))));
    statement_->setText(ToQString(exercises_[static_cast<std::size_t>(index)].statement));
    // Comes after the box is enabled, since a disabled widget cannot take the focus.
    answer_->setFocus();
}

void PracticeView::Check() {
    // Must precede the cast below, which would turn -1 into a huge index.
    if (current_ < 0) return;
    const AnswerCheck check = CheckAnswer(exercises_[static_cast<std::size_t>(current_)], answer_->text().toStdString());
    // The exercise stays posed after a check, so it can be answered again; the tally passed in
    // carries the counted mark that Pose cleared.
    tally_ = Tallied(tally_, check.outcome);
    ShowScore();
    const QString text = ToQString(check.text);
    // The first line is the verdict and the rest the solution: in "ab\ncd" the break is at 2,
    // giving "ab" and "cd". Without a break, the whole text is the verdict and any earlier
    // solution is emptied.
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    verdict_->setText(lineEnd < 0 ? text : text.left(lineEnd));
    solution_->setPlainText(lineEnd < 0 ? QString() : text.mid(lineEnd + 1));
}

void PracticeView::ShowScore() {
    score_->setText(ToQString(PracticeScore(tally_.correct, tally_.checked)));
}
