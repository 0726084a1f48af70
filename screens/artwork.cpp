#include "screens/artwork.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>

namespace {

// The sixteen colours of the classic display palette.
const QList<QRgb>& SixteenColours() {
    static const QList<QRgb> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return palette;
}

// The values the pictures show come from a small linear congruential
// generator of their own, so that they look the same on every run.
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

// Drawn without antialiasing in palette colours only, so the reduction to
// sixteen colours is exact.
QImage ToSixteenColours(const QImage& drawing) {
    return drawing.convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                   Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

QIcon ProgramIcon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    QPainter painter(&image);
    const std::array<double, 64> values = PictureValues();
    const std::array<int, 10> counts = ClassCountsOf(values);
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const int height = 3 + 2 * counts[k];
        painter.fillRect(1 + 3 * static_cast<int>(k), 30 - height, 2, height, QColor(0, 255, 255));
    }
    painter.fillRect(0, 30, 32, 2, QColor(255, 255, 255));
    for (std::size_t i = 0; i + 1 < 24; ++i) {
        const int x = 1 + static_cast<int>(values[i] * 29.0);
        const int y = 1 + static_cast<int>(values[i + 1] * 12.0);
        painter.fillRect(x, y, 2, 2, QColor(255, 255, 0));
    }
    painter.end();
    return QIcon(QPixmap::fromImage(ToSixteenColours(image)));
}

QPixmap TitlePicture() {
    QImage image(162, 142, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    const QColor black(0, 0, 0);
    const std::array<double, 64> values = PictureValues();

    // Upper part: the unit square with the pairs (u(i), u(i + 1)).
    const QRect square(8, 6, 146, 80);
    painter.fillRect(square, QColor(192, 192, 192));
    painter.setPen(black);
    painter.drawRect(square);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const int x = square.left() + 2 + static_cast<int>(values[i] * (square.width() - 6));
        const int y = square.top() + 2 + static_cast<int>(values[i + 1] * (square.height() - 6));
        painter.fillRect(x, y, 3, 3, (i % 2 == 0) ? QColor(0, 0, 255) : QColor(128, 0, 0));
    }

    // Lower part: the ten classes, with the expected count as a red line.
    const std::array<int, 10> counts = ClassCountsOf(values);
    const int base = 134;
    const int unit = 4;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const int left = 10 + 14 * static_cast<int>(k);
        const int height = unit * counts[k];
        painter.fillRect(left, base - height, 12, height, QColor(0, 128, 128));
        painter.drawRect(left, base - height, 12, height);
    }
    painter.drawLine(6, base, 156, base);
    const int expected = base - unit * static_cast<int>(values.size()) / 10;
    painter.setPen(QColor(255, 0, 0));
    painter.drawLine(6, expected, 156, expected);
    painter.end();
    return QPixmap::fromImage(ToSixteenColours(image));
}
