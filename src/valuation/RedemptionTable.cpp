#include "RedemptionTable.h"

#include "store/Table.h"

namespace valuation {

QString coverageKey(const QString& year, const QString& monthNumber) {
    return QStringLiteral("N") + year + monthNumber + QStringLiteral("1980");
}

bool tableCoversDate(store::Table& govtbl, const QString& year, const QString& monthNumber) {
    return govtbl.locate(TableKeyField, coverageKey(year, monthNumber));
}

ValidityWindow validityWindow(store::Table& govtbl) {
    ValidityWindow window;
    govtbl.first();
    if (govtbl.eof())
        return window;
    const QString first = govtbl.fieldByName(TableKeyField).asString();
    govtbl.last();
    const QString last = govtbl.fieldByName(TableKeyField).asString();
    window.fromMonth = first.mid(5, 2);
    window.fromYear = first.mid(1, 4);
    window.toMonth = last.mid(5, 2);
    window.toYear = last.mid(1, 4);
    return window;
}

QString rangeText(const ValidityWindow& window) {
    return QString("%1/%2 through %3/%4")
        .arg(window.fromMonth, window.fromYear, window.toMonth, window.toYear);
}

QString refusalMessage(const ValidityWindow& window) {
    if (window.isEmpty())
        return "No redemption values are installed yet. Use Utilities, Import Redemption Values... to load "
               "the Treasury's value files.";
    return QString("The redemption table covers %1. Please choose a redemption date in that range.")
        .arg(rangeText(window));
}

} // namespace valuation
