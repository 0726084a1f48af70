// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up once, before any screen is built.
#pragma once

// Call right after the QApplication exists: font substitute, names, the
// icon shared by all screens, Qt's own texts in Spanish, and an end that
// only the screens decide.
void PrepareApplication();
