#pragma once
// A fresh calendar and printer for each printing test: a 2026 month
// calendar (type 1) on the A4 virtual printer, default options.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "print/PrintOptions.h"
#include "shell/ProgramState.h"

namespace dw::test {

inline void resetPrintState() {
  resetProgramState();
  printer().paperSize = kPaperA4;
  doc().Year = 2026;
  doc().CalenderType = 1;
}

// Acts on the next window of type T once it is shown (a modal dialog's exec).
template <class T>
void whenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(d);
        return;
      }
  });
  timer->start();
}

}  // namespace dw::test
