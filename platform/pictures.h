#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

class QWidget;

namespace wubi::desktop {

// The program's icon, drawn here: the character 五 in red brush strokes on a
// cream tile, with the yellow code box in a corner. 32 x 32, transparent
// outside the tile.
QIcon ProgramIcon();

// The web-address label's pointer picture: a white hand with a black
// outline, index finger pointing up, transparent around it. 32 x 32.
QPixmap HandPicture();

// Shows a control's MousePointer value on its widget: 0 the usual pointer
// for that kind of control, 1 the arrow, 2 the cross, 99 the hand picture.
void ShowPointer(QWidget& widget, int mousePointer);

}  // namespace wubi::desktop
