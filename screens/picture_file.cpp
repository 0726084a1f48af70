// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/picture_file.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

#include <cerrno>

#include "analysis/run_title.h"
#include "export/system_error_reason.h"
#include "screens/chart_ink.h"
#include "screens/screen_run.h"
#include "screens/spoken_note.h"
#include "screens/warning_box.h"

namespace {

// Why the system would not let this process write at path: errno, or 0 if it would.
int WriteRefusal(const QString& path) {
    return access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno;
}

// «No se pudo escribir «/ruta/graficas.png»: no queda espacio en el disco.»
QString SystemRefusal(const QString& shown, int error) {
    return QStringLiteral("No se pudo escribir «%1»: %2.").arg(shown, QString::fromStdString(SystemErrorReason(error)));
}

}  // namespace

QString PictureTitle(const ScreenRun& run) {
    const QDate today = QDate::currentDate();
    return QString::fromStdString(PictureTitleLine(run.Description().toStdString(), run.Values().size(),
                                                   {today.day(), today.month(), today.year()}));
}

QString PictureTitle(const ScreenRun& run, const std::vector<std::string>& texts) {
    const QDate today = QDate::currentDate();
    return QString::fromStdString(SteppedPictureTitleLine(run.DescriptionWith(texts).toStdString(),
                                                          {today.day(), today.month(), today.year()}));
}

QImage TitledPicture(const QImage& picture, const QString& title, const QFont& font) {
    const double ratio = picture.devicePixelRatio();
    const QSizeF logical = picture.deviceIndependentSize();
    const QRectF room(8, 6, logical.width() - 16, logical.height());
    const QRectF needed = QFontMetricsF(font).boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, title);
    const double band = needed.height() + 12;
    QImage titled(QSize(picture.width(), picture.height() + qRound(band * ratio)), QImage::Format_ARGB32_Premultiplied);
    titled.setDevicePixelRatio(ratio);
    titled.fill(Qt::white);
    QPainter painter(&titled);
    painter.setFont(font);
    painter.setPen(INK);
    painter.drawText(QRectF(8, 0, room.width(), band), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
    painter.drawImage(QPointF(0, band), picture);
    return titled;
}

std::optional<QString> SavePicture(const QImage& picture, const QString& path) {
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) return QStringLiteral("«%1» es una carpeta, no un archivo.").arg(shown);
    if (!folder.isDir()) {
        return QStringLiteral("La carpeta «%1» no existe.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    }
    // Encoded first, then written unbuffered, so that a full disk reaches
    // Qt's file as the system's ENOSPC (a resource error).
    QByteArray png;
    QBuffer encoded(&png);
    if (!encoded.open(QIODevice::WriteOnly) || !picture.save(&encoded, "PNG")) {
        return QStringLiteral("No se pudo codificar la imagen para «%1».").arg(shown);
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The system says why: the file's or the folder's permissions, or
        // the file system's own refusal (read-only, say).
        const int fileRefusal = file.exists() ? WriteRefusal(file.absoluteFilePath()) : 0;
        const int refusal = fileRefusal != 0 ? fileRefusal : WriteRefusal(folder.absoluteFilePath());
        if (fileRefusal == EACCES) return QStringLiteral("El archivo «%1» es de solo lectura.").arg(shown);
        if (refusal == EACCES) {
            return QStringLiteral("No hay permiso para escribir en la carpeta «%1».")
                .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
        }
        if (refusal != 0) return SystemRefusal(shown, refusal);
        return QStringLiteral("No se pudo crear el archivo «%1».").arg(shown);
    }
    // A short write is tried again for the rest: only a write that takes
    // nothing carries the system's reason.
    qint64 written = 0;
    for (qint64 now = 0; written < png.size(); written += now) {
        now = out.write(png.constData() + written, png.size() - written);
        if (now <= 0) break;
    }
    if (written == png.size() && out.commit()) return std::nullopt;
    if (out.error() == QFileDevice::ResourceError) return SystemRefusal(shown, ENOSPC);
    return QStringLiteral("No se pudo escribir la imagen en «%1».").arg(shown);
}

void AskAndSavePicture(QWidget& parent, const QString& suggestedName, const std::function<QImage()>& picture,
                       QWidget* noteAt) {
    QFileDialog dialog(&parent, QStringLiteral("Guardar imagen"));
    // Qt's own dialog, in the program's language, whatever the desktop offers.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Imágenes PNG (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QDir::current());
    dialog.selectFile(suggestedName);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    if (const std::optional<QString> failure = SavePicture(picture(), path)) {
        ShowWarning(parent, QStringLiteral("Guardar imagen"), QStringLiteral("No se guardó la imagen. ") + *failure);
        return;
    }
    // After the dialog has gone and the window has the focus back: a change
    // of focus would take the note away at once.
    constexpr int AFTER_THE_DIALOG_MILLISECONDS = 250;
    constexpr int SHOWN_MILLISECONDS = 4000;
    QWidget* at = noteAt ? noteAt : &parent;
    const QString note = QStringLiteral("Imagen guardada en %1")
                             .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    QTimer::singleShot(AFTER_THE_DIALOG_MILLISECONDS, at, [at, note] { ShowSpokenNote(*at, note, SHOWN_MILLISECONDS); });
}
