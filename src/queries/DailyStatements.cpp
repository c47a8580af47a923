/*
 * Collects, by name, the SQL text of the daily document paths for each of the four document kinds,
 * then the serial stock lookup and the return pickers. growingTables lists the tables that grow
 * with each document. Names join a description and the kind's prefix.
 */
#include "queries/DailyStatements.h"

#include "documents/Posting.h"
#include "documents/PurchaseReturn.h"
#include "documents/SalesReturn.h"
#include "queries/DocumentLists.h"

QVector<DailyStatement> dailyStatements()
{
    QVector<DailyStatement> out;
    auto add = [&](const QString& what, const DocumentKind& kind, const QString& sql) {
        // Example: "held list" for a kind whose prefix is CGD is named "held list CGD".
        out.push_back({what + u' ' + kind.prefix, sql});
    };
    for (DocKind k : {DocKind::Purchase, DocKind::PurchaseReturn, DocKind::Sales, DocKind::SalesReturn}) {
        const DocumentKind& kind = documentKind(k);
        const QStringList abandon = Documents::abandonSQL(kind);
        // abandonSQL can return several statements; numbering them from 1 keeps their names
        // distinct.
        for (int i = 0; i < abandon.size(); ++i) add(QStringLiteral("abandon %1").arg(i + 1), kind, abandon[i]);
        add(QStringLiteral("last number of the day"), kind, Documents::lastNumberSQL(kind));
        // linesSQL, and savedLinesSQL below, take the mode, so the Add and Edit texts are listed
        // separately.
        add(QStringLiteral("lines, new"), kind, Documents::linesSQL(kind, Mode::Add));
        add(QStringLiteral("lines, held"), kind, Documents::linesSQL(kind, Mode::Edit));
        add(QStringLiteral("line by id"), kind, Documents::lineSQL(kind));
        add(QStringLiteral("lines as a post reads them"), kind,
            Documents::savedLinesSQL(kind, Mode::Add, SaveKind::Post));
        add(QStringLiteral("held lines as a post reads them"), kind,
            Documents::savedLinesSQL(kind, Mode::Edit, SaveKind::Post));
        add(QStringLiteral("header of a number"), kind, Documents::headerOfNumberSQL(kind));
        add(QStringLiteral("commit lines"), kind, Documents::commitSQL(kind));
        add(QStringLiteral("drop deleted lines"), kind, Documents::dropDeletedSQL(kind));
        add(QStringLiteral("held chooser"), kind, Documents::heldSQL(kind, false));
        add(QStringLiteral("held chooser, dated"), kind, Documents::heldSQL(kind, true));

        DocumentLists::Filter dated;
        // Both ends are set because conditions adds the rq range only when from and to are both
        // present.
        dated.from = QDate(2024, 1, 1);
        dated.to = QDate(2024, 1, 31);
        // Covers all three approval choices. 全部 adds no approval condition, kHeld adds the plain
        // shbj test and kPosted adds the "+shbj" form.
        for (const QString& approval : {QStringLiteral("全部"), DocumentLists::kHeld, DocumentLists::kPosted}) {
            dated.approval = approval;
            const Conditions c = DocumentLists::conditions(kind, dated);
            add(QStringLiteral("dated list, ") + approval, kind,
                c.sql(DocumentLists::selectRows(kind), DocumentLists::kQueryOrder));
        }
        add(QStringLiteral("held list"), kind,
            DocumentLists::heldOnly().sql(DocumentLists::selectRows(kind), DocumentLists::kOpeningOrder));
    }
    out.push_back({QStringLiteral("stock of a serial"), Documents::stockOfSerialSQL()});
    out.push_back({QStringLiteral("purchase return lookup"), PurchaseReturn::lookupSQL()});
    // One entry for each purchase return picker filter: all, brand and search.
    for (auto [name, filter] : {std::pair{"all", PurchaseReturn::Filter::All},
                                {"brand", PurchaseReturn::Filter::Brand},
                                {"search", PurchaseReturn::Filter::Search}})
        out.push_back(
            {QStringLiteral("purchase return picker, ") + QLatin1String(name), PurchaseReturn::pickerSQL(filter)});
    // The sales return pickers are built with empty arguments; only their sql text is kept.
    out.push_back({QStringLiteral("sales return picker, all"), SalesReturn::customerSales({}).sql});
    out.push_back({QStringLiteral("sales return picker, brand"), SalesReturn::brandSales({}, {}).sql});
    out.push_back({QStringLiteral("sales return picker, search"), SalesReturn::search({}, {}).sql});
    return out;
}

const QStringList& growingTables()
{
    static const QStringList t = {"cgglz", "ctglz", "xsglz", "xtglz", "cgglc", "ctglc", "xsglc",
                                  "xtglc", "kcfx",  "cgfx",  "xsfx",  "fkfx",  "skfx",  "szfx"};
    return t;
}
