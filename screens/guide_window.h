// SPDX-License-Identifier: GPL-3.0-or-later
// The student guide, docs/guia.md with its pictures, in a window of the
// program.
#pragma once

#include <QString>

class QWidget;

// The guide's file: <applicationDir>/../share/velmora/guia.md when the
// program is installed, else guia.md in sourceDocs (the docs folder of the
// source tree the build came from, for ./run.sh); empty when neither exists.
[[nodiscard]] QString FindGuide(const QString& applicationDir, const QString& sourceDocs);

// The guide for the program that runs: FindGuide for its own folder and the
// source tree it was built from.
[[nodiscard]] QString ProgramGuide();

// Shows the screen's guide window, created on first use as one of the
// screen's child windows (InstallChildWindow), at the heading section when
// one is given («La ventana «Gráficas»»); closing it returns to the screen.
// Without the guide's file it says so.
void ShowGuide(QWidget& screen, const QString& section = {});

// «Guía del estudiante», F1, among the screen's actions.
void AddGuideAction(QWidget& screen);
// F1 in one of the screen's windows: the screen's guide at that window's section.
void AddGuideAction(QWidget& window, QWidget& screen, const QString& section);
