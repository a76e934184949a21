#include "platform/ui/HelpWindow.h"

#include <algorithm>

#include <QApplication>
#include <QMargins>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Help.h"

namespace dw {

namespace {

class HelpWindow : public QWidget {
 public:
  // A window of its own, in front of its owner (a modal window) when it has one.
  explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Daywright Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("HelpBack"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to other pages open here; web addresses go to the desktop's browser.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      if (url.isLocalFile() || url.isRelative())
        browser_->setSource(url);
      else if (url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
    });
    connect(contents, &QPushButton::clicked, this, [] { showHelpTopic(kHelpContents); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 520);
  }

  void show(const HelpPage& page) {
    if (!page.path.isEmpty())
      browser_->setSource(QUrl::fromLocalFile(page.path));
    else
      browser_->setHtml(page.html);
    if (!isVisible()) placeOnScreen();
    QWidget::show();
    raise();
    activateWindow();
  }

 private:
  // Over the window it is asked from, wholly within the screen's available
  // area, its frame as the window manager draws it round that window.
  void placeOnScreen() {
    const QWidget* near = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    const QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const bool over = near && near->isVisible();
    QMargins frame;
    if (over) {
      const QRect outer = near->frameGeometry(), inner = near->geometry();
      frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
    }
    const QRect available = screen->availableGeometry();
    const QRect place = placeWithin(available, over ? near->frameGeometry() : available,
                                    size().grownBy(frame));
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
  }

  QTextBrowser* browser_ = nullptr;
};

QPointer<HelpWindow>& window() {
  static QPointer<HelpWindow> w;
  return w;
}

}  // namespace

QRect placeWithin(const QRect& available, const QRect& over, const QSize& frameSize) {
  const QSize size = frameSize.boundedTo(available.size());
  QRect place(QPoint(0, 0), size);
  place.moveCenter(over.center());
  place.moveLeft(std::clamp(place.left(), available.left(), available.right() + 1 - size.width()));
  place.moveTop(std::clamp(place.top(), available.top(), available.bottom() + 1 - size.height()));
  return place;
}

void installHelpWindow() {
  setHelpViewer([](const HelpPage& page) {
    // Asked for from a modal window, the help window belongs to that window:
    // it opens in front of it and is not blocked by it (it closes with it).
    QWidget* owner = QApplication::activeModalWidget();
    if (window() && window()->parentWidget() != owner) delete window();
    if (!window()) window() = new HelpWindow(owner);
    window()->show(page);
  });
}

}  // namespace dw
