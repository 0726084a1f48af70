// SPDX-License-Identifier: GPL-3.0-or-later
// The student guide, docs/guia.md with its pictures, in a window of the
// program.
#pragma once

#include <QString>

class QWidget;

// The guide's file, links resolved: <applicationDir>/../share/velmora/guia.md,
// where the install puts it and where the build tree links the source tree's
// docs folder (for ./run.sh); empty when there is none. The program holds no
// path of the folder it was built in.
[[nodiscard]] QString FindGuide(const QString& applicationDir);

// The guide for the program that runs: FindGuide for its own folder.
[[nodiscard]] QString ProgramGuide();

// Shows the screen's guide window, created on first use as one of the
// screen's child windows (InstallChildWindow), at the heading section when
// one is given («La ventana «Gráficas»»); closing it returns to the screen.
// Without the guide's file it says so.
void ShowGuide(QWidget& screen, const QString& section = {});

// «Guía del estudiante», F1, among the screen's actions: the guide at that
// section («Lineal» for its method's screen), or at its top.
void AddGuideAction(QWidget& screen, const QString& section = {});
// F1 in one of the screen's windows: the screen's guide at that window's section.
void AddGuideAction(QWidget& window, QWidget& screen, const QString& section);
