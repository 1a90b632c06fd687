#pragma once

#include "Value.h"
#include "store/Table.h"
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace reports {

// A report expression: field references written as component, point, field name
// ("Table1.Face Value"), texts in single quotes ('' inside is one quote), numbers, + - * / with the
// usual precedence (left to right within a level), = comparing, parentheses and the functions
// IF(condition, a, b), SUM(x), STR(x) and DATE.
//
// It is compiled once; before a run its field references are bound to the tables' fields, and
// during the run it holds the running totals of its SUMs.
class Expression {
public:
    // Throws ReportError naming the fault and where it is.
    static Expression parse(const QString& text);

    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    const QString& text() const { return m_text; }

    struct FieldReference {
        QString component;
        QString field;
    };
    const std::vector<FieldReference>& fieldReferences() const { return m_references; }
    using FieldResolver = std::function<store::Field(const FieldReference&)>;
    void bind(const FieldResolver& resolve);

    Value evaluate() const; // throws ReportError when the values do not fit the operators

    bool hasSums() const;
    void accumulate(); // adds the current record to every SUM
    void resetSums();

    struct Node;

private:
    Expression();
    QString m_text;
    std::unique_ptr<Node> m_root;
    std::vector<FieldReference> m_references;
    std::vector<std::optional<store::Field>> m_bound; // by reference index
    std::vector<Node*> m_sums;
    friend class ExpressionParser;
};

// The value of a field of the current record: a text field's text, a number field's number
// (an empty one is zero).
Value fieldValue(const store::Field& field);

} // namespace reports
