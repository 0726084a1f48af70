// SPDX-License-Identifier: GPL-3.0-or-later
// «Período y retícula»: why the screen's generator has the period it has,
// and the lattice its points lie on. Everything shown comes from the core's
// TheoryReportOf, computed off the interface thread; the lattice's own
// parameters can be stepped in place, away from the screen's boxes until
// «Usar en la pantalla».
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "analysis/lattice_picture.h"
#include "analysis/lattice_lines.h"
#include "screens/background_job.h"

class QLabel;
class QPushButton;
class QTableWidget;
class ScreenRun;
class WholeSpinBox;

// Up to this m a step of the window's own parameters is computed at once
// (under 50 ms: bench/period_lattice_bench.cpp); beyond, off the interface thread.
inline constexpr std::uint64_t LIVE_STEP_MODULUS = std::uint64_t{1} << 16;

// The pairs (uᵢ, uᵢ₊₁) on the left and the triples in a cube on the right,
// which a drag of the mouse turns; the caption line below them.
class LatticeView : public QWidget {
    Q_OBJECT
public:
    explicit LatticeView(QWidget* parent);
    void Show(const LatticeData* data);
    // Turns the cube so that the view runs along the planes of t = 3's
    // shortest vector: they show as lines. False without one.
    bool ViewEdgeOn();
    // What the pictures show: the states, the planes and what «a lo sumo N» counts.
    QString Caption() const;
    // How to turn the cube, on the window only; empty when there is no cube to turn.
    QString Hint() const;
    // What the view shows, caption included and hint left out, at its size and device pixel ratio.
    QImage Picture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Turns the cube as a drag of delta pixels does.
    void Turn(QPoint delta);

    const LatticeData* data_ = nullptr;
    Rotation rotation_;
    bool edgeOn_ = false;
    bool forPicture_ = false;  // painting for Picture(): no hint
    QPoint dragFrom_;
};

class PeriodLatticeWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the screen's own that follows every generation of the run.
    PeriodLatticeWindow(QWidget& screen, ScreenRun& run);

    // The smallest it stays legible at: beside its screen on 1366 × 768.
    static constexpr QSize MINIMUM{560, 600};

    // The last report shown, none while a new generation's is computed; a
    // step of the window's parameters keeps the one before in sight meanwhile.
    const LatticeData* Shown() const { return shown_ ? &*shown_ : nullptr; }
    // The texts the window's parameters hold, in the screen's order: the
    // run's until one is stepped or typed.
    const std::vector<std::string>& LiveTexts() const { return live_; }
    // Waiting for the run's cycle, or computing the report around it.
    bool Calculating() const { return awaitingCycle_ || report_.Running(); }
    // The pairs, the triples and their caption under «Gráficas»' title line (PictureTitle).
    std::optional<QString> SavePicture(const QString& path);
    // A spectral cell's figure in full: the cell shows it to 4 significant digits.
    static constexpr int FULL_FIGURE_ROLE = Qt::UserRole + 1;

signals:
    // A new report is on show.
    void Updated();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Each wrapped label keeps the height of its lines at its new width: on
    // 768 pixels the picture gives way, not the words.
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refresh();
    // The window's parameters changed: the report of their texts, at once
    // for a small m, else off the interface thread.
    void Step();
    // «Usar en la pantalla»: the parameters into the screen's boxes, and «Generar Números».
    void UseOnScreen();
    // The spin boxes show the run's texts, and the hint and the button follow.
    void ShowRunTexts();
    // The core's hint on the first parameter whose text it reads otherwise, and whether the texts differ from the run's.
    void FollowLiveTexts();
    // The report of the run's generation around its cycle, found by now.
    void Compute();
    void Present(LatticeData data);
    // The saved picture: the view under the run's title line.
    QImage TitledPicture();
    // The spectral table as Ctrl+C copies it: a header line, then a line per row, tab-separated, figures in full.
    QString SpectralTableText() const;
    // The wrapped labels' minimum heights, their lines at their widths.
    void KeepWrappedLinesInSight();
    // Greys the theory on show while a newer generation's is computed.
    void SetStale(bool stale);

    QWidget& screen_;
    ScreenRun& run_;
    std::optional<LatticeData> shown_;
    // The texts of the window's parameters; a report computed for older ones is dropped.
    std::vector<std::string> live_;
    std::uint64_t asked_ = 0;
    // The report on show, or the one under way, is not the run's latest:
    // none was asked for yet, the run changed while the window was hidden, or
    // hiding it gave the computation up.
    bool stale_ = true;
    // The run's own search finds the cycle, which the report takes from it.
    bool awaitingCycle_ = false;
    QLabel* status_;
    QLabel* conditions_;
    QLabel* maximum_;
    QLabel* predicted_;
    QLabel* measured_;
    QLabel* suggestion_;
    QTableWidget* spectral_;
    LatticeView* view_;
    QPushButton* edgeOn_;
    // One per text of the method's lattice (Lineal, Multiplicativo); none for the others.
    std::vector<WholeSpinBox*> parameters_;
    QLabel* parameterHint_;
    QPushButton* useOnScreen_;
    // Computes the report off the interface thread; a computation that a
    // newer generation overtook before it started is skipped, so quick
    // generations do not pile up. Last, so that it is the first to go: the
    // report under way is asked to stop (the run's own search gives up by
    // itself).
    BackgroundJob report_;
};
