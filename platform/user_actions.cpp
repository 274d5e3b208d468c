#include "platform/user_actions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/units.h"
#include "shell/program.h"

namespace wubi::desktop {

namespace {

// Pointer movements over a command button and clicks on a label.
class PointerActions : public QObject {
 public:
  PointerActions(Program& program, WindowId window, ControlId control, QWidget& widget)
      : QObject(&widget), program_(program), window_(window), control_(control), widget_(widget) {
    widget.installEventFilter(this);
    if (control.kind == ControlKind::CommandButton) widget.setMouseTracking(true);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (control_.kind == ControlKind::CommandButton && event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      program_.MouseMove(window_, control_, HeldButtons(move->buttons()),
                         HeldShiftKeys(move->modifiers()), TwipsFromPixels(move->position().x()),
                         TwipsFromPixels(move->position().y()));
    } else if (control_.kind == ControlKind::Label && event->type() == QEvent::MouseButtonRelease) {
      // The release goes to the widget the press went to; a click needs it
      // to end over the label too.
      const auto* release = static_cast<QMouseEvent*>(event);
      if (release->button() == Qt::LeftButton &&
          widget_.rect().contains(release->position().toPoint())) {
        program_.Click(window_, control_);
      }
    }
    return false;
  }

 private:
  Program& program_;
  const WindowId window_;
  const ControlId control_;
  QWidget& widget_;
};

// Up and Down in the letter box's open list: each step that selects another
// item chooses it at once, as it does in the closed text field. Mouse and
// Enter choices in the list come through the box's activated signal.
class OpenListSteps : public QObject {
 public:
  OpenListSteps(Program& program, QComboBox& box) : QObject(&box), program_(program), box_(box) {
    box.view()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::AltModifier) return false;  // Alt+Up/Down close the list
    const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0) return false;
    QAbstractItemView& list = *box_.view();
    const int from =
        list.currentIndex().isValid() ? list.currentIndex().row() : box_.currentIndex();
    const int to = from + step;
    if (to < 0 || to >= box_.count()) return true;  // already at the end
    list.setCurrentIndex(box_.model()->index(to, box_.modelColumn()));
    box_.setCurrentIndex(to);  // the item's text into the field first
    program_.ChooseItem(to);
    return true;
  }

 private:
  Program& program_;
  QComboBox& box_;
};

void ReportTyping(Program& program, WindowId window, ControlId control, QLineEdit& field) {
  QObject::connect(&field, &QLineEdit::textEdited, &field,
                   [&program, window, control](const QString& text) {
                     program.Type(window, control, ModelText(text));
                   });
}

void ReportLetterBoxActions(Program& program, WindowId window, ControlId control, QComboBox& box) {
  QLineEdit& field = *box.lineEdit();
  // Left to itself, the box picks the item equal to the typed text when the
  // field is left or Enter is pressed; only the list and the arrow keys
  // choose here, so typing never runs anything.
  QObject::disconnect(&field, &QLineEdit::returnPressed, &box, nullptr);
  QObject::disconnect(&field, &QLineEdit::editingFinished, &box, nullptr);
  ReportTyping(program, window, control, field);
  // Mouse or Enter in the open list, and Up, Down, Page Up, Page Down or the
  // wheel over the closed box, each time with the item already in the field.
  QObject::connect(&box, &QComboBox::activated, &box,
                   [&program](int index) { program.ChooseItem(index); });
  new OpenListSteps(program, box);
}

}  // namespace

void ReportUserActions(Program& program, WindowId window, ControlId id, QWidget& widget) {
  switch (id.kind) {
    case ControlKind::CommandButton:
      QObject::connect(static_cast<QPushButton*>(&widget), &QAbstractButton::clicked, &widget,
                       [&program, window, id] { program.Click(window, id); });
      new PointerActions(program, window, id, widget);
      break;
    case ControlKind::Label: new PointerActions(program, window, id, widget); break;
    case ControlKind::TextBox:
      ReportTyping(program, window, id, static_cast<QLineEdit&>(widget));
      break;
    case ControlKind::ComboBox:
      ReportLetterBoxActions(program, window, id, static_cast<QComboBox&>(widget));
      break;
    case ControlKind::Form: break;
  }
}

std::int16_t HeldButtons(Qt::MouseButtons buttons) {
  std::int16_t held = 0;
  if (buttons & Qt::LeftButton) held |= 1;
  if (buttons & Qt::RightButton) held |= 2;
  if (buttons & Qt::MiddleButton) held |= 4;
  return held;
}

std::int16_t HeldShiftKeys(Qt::KeyboardModifiers modifiers) {
  std::int16_t held = 0;
  if (modifiers & Qt::ShiftModifier) held |= 1;
  if (modifiers & Qt::ControlModifier) held |= 2;
  if (modifiers & Qt::AltModifier) held |= 4;
  return held;
}

}  // namespace wubi::desktop
