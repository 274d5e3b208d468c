#include "platform/window_widget.h"

#include <QCloseEvent>
#include <algorithm>
#include <utility>

#include "platform/control_widgets.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/pointer_routing.h"
#include "platform/units.h"
#include "platform/user_actions.h"
#include "shell/program.h"
#include "shell/window.h"

namespace wubi::desktop {

namespace {

Qt::WindowFlags FlagsFor(const WindowDesign& design) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (design.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

}  // namespace

WindowWidget::WindowWidget(Program& program, const Window& window)
    : QWidget(nullptr, FlagsFor(window.design())), program_(program), id_(window.id()) {
  const WindowDesign& design = window.design();
  setWindowTitle(QtText(design.caption));
  setWindowIcon(ProgramIcon());
  setFont(QtFont(design.font));
  // Without a colour of its own a window has the system's button face.
  QPalette colours = palette();
  colours.setColor(QPalette::Window,
                   design.backColor ? QtColor(*design.backColor) : colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);

  // The design gives the client area's place on the screen, not the frame's.
  const QRect client(PixelsFromTwips(design.screenLeft), PixelsFromTwips(design.screenTop),
                     SizeFromTwips(design.clientWidth), SizeFromTwips(design.clientHeight));
  setGeometry(client);
  if (design.border == Border::FixedSingle) setFixedSize(client.size());

  // controls() runs from the top of the stacking order down, and a widget
  // created later lies above its earlier siblings: build from the bottom.
  const std::vector<Control>& controls = window.controls();
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    QWidget* widget = MakeControlWidget(*control, *this);
    if (widget == nullptr) continue;
    ShowControlState(*widget, *control);
    ReportUserActions(program, id_, control->id, *widget);
    controls_[control->id] = widget;
  }
  // Labels are drawn on the window's background, beneath everything else.
  for (const Control& control : controls) {
    if (control.id.kind == ControlKind::Label) ControlWidget(control.id)->lower();
  }
  SetTabOrder(window);
  new PointerRouter(program, id_, *this);
}

void WindowWidget::SetTabOrder(const Window& window) {
  std::vector<std::pair<int, QWidget*>> order;
  for (const Control& control : window.controls()) {
    QWidget* widget = ControlWidget(control.id);
    if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) {
      order.emplace_back(control.tabIndex, widget);
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [index, widget] : order) tabOrder_.push_back(widget);
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
    QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
  }
}

QWidget* WindowWidget::ControlWidget(ControlId control) const {
  const auto found = controls_.find(control);
  return found == controls_.end() ? nullptr : found->second;
}

std::pair<QWidget*, ControlId> WindowWidget::ControlAt(QPoint place) const {
  // The deepest widget there may be a part of a control (the letter box's
  // text field): its control is the nearest ancestor that is one.
  for (QWidget* widget = childAt(place); widget != nullptr && widget != this;
       widget = widget->parentWidget()) {
    for (const auto& [id, control] : controls_) {
      if (control == widget) return {widget, id};
    }
  }
  return {nullptr, TheWindow};
}

void WindowWidget::ShowInFront() {
  show();
  raise();
  activateWindow();
  if (shownBefore_) return;
  shownBefore_ = true;
  const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(), [this](QWidget* widget) {
    return widget->isVisibleTo(this) && widget->isEnabled();
  });
  if (first != tabOrder_.end()) (*first)->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  program_.Close(id_);
}

}  // namespace wubi::desktop
