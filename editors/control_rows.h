#pragma once
// A row of an editor's control table by its parameter number or by its name; null when no row
// has it.

#include <iterator>
#include <string_view>

template <class Table> auto row_of_param(const Table& rows, int p) -> decltype(&*std::begin(rows)) {
    for (const auto& row : rows)
        if (row.p == p)
            return &row;
    return nullptr;
}

template <class Table>
auto row_named(const Table& rows, std::string_view name) -> decltype(&*std::begin(rows)) {
    for (const auto& row : rows)
        if (name == row.name)
            return &row;
    return nullptr;
}
