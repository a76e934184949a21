#include "platform/PrinterList.h"

#include <cups/cups.h>

#include <QUrl>

namespace dw {

QString stripCredentials(const QString& uri) {
  int scheme = uri.indexOf(QStringLiteral("://"));
  if (scheme < 0) return uri;
  int hostStart = scheme + 3;
  int pathStart = uri.indexOf(u'/', hostStart);
  int at = uri.lastIndexOf(u'@', pathStart < 0 ? -1 : pathStart);
  if (at < hostStart || (pathStart >= 0 && at > pathStart)) return uri;
  return uri.left(hostStart) + uri.mid(at + 1);
}

QList<PrintQueue> installedPrinters() {
  QList<PrintQueue> out;
  cups_dest_t* dests = nullptr;
  int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < n; ++i) {
    if (dests[i].instance) continue;  // instances share their queue
    PrintQueue q;
    q.name = QString::fromUtf8(dests[i].name);
    q.isDefault = dests[i].is_default != 0;
    const char* uri = cupsGetOption("device-uri", dests[i].num_options, dests[i].options);
    if (uri) q.deviceUri = stripCredentials(QString::fromUtf8(uri));
    out << q;
  }
  cupsFreeDests(n, dests);
  return out;
}

QString defaultPrinterName() {
  for (const PrintQueue& q : installedPrinters())
    if (q.isDefault) return q.name;
  return QString();
}

}  // namespace dw
