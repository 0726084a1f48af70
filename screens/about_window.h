// SPDX-License-Identifier: GPL-3.0-or-later
// «Acerca de Generación de Velmora»: the version, the licence, the libraries
// and where the guide is, in a small window of the screen's own.
#pragma once

#include <QString>

class QWidget;

// The window's text (rich text): the program's version, GPL-3.0-or-later,
// each library with its licence, and the guide's file (or where it is
// installed when it cannot be found).
QString AboutText(const QString& version, const QString& guide);

// «Acerca de Generación de Velmora» among the screen's actions; it shows a
// window that is the screen's child (the modal screen does not block it),
// created on first use; Escape closes it.
void AddAboutAction(QWidget& screen);
