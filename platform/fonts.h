#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "shell/control.h"

namespace wubi::desktop {

QString QtText(std::u16string_view text);
std::u16string ModelText(const QString& text);

// The Qt font for a design font. The two Chinese faces the windows are
// designed in are Windows fonts; they are drawn with the closest free faces
// found here (Ming for 宋体, Kai for 楷体_GB2312), then with other CJK faces,
// then with the default font. Size, weight and underline stay as designed.
QFont QtFont(const Font& font);

}  // namespace wubi::desktop
