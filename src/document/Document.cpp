#include "document/Document.h"

#include "document/MenuState.h"
#include "platform/MsgBox.h"

namespace dw {

bool Document::sameContent(const Document& o) const {
  Document a = *this, b = o;
  for (Document* d : {&a, &b}) {
    d->FilePath.clear();
    d->DocumentChanged = false;
    d->EasterDate = d->PesachDate = 0;
  }
  return a == b;
}

void Document::reset() { *this = Document(); }

Document& doc() {
  static Document d;
  Document* scoped = ThreadScope<Document>::current();
  return scoped ? *scoped : d;
}

View& view() {
  static View v;
  View* scoped = ThreadScope<View>::current();
  return scoped ? *scoped : v;
}

MenuState& menus() {
  static MenuState m;
  MenuState* scoped = ThreadScope<MenuState>::current();
  return scoped ? *scoped : m;
}

CalendarScope::CalendarScope(Document& calendar, MenuState* menus, View* view) : doc_(calendar) {
  if (menus) menus_.emplace(*menus);
  if (view) view_.emplace(*view);
}

std::optional<QString> editDocumentText(const QString& text, const QString& caption, const QString& prompt,
                                        int fontIndex) {
  const Document& d = doc();
  const QString font = fontIndex >= 0 && fontIndex < kFontElements ? d.ElementFont[std::size_t(fontIndex)].Name
                                                                   : QString();
  return showTextEntry({text, caption, prompt, d.LanguageCharSet[0], font});
}

}  // namespace dw
