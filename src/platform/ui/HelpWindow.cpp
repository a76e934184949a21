#include "platform/ui/HelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Help.h"

namespace dw {

namespace {

class HelpWindow : public QWidget {
 public:
  HelpWindow() {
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
    QWidget::show();
    raise();
    activateWindow();
  }

 private:
  QTextBrowser* browser_ = nullptr;
};

QPointer<HelpWindow>& window() {
  static QPointer<HelpWindow> w;
  return w;
}

}  // namespace

void installHelpWindow() {
  setHelpViewer([](const HelpPage& page) {
    if (!window()) window() = new HelpWindow;
    window()->show(page);
  });
}

}  // namespace dw
