#include "platform/user_actions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "platform/fonts.h"
#include "platform/units.h"
#include "shell/program.h"

namespace wubi::desktop {

namespace {

// A label's click: the left button pressed and released over it.
class LabelClicks : public QObject {
 public:
  LabelClicks(Program& program, WindowId window, ControlId control, QWidget& widget)
      : QObject(&widget), program_(program), window_(window), control_(control), widget_(widget) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    // The release goes to the widget the press went to; a click needs it to
    // end over the label too.
    const auto* release = static_cast<QMouseEvent*>(event);
    if (release->button() == Qt::LeftButton && widget_.rect().contains(release->position().toPoint())) {
      program_.Click(window_, control_);
    }
    return false;
  }

 private:
  Program& program_;
  const WindowId window_;
  const ControlId control_;
  QWidget& widget_;
};

// The letter box's choices: an item picked with the mouse in the open list,
// Enter on the item highlighted there, or each Up or Down step that selects
// another item, in the text field or in the open list, with the item's text
// in the field first. Enter on the item already chosen (after arrow steps,
// say) only closes the list, and the wheel over the box chooses nothing.
class LetterBoxChoices : public QObject {
 public:
  LetterBoxChoices(Program& program, QComboBox& box) : QObject(&box), program_(program), box_(box) {
    box.installEventFilter(this);
    box.view()->installEventFilter(this);
    box.view()->parentWidget()->installEventFilter(this);  // the list's popup frame
    // Mouse picks and Enter in the list, and steps in the closed field.
    QObject::connect(&box, &QComboBox::activated, this, [this](int index) {
      if (std::exchange(enterRepeatsChoice_, false)) return;
      program_.ChooseItem(index);
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_) return event->type() == QEvent::Wheel;
    if (watched != box_.view()) {
      if (event->type() == QEvent::Show) enterRepeatsChoice_ = false;  // a fresh list
      return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    QAbstractItemView& list = *box_.view();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The list's own handling of Enter comes with the key's shortcut
      // check, before the key press: it closes the list, puts the
      // highlighted item into the field and reports it as activated. This
      // filter, installed after the list's own, sees the check first, and
      // decides here, while the field still shows the last choice, whether
      // that activation is a choice.
      if (event->type() == QEvent::ShortcutOverride) {
        const int highlighted = list.currentIndex().isValid() ? list.currentIndex().row() : -1;
        enterRepeatsChoice_ = highlighted < 0 || IsChosen(highlighted);
        return false;
      }
      // With no item highlighted, Enter only closes the list.
      enterRepeatsChoice_ = false;
      box_.hidePopup();
      return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    if (key->modifiers() & Qt::AltModifier) return false;  // Alt+Up/Down close the list
    const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0) return false;
    const int from = list.currentIndex().isValid() ? list.currentIndex().row() : box_.currentIndex();
    const int to = from + step;
    if (to < 0 || to >= box_.count()) return true;  // already at the end
    list.setCurrentIndex(box_.model()->index(to, box_.modelColumn()));
    Choose(to);
    return true;
  }

 private:
  // The item is the box's current one and its text is what the field shows:
  // choosing it again would change nothing.
  bool IsChosen(int row) const {
    return row == box_.currentIndex() && box_.lineEdit()->text() == box_.itemText(row);
  }
  void Choose(int row) {
    box_.setCurrentIndex(row);  // the item's text into the field first
    program_.ChooseItem(row);
  }

  Program& program_;
  QComboBox& box_;
  // Enter in the list on the item already chosen: the activation it brings
  // is no choice.
  bool enterRepeatsChoice_ = false;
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
  new LetterBoxChoices(program, box);
}

}  // namespace

void ReportUserActions(Program& program, WindowId window, ControlId id, QWidget& widget) {
  switch (id.kind) {
    case ControlKind::CommandButton:
      QObject::connect(static_cast<QPushButton*>(&widget), &QAbstractButton::clicked, &widget,
                       [&program, window, id] { program.Click(window, id); });
      // Movements without a button held reach a widget only when it asks
      // for them; the window's pointer routing hands them on.
      widget.setMouseTracking(true);
      break;
    case ControlKind::Label: new LabelClicks(program, window, id, widget); break;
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
