// SPDX-License-Identifier: GPL-3.0-or-later
// «Gráficas»: four pictures of a method screen's run, drawn from what the
// core computes for it: the chi-square check's classes, the consecutive
// pairs over the series test's grid, the values in order, and the cycle of
// the generator's states.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "analysis/chart_data.h"

class QLabel;
class QPushButton;
class ScreenRun;

// The four panels of the run's last generation.
[[nodiscard]] ChartData ChartDataOf(ScreenRun& run);

// The four panels, «Histograma», «Pares consecutivos», «Serie» and «Ciclo»,
// in a two-by-two grid on white.
class ChartsView : public QWidget {
    Q_OBJECT
public:
    explicit ChartsView(QWidget* parent);
    void Show(ChartData data);
    const ChartData& Data() const { return data_; }
    // What the view shows, at its own size and device pixel ratio.
    QImage Picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData data_;
};

class ChartsWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the screen's own that follows every generation of the run.
    ChartsWindow(QWidget& screen, ScreenRun& run);

    // The smallest it shrinks to beside a screen: each panel still legible.
    static constexpr QSize MINIMUM{500, 420};

    // The line above the panels, drawn into the saved picture too (PictureTitle):
    // «Lineal: semilla = 7, a = 5, c = 3, m = 16 · n = 50 · 25/12/2026».
    QString CaptionLine() const;

    // Writes the caption line and the four panels to the PNG file at path, replacing it only when
    // the whole picture is written; on failure, the reason in Spanish.
    [[nodiscard]] std::optional<QString> SavePicture(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    // «Guardar imagen…»: Qt's own file dialog, then the picture or a warning.
    void AskAndSave();
    // The caption line above the four panels, as the file gets them.
    QImage CaptionedPicture();

    ScreenRun& run_;
    QLabel* caption_;
    ChartsView* view_;
    QPushButton* save_;
};
