/*
 * Draws the program's icon and the hand pointer on 32 x 32 pixmaps that start transparent, and
 * turns a MousePointer value into a widget cursor. The hand's fingers, palm, wrist and thumb are
 * joined into one outline before a single drawPath, and three lines then mark the folded fingers.
 * ShowPointer builds a fresh cursor from that picture each time the hand is asked for.
 */
#include "platform/pictures.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "shell/ids.h"

namespace wubi::desktop {

namespace {

constexpr int kPictureSize = 32;
// The tip of the index finger: the picture stores no hot spot of its own,
// and a pointing hand is expected to act where it points.
constexpr QPoint kFingertip(9, 1);

// A new pixmap's contents are undefined, so the fill is what keeps everything outside the drawing
// see-through.
QPixmap TransparentPicture() {
  QPixmap picture(kPictureSize, kPictureSize);
  picture.fill(Qt::transparent);
  return picture;
}

// The corner radius is half the width, so both ends of the finger are fully round: a width of 5
// gives a radius of 2.5.
QPainterPath Finger(double left, double top, double width, double bottom) {
  QPainterPath finger;
  finger.addRoundedRect(QRectF(left, top, width, bottom - top), width / 2, width / 2);
  return finger;
}

QPainterPath HandOutline() {
  // Places end in .5, so a 1-pixel pen centred on them covers whole pixels and the edges stay
  // sharp.
  QPainterPath hand = Finger(6.5, 0.5, 5, 18);  // the index finger, pointing up
  hand = hand.united(Finger(11.5, 8.5, 5, 18));
  hand = hand.united(Finger(16.5, 9.5, 5, 18));
  hand = hand.united(Finger(21.5, 11.5, 4.5, 19));
  QPainterPath palm;
  palm.addRoundedRect(QRectF(6.5, 14.5, 19.5, 12), 3, 3);
  hand = hand.united(palm);
  QPainterPath wrist;
  wrist.addRect(QRectF(9.5, 24.5, 14, 6));
  hand = hand.united(wrist);
  QPainterPath thumb;
  thumb.moveTo(7.5, 26);
  thumb.lineTo(1.5, 18.5);
  thumb.quadTo(1.5, 15, 4.5, 15.5);
  thumb.lineTo(8, 19);
  thumb.closeSubpath();
  // simplified() merges the overlapping shapes into one path with no crossing edges, so the pen
  // traces only the hand's border.
  return hand.united(thumb).simplified();
}

}  // namespace

QPixmap HandPicture() {
  QPixmap picture = TransparentPicture();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawPath(HandOutline());
  // The folded fingers' edges.
  painter.drawLine(QPointF(11.5, 11), QPointF(11.5, 16));
  painter.drawLine(QPointF(16.5, 12), QPointF(16.5, 16));
  painter.drawLine(QPointF(21.5, 14), QPointF(21.5, 17));
  return picture;
}

QIcon ProgramIcon() {
  QPixmap picture = TransparentPicture();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(160, 82, 45), 1.5));
  painter.setBrush(QColor(255, 224, 192));
  painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);

  // 五, stroke by stroke.
  painter.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(6, 7), QPointF(20, 7));
  painter.drawLine(QPointF(12.5, 7), QPointF(10.5, 23));
  painter.drawPolyline(QPolygonF({QPointF(8, 15), QPointF(18, 15), QPointF(18, 23)}));
  painter.drawLine(QPointF(4.5, 23.5), QPointF(21, 23.5));

  // The code box.
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(255, 255, 128));
  painter.drawRect(QRectF(19.5, 18.5, 10, 9));
  painter.drawLine(QPointF(22, 23), QPointF(27, 23));
  return QIcon(picture);
}

void ShowPointer(QWidget& widget, int mousePointer) {
  switch (mousePointer) {
    case kArrowPointer: widget.setCursor(Qt::ArrowCursor); break;
    case kCrossPointer: widget.setCursor(Qt::CrossCursor); break;
    case kCustomPointer:
      // Without an explicit hot spot, the cursor would act at the picture's centre rather than at
      // the fingertip.
      widget.setCursor(QCursor(HandPicture(), kFingertip.x(), kFingertip.y()));
      break;
    // This covers 0 and any unknown value: text fields get the I-beam, and other widgets drop
    // their own cursor so their parent's shows.
    default:
      if (qobject_cast<QLineEdit*>(&widget) != nullptr) {
        widget.setCursor(Qt::IBeamCursor);
      } else {
        widget.unsetCursor();
      }
  }
}

}  // namespace wubi::desktop
