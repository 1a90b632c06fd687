#pragma once

#include "store/Schema.h"
#include <QStringList>
#include <vector>

// A table written as text: its fields, indexes and rows.
//   field: NAME | TYPE [| SIZE]        (TYPE: text, currency, integer, float)
//   primary: FIELD;FIELD...
//   index: NAME | FIELD;FIELD...       (case-insensitive, as every named index)
//   row: VALUE | VALUE | ...           (one value per field, in field order; empty means empty)
// Blank lines and lines starting with # are comments.
struct TableSource {
    store::Schema schema;
    std::vector<QStringList> rows;
};

TableSource parseTableSource(const QString& text, const QString& sourceName); // raises store::Error
