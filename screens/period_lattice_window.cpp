// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/period_lattice_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/lattice_steps.h"
#include "analysis/report.h"
#include "numbers/number_text.h"
#include "screens/chart_ink.h"
#include "screens/picture_file.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"
#include "screens/view_words.h"
#include "screens/whole_spin_box.h"

namespace {

const QColor DOT(0x1f, 0x5f, 0xb0);
// The lines and planes of the shortest vector, over the dots and seen through.
const QColor PLANE(0xc0, 0x30, 0x30, 170);
// The states off the seed's cycle, under its own.
const QColor OTHER_STATE(0x8c, 0xaa, 0xd8);

// The result goes into labels whose lines are joined with <br>, so they read their text as rich
// text: without the escape, a condition such as "a < m" could be taken for a tag.
QString Plain(const std::string& text) { return ToQString(text).toHtmlEscaped(); }

}  // namespace

LatticeView::LatticeView(QWidget* parent) : QWidget(parent), rotation_(StartingRotation()) {
    setObjectName(QStringLiteral("lattice"));
    // Two pictures of 250 pixels side by side: the window still fits beside
    // its screen on a 1366 × 768 desktop.
    setMinimumSize(520, 280);
    setAccessibleName(ToQString(LATTICE_VIEW_NAME));
    // Tab reaches it, and the arrows turn the cube.
    setFocusPolicy(Qt::StrongFocus);
}

void LatticeView::Show(const LatticeData* data) {
    data_ = data;
    // Seen edge-on, a new run is seen along its own vector's planes.
    if (edgeOn_ && data_ && !ViewEdgeOn()) {
        edgeOn_ = false;
        rotation_ = StartingRotation();
    }
    setAccessibleDescription(Caption() + QStringLiteral(" ") + Hint());
    update();
}

bool LatticeView::ViewEdgeOn() {
    const SpectralRow* row = data_ ? TriplesRow(data_->report) : nullptr;
    if (!row) return false;
    rotation_ = EdgeOnRotation(row->vector);
    edgeOn_ = true;
    setAccessibleDescription(Caption() + QStringLiteral(" ") + Hint());
    update();
    return true;
}

QString LatticeView::Caption() const { return ToQString(LatticePictureCaption(data_, edgeOn_)); }

QString LatticeView::Hint() const { return ToQString(LatticeHint(data_, edgeOn_)); }

QImage LatticeView::Picture() {
    // The picture says what it shows, not how to use the window.
    forPicture_ = true;
    const QImage picture = grab().toImage();
    forPicture_ = false;
    return picture;
}

// The starting point from which the first move measures its step.
void LatticeView::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->position().toPoint(); }

void LatticeView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint delta = event->position().toPoint() - dragFrom_;
    dragFrom_ = event->position().toPoint();
    Turn(delta);
}

void LatticeView::keyPressEvent(QKeyEvent* event) {
    // An arrow turns the cube as a drag of 10 pixels that way.
    constexpr int STEP = 10;
    const std::pair<int, QPoint> arrows[] = {{Qt::Key_Left, {-STEP, 0}},
                                             {Qt::Key_Right, {STEP, 0}},
                                             {Qt::Key_Up, {0, -STEP}},
                                             {Qt::Key_Down, {0, STEP}}};
    for (const auto& [key, delta] : arrows) {
        if (event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Turn(delta);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void LatticeView::Turn(QPoint delta) {
    rotation_ = Turned(rotation_, delta.x(), delta.y());
    edgeOn_ = false;
    setAccessibleDescription(Caption() + QStringLiteral(" ") + Hint());
    update();
}

void LatticeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const double gap = 10;
    // The caption wraps where the window is narrow, taking room from the pictures.
    const QString hint = forPicture_ ? QString() : Hint();
    const QString caption = hint.isEmpty() ? Caption() : Caption() + QStringLiteral(" ") + hint;
    const double captionHeight =
        metrics.boundingRect(QRectF(0, 0, width() - 2 * gap, height()), Qt::TextWordWrap, caption).height() + 6;
    const double side = std::min((width() - 3 * gap) / 2, height() - 2 * gap - captionHeight - metrics.height());
    const QRectF pairs(gap, gap + metrics.height(), side, side);
    const QRectF cube(2 * gap + side, gap + metrics.height(), side, side);
    painter.setPen(INK);
    painter.drawText(QRectF(pairs.left(), gap, side, metrics.height()), Qt::AlignHCenter,
                     ToQString(PAIRS_TITLE));
    painter.drawText(QRectF(cube.left(), gap, side, metrics.height()), Qt::AlignHCenter,
                     ToQString(TRIPLES_TITLE));
    painter.drawText(QRectF(gap, height() - captionHeight, width() - 2 * gap, captionHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    painter.setPen(QPen(FAINT, 1));
    painter.drawRect(pairs);
    if (!data_) return;
    const std::vector<double>& u = data_->states.uniform;
    // Scaled values may pass 1 for a modulus that is not whole: keep them in sight.
    const double top = PictureTop(u);
    // Square dots in one call each: 20 000 antialiased circles took 0.1 s a paint.
    const QPen dots(DOT, u.size() > 2000 ? 1.5 : 3.0, Qt::SolidLine, Qt::SquareCap);
    QPolygonF others;
    for (const UnitPoint& p : data_->everyState)
        others << QPointF(pairs.left() + p[0] / top * pairs.width(), pairs.bottom() - p[1] / top * pairs.height());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(OTHER_STATE, 3.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoints(others);
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(u.size()));
    for (std::size_t i = 0; i + 1 < u.size(); ++i)
        points << QPointF(pairs.left() + u[i] / top * pairs.width(), pairs.bottom() - u[i + 1] / top * pairs.height());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(dots);
    painter.drawPoints(points);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen planes(PLANE, 1);
    painter.setPen(planes);
    for (const PlaneSection& line : data_->pairLines) {
        if (line.corners.size() < 2) continue;
        const auto at = [&](const UnitPoint& p) {
            return QPointF(pairs.left() + p[0] / top * pairs.width(), pairs.bottom() - p[1] / top * pairs.height());
        };
        painter.drawLine(at(line.corners[0]), at(line.corners[1]));
    }
    // The cube's points, turned and seen from the front, centred.
    const auto project = [&](double x, double y, double z) {
        const auto [sx, sy] = Projected(rotation_, top, x, y, z);
        const double scale = side / 1.8;
        return QPointF(cube.center().x() + sx * scale, cube.center().y() - sy * scale);
    };
    painter.setPen(QPen(FAINT, 1));
    painter.setBrush(Qt::NoBrush);
    for (int edge = 0; edge < 12; ++edge) {
        const int axis = edge / 4, a = edge % 2, b = edge / 2 % 2;
        std::array<double, 3> from{}, to{};
        from[axis] = 0, to[axis] = top;
        from[(axis + 1) % 3] = to[(axis + 1) % 3] = a * top;
        from[(axis + 2) % 3] = to[(axis + 2) % 3] = b * top;
        painter.drawLine(project(from[0], from[1], from[2]), project(to[0], to[1], to[2]));
    }
    others.clear();
    for (const UnitPoint& p : data_->everyState) others << project(p[0] * top, p[1] * top, p[2] * top);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(OTHER_STATE, 3.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoints(others);
    points.clear();
    for (std::size_t i = 0; i + 2 < u.size(); ++i) points << project(u[i], u[i + 1], u[i + 2]);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(dots);
    painter.drawPoints(points);
    // Seen edge-on each plane's section of the cube is a line.
    if (!edgeOn_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(planes);
    for (const PlaneSection& plane : data_->triplePlanes) {
        QPolygonF outline;
        for (const UnitPoint& p : plane.corners) outline << project(p[0] * top, p[1] * top, p[2] * top);
        painter.drawPolygon(outline);
    }
}

PeriodLatticeWindow::PeriodLatticeWindow(QWidget& screen, ScreenRun& run)
    : QWidget(&screen, Qt::Window),
      screen_(screen),
      run_(run),
      status_(new QLabel(this)),
      conditions_(new QLabel(this)),
      maximum_(new QLabel(this)),
      predicted_(new QLabel(this)),
      measured_(new QLabel(this)),
      suggestion_(new QLabel(this)),
      spectral_(new QTableWidget(0, 6, this)),
      view_(new LatticeView(this)),
      edgeOn_(new QPushButton(QStringLiteral("Ver de canto"), this)),
      parameterHint_(new QLabel(this)),
      useOnScreen_(new QPushButton(ToQString(USE_ON_SCREEN), this)) {
    setObjectName(QStringLiteral("PeriodLatticeWindow"));
    setWindowTitle(run.WindowTitle("Período y retícula"));
    status_->setObjectName(QStringLiteral("status"));
    conditions_->setObjectName(QStringLiteral("conditions"));
    maximum_->setObjectName(QStringLiteral("maximum"));
    predicted_->setObjectName(QStringLiteral("predicted"));
    measured_->setObjectName(QStringLiteral("measured"));
    suggestion_->setObjectName(QStringLiteral("suggestion"));
    spectral_->setObjectName(QStringLiteral("spectral"));
    edgeOn_->setObjectName(QStringLiteral("edgeOn"));
    for (QLabel* label : {conditions_, suggestion_, status_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Each period wraps within its third of the row («Ningún estado se
    // repite…», a long predicted cycle) rather than widening the window.
    for (QLabel* label : {maximum_, predicted_, measured_}) label->setWordWrap(true);
    QStringList headers;
    for (std::string_view header : SPECTRAL_HEADERS) headers << ToQString(header);
    spectral_->setHorizontalHeaderLabels(headers);
    spectral_->verticalHeader()->hide();
    spectral_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spectral_->horizontalHeader()->setStretchLastSection(true);
    spectral_->setMaximumHeight(190);
    spectral_->setWordWrap(false);
    // Four significant digits fit every column in the window's width; the
    // full figures are in each cell's tooltip and in what Ctrl+C copies.
    spectral_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spectral_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    spectral_->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    auto* periods = new QHBoxLayout;
    for (QLabel* label : {maximum_, predicted_, measured_}) periods->addWidget(label, 1);
    auto* save = new QPushButton(QStringLiteral("Guardar imagen…"), this);
    save->setObjectName(QStringLiteral("saveImage"));
    save->setToolTip(QStringLiteral("Guarda los pares y los tríos, con su leyenda, en un archivo PNG"));
    edgeOn_->setToolTip(QStringLiteral("Gira el cubo para mirar a lo largo de los planos del vector más corto de t = 3 (Ctrl+E)"));
    // The lattice's own parameters, for the methods whose lattice the spectral test describes.
    // Made only where it is laid out: a layout that no widget holds is never freed.
    QHBoxLayout* parameters = nullptr;
    if (SteppedLattice(run_.GeneratedMethod())) {
        parameters = new QHBoxLayout;
        const std::span<const std::string_view> names = ParameterNames(run_.GeneratedMethod());
        for (std::size_t k = 0; k < names.size(); ++k) {
            const QString name = ToQString(names[k]);
            auto* label = new QLabel(name, this);
            auto* box = new WholeSpinBox(this);
            box->setObjectName(QStringLiteral("parameter") + QString::number(k));
            box->setAccessibleName(ToQString(SteppedParameterName(names[k])));
            box->setToolTip(ToQString(SteppedParameterTip(names[k])));
            box->setMinimumWidth(70);
            label->setBuddy(box);
            parameters->addWidget(label);
            parameters->addWidget(box, 1);
            parameters_.push_back(box);
            connect(box, &WholeSpinBox::Edited, this, [this, k, box] {
                live_[k] = box->Text().toStdString();
                FollowLiveTexts();
                Step();
            });
        }
    }
    parameterHint_->setObjectName(QStringLiteral("parameterHint"));
    parameterHint_->setWordWrap(true);
    parameterHint_->hide();
    useOnScreen_->setObjectName(QStringLiteral("useOnScreen"));
    useOnScreen_->setToolTip(ToQString(USE_ON_SCREEN_TIP));
    useOnScreen_->setEnabled(false);
    useOnScreen_->setVisible(!parameters_.empty());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(useOnScreen_);
    buttons->addWidget(edgeOn_);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    // The theory first, then what it and the measurement say together.
    layout->addWidget(conditions_);
    layout->addLayout(periods);
    layout->addWidget(status_);
    layout->addWidget(suggestion_);
    if (parameters) layout->addLayout(parameters);
    layout->addWidget(parameterHint_);
    layout->addWidget(spectral_);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] {
        AskAndSavePicture(*this, QStringLiteral("reticula.png"), [this] { return TitledPicture(); });
    });
    connect(edgeOn_, &QPushButton::clicked, view_, &LatticeView::ViewEdgeOn);
    connect(useOnScreen_, &QPushButton::clicked, this, &PeriodLatticeWindow::UseOnScreen);
    connect(&run_, &ScreenRun::CycleFound, this, [this] {
        if (awaitingCycle_) Compute();
    });
    connect(&run_, &ScreenRun::Changed, this, [this] {
        if (isVisible()) {
            Refresh();
        } else {
            stale_ = true;
        }
    });
    // Ctrl+C on the spectral table copies it whole, every figure in full, tab-separated.
    auto* copyTable = new QAction(QStringLiteral("Copiar la tabla"), spectral_);
    copyTable->setShortcut(QKeySequence::Copy);
    copyTable->setShortcutContext(Qt::WidgetShortcut);
    connect(copyTable, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(SpectralTableText()); });
    spectral_->addAction(copyTable);
    // The button's work from the keyboard too, wherever the focus is in the window.
    auto* edgeOnKey = new QAction(QStringLiteral("Ver de canto"), this);
    edgeOnKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    edgeOnKey->setShortcutContext(Qt::WindowShortcut);
    connect(edgeOnKey, &QAction::triggered, edgeOn_, &QPushButton::click);
    addAction(edgeOnKey);
    // As wide as «Gráficas», whose picture is the widest the guide holds.
    resize(880, 900);
}

void PeriodLatticeWindow::showEvent(QShowEvent* event) {
    if (stale_) Refresh();
    QWidget::showEvent(event);
}

void PeriodLatticeWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepWrappedLinesInSight();
}

void PeriodLatticeWindow::KeepWrappedLinesInSight() {
    for (QLabel* label : {conditions_, maximum_, predicted_, measured_, status_, suggestion_})
        label->setMinimumHeight(label->heightForWidth(label->width()));
}

void PeriodLatticeWindow::hideEvent(QHideEvent* event) {
    // Closed, or its screen left (not minimized): a report still under way is given up.
    if (!event->spontaneous() && !shown_) {
        report_.Stop();
        awaitingCycle_ = false;
        stale_ = true;
    }
    QWidget::hideEvent(event);
}

void PeriodLatticeWindow::Refresh() {
    stale_ = false;
    shown_.reset();
    view_->Show(nullptr);
    edgeOn_->setEnabled(false);
    status_->setText(QString::fromUtf8(CALCULATING_TEXT));
    // The previous generation's theory stays in sight, greyed, until the new one replaces it.
    SetStale(true);
    // A report still computed for an older generation is given up.
    report_.Stop();
    ++asked_;
    ShowRunTexts();
    // The run searches the cycle (up to 4·10⁷ steps) off this thread already.
    awaitingCycle_ = !run_.Cycle();
    if (!awaitingCycle_) Compute();
}

void PeriodLatticeWindow::Compute() {
    awaitingCycle_ = false;
    // The spectral test and the states: not on this thread either.
    report_.Start(
        [method = run_.GeneratedMethod(), texts = run_.Texts(), measured = *run_.Cycle()](const StopToken& stop) {
            return LatticeDataOf(method, texts, measured, stop);
        },
        [this, asked = asked_](LatticeData data) {
            // Given up when the window was hidden, computed again when it is
            // shown; or an older generation's, with the new one's cycle awaited.
            if (stale_ || awaitingCycle_ || asked != asked_) return;
            Present(std::move(data));
        });
}

void PeriodLatticeWindow::ShowRunTexts() {
    live_ = run_.Texts();
    for (std::size_t k = 0; k < parameters_.size() && k < live_.size(); ++k) parameters_[k]->SetText(ToQString(live_[k]));
    FollowLiveTexts();
}

void PeriodLatticeWindow::FollowLiveTexts() {
    useOnScreen_->setEnabled(live_ != run_.Texts());
    const std::optional<std::string> hint =
        parameters_.empty() ? std::nullopt : SteppedTextsHint(run_.GeneratedMethod(), live_);
    parameterHint_->setText(hint ? ToQString(*hint) : QString());
    parameterHint_->setVisible(hint.has_value());
}

void PeriodLatticeWindow::Step() {
    ++asked_;
    // A computation for the run, or for an earlier step, is given up.
    report_.Stop();
    awaitingCycle_ = false;
    stale_ = false;
    const Method method = run_.GeneratedMethod();
    // m is the last text of both methods with a lattice.
    const std::optional<std::uint64_t> m = parameters_.back()->Value();
    if (m && *m <= LIVE_STEP_MODULUS) {
        // A cycle of at most 2^16 states: quicker than a frame.
        if (std::optional<LatticeData> data = LatticeDataOf(method, live_, StopToken{})) Present(std::move(*data));
        return;
    }
    // The picture before stays, greyed with the theory, until this one replaces it.
    status_->setText(QString::fromUtf8(CALCULATING_TEXT));
    SetStale(true);
    report_.Start([method, texts = live_](const StopToken& stop) { return LatticeDataOf(method, texts, stop); },
                  [this, asked = asked_](LatticeData data) {
                      if (asked == asked_) Present(std::move(data));
                  });
}

void PeriodLatticeWindow::UseOnScreen() {
    const std::span<const std::string_view> boxes = run_.InputNames();
    for (std::size_t k = 0; k < boxes.size() && k < live_.size(); ++k)
        FindControl<QLineEdit>(screen_, boxes[k])->setText(ToQString(live_[k]));
    // The list, the checks and every window then follow these values, as after any generation.
    FindControl<QPushButton>(screen_, GENERATE_BUTTON)->click();
}

void PeriodLatticeWindow::Present(LatticeData data) {
    shown_ = std::move(data);
    SetStale(false);
    const TheoryReport& report = shown_->report;
    const TheoryLines lines = TheoryLinesOf(report);
    QString status = Plain(lines.agreement);
    if (lines.disagrees) status = QStringLiteral("<b style='color:#b00000'>") + status + "</b>";
    for (const std::string& remark : lines.remarks) status += QStringLiteral("<br>") + Plain(remark);
    status_->setText(status);
    QString conditions;
    for (const std::string& condition : lines.conditions) conditions += Plain(condition) + QStringLiteral("<br>");
    conditions_->setText(conditions.isEmpty() ? Plain(lines.noConditions) : conditions);
    maximum_->setText(ToQString(lines.maximum));
    predicted_->setText(ToQString(lines.predicted));
    measured_->setText(ToQString(lines.measured));
    suggestion_->setText(lines.suggestion ? ToQString(*lines.suggestion) : QString());
    suggestion_->setVisible(lines.suggestion.has_value());
    const std::vector<std::array<SpectralCell, 6>> rows = SpectralTableRows(report);
    spectral_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < spectral_->rowCount(); ++r) {
        for (int c = 0; c < 6; ++c) {
            const SpectralCell& cell = rows[r][c];
            auto* item = new QTableWidgetItem(ToQString(cell.text));
            item->setToolTip(ToQString(cell.full));
            if (cell.figure) item->setData(FULL_FIGURE_ROLE, ToQString(cell.full));
            spectral_->setItem(r, c, item);
        }
    }
    spectral_->setVisible(!report.spectral.empty());
    view_->Show(&*shown_);
    edgeOn_->setEnabled(TriplesRow(report) != nullptr);
    KeepWrappedLinesInSight();
    emit Updated();
}

std::optional<QString> PeriodLatticeWindow::SavePicture(const QString& path) { return ::SavePicture(TitledPicture(), path); }

QImage PeriodLatticeWindow::TitledPicture() {
    // Stepped away from the run, the picture is of the window's own texts.
    const QString title = live_ == run_.Texts() ? PictureTitle(run_) : PictureTitle(run_, live_);
    return ::TitledPicture(view_->Picture(), title, font());
}

QString PeriodLatticeWindow::SpectralTableText() const {
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < spectral_->columnCount(); ++c) cells << spectral_->horizontalHeaderItem(c)->text();
    lines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < spectral_->rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < spectral_->columnCount(); ++c) {
            const QTableWidgetItem* item = spectral_->item(r, c);
            const QVariant full = item->data(FULL_FIGURE_ROLE);
            cells << (full.isValid() ? full.toString() : item->text());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void PeriodLatticeWindow::SetStale(bool stale) {
    for (QWidget* part : std::initializer_list<QWidget*>{conditions_, maximum_, predicted_, measured_, suggestion_, spectral_})
        part->setEnabled(!stale);
}
