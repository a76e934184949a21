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
#include "platform/ui/QtDialogs.h"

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
  // Over the window it is asked from, wholly within the screen's available area.
  void placeOnScreen() { placeOverWindow(this, parentWidget() ? parentWidget() : QApplication::activeWindow()); }

  QTextBrowser* browser_ = nullptr;
};

QPointer<HelpWindow>& window() {
  static QPointer<HelpWindow> w;
  return w;
}

}  // namespace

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
