// The floor of a start: a Qt widgets program that shows one window, paints it
// once (a white page with a line of text) and ends. The side-by-side script
// times the program's own start against it.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class OnePaint : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("January 2027"));
    // Ends once the first paint is done.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  OnePaint window;
  window.resize(1000, 760);
  window.show();
  return QApplication::exec();
}
