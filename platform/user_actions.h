#pragma once

#include <Qt>
#include <cstdint>

#include "shell/ids.h"

class QWidget;

namespace wubi {
class Program;
}

namespace wubi::desktop {

// Feeds the user's actions on one control's widget into the program, as the
// model's user actions:
// - a command button's click (mouse, or Space while it has the focus), and
//   every pointer movement the button receives; where another control lies
//   above the button, that control receives the movement instead;
// - a label's click: the left button pressed and released over it;
// - typing into the code box or the letter box's text field;
// - choosing a letter-box item: with the mouse or Enter in the open list, or
//   each Up or Down step, in the text field or in the open list.
// The program ignores actions that arrive while one of its procedures runs.
void ReportUserActions(Program& program, WindowId window, ControlId control, QWidget& widget);

// The mouse buttons held, as the model counts them: left 1, right 2, middle 4.
std::int16_t HeldButtons(Qt::MouseButtons buttons);
// The shift keys held: Shift 1, Ctrl 2, Alt 4.
std::int16_t HeldShiftKeys(Qt::KeyboardModifiers modifiers);

}  // namespace wubi::desktop
