#pragma once
#include "documents/Posting.h"

#include <QStringList>

// Documents written as the entry windows write them: lines, then a hold or a post.
struct Doc {
    DocKind kind;
    QString dh;
    QStringList serials;
    QString price = QStringLiteral("1000");  // each line's price (and cost)
    QString paid = QStringLiteral("0");
    SaveKind how = SaveKind::Post;
    QString party = QStringLiteral("甲厂");
    QString jsr = QStringLiteral("张三");
    QString rq = QStringLiteral("2024-03-10");
    QString bz = QString();
};

// The item columns of a handset, the same on its stock row and on its lines.
inline QVariantMap handsetItem(const QString& txm, const QString& jj = QStringLiteral("800"))
{
    return {{"ck", "一号库"},      {"pp", "华星 X1"}, {"txm", txm},     {"dw", "部"},
            {"jj", jj.toDouble()}, {"xjpf", 1100.0},  {"xjls", 1200.0}, {"slt", 5.0},
            {"jet", 0.02},         {"yspz", "黑色"},  {"bzsm", "新机"}};
}

// A handset in stock as a posted purchase leaves it: one piece at its cost price.
inline void putInStock(Database& db, const QString& txm, const QString& jj = QStringLiteral("800"))
{
    QVariantMap p = handsetItem(txm, jj);
    p["kcje"] = jj.toDouble();
    db.exec(
        "insert into kcfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, kcje) values "
        "(:ck, :pp, :txm, :dw, :jj, :xjpf, :xjls, :slt, :jet, :yspz, :bzsm, 1, :kcje)",
        p);
}

inline void write(Database& db, const Doc& d)
{
    const DocumentKind& kind = documentKind(d.kind);
    const Money price = *Money::parse(d.price);
    Money total;
    for (const QString& s : d.serials) {
        Documents::LineValues v;
        v.item = handsetItem(s);
        v.price = price;
        v.cost = *Money::parse(QStringLiteral("800"));
        Documents::addLine(db, kind, d.dh, v);
        total += price;
    }
    Documents::SaveRequest r;
    r.header = {d.dh, d.rq, d.party, d.jsr, d.bz, Money(), total, Money::parse(d.paid).value(), d.serials.size(),
                total};
    r.how = d.how;
    r.operatorName = QStringLiteral("系统管理员");
    r.today = QDate(2024, 3, 15);
    Documents::save(db, kind, r);
}

// Every row of a table as "a|b|c" without its id, sorted: a table's content to compare.
inline QStringList contentOf(Database& db, const QString& table)
{
    const RowSet rs = db.query(QStringLiteral("select * from ") + table);
    QStringList out;
    for (const auto& row : rs.rows) {
        QStringList cells;
        for (int c = 0; c < rs.fields.size(); ++c)
            if (rs.fields[c] != QLatin1String("id")) cells << row[c].toString();
        out << cells.join(u'|');
    }
    out.sort();
    return out;
}
