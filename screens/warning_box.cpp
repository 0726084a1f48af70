// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/warning_box.h"

#include <QMessageBox>
#include <QPushButton>

void ShowWarning(QWidget& parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, &parent);
    // Qt's own button would follow the desktop's language.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
}
