// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/picture_file.h"

#include <QDir>
#include <QFileDialog>
#include <QToolTip>
#include <QTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

// Saves a picture as a PNG file and tells the user how it went. AskAndSavePicture asks for a path,
// takes the picture and hands both to SavePicture, which returns nothing on success or a sentence
// ready to be shown. Paths that cannot work are refused first, then the picture goes through a
// QSaveFile, so an existing file keeps its content until the commit. A failure ends in a warning
// box, a success in a passing note.
std::optional<QString> SavePicture(const QImage& picture, const QString& path) {
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) return QStringLiteral("«%1» es una carpeta, no un archivo.").arg(shown);
    if (!folder.isDir()) {
        return QStringLiteral("La carpeta «%1» no existe.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        // The causes are looked for only after opening has failed, from the particular to the
        // general, so the message names the first that applies.
        if (file.exists() && !file.isWritable()) return QStringLiteral("El archivo «%1» es de solo lectura.").arg(shown);
        if (!folder.isWritable()) {
            return QStringLiteral("No hay permiso para escribir en la carpeta «%1».")
                .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
        }
        return QStringLiteral("No se pudo crear el archivo «%1».").arg(shown);
    }
    if (!picture.save(&out, "PNG")) {
        // Gives up the temporary file, leaving whatever stood at path as it was.
        out.cancelWriting();
        return QStringLiteral("No se pudo escribir la imagen en «%1».").arg(shown);
    }
    // The finished file takes its final name here. Errors held back by buffering can also surface
    // only now, hence the question about the disk.
    if (!out.commit()) {
        return QStringLiteral("No se pudo terminar de escribir «%1»; ¿está lleno el disco?").arg(shown);
    }
    return std::nullopt;
}

void AskAndSavePicture(QWidget& parent, const QString& suggestedName, const std::function<QImage()>& picture,
                       QWidget* noteAt) {
    QFileDialog dialog(&parent, QStringLiteral("Guardar imagen"));
    // Qt's own dialog, in the program's language, whatever the desktop offers.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user type a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Imágenes PNG (*.png)"));
    // Added when the name is typed without one: "reticula" becomes "reticula.png".
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QDir::current());
    dialog.selectFile(suggestedName);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    // Events go on being handled while the dialog is open, so the picture may change meanwhile; it
    // is asked for only after this line.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    if (const std::optional<QString> failure = SavePicture(picture(), path)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Guardar imagen"),
                        QStringLiteral("No se guardó la imagen. ") + *failure, QMessageBox::Ok, &parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
        box.exec();
        return;
    }
    // After the dialog has gone and the window has the focus back: a change
    // of focus would take the note away at once.
    constexpr int AFTER_THE_DIALOG_MILLISECONDS = 250;
    constexpr int SHOWN_MILLISECONDS = 4000;
    QWidget* at = noteAt ? noteAt : &parent;
    const QString note = QStringLiteral("Imagen guardada en %1")
                             .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // The widget is also the timer's context: if it is destroyed within the quarter of a second,
    // the call is dropped and the pointer is never used.
    QTimer::singleShot(AFTER_THE_DIALOG_MILLISECONDS, at, [at, note] {
        // Inside the corner for a window, just under the lower edge for a widget: a button 30
        // pixels high gets the note at (0, 30).
        const QPoint place = at->isWindow() ? QPoint(16, 16) : QPoint(0, at->height());
        QToolTip::showText(at->mapToGlobal(place), note, at, {}, SHOWN_MILLISECONDS);
        // The note fades, so its text is also left where a screen reader can find it.
        at->setAccessibleDescription(note);
    });
}
