#include "platform/fonts.h"

#include <QStringList>
#include <algorithm>

namespace wubi::desktop {

namespace {

// CJK faces that can stand in for either design face when the closest one
// is missing; Qt goes on to its default font after the last.
const QStringList& OtherChineseFaces() {
  static const QStringList faces = {
      QStringLiteral("Noto Serif CJK SC"),   QStringLiteral("Noto Sans CJK SC"),
      QStringLiteral("WenQuanYi Zen Hei"),   QStringLiteral("WenQuanYi Micro Hei"),
      QStringLiteral("Droid Sans Fallback"),
  };
  return faces;
}

QStringList FacesFor(std::u16string_view face) {
  if (face == u"宋体") return QStringList{QStringLiteral("AR PL UMing CN")} + OtherChineseFaces();
  if (face == u"楷体_GB2312") {
    return QStringList{QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")} +
           OtherChineseFaces();
  }
  return QStringList{QtText(face)} + OtherChineseFaces();
}

}  // namespace

QString QtText(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ModelText(const QString& text) { return text.toStdU16String(); }

QFont QtFont(const Font& font) {
  QFont qt;
  qt.setFamilies(FacesFor(font.face));
  qt.setPointSizeF(font.points > 0 ? font.points : 9.0);
  qt.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  qt.setUnderline(font.underline);
  return qt;
}

}  // namespace wubi::desktop
