#include "platform/Dialogs.h"

#include "base/App.h"

namespace dw {

namespace {
DialogProvider* g_provider = nullptr;
DialogProvider* active() { return app().requestMode() ? nullptr : g_provider; }
}  // namespace

void setDialogProvider(DialogProvider* provider) { g_provider = provider; }
DialogProvider* dialogProvider() { return g_provider; }

std::optional<uint32_t> pickColour(uint32_t initial) {
  auto* p = active();
  return p ? p->pickColour(initial) : std::nullopt;
}
std::optional<QString> openFileDialog(const FileDialogRequest& r) {
  auto* p = active();
  return p ? p->openFile(r) : std::nullopt;
}
std::optional<QString> saveFileDialog(const FileDialogRequest& r) {
  auto* p = active();
  return p ? p->saveFile(r) : std::nullopt;
}
std::optional<QString> pickFolderDialog(const QString& title, const QString& start) {
  auto* p = active();
  return p ? p->pickFolder(title, start) : std::nullopt;
}
std::optional<FontChoice> pickFontDialog(const FontChoice& initial) {
  auto* p = active();
  return p ? p->pickFont(initial) : std::nullopt;
}
std::optional<QString> pickScannerDialog(const QList<ScannerDevice>& devices, const QString& current) {
  auto* p = active();
  return p ? p->pickScanner(devices, current) : std::nullopt;
}
std::optional<ScanSettings> scanSettingsDialog(const ScannerOptions& options) {
  auto* p = active();
  return p ? p->chooseScanSettings(options) : std::nullopt;
}

QString qtFileFilter(const QString& vbFilter) {
  QStringList parts = vbFilter.split(u'|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i];
    QString pats = parts[i + 1];
    pats.replace(u';', u' ');
    if (!desc.contains(u'(')) desc += QStringLiteral(" (") + pats + u')';
    else if (!desc.contains(pats)) desc = desc.left(desc.indexOf(u'(')).trimmed() + QStringLiteral(" (") + pats + u')';
    out << desc;
  }
  return out.join(QStringLiteral(";;"));
}

QString filterSuffix(const QString& vbFilter, int index, const QString& fallback) {
  const QStringList parts = vbFilter.split(u'|');
  const qsizetype at = 2 * qsizetype(index - 1) + 1;
  if (index < 1 || at >= parts.size()) return fallback;
  const QString patterns = parts[at].trimmed();
  if (patterns.contains(u';') || !patterns.startsWith(QStringLiteral("*.")) || patterns.indexOf(u'*', 1) >= 0 ||
      patterns.contains(u'?'))
    return fallback;
  return patterns.mid(2);
}

std::optional<QString> askFileName(const std::function<std::optional<QString>()>& show) {
  for (;;) {
    std::optional<QString> name = show();
    if (!name) return std::nullopt;
    if (!name->isEmpty() && !name->contains(u'*') && !name->contains(u'?')) return name;
  }
}

}  // namespace dw
