// Start-up: the title screen, then whatever the screens' buttons do.
#include <QApplication>

#include "app/working_directory.h"
#include "screens/application.h"
#include "screens/navigation.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication();
    MoveToUsableWorkingDirectory();
    ScreenRegistry screens;
    screens.ShowTitleScreen();
    return QApplication::exec();
}
