#include "Schema.h"

namespace store {

int Schema::fieldIndex(const QString& name) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return int(i);
    return -1;
}

const IndexDef* Schema::primaryIndex() const {
    for (const IndexDef& index : indexes)
        if (index.primary)
            return &index;
    return nullptr;
}

const IndexDef* Schema::indexByName(const QString& name) const {
    for (const IndexDef& index : indexes)
        if (!index.primary && index.name.compare(name, Qt::CaseInsensitive) == 0)
            return &index;
    return nullptr;
}

QStringList splitFieldList(const QString& fields) {
    QStringList names;
    for (const QString& part : fields.split(';', Qt::SkipEmptyParts))
        names << part.trimmed();
    return names;
}

QString fieldTypeName(FieldType type) {
    switch (type) {
    case FieldType::Text: return "text";
    case FieldType::Currency: return "currency";
    case FieldType::Integer: return "integer";
    case FieldType::Float: return "float";
    }
    return "text";
}

FieldType fieldTypeFromName(const QString& name, bool* ok) {
    *ok = true;
    for (FieldType type : {FieldType::Text, FieldType::Currency, FieldType::Integer, FieldType::Float})
        if (name == fieldTypeName(type))
            return type;
    *ok = false;
    return FieldType::Text;
}

} // namespace store
