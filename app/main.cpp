// Start-up: the title screen, then whatever the screens' buttons do.
#include <QApplication>

#include "screens/application.h"
#include "screens/navigation.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication();
    ScreenRegistry screens;
    screens.ShowTitleScreen();
    return QApplication::exec();
}
