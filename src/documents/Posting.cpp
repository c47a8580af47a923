/*
 * Writes what the document entry windows save: line rows whose bj column marks them entered,
 * committed or deleted, header rows, and on post the detail, stock and payment rows. save runs in
 * one transaction: goneRefusal checks the number, savedLinesSQL reads the stored lines once,
 * totalled rebuilds the header from them and checks it against the window's, requirePostable asks
 * the ledger, then writeHeader, post and commit write. addLine, changeLine and deleteLine edit
 * lines between saves; in mode Edit they keep committed lines, marked deleted, so abandon can
 * restore them. Every statement takes its state values from States::withStates.
 */
#include "documents/Posting.h"

#include "base/Amounts.h"
#include "data/Dataset.h"
#include "documents/Ledger.h"
#include "documents/States.h"

#include <algorithm>
#include <utility>

namespace Documents {
namespace {

// One "?" plus ",?" for each further column, so three columns give "values (?,?,?)".
QString insertSQL(const QString& table, const QStringList& columns)
{
    return QStringLiteral("insert into %1 (%2) values (?%3)")
        .arg(table, columns.join(u','), QStringLiteral(",?").repeated(columns.size() - 1));
}

// Inserts one row from column/value pairs, the values bound.
void insertRow(Database& db, const QString& table, const QVector<QPair<QString, QVariant>>& values)
{
    QStringList cols;
    QVector<QVariant> row;
    for (const auto& [c, v] : values) {
        cols << c;
        row << v;
    }
    // The values are bound by position, so cols and row are filled in the same order.
    db.execValues(insertSQL(table, cols), row);
}

// An item value as written: texts trimmed, amounts to cents, the commission factor as it is.
QVariant itemValue(const QString& column, const QVariant& v)
{
    // Any column that is not an amount is stored as trimmed text, numbers included.
    if (!isAmountColumn(column)) return v.toString().trimmed();
    const Money m = Money::fromVariant(v);
    return column == QLatin1String("jet") ? QVariant(m.toDouble()) : m.toVariant();
}

// Each line is one handset: quantity 1 and amount equal to price. For a kind with lineCost the
// profit is price minus cost, each rounded to cents first, e.g. 1500.00 and 1200.50 give 299.50.
// changeLine relies on this order for its :v0, :v1… names.
QVector<QPair<QString, QVariant>> lineColumns(const DocumentKind& kind, const LineValues& v)
{
    QVector<QPair<QString, QVariant>> cols;
    for (const QString& c : itemColumns()) cols.push_back({c, itemValue(c, v.item.value(c))});
    cols.push_back({kind.qty, 1});
    cols.push_back({kind.price, v.price.toVariant()});
    cols.push_back({kind.amount, v.price.toVariant()});
    if (kind.lineCost) {
        cols.push_back({QStringLiteral("cbje"), v.cost.toVariant()});
        cols.push_back({QStringLiteral("maoli"), (v.price.roundedToCents() - v.cost.roundedToCents()).toVariant()});
    }
    if (kind.id == DocKind::SalesReturn) cols.push_back({Ledger::kReversedSale, v.reverses});
    return cols;
}

// A refusal about document number `dh` ("单号%1…").
Refusal numberRefusal(const QString& text, const QString& dh)
{
    // The document field lets the caller name the number apart from the text.
    Refusal r(text.arg(dh), {}, Refusal::Box::Warning);
    r.document = dh;
    return r;
}

// In mode Add the header is inserted, with kdrq and dh placed third and fourth; otherwise the row
// with number dh is updated, field i bound as :vi. qk is due minus paid in cents, e.g. 1000.00 due
// and 600.00 paid give 400.00.
void writeHeader(Database& db, const DocumentKind& kind, const SaveRequest& r, const DocumentHeader& h)
{
    const QVector<QPair<QString, QVariant>> fields = {
        {QStringLiteral("shbj"), r.how == SaveKind::Post ? States::kPosted : States::kHeld},
        {QStringLiteral("zhidan"), r.operatorName},
        {QStringLiteral("rq"), h.rq},
        {kind.party, h.party.trimmed()},
        {QStringLiteral("hjsl"), h.hjsl},
        {QStringLiteral("hjje"), h.hjje.toVariant()},
        {QStringLiteral("yhe"), h.yhe.toVariant()},
        {kind.due, h.due.toVariant()},
        {kind.paid, h.paid.toVariant()},
        {QStringLiteral("qk"), (h.due.roundedToCents() - h.paid.roundedToCents()).toVariant()},
        {QStringLiteral("jsr"), h.jsr.trimmed()},
        {QStringLiteral("bz"), h.bz},
    };
    const QVariantMap dh = {{QStringLiteral("dh"), h.dh}};
    if (r.mode == Mode::Add) {
        auto row = fields;
        // kdrq is the day of the first save, which lastNumberSQL filters on; rq may name another
        // day.
        row.insert(2, {QStringLiteral("kdrq"), r.today.toString(Qt::ISODate)});
        row.insert(3, {QStringLiteral("dh"), h.dh});
        insertRow(db, kind.headerTable, row);
        return;
    }
    QStringList sets;
    QVariantMap params = dh;
    for (int i = 0; i < fields.size(); ++i) {
        sets << QStringLiteral("%1 = :v%2").arg(fields[i].first).arg(i);
        params[QStringLiteral("v%1").arg(i)] = fields[i].second;
    }
    const int n =
        db.exec(QStringLiteral("update %1 set %2 where dh = :dh").arg(kind.headerTable, sets.join(u',')), params);
    // No row updated means no header has this number, so the window is told to start a new
    // document.
    if (n == 0) throw Gone(numberRefusal(QStringLiteral("单号%1的单据已不存在！"), h.dh));
}

// Where a saved line's values stand in the rows of savedLinesSQL.
struct LineFields {
    // The first five positions are fixed by savedLinesSQL; the optional ones follow in the order
    // it appends them, -1 when absent. For a kind with lineCost that is no sales return, posting
    // gives cost 5, profit 6, inStock 7. The two must change together.
    int id = 0, txm = 1, qty = 2, price = 3, amount = 4, cost = -1, profit = -1, reverses = -1, inStock = -1;
    LineFields(const DocumentKind& kind, SaveKind how)
    {
        int next = 5;
        if (kind.lineCost) {
            cost = next++;
            profit = next++;
        }
        if (kind.id == DocKind::SalesReturn) reverses = next++;
        if (how == SaveKind::Post) inStock = next++;
    }
};

// The statements of a post, each writing the rows of all the lines at once in their
// order: their detail rows, whose ids go up from :first as the lines' ids go up from
// :firstLine, and for a kind that brings handsets in, their stock rows (a new stock row
// costs the line's price or its jj). Amounts keep the cents the lines hold, signed as the
// kind moves them.
struct PostStatements {
    QString detail, stock;
    PostStatements(const DocumentKind& kind, Mode mode)
    {
        // linesSQL's "select *" becomes the listed expressions, so each statement is one insert …
        // select over the lines.
        auto fromLines = [&](const QStringList& columns) {
            return linesSQL(kind, mode)
                .replace(QStringLiteral("select *"), QStringLiteral("select ") + columns.join(u','));
        };
        // For a kind with negative sign, quantity, amount, cost and profit are stored negated; the
        // price is not.
        auto moved = [&](const QString& c) { return kind.sign < 0 ? QStringLiteral("0 - ") + c : c; };
        QStringList to = itemColumns(), from = itemColumns();
        to << kind.detailQty << kind.detailPrice << kind.detailAmount;
        from << moved(kind.qty) << kind.price << moved(kind.amount);
        if (kind.lineCost) {
            to << QStringLiteral("cbje") << QStringLiteral("maoli");
            from << moved(QStringLiteral("cbje")) << moved(QStringLiteral("maoli"));
        }
        to << kind.party << QStringLiteral("jsr") << QStringLiteral("dh") << QStringLiteral("rq")
           << QStringLiteral("id");
        from << QStringLiteral(":party") << QStringLiteral(":jsr") << QStringLiteral(":dh") << QStringLiteral(":rq")
             << QStringLiteral(":first + id - :firstLine");
        detail = QStringLiteral("insert into %1 (%2) ").arg(kind.detailTable, to.join(u',')) + fromLines(from);

        QStringList stocked = itemColumns();
        // At line price the stock row's jj comes from the line's price column and kcje from its
        // amount; otherwise kcje is the line's jj. kcsl is the line's quantity.
        if (kind.stockAtLinePrice) stocked.replace(stocked.indexOf(QStringLiteral("jj")), kind.price);
        stocked << kind.qty << (kind.stockAtLinePrice ? kind.amount : QStringLiteral("jj"));
        stock = QStringLiteral("insert into kcfx (%1, kcsl, kcje) ").arg(itemColumns().join(u',')) + fromLines(stocked);
    }
};

// A handset leaves stock at the cost its stock row holds when the document is posted: a
// held line keeps the cost it was entered with, and the handset may have left stock and
// come back at another cost since. Such a line takes that cost (and a sale's profit
// follows) before the detail rows are copied from the lines, so the document, its detail
// and its undoing, which restocks the handset at the line's cost, agree.
void costFromStock(Database& db, const DocumentKind& kind, Mode mode, const QString& dh)
{
    // Only lines whose handset has a stock row take part, through the join on txm. A line is
    // skipped when its jj and cost both equal the stock jj. Otherwise, e.g. stock jj 1000.00
    // against line jj and cbje 1100.00 with price 1500.00, jj and cbje become 1000.00 and maoli
    // 500.00.
    const QString cost = kind.lineCost ? QStringLiteral("l.cbje") : QStringLiteral("l.jj");
    const RowSet rs =
        db.query(QStringLiteral("select l.id, k.jj, l.jj, %1, l.%2 from (%3) l join kcfx k on k.txm = l.txm")
                     .arg(cost, kind.price, linesSQL(kind, mode)),
                 linesParams(dh));
    for (const auto& r : rs.rows) {
        const Money now = Money::fromVariant(r[1]);
        if (now == Money::fromVariant(r[2]) && now == Money::fromVariant(r[3])) continue;
        QVariantMap p = {{QStringLiteral("cost"), now.toVariant()}, {QStringLiteral("id"), r[0]}};
        QString sets = QStringLiteral("jj = :cost");
        if (kind.lineCost) {
            p[QStringLiteral("profit")] =
                (Money::fromVariant(r[4]).roundedToCents() - now.roundedToCents()).toVariant();
            sets += QStringLiteral(", cbje = :cost, maoli = :profit");
        }
        db.exec(QStringLiteral("update %1 set %2 where id = :id").arg(kind.lineTable, sets), p);
    }
}

// Writes the detail rows of the lines and moves their handsets; the ledger has found each
// where the kind takes it from, so stock rows are added or removed without a look.
void post(Database& db, const DocumentKind& kind, const DocumentHeader& h, Mode mode, const RowSet& lines,
          const LineFields& f)
{
    Money total;  // a total past the money limit is refused, the transaction undone
    for (const auto& line : lines.rows) {
        // plus yields nothing when the sum passes the limit.
        const auto sum = Amounts::plus(total, Money::fromVariant(line[f.amount]));
        if (!sum) throw Refusal(Amounts::overLimit(QStringLiteral("总金额")));
        total = *sum;
    }
    // Must come before the detail insert, which copies the lines' cost columns as they stand then.
    if (!kind.stockIn) costFromStock(db, kind, mode, h.dh);
    const PostStatements sql(kind, mode);
    QVariantMap p = linesParams(h.dh);
    p.insert({{QStringLiteral("party"), h.party.trimmed()},
              {QStringLiteral("jsr"), h.jsr.trimmed()},
              {QStringLiteral("rq"), h.rq},
              {QStringLiteral("first"), Ledger::nextMovementId(db)},
              {QStringLiteral("firstLine"), lines.rows.isEmpty() ? QVariant(0) : lines.rows.front()[f.id]}});
    // One detail row per line read is required; another count means the lines changed between the
    // read and the insert.
    if (db.exec(sql.detail, p) != lines.rows.size())
        throw DbError(QStringLiteral("the lines of %1 changed while it was posted").arg(h.dh));
    // Incoming kinds add all stock rows in one statement. Outgoing kinds delete one kcfx row per
    // line by serial; limit 1 removes a single row even where a serial has several.
    if (kind.stockIn) {
        db.exec(sql.stock, p);
    } else {
        for (const auto& line : lines.rows)
            db.exec(QStringLiteral("delete from kcfx where rowid = (select rowid from kcfx where txm = :txm limit 1)"),
                    {{QStringLiteral("txm"), line[f.txm]}});
    }
    // A zero payment writes no payment row. Otherwise the amount is negated for a kind with
    // negative sign.
    if (h.paid.isZero()) return;
    insertRow(db, kind.paymentTable,
              {{QStringLiteral("shbj"), States::kPosted},
               {QStringLiteral("rq"), h.rq},
               {QStringLiteral("dh"), h.dh},
               {kind.party, h.party.trimmed()},
               {QStringLiteral("je"), (kind.sign < 0 ? -h.paid : h.paid).toVariant()},
               {QStringLiteral("jsr"), h.jsr.trimmed()},
               {QStringLiteral("bz"), kind.paymentRemark}});
}

// Every handset of the document must be free to move as the document moves it now.
void requirePostable(Database& db, const DocumentKind& kind, const QString& party, const RowSet& lines,
                     const LineFields& f)
{
    // Reads the inStock column, which savedLinesSQL adds only for a post; save calls this only
    // then. The sale column is read only where the kind has one.
    QVector<Ledger::Line> moves;
    moves.reserve(lines.rows.size());
    for (const auto& line : lines.rows)
        moves.push_back(
            {line[f.txm].toString(), f.reverses < 0 ? QVariant() : line[f.reverses], line[f.inStock].toBool()});
    if (auto why = Ledger::postRefusal(db, kind, party, moves)) throw *why;
}

// The header as the stored lines make it: their count and amount, the amount due from
// them. Refused when the window saw other lines.
DocumentHeader totalled(const DocumentKind& kind, const SaveRequest& r, const RowSet& lines, const LineFields& f)
{
    // Both id lists are sorted before comparing, so only the set of ids and their counts matter,
    // not order. Line amounts are rounded to cents one by one before summing.
    DocumentHeader h = r.header;
    qint64 qty = 0;
    Money amount;
    QVector<qint64> ids;
    ids.reserve(lines.rows.size());
    for (const auto& line : lines.rows) {
        qty += line[f.qty].toLongLong();
        amount += Money::fromVariant(line[f.amount]).roundedToCents();
        ids << line[f.id].toLongLong();
    }
    if (r.shownLines) {
        QVector<qint64> shown = *r.shownLines;
        std::sort(shown.begin(), shown.end());
        std::sort(ids.begin(), ids.end());
        if (shown != ids) throw Refusal(kLinesChanged, {}, Refusal::Box::Warning);
    }
    if (qty != h.hjsl || amount != h.hjje.roundedToCents()) throw Refusal(kLinesChanged, {}, Refusal::Box::Warning);
    h.hjsl = qty;
    h.hjje = amount;
    // e.g. lines of 3000.00 and a discount yhe of 100.00 give 2900.00 due; a payment of 3000.00 is
    // then refused.
    h.due = amount - h.yhe.roundedToCents();
    if (h.paid.roundedToCents() > h.due)
        throw Refusal(kind.paidHint() + QStringLiteral("！"), {}, Refusal::Box::Warning);
    return h;
}

// Entered lines of dh become committed; in mode Edit the lines marked deleted are then removed,
// which makes those deletions final.
void commit(Database& db, const DocumentKind& kind, const QString& dh, Mode mode)
{
    const QVariantMap p = States::withStates({{QStringLiteral("dh"), dh}});
    db.exec(commitSQL(kind), p);
    if (mode == Mode::Edit) db.exec(dropDeletedSQL(kind), p);
}

QString markDeletedSQL(const DocumentKind& kind)
{
    return QStringLiteral("update %1 set bj = :deleted where id = :id").arg(kind.lineTable);
}

QString lineState(Database& db, const DocumentKind& kind, qint64 id)
{
    return db
        .scalar(QStringLiteral("select bj from %1 where id = :id").arg(kind.lineTable), {{QStringLiteral("id"), id}})
        .toString();
}

}  // namespace

QString lastNumberSQL(const DocumentKind& kind)
{
    return QStringLiteral("select max(dh) from %1 where kdrq = :d").arg(kind.headerTable);
}

// These cover every document of the kind, not one number.
QStringList abandonSQL(const DocumentKind& kind)
{
    return {QStringLiteral("delete from %1 where bj = :entered").arg(kind.lineTable),
            QStringLiteral("update %1 set bj = :committed where bj = :deleted").arg(kind.lineTable)};
}

QString commitSQL(const DocumentKind& kind)
{
    return QStringLiteral("update %1 set bj = :committed where dh = :dh and bj = :entered").arg(kind.lineTable);
}

QString dropDeletedSQL(const DocumentKind& kind)
{
    return QStringLiteral("delete from %1 where dh = :dh and bj = :deleted").arg(kind.lineTable);
}

QString headerOfNumberSQL(const DocumentKind& kind)
{
    return QStringLiteral("select 1 from %1 where dh = :dh").arg(kind.headerTable);
}

QString stockOfSerialSQL() { return QStringLiteral("select 1 from kcfx where txm = :txm"); }

QString lastNumberOfDay(Database& db, const DocumentKind& kind, const QDate& day)
{
    return db.scalar(lastNumberSQL(kind), {{QStringLiteral("d"), day.toString(Qt::ISODate)}}).toString();
}

// Callers replace the leading "select *", so the statement must keep that text. In mode Edit lines
// marked deleted are hidden.
QString linesSQL(const DocumentKind& kind, Mode mode)
{
    return QStringLiteral("select * from %1 where dh = :dh and bj %2 order by id")
        .arg(kind.lineTable,
             mode == Mode::Add ? QStringLiteral("= :entered") : QStringLiteral("in (:entered, :committed)"));
}

QVariantMap linesParams(const QString& dh) { return States::withStates({{QStringLiteral("dh"), dh}}); }

QString lineSQL(const DocumentKind& kind)
{
    return QStringLiteral("select * from %1 where id = :id").arg(kind.lineTable);
}

// The columns of a document's lines that a save reads and checks, and for a post whether
// each handset is in stock (looked up by the stock's txm index in the same statement, not
// by a statement per line); the item columns stay in the database, where a post copies
// them.
QString savedLinesSQL(const DocumentKind& kind, Mode mode, SaveKind how)
{
    QStringList cols = {QStringLiteral("id"), QStringLiteral("txm"), kind.qty, kind.price, kind.amount};
    if (kind.lineCost) cols << QStringLiteral("cbje") << QStringLiteral("maoli");
    if (kind.id == DocKind::SalesReturn) cols << Ledger::kReversedSale;
    // The correlated exists gives each row 1 or 0, which requirePostable reads as a bool.
    if (how == SaveKind::Post)
        cols << QStringLiteral("exists (select 1 from kcfx k where k.txm = %1.txm)").arg(kind.lineTable);
    QString sql = linesSQL(kind, mode);
    sql.replace(QStringLiteral("select *"), QStringLiteral("select ") + cols.join(u','));
    return sql;
}

int lineCount(Database& db, const DocumentKind& kind, const QString& dh, Mode mode)
{
    QString sql = linesSQL(kind, mode);
    sql.replace(QStringLiteral("select *"), QStringLiteral("select count(*)"));
    // Counts the same rows linesSQL returns for dh.
    return db.scalar(sql, linesParams(dh)).toInt();
}

Totals totalsOf(const Dataset& lines, const DocumentKind& kind)
{
    Totals t;
    // An inactive dataset gives zero totals. Amounts are summed as they stand, without rounding to
    // cents.
    if (!lines.active()) return t;
    for (int r = 0; r < lines.recordCount(); ++r) {
        t.qty += lines.value(r, kind.qty).toLongLong();
        t.amount += Money::fromVariant(lines.value(r, kind.amount));
    }
    return t;
}

LineValues lineValuesOf(const Dataset& lines, const DocumentKind& kind)
{
    LineValues v;
    // Reads the dataset's current record.
    for (const QString& c : itemColumns()) v.item[c] = lines.field(c);
    v.price = Money::fromVariant(lines.field(kind.price));
    if (kind.lineCost) v.cost = Money::fromVariant(lines.field(QStringLiteral("cbje")));
    if (kind.id == DocKind::SalesReturn) v.reverses = lines.field(Ledger::kReversedSale);
    return v;
}

// The trimmed serial must not stand on another live line of dh; requireLine throws when it does.
qint64 addLine(Database& db, const DocumentKind& kind, const QString& dh, const LineValues& values)
{
    const QString txm = values.item.value(QStringLiteral("txm")).toString().trimmed();
    Ledger::requireLine(db, kind, dh, txm);
    LineValues v = values;
    if (kind.id == DocKind::SalesReturn) {
        // With no sale named, the handset's latest movement is taken back when it is a sale;
        // otherwise the column stays null. A named sale must still be the latest movement, or
        // saleRefusal's text is thrown.
        if (v.reverses.isNull()) {
            if (const auto sale = Ledger::saleToReverse(db, txm)) v.reverses = *sale;
        } else if (auto why = Ledger::saleRefusal(db, txm, v.reverses)) {
            throw *why;
        }
    }
    auto cols = lineColumns(kind, v);
    cols.prepend({QStringLiteral("bj"), States::kEntered});
    cols.prepend({QStringLiteral("dh"), dh});
    insertRow(db, kind.lineTable, cols);
    return db.lastInsertRowId();
}

qint64 changeLine(Database& db, const DocumentKind& kind, Mode mode, qint64 id, const LineValues& values)
{
    // The read, the check and the write happen in one transaction.
    Transaction t(db);
    const QVariant dh =
        db.scalar(QStringLiteral("select dh from %1 where id = :id").arg(kind.lineTable), {{QStringLiteral("id"), id}});
    // The line's own id is excluded, so keeping the same serial is not refused.
    Ledger::requireLine(db, kind, dh.toString(), values.item.value(QStringLiteral("txm")).toString(), id);
    LineValues v = values;
    if (kind.id == DocKind::SalesReturn && v.reverses.isNull())  // the line keeps the sale it names
        v.reverses =
            db.scalar(QStringLiteral("select %1 from %2 where id = :id").arg(Ledger::kReversedSale, kind.lineTable),
                      {{QStringLiteral("id"), id}});
    // The committed line is kept, marked deleted, for abandon to restore; the copy goes through
    // addLine, with its checks, and the caller gets the copy's id.
    if (mode == Mode::Edit && lineState(db, kind, id) == States::kCommitted) {
        db.exec(markDeletedSQL(kind), States::withStates({{QStringLiteral("id"), id}}));
        const qint64 copy = addLine(db, kind, dh.toString(), v);
        t.commit();
        return copy;
    }
    QStringList sets;
    QVariantMap params = {{QStringLiteral("id"), id}};
    const auto cols = lineColumns(kind, v);
    for (int i = 0; i < cols.size(); ++i) {
        sets << QStringLiteral("%1 = :v%2").arg(cols[i].first).arg(i);
        params[QStringLiteral("v%1").arg(i)] = cols[i].second;
    }
    // Other lines are rewritten in place, keeping their id.
    db.exec(QStringLiteral("update %1 set %2 where id = :id").arg(kind.lineTable, sets.join(u',')), params);
    t.commit();
    return id;
}

void deleteLine(Database& db, const DocumentKind& kind, Mode mode, qint64 id)
{
    // In mode Edit a committed line is only marked deleted; abandon restores it and save's
    // dropDeletedSQL removes it.
    const QVariantMap p = States::withStates({{QStringLiteral("id"), id}});
    // A line added in this sitting has nothing to restore: it goes at once.
    if (mode == Mode::Edit && lineState(db, kind, id) == States::kCommitted)
        db.exec(markDeletedSQL(kind), p);
    else
        db.exec(QStringLiteral("delete from %1 where id = :id").arg(kind.lineTable), p);
}

void abandon(Database& db, const DocumentKind& kind)
{
    Transaction t(db);
    // Both statements run in abandonSQL's order inside one Transaction, committed after both.
    for (const QString& sql : abandonSQL(kind)) db.exec(sql, States::withStates());
    t.commit();
}

std::optional<Refusal> goneRefusal(Database& db, const DocumentKind& kind, const QString& dh, Mode mode)
{
    // In mode Add any header with the number means it is taken. In mode Edit a missing header,
    // read as an empty state, and a posted one both differ from held and give "no longer exists".
    const QVariant state = db.scalar(QStringLiteral("select shbj from %1 where dh = :dh").arg(kind.headerTable),
                                     {{QStringLiteral("dh"), dh}});
    if (mode == Mode::Add && state.isValid()) return numberRefusal(QStringLiteral("单号%1已被使用，请重新开单！"), dh);
    if (mode == Mode::Edit && state.toString() != States::kHeld)
        return numberRefusal(QStringLiteral("单号%1的单据已不存在！"), dh);
    return std::nullopt;
}

// Every check, the ledger's included, runs before the first write. The lines become committed
// last, so they change state only when header, detail, stock and payment rows have been written.
void save(Database& db, const DocumentKind& kind, const SaveRequest& r)
{
    Transaction t(db);
    if (auto why = goneRefusal(db, kind, r.header.dh, r.mode)) throw Gone(*why);
    const RowSet lines = db.query(savedLinesSQL(kind, r.mode, r.how), linesParams(r.header.dh));
    const LineFields fields(kind, r.how);
    const DocumentHeader h = totalled(kind, r, lines, fields);
    if (r.how == SaveKind::Post) requirePostable(db, kind, h.party, lines, fields);
    writeHeader(db, kind, r, h);
    if (r.how == SaveKind::Post) post(db, kind, h, r.mode, lines, fields);
    commit(db, kind, h.dh, r.mode);
    t.commit();
}

QStringList changedTables(const DocumentKind& kind, SaveKind how)
{
    QStringList t = {kind.headerTable, kind.lineTable};
    // A post lists the payment table even when nothing was paid.
    if (how == SaveKind::Post) t << kind.detailTable << QStringLiteral("kcfx") << kind.paymentTable;
    return t;
}

DocumentHeader headerOf(const Dataset& headers, const DocumentKind& kind)
{
    // Reads the dataset's current row.
    auto amount = [&](const QString& f) { return Money::fromVariant(headers.field(f)); };
    DocumentHeader h;
    h.dh = headers.text(QStringLiteral("dh"));
    h.rq = headers.text(QStringLiteral("rq"));
    h.party = headers.text(kind.party);
    h.jsr = headers.text(QStringLiteral("jsr"));
    h.bz = headers.text(QStringLiteral("bz"));
    h.yhe = amount(QStringLiteral("yhe"));
    h.due = amount(kind.due);
    h.paid = amount(kind.paid);
    h.hjsl = headers.field(QStringLiteral("hjsl")).toLongLong();
    h.hjje = amount(QStringLiteral("hjje"));
    return h;
}

QString heldSQL(const DocumentKind& kind, bool dated)
{
    // The backslash escape lets the caller match "%" and "_" literally by writing "\%" and "\_".
    QString sql = QStringLiteral("select * from %1 where %2 like :party escape '\\' and shbj = :held")
                      .arg(kind.headerTable, kind.party);
    if (dated) sql += QStringLiteral(" and rq >= :from and rq <= :to");
    return sql + QStringLiteral(" order by id");
}

}  // namespace Documents
