#pragma once
// Literal table rows typed from a record's own field list, so a table's
// columns are named once (in the record) and its rows once (in the builder):
//
//   constexpr TableRow<ItemDatabase> kItemRows[] = {{0, 7001, 1}, {1, 7002, 200}};
//   BuildTable(itemDatabase, "itemDatabase", kItemRows);
//
// `TableRow<D>` has one cell per field of D::Fields() in field order, maps
// left out (a built row keeps its fresh empty map). A table that fills only
// some fields, or fills them in its sheet's column order, names those columns
// in a static function of the record: `TableRow<D, &D::SheetColumns>`.
// Cells are the field types, text as `const char*` so the rows stay constant;
// the braces are aggregate initialisation, so a cell that would narrow (1.5
// into an int column) does not build.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "profile/IntMap.h"
#include "profile/RecordCodec.h"

namespace game {

namespace table_row {

template <class V>
struct CellOf {
  using Type = V;
};
template <>
struct CellOf<std::string> {
  using Type = const char*;
};

template <class M>
struct FieldOf;
template <class C, class V>
struct FieldOf<V C::*> {
  using Type = V;
};

// The fields a literal row can give: every one but the record maps.
template <class... M>
constexpr auto PlainFields(std::tuple<M...> fields) {
  return std::apply(
      [](auto... field) {
        return std::tuple_cat([](auto f) {
          if constexpr (codec::IsRecordMap<typename FieldOf<decltype(f)>::Type>::value) {
            return std::tuple<>{};
          } else {
            return std::tuple{f};
          }
        }(field)...);
      },
      fields);
}

template <size_t I, class T>
struct Cell {
  T value;
};

template <auto Columns, class Seq, class... T>
struct Cells;

template <auto Columns, size_t... I, class... T>
struct Cells<Columns, std::index_sequence<I...>, T...> : Cell<I, T>... {
  static constexpr auto kColumns = PlainFields(Columns());

  template <class D>
  void FillInto(D& record) const {
    ((record.*std::get<I>(kColumns) = static_cast<const Cell<I, T>&>(*this).value), ...);
  }

  // The first column gives the row's key.
  int32_t Key() const {
    using First = std::tuple_element_t<0, std::tuple<T...>>;
    return static_cast<int32_t>(static_cast<const Cell<0, First>&>(*this).value);
  }
};

template <auto Columns, class Plain = decltype(PlainFields(Columns()))>
struct RowOf;
template <auto Columns, class... M>
struct RowOf<Columns, std::tuple<M...>> {
  using Type = Cells<Columns, std::index_sequence_for<M...>, typename CellOf<typename FieldOf<M>::Type>::Type...>;
};

}  // namespace table_row

template <class D, auto Columns = &D::Fields>
using TableRow = typename table_row::RowOf<Columns>::Type;

// One fresh record per row, in row order, each filled from its cells and
// added under its first column; a repeated key throws naming the map.
template <class D, class Row, size_t N>
void BuildTable(IntMap<D>& map, const char* mapName, const Row (&rows)[N]) {
  for (const Row& row : rows) {
    auto record = std::make_shared<D>();
    row.FillInto(*record);
    AddNew(map, row.Key(), std::move(record), mapName);
  }
}

}  // namespace game
