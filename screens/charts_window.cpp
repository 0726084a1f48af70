// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/charts_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "screens/chart_ink.h"
#include "screens/picture_file.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"

namespace {

// The tail's colour, apart from chart_ink.h's for every kind of colour vision (Okabe and Ito).
const QColor YELLOW(0xe6, 0x9f, 0x00);

// A value range and its placement along one side of the plot.
struct Axis {
    double low, high;
    double step;        // between ticks
    double from, to;    // pixels of low and high
    // Linear from value to pixel. from may be larger than to, which is how the vertical axis gets
    // its direction: with low 0, high 1, from 300 and to 100, the value 0.25 lands at 250. Values
    // beyond low and high run on past the ends instead of being clamped, and high must differ from
    // low or this divides by zero.
    double At(double value) const { return from + (value - low) / (high - low) * (to - from); }
};

struct Plot {
    QRectF area;
    Axis x, y;
    QPointF At(double u, double v) const { return {x.At(u), y.At(v)}; }
};

// Pixel rows grow downwards, so the y axis is given area.bottom() for yLow and area.top() for
// yHigh; larger values then stand higher, and callers never flip a coordinate themselves.
Plot MakePlot(const QRectF& area, double xLow, double xHigh, double xStep, double yLow, double yHigh,
              double yStep) {
    return {area,
            {xLow, xHigh, xStep, area.left(), area.right()},
            {yLow, yHigh, yStep, area.bottom(), area.top()}};
}

// The font must be sized in points: for one set in pixels, pointSizeF() gives -1 and there is
// nothing to multiply. The weight is set too, so leaving out bold makes a bold font normal.
QFont Scaled(const QFont& font, double factor, bool bold = false) {
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * factor);
    scaled.setBold(bold);
    return scaled;
}

// The panel's frame and title; returns the room left below the title.
QRectF DrawPanel(QPainter& painter, const QRectF& panel, const QString& title) {
    // This pen and the empty brush are set outside the save below and stay on the painter after
    // the return; whatever draws next sets its own.
    painter.setPen(QPen(GRID, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards, so that the one-pixel pen, which is centred on its path, covers whole
    // pixels and stays inside the panel.
    painter.drawRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));
    const QFont titleFont = Scaled(painter.font(), 1.15, true);
    const double titleHeight = QFontMetricsF(titleFont).height();
    painter.save();
    painter.setFont(titleFont);
    painter.setPen(INK);
    painter.drawText(QRectF(panel.left(), panel.top() + 6, panel.width(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, title);
    painter.restore();
    // The title starts 6 below the panel's top; the 12 is that margin and as much again beneath
    // the title.
    return panel.adjusted(8, titleHeight + 12, -8, -6);
}

// A note on what the plot leaves out or marks; each panel's notes stand in
// one line between its title and its plot.
struct Note {
    QString text;
    QColor colour;
    bool dashed = false;  // led by a sample of the dashed line it explains
};

// Room inside a panel for the plot: a line of notes above, tick labels at
// the left and below, the axis names beside them.
QRectF PlotArea(const QPainter& painter, const QRectF& room) {
    const QFontMetricsF metrics(painter.font());
    // From the right: the tick labels, taken as wide as "0.00", then a text line's height for the
    // axis name, which stands turned, and 10 for the tick and gaps. DrawAxes measures with the
    // same sample text, so the two must change together.
    const double left = metrics.horizontalAdvance(QStringLiteral("0.00")) + metrics.height() + 10;
    const double bottom = 2 * metrics.height() + 8;
    // The top leaves the line DrawNotes writes in. At the right, half a label's width is kept free
    // because the last tick's label is centred on the plot's edge and sticks out by that much.
    return room.adjusted(left, 1.5 * metrics.height() + 4, -metrics.horizontalAdvance(QStringLiteral("00")) / 2 - 4,
                         -bottom);
}

// Notes are set one after another from the left, with x carrying the position on. Nothing wraps or
// stops at the room's right edge, so the texts have to be short enough for a panel.
void DrawNotes(QPainter& painter, const QRectF& room, const std::vector<Note>& notes) {
    const QFontMetricsF metrics(painter.font());
    painter.save();
    double x = room.left() + 4;
    for (const Note& note : notes) {
        if (note.dashed) {
            painter.setPen(QPen(note.colour, 2, Qt::DashLine));
            painter.drawLine(QPointF(x, room.top() + metrics.height() / 2), QPointF(x + 22, room.top() + metrics.height() / 2));
            // The sample is 22 long, and 6 more separate it from its text.
            x += 28;
        }
        painter.setPen(note.colour);
        const double width = metrics.horizontalAdvance(note.text);
        painter.drawText(QRectF(x, room.top(), width + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, note.text);
        x += width + 18;
    }
    painter.restore();
}

void DrawAxes(QPainter& painter, const Plot& plot, const QString& xName, const QString& yName,
              bool xFromOne = false) {
    const QFontMetricsF metrics(painter.font());
    painter.save();
    painter.setPen(QPen(INK, 1));
    const QRectF& area = plot.area;
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.left(), area.top()));
    const double tick = 4;
    // xFromOne goes on to AxisTicks for an axis that counts from 1, as the series' does; the y
    // axis never asks for it.
    for (const Tick& x : AxisTicks(plot.x.low, plot.x.high, plot.x.step, xFromOne)) {
        const double px = plot.x.At(x.at);
        painter.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + tick));
        const QString label = ToQString(x.text);
        const double width = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(px - width / 2 - 2, area.bottom() + tick + 1, width + 4, metrics.height()),
                         Qt::AlignCenter, label);
    }
    for (const Tick& y : AxisTicks(plot.y.low, plot.y.high, plot.y.step)) {
        const double py = plot.y.At(y.at);
        painter.drawLine(QPointF(area.left() - tick, py), QPointF(area.left(), py));
        // The box is far wider than a label and ends 2 before the tick: aligned to the right,
        // labels of different lengths end in one column.
        painter.drawText(QRectF(area.left() - tick - 2 - 200, py - metrics.height() / 2, 200, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, ToQString(y.text));
    }
    painter.setPen(FAINT);
    painter.drawText(QRectF(area.left(), area.bottom() + tick + metrics.height() + 2, area.width(),
                            metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, xName);
    // After the turn by -90 degrees the painter's x runs up the screen and its y to the right. The
    // box is therefore as wide as the plot is high, and its negative y puts the name to the left
    // of this point, clear of the tick labels. The restore below undoes both the move and the
    // turn.
    painter.translate(area.left() - metrics.horizontalAdvance(QStringLiteral("0.00")) - tick - 8,
                      area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -metrics.height(), area.height(), metrics.height()),
                     Qt::AlignCenter, yName);
    painter.restore();
}

void DrawHistogram(QPainter& painter, const QRectF& panel, const ChartData& data) {
    const QRectF room = DrawPanel(painter, panel, ToQString(CHART_WORDS.histogram));
    const auto [top, step] = FrequencyAxisOf(data.classes);
    // A label at every class edge where they have room, at every other one on a narrow panel.
    const QRectF area = PlotArea(painter, room);
    const double labelRoom = QFontMetricsF(painter.font()).horizontalAdvance(QStringLiteral("0.0")) + 8;
    // With labels needing 28 pixels, a plot 280 or wider is ticked every 0.1 and a narrower one
    // every 0.2.
    const Plot plot = MakePlot(area, 0, 1, area.width() / 10 >= labelRoom ? 0.1 : 0.2, 0, top, step);

    painter.save();
    painter.setPen(QPen(BLUE, 1));
    painter.setBrush(BAR);
    // The classes share the unit interval equally: with ten, the bar for k = 3 runs from 0.3 to
    // 0.4. The 1 stands in for an empty list, so that the division holds before the first run; no
    // bar is drawn then.
    const double width = 1.0 / static_cast<double>(std::max<std::size_t>(data.classes.size(), 1));
    for (std::size_t k = 0; k < data.classes.size(); ++k) {
        const double left = width * static_cast<double>(k);
        // Two opposite corners, the bar's top left and its foot on the axis at the right. A pixel
        // is taken off each side so that neighbouring bars keep their own edges.
        painter.drawRect(QRectF(plot.At(left, data.classes[k].observed), plot.At(left + width, 0))
                             .normalized()
                             .adjusted(1, 0, -1, 0));
    }
    painter.restore();
    // Drawn after the bars, so that the axis line is not covered by their feet.
    DrawAxes(painter, plot, ToQString(CHART_WORDS.classValue), ToQString(CHART_WORDS.frequency));
    std::vector<Note> notes;
    if (!data.classes.empty()) {
        // One level line serves the whole width: the first class's expected count stands for the
        // others, which is right as long as the classes expect equal counts.
        const double expected = data.classes.front().expected;
        painter.save();
        painter.setPen(QPen(ORANGE, 2, Qt::DashLine));
        painter.drawLine(plot.At(0, expected), plot.At(1, expected));
        painter.restore();
        notes.push_back({ToQString(ExpectedNote(expected)), ORANGE, true});
    }
    if (data.outsideUnit > 0) notes.push_back({ToQString(OutsideUnitNote(data.outsideUnit, false)), INK});
    DrawNotes(painter, room, notes);
}

void DrawPairs(QPainter& painter, const QRectF& panel, const ChartData& data) {
    const QRectF room = DrawPanel(painter, panel, ToQString(CHART_WORDS.pairs));
    QRectF area = PlotArea(painter, room);
    // A square, so that a lattice shows with its true angles.
    const double side = std::min(area.width(), area.height());
    // Centred across and kept at the top: in an area of 400 by 300 the side is 300 and the square
    // starts 50 to the right.
    area = QRectF(area.left() + (area.width() - side) / 2, area.top(), side, side);
    // Ticks every 0.2 where their labels have room, else every 0.5.
    const double labelRoom = QFontMetricsF(painter.font()).horizontalAdvance(QStringLiteral("0.0")) + 8;
    const double step = side / 5 >= labelRoom ? 0.2 : 0.5;
    const Plot plot = MakePlot(area, 0, 1, step, 0, 1, step);

    painter.save();
    painter.setPen(QPen(FAINT, 1, Qt::DashLine));
    // The thirds cut the square into the nine cells whose counts are written below.
    for (double third : {1.0 / 3.0, 2.0 / 3.0}) {
        painter.drawLine(plot.At(third, 0), plot.At(third, 1));
        painter.drawLine(plot.At(0, third), plot.At(1, third));
    }
    // Only the right and top edges are needed here; DrawAxes draws the other two.
    painter.drawLine(plot.At(1, 0), plot.At(1, 1));
    painter.drawLine(plot.At(0, 1), plot.At(1, 1));
    // Each cell's count of pairs, in its top-left corner.
    QFont small = Scaled(painter.font(), 0.85);
    painter.setFont(small);
    painter.setPen(FAINT);
    const double cellSide = side / 3;
    for (std::size_t cell = 0; cell < data.cells.size() && cell < 9; ++cell) {
        // Cells are numbered up each column, then on to the next one at the right. Cell 5 is
        // column 1, row 2 with rows counted from the bottom, so its top-left corner is at (1/3,
        // 1). The integer division has to happen before the cast.
        const double column = static_cast<double>(cell / 3);
        const double row = static_cast<double>(cell % 3);
        const QPointF corner = plot.At(column / 3.0, (row + 1) / 3.0);
        painter.drawText(QRectF(corner.x() + 3, corner.y() + 2, cellSide - 6, QFontMetricsF(small).height()),
                         Qt::AlignLeft | Qt::AlignTop, ToQString(CountText(data.cells[cell].observed)));
    }
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BLUE);
    for (const auto& [u, v] : ConsecutivePairs(data.values)) painter.drawEllipse(plot.At(u, v), 3.0, 3.0);
    painter.restore();
    DrawAxes(painter, plot, ToQString(CHART_WORDS.current), ToQString(CHART_WORDS.next));
    if (data.outsideUnit > 0) DrawNotes(painter, room, {{ToQString(OutsideUnitNote(data.outsideUnit, true)), INK}});
}

void DrawSeries(QPainter& painter, const QRectF& panel, const ChartData& data) {
    const QRectF room = DrawPanel(painter, panel, ToQString(CHART_WORDS.series));
    const auto [low, high, yStep, notFinite] = SeriesAxisOf(data.values);
    // At least 2, because the axis starts at 1: with a single value its two ends would coincide
    // and Axis::At would divide by zero.
    const double count = static_cast<double>(std::max<std::size_t>(data.values.size(), 2));
    const Plot plot = MakePlot(PlotArea(painter, room), 1, count, TickStep(count, 5), low, high, yStep);

    painter.save();
    painter.setPen(QPen(GRID, 1));
    if (low < 0 || high > 1) {
        // The unit interval, where the values belong.
        painter.drawLine(plot.At(1, 1), plot.At(count, 1));
        painter.drawLine(plot.At(1, 0), plot.At(count, 0));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath line;
    bool drawing = false;
    for (std::size_t i = 0; i < data.values.size(); ++i) {
        const double u = data.values[i];
        // A value that is not finite has no place on the plot and breaks the line, and the next
        // finite one starts a new stretch. From 0.2, NaN, 0.5, 0.7 come a lone dot at 1 and a
        // segment from 3 to 4; the positions still count the gap.
        if (!std::isfinite(u)) {
            drawing = false;
            continue;
        }
        const QPointF point = plot.At(static_cast<double>(i + 1), u);
        drawing ? line.lineTo(point) : line.moveTo(point);
        drawing = true;
    }
    painter.setPen(QPen(BAR, 1.2));
    painter.drawPath(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BLUE);
    // A second pass, so that the dots lie over the line; a value between two gaps has no segment
    // and shows only by its dot.
    for (std::size_t i = 0; i < data.values.size(); ++i) {
        if (std::isfinite(data.values[i])) {
            painter.drawEllipse(plot.At(static_cast<double>(i + 1), data.values[i]), 2.6, 2.6);
        }
    }
    painter.restore();
    DrawAxes(painter, plot, ToQString(CHART_WORDS.index), ToQString(CHART_WORDS.current), true);
    if (notFinite > 0) DrawNotes(painter, room, {{ToQString(NotFiniteNote(notFinite)), INK}});
}

// The states as dots: the tail along a line into the ring, the ring as a
// circle, each dot with its state where the labels have room.
void DrawStates(QPainter& painter, const QRectF& area, const ChartData& data) {
    // Needs a cycle that was found, with one state or more, as DrawCycle checks before calling:
    // the cycle is read unchecked here, and points.front() below needs a point.
    const auto tail = static_cast<std::size_t>(data.cycle->tail);
    const auto ring = static_cast<std::size_t>(data.cycle->length);
    const QFontMetricsF metrics(painter.font());
    double label = 0;
    for (const std::string& state : data.states) label = std::max(label, metrics.horizontalAdvance(ToQString(state)));

    // The ring is as large as height and width allow once the names around it have their room, but
    // never under 12. With a tail it gets 55 % of the width. For an area of 400 by 300, text 16
    // high, names 30 wide and a tail, height allows 130 and width 74, so the radius is 74.
    const double radius = std::max(12.0, std::min(area.height() / 2 - metrics.height() - 4,
                                                  (tail > 0 ? 0.55 : 1.0) * area.width() / 2 - label - 6));
    // With a tail the ring moves to the right end, leaving just the room for a name beyond it;
    // otherwise it is centred.
    const QPointF centre(tail > 0 ? area.right() - radius - label - 6 : area.center().x(), area.center().y());
    std::vector<QPointF> points;
    const double tailStart = area.left() + label / 2 + 4;
    const double entryX = centre.x() - radius;
    for (std::size_t i = 0; i < tail; ++i) {
        // Dividing by tail, not tail - 1, stops the last dot one step short of the entry, which is
        // the ring's own first dot. With tailStart 19, entryX 216 and a tail of 2, the dots stand
        // at 19 and 117.5.
        points.emplace_back(tailStart + (entryX - tailStart) * static_cast<double>(i) / static_cast<double>(tail),
                            centre.y());
    }
    for (std::size_t k = 0; k < ring; ++k) {
        // From the entry on the left, counter-clockwise on the screen.
        const double angle = std::numbers::pi + 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(ring);
        // The sine is subtracted because pixel rows grow downwards. A ring of four goes left,
        // bottom, right, top.
        points.emplace_back(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    // The last state leads back to the entry, not to the first state: points holds the tail first,
    // so the ring begins at index tail. A ring of one has no line to close.
    if (ring > 1) path.lineTo(points[tail]);
    painter.setPen(QPen(FAINT, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    for (std::size_t i = 0; i < points.size(); ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(i < tail ? YELLOW : BLUE);
        painter.drawEllipse(points[i], 4, 4);
    }
    // Every k-th state is named, so that no two names overlap; the first
    // state and the ring's entry always are.
    const double spacing = ring > 1 ? 2 * std::numbers::pi * radius / static_cast<double>(ring) : 1e9;
    const double tailSpacing = tail > 0 ? (entryX - tailStart) / static_cast<double>(tail) : 1e9;
    const auto every = [&](double room, double need) {
        // How many dots to go on until a name fits: names needing 34 with dots 20 apart give 2, so
        // every second one is named. Room under 1, even negative on a cramped panel, counts as 1,
        // which keeps the division and the cast valid.
        return static_cast<std::size_t>(std::max(1.0, std::ceil(need / std::max(room, 1.0))));
    };
    // Beside each other at the ring's top and bottom, names need their width.
    const std::size_t ringEvery = every(spacing, label + 4);
    const std::size_t tailEvery = every(tailSpacing, label + 4);
    painter.setPen(INK);
    for (std::size_t i = 0; i < points.size() && i < data.states.size(); ++i) {
        const bool inTail = i < tail;
        // Counted afresh from the entry, so that position 0 in each part passes the test below
        // whatever the step.
        const std::size_t position = inTail ? i : i - tail;
        if (position % (inTail ? tailEvery : ringEvery) != 0) continue;
        const QString text = ToQString(data.states[i]);
        const double width = metrics.horizontalAdvance(text);
        QPointF at;
        if (inTail) {
            at = points[i] + QPointF(-width / 2, -metrics.height() - 6);
        } else if (position == 0 && tail > 0) {
            // Up and to the left of the entry, clear of the tail's line into it.
            at = points[i] + QPointF(-width - 4, -metrics.height() - 2);
        } else {
            // The name is pushed outwards from the centre, starting 8 beyond the dot, and its box
            // shifts by half its size in that direction. At the far right the text begins at the
            // anchor, at the top it stands on it, and in between it slides from one to the other,
            // so it does not cover the ring.
            const QPointF out = points[i] - centre;
            const double length = std::hypot(out.x(), out.y());
            const QPointF unit = length > 0 ? out / length : QPointF(-1, 0);
            const QPointF anchor = points[i] + unit * 8;
            at = QPointF(anchor.x() - width / 2 + unit.x() * width / 2,
                         anchor.y() - metrics.height() / 2 + unit.y() * metrics.height() / 2);
        }
        painter.drawText(QRectF(at, QSizeF(width + 1, metrics.height())), Qt::AlignCenter, text);
    }
    painter.restore();
}

// Which dots are the tail and which the ring.
void DrawLegend(QPainter& painter, QPointF at, bool withTail) {
    const QFontMetricsF metrics(painter.font());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Each call moves at, this function's own copy, past the entry it drew; the order of the calls
    // is the order on the line.
    const auto entry = [&](const QColor& colour, const QString& name) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(at + QPointF(5, metrics.height() / 2), 4, 4);
        painter.setPen(FAINT);
        const double width = metrics.horizontalAdvance(name);
        painter.drawText(QRectF(at.x() + 13, at.y(), width + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
        at.rx() += 13 + width + 14;
    };
    if (withTail) entry(YELLOW, ToQString(CHART_WORDS.tail));
    entry(BLUE, ToQString(CHART_WORDS.ring));
    painter.restore();
}

void DrawCycle(QPainter& painter, const QRectF& panel, const ChartData& data) {
    const QRectF room = DrawPanel(painter, panel, ToQString(CHART_WORDS.cycle));
    const QFontMetricsF metrics(painter.font());
    const bool found = data.cycle && data.cycle->outcome == CycleSearch::Outcome::Found;
    const QString summary = ToQString(data.cycleDescription);
    // found comes first because the cycle may only be read when there is one. The list of states
    // must also match tail plus length exactly, since DrawStates takes its dots from the one and
    // its names from the other. If either fails, the summary alone fills the panel.
    const bool drawn = found && data.cycle->tail + data.cycle->length <= DRAWN_STATES &&
                       data.states.size() == data.cycle->tail + data.cycle->length;
    painter.save();
    painter.setPen(INK);
    if (!drawn) {
        // Large, but smaller on a small panel until the words fit it.
        QFont large = Scaled(painter.font(), 1.6, true);
        // Measured with the same wrapping as the drawing; a fifth of the height stays free around
        // the words.
        const auto fits = [&](const QFont& font) {
            const QRectF needed = QFontMetricsF(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, summary);
            return needed.width() <= room.width() && needed.height() <= room.height() * 0.8;
        };
        // Stops at the first size that fits; if none does, the last one tried is used.
        for (double factor = 1.5; factor >= 1.0 && !fits(large); factor -= 0.1) {
            large = Scaled(painter.font(), factor, true);
        }
        painter.setFont(large);
        painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, summary);
        painter.restore();
        return;
    }
    painter.drawText(QRectF(room.left(), room.top(), room.width(), metrics.height()), Qt::AlignHCenter, summary);
    painter.restore();
    DrawLegend(painter, QPointF(room.left(), room.bottom() - metrics.height()), data.cycle->tail > 0);
    // What is left between the summary line above and the legend below, so that neither is drawn
    // over.
    DrawStates(painter, room.adjusted(0, metrics.height() + 6, 0, -metrics.height() - 4), data);
}

}  // namespace

// Gathers the run's values, texts and cycle as they are at the call. The view keeps the result, so
// a repaint does not go back to the run.
ChartData ChartDataOf(ScreenRun& run) {
    return ChartDataFor(run.GeneratedMethod(), run.Texts(), run.Values(), run.Cycle());
}

ChartsView::ChartsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("charts"));
    // Below this the tick labels and the states' names run into each other.
    setMinimumSize(480, 340);
    setAccessibleName(ToQString(CHART_WORDS.view));
}

void ChartsView::Show(ChartData data) {
    data_ = std::move(data);
    // Reads data_, not the parameter, which has just been moved from. The description follows each
    // Show, so that a screen reader gets the same figures as the picture.
    setAccessibleDescription(ToQString(ChartsDescription(data_)));
    update();
}

// Renders the widget through paintEvent at its present size, so a larger window gives a larger
// saved picture.
QImage ChartsView::Picture() { return grab().toImage(); }

void ChartsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // White whatever the desktop's theme, since the inks are chosen for a light ground and the
    // same drawing goes into the saved image.
    painter.fillRect(rect(), Qt::white);
    const double gap = 8;
    // Three gaps for two columns: before, between and after. At a width of 880 each panel is 428
    // wide and the second starts at 444. The this-> is needed because the local name hides the
    // method.
    const double width = (this->width() - 3 * gap) / 2;
    const double height = (this->height() - 3 * gap) / 2;
    const auto panel = [&](int column, int row) {
        return QRectF(gap + column * (width + gap), gap + row * (height + gap), width, height);
    };
    DrawHistogram(painter, panel(0, 0), data_);
    DrawPairs(painter, panel(1, 0), data_);
    DrawSeries(painter, panel(0, 1), data_);
    DrawCycle(painter, panel(1, 1), data_);
}

// A child of the screen with the Window flag: a window of its own that is still destroyed with the
// screen. The run is kept by reference and has to live as long as this window.
ChartsWindow::ChartsWindow(QWidget& screen, ScreenRun& run)
    : QWidget(&screen, Qt::Window),
      run_(run),
      caption_(new QLabel(this)),
      view_(new ChartsView(this)),
      save_(new QPushButton(QStringLiteral("Guardar imagen…"), this)) {
    setObjectName(QStringLiteral("ChartsWindow"));
    setWindowTitle(run.WindowTitle("Gráficas"));
    caption_->setObjectName(QStringLiteral("caption"));
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wrapped, not cut, where the window is narrow (1366 × 768 beside its screen).
    caption_->setWordWrap(true);
    save_->setObjectName(QStringLiteral("saveImage"));
    save_->setToolTip(QStringLiteral("Guarda las cuatro gráficas en un archivo PNG"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, &ChartsWindow::AskAndSave);
    connect(&run_, &ScreenRun::Changed, this, [this] {
        if (isVisible()) Refresh();
    });
    // The cycle is announced apart from the values, so a picture already drawn is filled again
    // when it comes.
    connect(&run_, &ScreenRun::CycleFound, this, [this] {
        if (isVisible()) Refresh();
    });
    // Filled when shown: a hidden window follows no generation.
    resize(880, 680);
    setMinimumSize(MINIMUM);
}

// Makes up for the signals passed over while the window was hidden, before it is seen.
void ChartsWindow::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

// Caption and charts are renewed together, because CaptionedPicture joins the two as they stand
// and they must tell of the same run.
void ChartsWindow::Refresh() {
    caption_->setText(CaptionLine());
    view_->Show(ChartDataOf(run_));
}

QString ChartsWindow::CaptionLine() const { return PictureTitle(run_); }

QImage ChartsWindow::CaptionedPicture() { return TitledPicture(view_->Picture(), CaptionLine(), caption_->font()); }

// The leading :: is needed: without it the name would find this method and not the free function.
std::optional<QString> ChartsWindow::SavePicture(const QString& path) { return ::SavePicture(CaptionedPicture(), path); }

void ChartsWindow::AskAndSave() {
    // The picture is handed over as a function, so it is drawn when AskAndSavePicture calls for it
    // and not before.
    AskAndSavePicture(*this, QStringLiteral("graficas.png"), [this] { return CaptionedPicture(); }, save_);
}

