/*
 * Fills the HTML preferences dialog from the "Preferences" settings and carries out its OK
 * command. The values travel in one HtmlPreferencesValues: loadHtmlPreferences builds it, and
 * htmlPreferencesOk checks it, passes its options to CreateHTML and writes back the defaults
 * ticked for saving. Proposing a folder name and checking the one entered use the same test for a
 * name in use, so both judge the disk alike.
 */
#include "export/HtmlPreferences.h"

#include <QDir>
#include <QFileInfo>

#include "base/App.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/Zoom.h"
#include "export/WindowlessPages.h"
#include "export/StyleSheet.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"

namespace dw {

namespace {

const QString kSection = QStringLiteral("Preferences");

// Reads both forms a colour can have here: the "&H" hexadecimal defaults and the decimal numbers
// htmlPreferencesOk saves. "&HC0C0C0" and "12632256" both give 0xC0C0C0.
uint32_t colourSetting(const QString& key, const QString& fallback) {
  return uint32_t(qint64(vbVal(getSetting(kSection, key, fallback))));
}

bool nameTaken(const QString& name) {
  const QFileInfo info(htmlCalendarsFolder() + u'/' + name);
  // exists() follows links and is false for one whose target is gone, so the link itself is tested
  // too.
  return info.exists() || info.isSymLink();
}

}  // namespace

QString proposeHtmlFolderName() {
  return firstFreeName(
      QStringLiteral("Web Calendar"),
      [](int n) { return QStringLiteral("Web Calendar %1").arg(n, 2, 10, QLatin1Char('0')); }, nameTaken);
}

// The fields not set here keep their initial values: no style sheet used, zoom entry 0 and nothing
// ticked for saving.
HtmlPreferencesValues loadHtmlPreferences() {
  HtmlPreferencesValues v;
  HtmlCalendarOptions& o = v.options;
  o.folderName = proposeHtmlFolderName();
  o.title = getSetting(kSection, QStringLiteral("HTMLTitle"), QStringLiteral("Daywright HTML Calendar"));
  o.description = getSetting(kSection, QStringLiteral("HTMLDescription"),
                             QStringLiteral("HTML Calendar created by Daywright (Tollbrae Software)"));
  o.keywords = getSetting(kSection, QStringLiteral("HTMLKeywords"), QStringLiteral("Calendar,Daywright,Tollbrae Software"));
  o.background = colourSetting(QStringLiteral("HTMLBackgroundColour"), QStringLiteral("&HC0C0C0"));
  // The default sheet is linked by the name the styles folder holds it under.
  v.styleSheetText = getSetting(kSection, QStringLiteral("HTMLStyleSheet"), styleSheetLink(QStringLiteral("Style.css")));
  o.frontPage = true;
  o.printing = true;
  o.tableBorder = false;
  o.fullMonthNames = false;
  o.link = 0xC00000;
  o.visited = 0x800080;
  o.active = 0x0000FF;
  o.text = 0;
  // Single-page types keep the fixed link and text colours above, whatever the settings hold; the
  // background is read for every type.
  if (!isSinglePageType(doc().CalenderType)) {
    o.link = colourSetting(QStringLiteral("HTMLLinkColour"), QStringLiteral("&HC00000&"));
    o.visited = colourSetting(QStringLiteral("HTMLVisitedLinkColour"), QStringLiteral("&H800080&"));
    o.active = colourSetting(QStringLiteral("HTMLActiveLinkColour"), QStringLiteral("&H0000FF&"));
    o.text = colourSetting(QStringLiteral("HTMLTextColour"), QString::number(doc().ElementFont[0].Color));
  }
  return v;
}

QString styleSheetAddressFor(const QString& chosenPath) {
  QString path = chosenPath;
  path.replace(u'\\', u'/');
  // The closing "/" keeps a sibling folder such as "HTML2" from matching. A sheet at
  // Styles/Style.css below this folder becomes "../Styles/Style.css", which resolves from a
  // calendar's own folder.
  const QString html = htmlCalendarsFolder() + u'/';
  if (path.startsWith(html)) path = QStringLiteral("../") + path.mid(html.size());
  return path;
}

// A failed check returns before anything is published or saved.
bool htmlPreferencesOk(PageDrawer& pages, HtmlPreferencesValues& v, const std::function<float()>& optimiseZoom) {
  HtmlCalendarOptions& o = v.options;
  if (o.folderName.isEmpty()) return false;
  if (!isPlainHtmlName(o.folderName) || o.folderName.contains(u'*') || o.folderName.contains(u'?')) {
    o.folderName.clear();
    msgBox(QStringLiteral("Invalid Folder Name"), vbOKOnly);
    return false;
  }
  if (nameTaken(o.folderName)) {
    msgBox(htmlCalendarsFolder() + u'/' + o.folderName +
               QStringLiteral("\r\nThis subfolder already exists, please choose another name."),
           vbInformation, QStringLiteral("Folder for HTML Calendar"));
    return false;
  }
  if (o.title.trimmed().isEmpty() || o.description.trimmed().isEmpty() || o.keywords.trimmed().isEmpty()) {
    msgBox(QStringLiteral("Web page must have Title, Description and Keywords"), vbOKOnly);
    return false;
  }
  // The values outlive a failed attempt, so a sheet set by an earlier OK must not linger once it
  // is switched off.
  o.styleSheet.clear();
  if (v.useStyleSheet && !v.styleSheetText.isEmpty()) {
    if (!v.styleSheetText.endsWith(QLatin1String(".css"))) {
      msgBox(QStringLiteral("Style Sheet must have css tag (eg style.css)"), vbOKOnly);
      return false;
    }
    o.styleSheet = v.styleSheetText;
  }
  // The pages are drawn at the zoom chosen; the window keeps its own.
  float zoom = view().zoomFactor;
  // Entry 2 maps to zoomOfEntry(0) and entry 6 to zoomOfEntry(4). Entry 1, or entry 0 without a
  // callback, keeps the view's zoom.
  if (v.zoomEntry == 0 && optimiseZoom) zoom = optimiseZoom();
  else if (v.zoomEntry >= 2 && v.zoomEntry <= 6) zoom = zoomOfEntry(v.zoomEntry - 2);
  const bool published = CreateHTML(pages, o, zoom);
  {
    // One write of the settings file for the defaults kept.
    const SettingsBatch batch;
    // Ticked defaults are saved even when publishing failed.
    if (v.save[0]) saveSetting(kSection, QStringLiteral("HTMLTitle"), o.title);
    if (v.save[1]) saveSetting(kSection, QStringLiteral("HTMLDescription"), o.description);
    if (v.save[2]) saveSetting(kSection, QStringLiteral("HTMLKeywords"), o.keywords);
    if (v.save[3]) {
      saveSetting(kSection, QStringLiteral("HTMLBackgroundColour"), QString::number(o.background));
      saveSetting(kSection, QStringLiteral("HTMLLinkColour"), QString::number(o.link));
      saveSetting(kSection, QStringLiteral("HTMLVisitedLinkColour"), QString::number(o.visited));
      saveSetting(kSection, QStringLiteral("HTMLActiveLinkColour"), QString::number(o.active));
      saveSetting(kSection, QStringLiteral("HTMLTextColour"), QString::number(o.text));
    }
    // Saves the address as entered, even when the sheet is switched off and o.styleSheet is empty.
    if (v.save[4]) saveSetting(kSection, QStringLiteral("HTMLStyleSheet"), v.styleSheetText);
  }
  // After a failure (Abort, or files left out) the dialog stays open.
  return published;
}

}  // namespace dw
