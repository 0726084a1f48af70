// SPDX-License-Identifier: GPL-3.0-or-later
#include "icons/icon_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

QImage ProgramIconPicture(int size) {
    if (size < 1) return {};
    // Each small size has a drawing of its own on whole pixels; scaled down,
    // the scalable drawing's ten bars would blur into one.
    const char* drawing = ":/icon_drawings/velmora-16.svg";
    if (size >= 24) drawing = ":/icon_drawings/velmora-24.svg";
    if (size >= 32) drawing = ":/icon_drawings/velmora-32.svg";
    if (size >= 48) drawing = ":/icon_drawings/velmora.svg";
    QSvgRenderer renderer{QString::fromLatin1(drawing)};
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}
