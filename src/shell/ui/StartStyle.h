#pragma once
// The program's widget style: the platform's own, except that the extension
// buttons of menu and tool bars get an arrow drawn here. The style's own
// arrows are picture files, and reading the first picture file loads every
// picture format reader there is, at the start, for an icon that is seldom
// seen.
#include <QProxyStyle>

namespace dw {

class StartStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Makes StartStyle the application's style (before the first window).
void installStartStyle();

}  // namespace dw
