// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a window of the program's size that holds one
// label and one button, so that it pays for the toolkit and its fonts as any
// window with text must.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Ventana mínima");
    window.resize(741, 527);
    QLabel label("Generación de números", &window);
    label.setGeometry(40, 40, 300, 40);
    QPushButton button("Continuar", &window);
    button.setGeometry(448, 392, 233, 65);
    window.show();
    return application.exec();
}
