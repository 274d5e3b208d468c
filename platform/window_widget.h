#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "shell/ids.h"

namespace wubi {
class Program;
class Window;
}  // namespace wubi

namespace wubi::desktop {

// One loaded window of the model on screen: a top-level widget with no
// owner, built hidden from the window's design and its controls, with a
// native child for every control and the user's actions on them wired to
// the program.
class WindowWidget : public QWidget {
 public:
  WindowWidget(Program& program, const Window& window);

  // The widget of a control; null when the window has no such control.
  QWidget* ControlWidget(ControlId control) const;
  // The topmost control at a place in the window, with its widget; a null
  // widget where only the window's background is.
  std::pair<QWidget*, ControlId> ControlAt(QPoint place) const;

  // Visible, in front and active. At the first showing the focus goes to the
  // first control in tab order that can take it; afterwards the window gets
  // back the focus it had.
  void ShowInFront();

 protected:
  // The close box. The window does not close itself: the program unloads it
  // (and may end) through the platform.
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetTabOrder(const Window& window);

  Program& program_;
  const WindowId id_;
  std::map<ControlId, QWidget*> controls_;
  std::vector<QWidget*> tabOrder_;  // the controls that can take the focus
  bool shownBefore_ = false;
};

}  // namespace wubi::desktop
