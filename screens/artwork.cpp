// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/artwork.h"

#include <QImage>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QResource>
#include <cstdint>

namespace {

// The colours of the classic sixteen-colour display palette that the title
// picture uses. Everything is drawn without antialiasing in these alone, so
// a picture holds sixteen colours at most and needs no reduction to them.
const QColor BLACK(0, 0, 0);
const QColor TEAL(0, 128, 128);
const QColor MAROON(128, 0, 0);
const QColor SILVER(192, 192, 192);
const QColor RED(255, 0, 0);
const QColor BLUE(0, 0, 255);
const QColor WHITE(255, 255, 255);

// The values that the title picture shows (and that the icon's drawings were
// made from) come from a small linear congruential generator of their own,
// so that they look the same on every run.
std::array<double, 64> PictureValues() {
    std::array<double, 64> values{};
    std::uint32_t state = 12345;
    for (double& value : values) {
        state = state * 69069u + 1u;
        value = static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    }
    return values;
}

std::array<int, 10> ClassCountsOf(const std::array<double, 64>& values) {
    std::array<int, 10> counts{};
    for (double value : values) ++counts[static_cast<std::size_t>(value * 10.0)];
    return counts;
}

QImage DrawTitlePicture() {
    QImage image(162, 142, QImage::Format_RGB32);
    image.fill(WHITE);
    QPainter painter(&image);
    const std::array<double, 64> values = PictureValues();

    // Upper part: the unit square with the pairs (u(i), u(i + 1)).
    const QRect square(8, 6, 146, 80);
    painter.fillRect(square, SILVER);
    painter.setPen(BLACK);
    painter.drawRect(square);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const int x = square.left() + 2 + static_cast<int>(values[i] * (square.width() - 6));
        const int y = square.top() + 2 + static_cast<int>(values[i + 1] * (square.height() - 6));
        painter.fillRect(x, y, 3, 3, (i % 2 == 0) ? BLUE : MAROON);
    }

    // Lower part: the ten classes, with the expected count as a red line.
    const std::array<int, 10> counts = ClassCountsOf(values);
    const int base = 134;
    const int unit = 4;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const int left = 10 + 14 * static_cast<int>(k);
        const int height = unit * counts[k];
        painter.fillRect(left, base - height, 12, height, TEAL);
        painter.drawRect(left, base - height, 12, height);
    }
    painter.drawLine(6, base, 156, base);
    const int expected = base - unit * static_cast<int>(values.size()) / 10;
    painter.setPen(RED);
    painter.drawLine(6, expected, 156, expected);
    painter.end();
    return image;
}

// The picture of one of PROGRAM_ICON_SIZES over the compiled-in pixels,
// without a copy; null when the build left it out.
QImage IconPixels(int size) {
    const QResource pixels(QStringLiteral(":/icons/%1.rgba").arg(size));
    if (!pixels.isValid() || pixels.size() != qint64(size) * size * 4) return {};
    return QImage(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888);
}

// The icon made from those pixels when a size is asked for, and not kept:
// the window system asks once for every size, and the pictures would
// otherwise stay in memory for the program's life.
class CompiledIconEngine : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : PROGRAM_ICON_SIZES) {
            if (size <= WINDOW_ICON_LARGEST && !IconPixels(size).isNull()) sizes.append(QSize(size, size));
        }
        return sizes;
    }
    // The largest picture that fits in size, else the smallest one.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        int chosen = 0;
        for (const int side : PROGRAM_ICON_SIZES) {
            if (chosen == 0 || (side <= size.width() && side <= size.height())) chosen = side;
        }
        return {chosen, chosen};
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        QPixmap picture = QPixmap::fromImage(IconPixels(actual.width()));
        if (mode == QIcon::Disabled) {
            return QApplication::style()->generatedIconPixmap(mode, picture, nullptr);
        }
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QIconEngine* clone() const override { return new CompiledIconEngine; }
};

}  // namespace

QIcon ProgramIcon() {
    // The pictures that the build rendered from the drawings, compiled in
    // unencoded (icons/): no SVG is rendered and no image decoded at start.
    return QIcon(new CompiledIconEngine);
}

QPixmap TitlePicture() {
    // The title screen and the menu show the same picture: drawn once.
    static const QImage picture = DrawTitlePicture();
    return QPixmap::fromImage(picture);
}
