// The main window's Help menu: help contents, the web pages, the licence,
// the acknowledgements and the about message.
#include <QAction>
#include <QMenu>

#include "document/Properties.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "shell/ui/Form1.h"
#include "wizard/HelpCommands.h"
#include "wizard/ui/FrmDisplay.h"

namespace dw {

// Builds the menu first and connects it second, because action() looks the entries up by the names
// given to addItem. A name changed in one place must be changed in the other.
void Form1::buildHelpMenu() {
  QMenu* help = addMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
  addItem(help, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents"));
  help->addSeparator();
  QMenu* online = addMenu(help, QStringLiteral("mnuHelpOnline"), QStringLiteral("On Line Help"));
  // The position in this array is the page's number throughout: it ends the action's name and is
  // passed to helpWebAddress and openHelpWebPage. A new page also needs the three loops over 3
  // extended.
  const char* pages[3] = {"Daywright (home)", "User Forum", "FAQ"};
  for (int i = 0; i < 3; ++i) addItem(online, QStringLiteral("mnuHelpWWW%1").arg(i), QString::fromLatin1(pages[i]));
  help->addSeparator();
  addItem(help, QStringLiteral("mnuHelpLicense"), QStringLiteral("&Licence"));
  help->addSeparator();
  addItem(help, QStringLiteral("mnuAcknowledge"), QStringLiteral("Acknowlegements"));
  addItem(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About"));

  connect(action(QStringLiteral("mnuHelpContents")), &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
  for (int i = 0; i < 3; ++i)
    connect(action(QStringLiteral("mnuHelpWWW%1").arg(i)), &QAction::triggered, this,
            [this, i] { mnuHelpWWW_Click(i); });
  connect(action(QStringLiteral("mnuHelpLicense")), &QAction::triggered, this, [this] { mnuHelpLicense_Click(); });
  connect(action(QStringLiteral("mnuAcknowledge")), &QAction::triggered, this, [this] { mnuAcknowledge_Click(); });
  connect(action(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
  // A web page without an address in the settings cannot be opened.
  connect(help, &QMenu::aboutToShow, this, [this] { enableHelpWebPages(); });
  // The entries get their first state here; aboutToShow then refreshes it at each opening, so an
  // address that has changed in the meantime is taken into account.
  enableHelpWebPages();
}

// Relies on the mnuHelpWWW entries, so it may run only after buildHelpMenu has added them.
void Form1::enableHelpWebPages() {
  for (int i = 0; i < 3; ++i)
    action(QStringLiteral("mnuHelpWWW%1").arg(i))->setEnabled(!helpWebAddress(i).isEmpty());
}

void Form1::mnuHelpContents_Click() { showHelpTopic(kHelpContents); }

void Form1::mnuHelpWWW_Click(int index) { openHelpWebPage(index); }

// exec blocks until the licence window is closed, so the window can live on the stack.
void Form1::mnuHelpLicense_Click() {
  FrmDisplay window(this);
  window.exec();
}

void Form1::mnuAcknowledge_Click() { msgBox(acknowledgementsText(), vbInformation, QStringLiteral("Sources")); }

void Form1::mnuHelpAbout_Click() { showAboutMessage(); }

}  // namespace dw
