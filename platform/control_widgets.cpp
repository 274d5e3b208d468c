/*
 * Builds and refreshes the Qt widgets that stand for a window's controls. MakeControlWidget
 * creates one widget per control kind as a child of the window and sets the fixed looks once:
 * style, font, colours and alignment. ShowControlState is then called to copy the control's
 * changing state onto that widget: geometry, caption or text, list items, visibility and pointer.
 * A colour left unset in a control keeps the widget's palette default.
 */
#include "platform/control_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/units.h"

namespace wubi::desktop {

namespace {

// Buttons and the code box are drawn in the classic style: a button's face
// is filled flat with its back colour inside 3-D edges, and the code box has
// a sunken edge. The style lives as long as the application.
QStyle* ClassicStyle() {
  // A QPointer clears itself if the style is destroyed, so a later call creates a new style
  // instead of returning a dangling pointer.
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = QStyleFactory::create(QStringLiteral("Windows"));
    // QStyleFactory::create returns null when the style is not available; callers then keep their
    // default style.
    if (style) style->setParent(qApp);
  }
  return style.data();
}

void SetColour(QWidget& widget, QPalette::ColorRole role, const std::optional<Rgb>& colour) {
  if (!colour) return;
  QPalette palette = widget.palette();
  palette.setColor(role, QtColor(*colour));
  widget.setPalette(palette);
}

QWidget* MakeButton(const Control& control, QWidget& window) {
  auto* button = new QPushButton(&window);
  if (QStyle* classic = ClassicStyle()) button->setStyle(classic);
  // Keeps a focused button from taking the default-button role that Enter would trigger.
  button->setAutoDefault(false);
  SetColour(*button, QPalette::Button, control.backColor);
  return button;
}

QWidget* MakeTextBox(const Control& control, QWidget& window) {
  auto* box = new QLineEdit(&window);
  if (QStyle* classic = ClassicStyle()) box->setStyle(classic);
  SetColour(*box, QPalette::Base, control.backColor);
  SetColour(*box, QPalette::Text, control.foreColor);
  return box;
}

QWidget* MakeLetterBox(QWidget& window) {
  auto* box = new QComboBox(&window);
  box->setEditable(true);
  // Typed text never becomes an item, and nothing completes it: the field
  // holds exactly what the user typed.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  return box;
}

QWidget* MakeLabel(const Control& control, QWidget& window) {
  auto* label = new QLabel(&window);
  // Plain text makes a caption that contains markup-like characters show literally.
  label->setTextFormat(Qt::PlainText);
  // Without filling its background, the label would not paint its Window colour.
  label->setAutoFillBackground(true);
  label->setFocusPolicy(Qt::NoFocus);
  const Qt::Alignment across =
      control.alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
  label->setAlignment(across | Qt::AlignTop);
  SetColour(*label, QPalette::Window, control.backColor);
  SetColour(*label, QPalette::WindowText, control.foreColor);
  return label;
}

QStringList QtTexts(const std::vector<std::u16string>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::u16string& text : texts) list.append(QtText(text));
  return list;
}

void ShowLetterBox(QComboBox& box, const Control& control) {
  const QStringList items = QtTexts(control.items);
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown.append(box.itemText(i));
  // The items are rebuilt only when they differ, because clearing the box on every refresh would
  // also reset its selection and edit text.
  if (shown != items) {
    box.clear();
    box.addItems(items);
  }
  // Text equal to an item selects it, so the arrow keys step on from there.
  const QString text = QtText(control.text);
  // indexOf gives -1 when no item matches, which clears the selection and the edit text;
  // setEditText must come after it to put the typed text back.
  box.setCurrentIndex(static_cast<int>(items.indexOf(text)));
  box.setEditText(text);
}

}  // namespace

QColor QtColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QWidget* MakeControlWidget(const Control& control, QWidget& window) {
  QWidget* widget = nullptr;
  switch (control.id.kind) {
    case ControlKind::CommandButton: widget = MakeButton(control, window); break;
    case ControlKind::TextBox: widget = MakeTextBox(control, window); break;
    case ControlKind::ComboBox: widget = MakeLetterBox(window); break;
    case ControlKind::Label: widget = MakeLabel(control, window); break;
    // A form has no widget of its own, and returning here skips setFont, which would otherwise
    // dereference a null widget.
    case ControlKind::Form: return nullptr;
  }
  widget->setFont(QtFont(control.font));
  return widget;
}

void ShowControlState(QWidget& widget, const Control& control) {
  // The position and the size are converted from twips by separate helpers, PixelsFromTwips and
  // SizeFromTwips.
  widget.setGeometry(PixelsFromTwips(control.left), PixelsFromTwips(control.top),
                     SizeFromTwips(control.width), SizeFromTwips(control.height));
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    button->setText(QtText(control.caption));
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    label->setText(QtText(control.caption));
  } else if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
    // The text is replaced only when it differs, because QLineEdit::setText resets the cursor and
    // the undo history, which would disturb typing on every refresh.
    if (box->text() != QtText(control.text)) box->setText(QtText(control.text));
  } else if (auto* letters = qobject_cast<QComboBox*>(&widget)) {
    ShowLetterBox(*letters, control);
  }
  // Visibility is applied after the geometry and text, so a widget that is being shown appears
  // with its current content.
  widget.setVisible(control.visible);
  ShowPointer(widget, control.mousePointer);
}

}  // namespace wubi::desktop
