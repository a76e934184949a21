/*
 * Owns the open calendar, its view and its menu state, and lets CalendarScope redirect doc() and
 * menus(), but not view(), for the current thread.
 */
#include "document/Document.h"

#include "document/MenuState.h"
#include "platform/MsgBox.h"

namespace dw {

bool Document::sameContent(const Document& o) const {
  // Works on copies with the unstored fields levelled, so a field added to Document is compared
  // without a change here.
  Document a = *this, b = o;
  for (Document* d : {&a, &b}) {
    d->FilePath.clear();
    d->DocumentChanged = false;
    d->EasterDate = d->PesachDate = 0;
  }
  return a == b;
}

void Document::reset() { *this = Document(); }

namespace {
// Null means no scope is active and the shared static object is used.
thread_local Document* t_doc = nullptr;
thread_local MenuState* t_menus = nullptr;
}  // namespace

Document& doc() {
  static Document d;
  return t_doc ? *t_doc : d;
}

View& view() {
  static View v;
  return v;
}

MenuState& menus() {
  static MenuState m;
  return t_menus ? *t_menus : m;
}

CalendarScope::CalendarScope(Document& calendar, MenuState* menus) : previousDoc_(t_doc), previousMenus_(t_menus) {
  t_doc = &calendar;
  // Without menus an enclosing scope's menu state stays in force.
  if (menus) t_menus = menus;
}

// Restores the saved pointers, so nested scopes must end in reverse order.
CalendarScope::~CalendarScope() {
  t_doc = previousDoc_;
  t_menus = previousMenus_;
}

std::optional<QString> editDocumentText(const QString& text, const QString& caption, const QString& prompt,
                                        int fontIndex) {
  const Document& d = doc();
  const QString font = fontIndex >= 0 && fontIndex < kFontElements ? d.ElementFont[std::size_t(fontIndex)].Name
                                                                   : QString();
  return showTextEntry({text, caption, prompt, d.LanguageCharSet[0], font});
}

}  // namespace dw
