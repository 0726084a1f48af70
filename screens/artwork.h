// The program's own pictures, drawn in code: the window icon and the title
// picture of the title screen and the menu.
#pragma once

#include <QIcon>
#include <QPixmap>

// 32 x 32 in 16 colours: the bars of ten classes under a scatter of points.
QIcon ProgramIcon();

// 162 x 142: a scatter of successive pairs of generated values over the
// histogram of their ten classes.
QPixmap TitlePicture();
