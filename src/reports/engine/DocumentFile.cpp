#include "DocumentFile.h"

#include "Error.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <cmath>

namespace reports {

namespace {

const QString formatName = QStringLiteral("orvane-report");
constexpr int formatVersion = 1;

QJsonArray numbers(std::initializer_list<double> values) {
    QJsonArray array;
    for (double value : values)
        array.append(value);
    return array;
}

[[noreturn]] void malformed(const QString& what) {
    throw ReportError(QObject::tr("This is not a readable report file: %1.").arg(what));
}

// Reading helpers that refuse what a valid file never holds.
double numberAt(const QJsonArray& array, int index, const char* what) {
    const QJsonValue value = array.at(index);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        malformed(QObject::tr("a %1 lacks a number").arg(what));
    // Every number of a report (sizes and places in millimetres, style numbers) is far below ten
    // metres; a larger one is damage, and would overflow the text grid.
    if (std::fabs(value.toDouble()) > 10000)
        malformed(QObject::tr("a %1 lies off any page").arg(what));
    return value.toDouble();
}

QJsonArray arrayOf(const QJsonValue& value, const char* what, qsizetype size = -1) {
    if (!value.isArray() || (size >= 0 && value.toArray().size() != size))
        malformed(QObject::tr("its %1 are damaged").arg(what));
    return value.toArray();
}

QColor colourOf(const QJsonValue& value) {
    const QColor colour = QColor::fromString(value.toString());
    if (!value.isString() || !colour.isValid())
        malformed(QObject::tr("a colour is damaged"));
    return colour;
}

} // namespace

QByteArray saveDocument(const Document& document) {
    QJsonArray styles;
    for (const TextStyle& style : document.styles)
        styles.append(QJsonObject{{"family", style.family},
                                  {"size", style.pointSize},
                                  {"bold", style.bold},
                                  {"underline", style.underline},
                                  {"colour", style.colour.name()}});
    QJsonArray pages;
    for (const Page& page : document.pages) {
        QJsonArray texts;
        for (const TextRun& run : page.texts)
            texts.append(QJsonArray{run.left, run.top, run.style, run.text});
        QJsonArray lines;
        for (const LineRun& line : page.lines)
            lines.append(QJsonArray{line.x1, line.y1, line.x2, line.y2, line.width, line.colour.name()});
        pages.append(QJsonObject{{"texts", texts}, {"lines", lines}});
    }
    const QJsonObject root{{"format", formatName},
                           {"version", formatVersion},
                           {"title", document.title},
                           {"pageSize", numbers({document.pageSize.width(), document.pageSize.height()})},
                           {"reportFontSize", document.reportFontPointSize},
                           {"styles", styles},
                           {"pages", pages}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

Document loadDocument(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        malformed(QObject::tr("it is no report file of this program"));
    const QJsonObject root = json.object();
    if (root.value("format").toString() != formatName)
        malformed(QObject::tr("it is no report file of this program"));
    if (root.value("version").toInt() != formatVersion)
        malformed(QObject::tr("it was written in version %1 of the format, this program reads version %2")
                      .arg(root.value("version").toInt())
                      .arg(formatVersion));

    Document document;
    document.title = root.value("title").toString();
    const QJsonArray size = arrayOf(root.value("pageSize"), "page size", 2);
    document.pageSize = QSizeF(numberAt(size, 0, "page size"), numberAt(size, 1, "page size"));
    if (document.pageSize.width() <= 0 || document.pageSize.height() <= 0)
        malformed(QObject::tr("its page size is damaged"));
    document.reportFontPointSize = root.value("reportFontSize").toDouble();
    if (!(document.reportFontPointSize > 0))
        malformed(QObject::tr("its font size is damaged"));

    for (const QJsonValue& value : arrayOf(root.value("styles"), "styles")) {
        const QJsonObject style = value.toObject();
        if (!value.isObject() || !style.value("family").isString() || !(style.value("size").toDouble() > 0))
            malformed(QObject::tr("a text style is damaged"));
        document.styles.push_back({style.value("family").toString(), style.value("size").toDouble(),
                                   style.value("bold").toBool(), style.value("underline").toBool(),
                                   colourOf(style.value("colour"))});
    }

    for (const QJsonValue& pageValue : arrayOf(root.value("pages"), "pages")) {
        if (!pageValue.isObject())
            malformed(QObject::tr("a page is damaged"));
        const QJsonObject pageObject = pageValue.toObject();
        Page& page = document.pages.emplace_back();
        for (const QJsonValue& textValue : arrayOf(pageObject.value("texts"), "texts")) {
            const QJsonArray text = arrayOf(textValue, "texts", 4);
            const double style = numberAt(text, 2, "text");
            if (style < 0 || style >= double(document.styles.size()) || style != std::trunc(style) ||
                !text.at(3).isString())
                malformed(QObject::tr("a text is damaged"));
            page.texts.push_back({numberAt(text, 0, "text"), numberAt(text, 1, "text"), text.at(3).toString(), int(style)});
        }
        for (const QJsonValue& lineValue : arrayOf(pageObject.value("lines"), "lines")) {
            const QJsonArray line = arrayOf(lineValue, "lines", 6);
            page.lines.push_back({numberAt(line, 0, "line"), numberAt(line, 1, "line"), numberAt(line, 2, "line"),
                                  numberAt(line, 3, "line"), numberAt(line, 4, "line"), colourOf(line.at(5))});
        }
    }
    return document;
}

} // namespace reports
