#include "document/Document.h"

#include "document/MenuState.h"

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
  return d;
}

View& view() {
  static View v;
  return v;
}

MenuState& menus() {
  static MenuState m;
  return m;
}

}  // namespace dw
