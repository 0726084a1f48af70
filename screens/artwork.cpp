// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/artwork.h"

#include <QImage>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QResource>

#include "screens/title_picture.h"

namespace {

QColor ColourOf(PictureColour colour) { return {colour.red, colour.green, colour.blue}; }

QImage DrawTitlePicture() {
    QImage image(TITLE_PICTURE_WIDTH, TITLE_PICTURE_HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const PictureShape& shape : TitlePictureShapes()) {
        const QColor colour = ColourOf(shape.colour);
        switch (shape.kind) {
            case PictureShape::Kind::Fill:
                painter.fillRect(shape.x, shape.y, shape.width, shape.height, colour);
                break;
            case PictureShape::Kind::Outline:
                painter.setPen(colour);
                painter.drawRect(shape.x, shape.y, shape.width, shape.height);
                break;
            case PictureShape::Kind::Line:
                painter.setPen(colour);
                painter.drawLine(shape.x, shape.y, shape.x + shape.width, shape.y);
                break;
        }
    }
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
