// SPDX-License-Identifier: GPL-3.0-or-later
// «Guardar imagen…» of the windows that draw: a picture to a PNG file.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFont;
class QWidget;
class ScreenRun;

// The title line of a saved picture, what it shows and when: «Método
// Congruencial Lineal (7, 5, 3, 16) · n = 50 · 03/01/2027», the run's description.
QString PictureTitle(const ScreenRun& run);
// The same for a picture of texts the screen did not generate (the lattice
// window's own), which no n of the screen's describes: «Lineal: semilla = 7,
// a = 9, c = 3, m = 16 · aún no en la pantalla · 03/01/2027».
QString PictureTitle(const ScreenRun& run, const std::vector<std::string>& texts);
// The picture with the title above it, wrapped in font to the picture's width,
// so that a picture on a slide says what it shows.
QImage TitledPicture(const QImage& picture, const QString& title, const QFont& font);

// Writes the picture to the PNG file at path, replacing it only when the
// whole picture is written; on failure, the reason in Spanish, the system's
// own in the export's words where it has one: «No se pudo escribir «/ruta/
// reticula.png»: el sistema de archivos es de solo lectura.»
std::optional<QString> SavePicture(const QImage& picture, const QString& path);

// Qt's own file dialog in Spanish, from the working folder with
// suggestedName, then the picture taken at that moment or a warning; once
// saved, a few seconds' note «Imagen guardada en /ruta/completa/graficas.png»
// below noteAt (the window's corner when null), no dialog.
void AskAndSavePicture(QWidget& parent, const QString& suggestedName, const std::function<QImage()>& picture,
                       QWidget* noteAt = nullptr);
