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

// Shows the screen's guide window, created on first use as a window of its
// own that is the screen's child, so that the modal screen does not block
// it; closing it returns to the screen. Without the guide's file it says so.
// With a heading, the guide opens at the first heading of that text.
void ShowGuide(QWidget& screen, const QString& heading = {});

// «Guía del estudiante», F1, among the screen's actions.
void AddGuideAction(QWidget& screen);
