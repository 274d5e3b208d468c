#pragma once

#include <QColor>

#include "shell/control.h"

class QWidget;

namespace wubi::desktop {

QColor QtColor(const Rgb& rgb);

// The native widget of one control, created as a child of `window` with the
// control's design look: its kind, colours, font and alignment. Labels are
// opaque, take no focus and get their clicks from the window layer, like the
// other controls.
QWidget* MakeControlWidget(const Control& control, QWidget& window);

// Brings the widget up to date with everything of the control that a
// procedure can change: place and size, caption or text, the letter box's
// list, visibility and pointer. The caller blocks the widget's signals, so
// none of this comes back as a user action.
void ShowControlState(QWidget& widget, const Control& control);

}  // namespace wubi::desktop
