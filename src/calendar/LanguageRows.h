#pragma once
// Lookup of built-in language tables whose rows list the locale identifiers
// they serve.
#include <unordered_map>
#include <vector>

namespace dw {

// The row of `rows` that lists the identifier, or nullptr. The index is built
// once per table (the tables are static and never change).
template <class Row>
const Row* findLanguageRow(const std::vector<Row>& rows, int id) {
  static const std::unordered_map<int, const Row*> index = [&rows] {
    std::unordered_map<int, const Row*> m;
    for (const auto& r : rows)
      for (int i : r.ids) m.emplace(i, &r);
    return m;
  }();
  auto it = index.find(id);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace dw
