// The desktop program: the window model of the look-up tool, drawn with Qt.
#include <QApplication>

#include "platform/qt_platform.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The program itself decides when it ends (when no window is left), not
  // Qt's rule about the last visible window.
  QApplication::setQuitOnLastWindowClosed(false);

  wubi::QtPlatform platform;
  wubi::Program program(platform);
  platform.Attach(program);
  program.Start();
  // A start-up that already ended the program leaves no loop to run.
  if (program.ended()) return 0;
  return QApplication::exec();
}
