#include "support/CoreFixture.h"

#include "data/Dataset.h"
#include "documents/Ledger.h"
#include "documents/Posting.h"
#include "documents/SalesReturn.h"
#include "finance/Finance.h"
#include "finance/Settlement.h"
#include "queries/DocumentLists.h"
#include "queries/DocumentUndo.h"
#include "queries/Stock.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <random>
#include <vector>

using namespace Documents;

// A seeded random run of what the entry windows, the return picker and serial lookup,
// the document lists and the payment dialog do, through the functions they call, checked
// after every action against a plain model of where each handset is and what each
// document holds. The run steers toward the outcome it has seen least of each rule, so
// that every seed reaches both outcomes of every rule often. LEDGER_SEED and
// LEDGER_ACTIONS replay one run; LEDGER_LONG runs many seeds.
namespace {

const DocKind kKinds[] = {DocKind::Purchase, DocKind::PurchaseReturn, DocKind::Sales, DocKind::SalesReturn};
const int kSerials = 10;
QString serialAt(int i) { return QStringLiteral("M%1").arg(i); }
// The last few serials start in stock with no document behind them, as a shop's stock
// stands before its first purchase here.
const int kOpening = 5;
// A handset's usual purchase price; each purchase pays it or a little more, and that price
// is the handset's cost until it leaves stock.
Money costOf(const QString& serial) { return Money::fromDouble(80 + 10 * serial.mid(1).toInt()); }

bool comesIn(DocKind k) { return k == DocKind::Purchase || k == DocKind::SalesReturn; }
bool buys(DocKind k) { return k == DocKind::Purchase || k == DocKind::PurchaseReturn; }
QString kindName(DocKind k) { return documentKind(k).prefix; }

// A line: the handset, its amount and cost, and on a return the sale it takes back
// (the id of that sale's detail row; 0: none named).
struct ModelLine {
    QString serial;
    Money amount;
    Money cost;
    qint64 reverses = 0;
};

struct ModelDoc {
    DocKind kind;
    QString party;
    QVector<ModelLine> lines;  // committed lines
    bool posted = false;
    Money total, yhe, paid;
};

struct Move {
    QString serial;
    DocKind kind;
    QString dh;
    QString party;
    qint64 id = 0;  // its detail row, as posting numbered it
};

// One entry window per kind: the document in it and its live lines.
struct Window {
    Mode mode = Mode::Add;
    QString dh;
    QString party;
    QVector<QPair<qint64, ModelLine>> lines;
    bool gone = false;  // its held document was deleted from the list meanwhile
};

}  // namespace

class LedgerModelTest : public CoreFixture {
protected:
    void start(unsigned seed)
    {
        rng_.seed(seed);
        for (DocKind k : kKinds) startNew(k);
        for (int i = kSerials - kOpening; i < kSerials; ++i) {
            const QString s = serialAt(i);
            db().exec(
                "insert into kcfx (ck, pp, txm, dw, jj, kcsl, kcje) values ('一号库', '华星 X1', :t, '部', :c, 1, :c)",
                {{"t", s}, {"c", costOf(s).toVariant()}});
            stock_[s] = true;
            cost_[s] = costOf(s);
        }
        stockRows_ = std::make_unique<Dataset>(&db(), "stock");
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }
    template <class T>
    const T& any(const QList<T>& items)
    {
        return items[pick(items.size())];
    }
    QString anyParty(DocKind k) { return any(buys(k) ? QStringList{"甲厂", "乙厂"} : QStringList{"客甲", "客乙"}); }
    // True to aim at `yes` rather than `no`: whichever has been seen less so far.
    bool aimAt(const QString& yes, const QString& no) { return tally_.value(yes) <= tally_.value(no); }

    // --- the model ----------------------------------------------------------------

    std::optional<Move> lastMove(const QString& serial) const
    {
        for (auto it = moves_.rbegin(); it != moves_.rend(); ++it)
            if (it->serial == serial) return *it;
        return std::nullopt;
    }
    std::optional<Move> lastPurchase(const QString& serial) const
    {
        for (auto it = moves_.rbegin(); it != moves_.rend(); ++it)
            if (it->serial == serial && it->kind == DocKind::Purchase) return *it;
        return std::nullopt;
    }
    // The sale a return of `serial` may take back now.
    std::optional<Move> reversibleSale(const QString& serial) const
    {
        const auto last = lastMove(serial);
        if (stock_.value(serial) || !last || last->kind != DocKind::Sales) return std::nullopt;
        return last;
    }
    // The rule a post must keep, judged by the movements that remain.
    bool mayMove(DocKind k, const QString& party, const ModelLine& line) const
    {
        const QString& s = line.serial;
        const bool in = stock_.value(s);
        switch (k) {
        case DocKind::Purchase: return !in;
        case DocKind::Sales: return in;
        case DocKind::PurchaseReturn: {
            const auto bought = lastPurchase(s);
            return in && bought && bought->party == party;
        }
        case DocKind::SalesReturn: {
            const auto sale = reversibleSale(s);
            return sale && (line.reverses == 0 || line.reverses == sale->id);
        }
        }
        return false;
    }
    bool mayPost(DocKind k, const QString& party, const QVector<ModelLine>& lines) const
    {
        QSet<QString> seen;
        for (const ModelLine& l : lines) {
            if (seen.contains(l.serial) || !mayMove(k, party, l)) return false;
            seen.insert(l.serial);
        }
        return true;
    }
    bool holdsLatest(const QString& dh) const
    {
        for (const ModelLine& l : docs_[dh].lines)
            if (lastMove(l.serial).value_or(Move{}).dh != dh) return false;
        return true;
    }
    void dropMoves(const QString& dh)
    {
        moves_.erase(std::remove_if(moves_.begin(), moves_.end(), [&](const Move& m) { return m.dh == dh; }),
                     moves_.end());
    }
    QStringList docsWhere(std::function<bool(const QString&, const ModelDoc&)> test) const
    {
        QStringList out;
        for (auto it = docs_.begin(); it != docs_.end(); ++it)
            if (test(it.key(), it.value())) out << it.key();
        return out;
    }
    bool onWindow(const Window& w, const QString& serial) const
    {
        for (const auto& l : w.lines)
            if (l.second.serial == serial) return true;
        return false;
    }

    // --- the actions --------------------------------------------------------------

    void startNew(DocKind k)
    {
        const DocumentKind& kind = documentKind(k);
        Window& w = windows_[k];
        w = Window{};
        w.dh = *DocNumber::next(kind.prefix, today_, lastNumberOfDay(db(), kind, today_));
        w.party = anyParty(k);
    }

    // A handset the document may move now (when `fit`), else one it may not; either
    // kind of pick falls back on any handset.
    QString pickSerial(DocKind k, const Window& w, bool fit)
    {
        QStringList fits, misfits;
        for (int i = 0; i < kSerials; ++i) {
            const QString s = serialAt(i);
            if (onWindow(w, s)) continue;
            (mayMove(k, w.party, {s, {}, {}, 0}) ? fits : misfits) << s;
        }
        const QStringList& from = fit ? fits : misfits;
        return from.isEmpty() ? serialAt(pick(kSerials)) : any(from);
    }

    // The entry row of a purchase, sale or purchase return: the handset's item as its
    // stock row or purchase holds it.
    void addLine(DocKind k)
    {
        if (k == DocKind::SalesReturn) {
            chance(50) ? pickSale() : lookUpSerial();
            return;
        }
        Window& w = windows_[k];
        const bool fit =
            aimAt(QStringLiteral("posted %1").arg(kindName(k)), QStringLiteral("post refused %1").arg(kindName(k)));
        if (k == DocKind::PurchaseReturn && fit && w.lines.isEmpty()) {
            // The clerk chooses the supplier of a handset in stock first.
            QStringList inStock;
            for (int i = 0; i < kSerials; ++i)
                if (stock_.value(serialAt(i)) && lastPurchase(serialAt(i))) inStock << serialAt(i);
            if (!inStock.isEmpty()) w.party = lastPurchase(any(inStock))->party;
        }
        // Now and then a serial scanned twice, more often while that has been rare.
        const bool twice =
            !w.lines.isEmpty() && (chance(30) || 10 * tally_.value("line refused") < tally_.value("line added"));
        const QString serial = twice ? w.lines[pick(w.lines.size())].second.serial : pickSerial(k, w, fit);
        // A purchase's price, or the cost the handset's stock row holds now, as the entry row
        // and the stock picker take it (a line held meanwhile keeps it).
        Money cost = costOf(serial);
        const QVariant stockCost = db().scalar("select jj from kcfx where txm = :t", {{"t", serial}});
        if (k == DocKind::Purchase)
            cost += Money::fromDouble(10 * pick(3));
        else if (stockCost.isValid() && !stockCost.isNull())
            cost = Money::fromVariant(stockCost);
        const Money price =
            k == DocKind::Sales ? cost + Money::fromDouble(10 * pick(20)) + Money::fromDouble(0.5) : cost;
        LineValues v;
        v.item = {{"ck", "一号库"}, {"pp", "华星 X1"}, {"txm", serial}, {"dw", "部"}, {"jj", cost.toVariant()}};
        v.price = price;
        v.cost = cost;
        addChecked(k, {serial, price, cost, 0}, [&] { return Documents::addLine(db(), documentKind(k), w.dh, v); });
    }

    // Adds a line, expecting a refusal exactly when the serial already stands on the window.
    void addChecked(DocKind k, const ModelLine& line, const std::function<qint64()>& add)
    {
        Window& w = windows_[k];
        const bool twice = onWindow(w, line.serial);
        try {
            const qint64 id = add();
            ASSERT_FALSE(twice) << "a serial twice on one document";
            w.lines.push_back({id, line});
        } catch (const Refusal& r) {
            ASSERT_TRUE(twice) << r.text.toStdString();
            ASSERT_EQ(r.text, QStringLiteral("串码%1：本单明细里已存在该串码！").arg(line.serial));
        }
        tally(twice ? "line refused" : "line added");
    }

    // The sales return picker: one of the customer's sale rows, chosen. A row is taken
    // only while its sale is its handset's latest movement.
    void pickSale()
    {
        Window& w = windows_[DocKind::SalesReturn];
        const bool fit = aimAt("picker took", "picker refused");
        if (fit && w.lines.isEmpty()) {
            QStringList customers;
            for (int i = 0; i < kSerials; ++i)
                if (const auto sale = reversibleSale(serialAt(i))) customers << sale->party;
            if (!customers.isEmpty()) w.party = any(customers);
        }
        const SalesReturn::Query q = SalesReturn::customerSales(w.party);
        const RowSet rs = db().query(q.sql, q.params);
        QVector<QVariantMap> fits, misfits;
        for (int r = 0; r < rs.rows.size(); ++r) {
            QVariantMap row;
            for (int c = 0; c < rs.fields.size(); ++c) row[rs.fields[c]] = rs.rows[r][c];
            const auto sale = reversibleSale(row["txm"].toString());
            (sale && sale->id == row["id"].toLongLong() ? fits : misfits) << row;
        }
        const QVector<QVariantMap>& from = fit && !fits.isEmpty() ? fits : misfits.isEmpty() ? fits : misfits;
        if (from.isEmpty()) return;
        const QVariantMap row = from[pick(from.size())];
        const QString serial = row["txm"].toString();
        const auto sale = reversibleSale(serial);
        const bool takeable = sale && sale->id == row["id"].toLongLong();
        const ModelLine line{serial, Money::fromVariant(row["xsje"]), Money::fromVariant(row["cbje"]),
                             row["id"].toLongLong()};
        if (!takeable) {
            ASSERT_EQ(SalesReturn::refusalOf(db(), row).value_or(Refusal{}).text, "该商品已退货，请重新选择！")
                << serial.toStdString();
            try {
                SalesReturn::addLineFromSale(db(), w.dh, row);
                FAIL() << "an old sale taken back: " << serial.toStdString();
            } catch (const Refusal& r) {
                ASSERT_EQ(r.text, "该商品已退货，请重新选择！");
            }
            tally("picker refused");
            return;
        }
        tally("picker took");
        addChecked(DocKind::SalesReturn, line, [&] { return SalesReturn::addLineFromSale(db(), w.dh, row); });
    }

    // The sales return's serial lookup: a serial with one sale row, while that sale is its
    // latest movement, fills the entry row, which adds the line at a price typed.
    void lookUpSerial()
    {
        Window& w = windows_[DocKind::SalesReturn];
        // The serials with one sales row: found, or refused, as the run has seen less of.
        auto salesRows = [&](const QString& serial) {
            QVector<Move> rows;
            for (const Move& m : moves_)
                if (m.serial == serial && !buys(m.kind)) rows << m;
            return rows;
        };
        QStringList fits, misfits;
        for (int i = 0; i < kSerials; ++i) {
            const QVector<Move> rows = salesRows(serialAt(i));
            if (rows.size() != 1) continue;
            const auto sale = reversibleSale(serialAt(i));
            (sale && sale->id == rows[0].id ? fits : misfits) << serialAt(i);
        }
        const QStringList& from = aimAt("lookup found", "lookup refused") ? fits : misfits;
        const QString serial = from.isEmpty() ? serialAt(pick(kSerials)) : any(from);
        const QVector<Move> rows = salesRows(serial);
        const auto sale = reversibleSale(serial);
        const SalesReturn::Found found = SalesReturn::lookUp(db(), serial);
        if (rows.size() != 1) {
            ASSERT_FALSE(found.sale || found.refusal) << serial.toStdString();
            return;
        }
        if (!sale || sale->id != rows[0].id) {
            ASSERT_FALSE(found.sale) << serial.toStdString();
            ASSERT_EQ(found.refusal.value_or(Refusal{}).text, "该商品已退货，请重新选择！");
            tally("lookup refused");
            return;
        }
        ASSERT_TRUE(found.sale) << serial.toStdString();
        ASSERT_EQ(found.sale->value("id").toLongLong(), sale->id);
        tally("lookup found");
        LineValues v;
        for (const QString& c : itemColumns()) v.item[c] = found.sale->value(c);
        v.price = Money::fromDouble(50 + 10 * pick(20));
        v.cost = Money::fromVariant(found.sale->value("jj"));
        v.reverses = found.sale->value("id");
        addChecked(DocKind::SalesReturn, {serial, v.price, v.cost, sale->id},
                   [&] { return Documents::addLine(db(), documentKind(DocKind::SalesReturn), w.dh, v); });
    }

    void deleteLine(DocKind k)
    {
        Window& w = windows_[k];
        if (w.lines.isEmpty()) return;
        const int i = pick(w.lines.size());
        Documents::deleteLine(db(), documentKind(k), w.mode, w.lines[i].first);
        w.lines.remove(i);
    }

    void save(DocKind k, SaveKind how)
    {
        Window& w = windows_[k];
        if (w.lines.isEmpty()) {  // a handset scanned first
            ASSERT_NO_FATAL_FAILURE(addLine(k));
            if (w.lines.isEmpty()) return;
        }
        QVector<ModelLine> lines;
        QVector<qint64> shown;
        Money total;
        for (const auto& l : w.lines) {
            lines << l.second;
            shown << l.first;
            total += l.second.amount;
        }
        const Money yhe = std::array{Money(), Money::fromDouble(0.5), Money::fromDouble(10)}[pick(3)];
        const Money due = total - yhe;
        const Money paid = std::array{Money(), Money::fromDouble(30), due}[pick(3)];
        SaveRequest r;
        r.header = {w.dh, "2024-03-15", w.party, "张三", "", yhe, due, paid, lines.size(), total};
        r.mode = w.mode;
        r.how = how;
        r.today = today_;
        r.shownLines = shown;
        // Now and then the window shows lines that are not the document's any more.
        const bool stale = chance(3);
        if (stale) r.shownLines->removeLast();
        const bool allowed = !w.gone && !stale && (how == SaveKind::Hold || mayPost(k, w.party, lines));
        try {
            Documents::save(db(), documentKind(k), r);
            ASSERT_TRUE(allowed) << "saved against the rules: " << w.dh.toStdString();
        } catch (const Gone& e) {
            ASSERT_TRUE(w.gone) << e.text.toStdString();
            ASSERT_EQ(e.text, QStringLiteral("单号%1的单据已不存在！").arg(w.dh));
            tally("gone");
            abandon(db(), documentKind(k));  // the window starts a new document
            startNew(k);
            return;
        } catch (const Refusal& e) {
            ASSERT_FALSE(allowed) << e.text.toStdString();
            ASSERT_FALSE(w.gone) << e.text.toStdString();
            if (stale) {
                ASSERT_EQ(e.text, kLinesChanged);
                tally("lines changed");
                return;
            }
            tally(QStringLiteral("post refused %1").arg(kindName(k)));
            if (k == DocKind::SalesReturn && mayPost(k, w.party, forgetSales(lines))) {
                // Named a sale that was returned and sold again since.
                ASSERT_TRUE(e.text.contains("该商品已退货，请重新选择！")) << e.text.toStdString();
                tally("return of an old sale refused");
            }
            if (chance(50)) {  // the clerk starts again
                abandon(db(), documentKind(k));
                startNew(k);
            }
            return;  // else the window stays as it was
        }
        if (how == SaveKind::Post) {  // a handset leaves at its cost now, comes in at its line's
            for (ModelLine& l : lines) {
                if (!comesIn(k))
                    l.cost = cost_.value(l.serial);
                else
                    cost_[l.serial] = k == DocKind::Purchase ? l.amount : l.cost;
            }
        }
        docs_[w.dh] = ModelDoc{k, w.party, lines, how == SaveKind::Post, total, yhe, paid};
        deleted_.remove(w.dh);
        if (how == SaveKind::Post) {
            tally(QStringLiteral("posted %1").arg(kindName(k)));
            for (const ModelLine& l : lines) {
                const qint64 id = db().scalar(QStringLiteral("select id from %1 where dh = :dh and txm = :t")
                                                  .arg(documentKind(k).detailTable),
                                              {{"dh", w.dh}, {"t", l.serial}})
                                      .toLongLong();
                ASSERT_FALSE(usedIds_.contains(id)) << "a movement's id taken again";
                usedIds_.insert(id);
                moves_.push_back({l.serial, k, w.dh, w.party, id});
                stock_[l.serial] = comesIn(k);
            }
        }
        startNew(k);
    }
    static QVector<ModelLine> forgetSales(QVector<ModelLine> lines)
    {
        for (ModelLine& l : lines) l.reverses = 0;
        return lines;
    }

    void recall(DocKind k)
    {
        const QStringList held = docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k && !d.posted; });
        if (held.isEmpty()) return;
        const QString dh = any(held);
        const DocumentKind& kind = documentKind(k);
        abandon(db(), kind);
        Window& w = windows_[k];
        w = Window{Mode::Edit, dh, docs_[dh].party, {}, false};
        const RowSet rs = db().query(linesSQL(kind, Mode::Edit), linesParams(dh));
        ASSERT_EQ(rs.rows.size(), docs_[dh].lines.size()) << dh.toStdString();
        for (int i = 0; i < rs.rows.size(); ++i) {
            const ModelLine& l = docs_[dh].lines[i];
            ASSERT_EQ(rs.rows[i][rs.fields.indexOf("txm")].toString(), l.serial) << dh.toStdString();
            w.lines.push_back({rs.rows[i][rs.fields.indexOf("id")].toLongLong(), l});
        }
        tally("recalled");
    }

    Dataset* headersAt(DocKind k, const QString& dh)
    {
        Dataset* ds = DM1->query(documentKind(k).headerQuery, &owner_);
        ds->setSQL(DocumentLists::selectRows(documentKind(k)) + " order by id");
        ds->open();
        for (ds->first(); !ds->eof(); ds->next())
            if (ds->text("dh") == dh) return ds;
        ADD_FAILURE() << "no header " << dh.toStdString();
        return ds;
    }

    // A posted document of the kind, one that may be undone now or one that may not,
    // as the run has seen less of.
    QString pickPosted(DocKind k, const QString& yes, const QString& no)
    {
        const QStringList posted =
            docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k && d.posted; });
        QStringList fits, misfits;
        for (const QString& dh : posted) (holdsLatest(dh) ? fits : misfits) << dh;
        const QStringList& from = aimAt(yes, no) ? fits : misfits;
        return from.isEmpty() ? (posted.isEmpty() ? QString() : any(posted)) : any(from);
    }

    // An undone document puts its handsets back where they were: out, or in at the cost
    // they left at.
    void restock(DocKind k, const QVector<ModelLine>& lines)
    {
        for (const ModelLine& l : lines) {
            stock_[l.serial] = !comesIn(k);
            if (!comesIn(k)) cost_[l.serial] = l.cost;
        }
    }

    void unapprove(DocKind k)
    {
        const QString dh = pickPosted(k, "unapproved", "unapproval refused");
        if (dh.isEmpty()) return;
        const bool allowed = holdsLatest(dh);
        const auto refusal = Documents::unapprove(db(), documentKind(k), *headersAt(k, dh));
        ASSERT_EQ(!refusal, allowed) << dh.toStdString() << " " << refusal.value_or(Refusal{}).text.toStdString();
        tally(allowed ? "unapproved" : "unapproval refused");
        if (!allowed) return;
        dropMoves(dh);
        restock(k, docs_[dh].lines);
        docs_[dh].posted = false;
    }

    // From the list: posted or held, the one open in the window included.
    void deleteDocument(DocKind k)
    {
        QString dh;
        const Window& w = windows_[k];
        if (w.mode == Mode::Edit && !w.gone && chance(15)) {
            dh = w.dh;  // the document open in its window
        } else if (chance(30)) {
            const QStringList all = docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k; });
            if (!all.isEmpty()) dh = any(all);
        } else {
            dh = pickPosted(k, QStringLiteral("deleted posted %1").arg(kindName(k)),
                            QStringLiteral("deletion refused %1").arg(kindName(k)));
        }
        if (dh.isEmpty()) return;
        const ModelDoc d = docs_[dh];
        const bool allowed = !d.posted || holdsLatest(dh);
        const auto refusal = Documents::deleteDocument(db(), documentKind(k), *headersAt(k, dh));
        ASSERT_EQ(!refusal, allowed) << dh.toStdString() << " " << refusal.value_or(Refusal{}).text.toStdString();
        if (!allowed) {
            tally("deletion refused");
            tally(QStringLiteral("deletion refused %1").arg(kindName(k)));  // steers each kind
            return;
        }
        tally(d.posted ? QStringLiteral("deleted posted %1").arg(kindName(k)) : QStringLiteral("deleted held"));
        if (d.posted) {  // undone first: its handsets go back where they were
            dropMoves(dh);
            restock(k, d.lines);
        }
        docs_.remove(dh);
        deleted_.insert(dh);
        if (w.mode == Mode::Edit && w.dh == dh) {
            windows_[k].gone = true;
            windows_[k].lines.clear();  // its lines went with it
        }
    }

    void pay()
    {
        const bool purchase = pick(2) == 0;
        const DocKind k = purchase ? DocKind::Purchase : DocKind::Sales;
        QStringList fits = docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k && d.posted; });
        QStringList misfits = docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k && !d.posted; });
        for (const QString& dh : deleted_)
            if (kindOfNumber(dh) == k) misfits << dh;
        const QStringList& from = aimAt("paid", "payment refused") ? fits : misfits;
        if (from.isEmpty()) return;
        const QString dh = any(from);
        const bool allowed = docs_.contains(dh) && docs_[dh].posted;
        const Finance::Side side = purchase ? Finance::Side::Purchase : Finance::Side::Sales;
        Dataset* rows = DM1->query(Finance::twin(side).paymentQuery, &owner_);
        rows->setSQL(QStringLiteral("select * from %1 where dh = '刷新数据'").arg(Finance::twin(side).paymentTable));
        rows->open();
        const Money amount = Money::fromDouble(10);
        const auto refusal =
            Finance::savePayment(side, *rows, {today_, dh, docs_.value(dh).party, amount, "李四", {}}, true);
        ASSERT_EQ(!refusal, allowed) << dh.toStdString();
        tally(allowed ? "paid" : "payment refused");
        if (allowed) docs_[dh].paid += amount;
    }

    // The stock table: its rows as last queried (now and then queried again), one of them
    // changed in the row editor or deleted. A handset that a posted document brought in
    // is not deleted here; a row that left stock since it was shown is neither.
    void stockTable(bool remove)
    {
        if (!stockRows_->active() || chance(50)) {
            stockRows_->setSQL(Stock::kSelect + " " + Stock::kOrder);
            stockRows_->open();
        }
        auto held = [&](const QString& s) {
            const auto last = lastMove(s);
            return last && comesIn(last->kind);
        };
        QVector<int> fits, misfits;
        for (int r = 0; r < stockRows_->recordCount(); ++r) {
            const QString s = stockRows_->value(r, "txm").toString();
            (stock_.value(s) && !held(s) ? fits : misfits) << r;
        }
        const QVector<int>& aimed = aimAt("stock deleted", "stock deletion refused") ? fits : misfits;
        const QVector<int>& from = !aimed.isEmpty() ? aimed : fits.isEmpty() ? misfits : fits;
        if (from.isEmpty()) return;
        stockRows_->setRecNo(from[pick(from.size())]);
        const QString s = stockRows_->text("txm");
        const bool there = stock_.value(s);
        const QString ck = any(QStringList{"一号库", "二号库"});
        const std::optional<Refusal> refusal =
            remove ? Stock::deleteRow(*stockRows_)
                   : Stock::saveRow(*stockRows_, {ck, Money::fromDouble(100 + pick(50)), Money::fromDouble(200),
                                                  Money::fromDouble(5), "0.01", "黑色", "改过"});
        auto shown = [&] {
            int n = 0;
            for (int r = 0; r < stockRows_->recordCount(); ++r) n += stockRows_->value(r, "txm").toString() == s;
            return n;
        };
        SCOPED_TRACE(s.toStdString());
        if (!there) {
            ASSERT_EQ(refusal.value_or(Refusal{}).text, "该记录已不存在，请重新查询！");
            ASSERT_EQ(shown(), 0);
            tally("stock row gone");
        } else if (!remove) {
            ASSERT_FALSE(refusal) << refusal->text.toStdString();
            ASSERT_EQ(db().scalar("select ck || bzsm from kcfx where txm = :t", {{"t", s}}).toString(), ck + "改过");
            ASSERT_EQ(stockRows_->text("ck") + stockRows_->text("bzsm"), ck + "改过");
            tally("stock edited");
        } else if (held(s)) {
            ASSERT_EQ(refusal.value_or(Refusal{}).text,
                      QStringLiteral("串码%1：该商品由已审核的单据入库，不可删除，请退货或反审核该单据！（单据%2）")
                          .arg(s, lastMove(s)->dh));
            ASSERT_EQ(shown(), 1);
            tally("stock deletion refused");
        } else {
            ASSERT_FALSE(refusal) << refusal->text.toStdString();
            ASSERT_EQ(shown(), 0);
            stock_[s] = false;
            tally("stock deleted");
        }
    }

    void act()
    {
        // Mostly the kind that has posted or been refused least.
        DocKind k = kKinds[pick(4)];
        if (chance(70)) {
            int least = INT_MAX;
            for (DocKind c : kKinds) {
                const int n = std::min(tally_.value(QStringLiteral("posted %1").arg(kindName(c))),
                                       tally_.value(QStringLiteral("post refused %1").arg(kindName(c))));
                if (n < least) least = n, k = c;
            }
        }
        const int roll = pick(100);
        if (roll < 22)
            addLine(k);
        else if (roll < 24)
            deleteLine(k);
        else if (roll < 26)
            windows_[k].party = anyParty(k);  // the party changed after lines were added
        else if (roll < 32)
            save(k, SaveKind::Hold);
        else if (roll < 63)
            save(k, SaveKind::Post);
        else if (roll < 69)
            recall(k);
        else if (roll < 70) {
            abandon(db(), documentKind(k));
            startNew(k);
        } else if (roll < 79)
            unapprove(k);
        else if (roll < 89)
            deleteDocument(k);
        else if (roll < 92)
            stockTable(chance(50));
        else
            pay();
    }

    // --- the checks ---------------------------------------------------------------

    int count(const QString& sql, const QVariantMap& p = {}) { return db().scalar(sql, p).toInt(); }
    QMap<QString, QVector<QVariant>> rowsByNumber(const QString& sql)
    {
        QMap<QString, QVector<QVariant>> out;
        const RowSet rs = db().query(sql);
        for (const auto& r : rs.rows) out[r[0].toString()] = r.mid(1);
        return out;
    }

    void check()
    {
        ASSERT_EQ(Finance::settlementFaults(db()), QStringList{}) << "payments that do not add up";
        ASSERT_EQ(count("select count(*) from (select txm from kcfx group by txm having count(*) > 1)"), 0)
            << "a handset held by two stock rows";
        // Each serial is in stock exactly when its latest remaining movement brought it in
        // (one without movements: while it is opening stock not deleted), at its cost.
        Money stockValue;
        for (int i = 0; i < kSerials; ++i) {
            const QString s = serialAt(i);
            const QVariantMap t = {{"t", s}};
            const QVariant latest = db().scalar(
                "select q > 0 from (select id, cgsl as q from cgfx where txm = :t union all"
                " select id, -xssl from xsfx where txm = :t) order by id desc limit 1",
                t);
            const bool lastIn = latest.isValid() && !latest.isNull() ? latest.toInt() == 1 : stock_.value(s);
            const RowSet stock = db().query("select jj, kcje from kcfx where txm = :t", t);
            ASSERT_EQ(stock.rows.size(), lastIn ? 1 : 0) << "stock of " << s.toStdString();
            ASSERT_EQ(lastIn, stock_.value(s)) << "model stock of " << s.toStdString();
            if (!lastIn) continue;
            ASSERT_EQ(Money::fromVariant(stock.rows[0][0]), cost_.value(s)) << s.toStdString();
            ASSERT_EQ(Money::fromVariant(stock.rows[0][1]), cost_.value(s)) << s.toStdString();
            stockValue += cost_.value(s);
        }
        ASSERT_EQ(Money::fromVariant(db().scalar("select coalesce(sum(kcje), 0) from kcfx")), stockValue);

        // No sale is taken back twice; each posted return line names a sale of its handset.
        const QString postedReturnLines =
            "from xtglc l join xtglz h on h.dh = l.dh where h.shbj = '已审核' and l.bj = 'yz'";
        ASSERT_EQ(
            count("select count(*) from (select xsid " + postedReturnLines + " group by xsid having count(*) > 1)"), 0)
            << "a sale taken back twice";
        ASSERT_EQ(count("select count(*) " + postedReturnLines +
                        " and not exists (select 1 from xsfx s where s.id = l.xsid and s.txm = l.txm and s.xssl > 0)"),
                  0)
            << "a return line without its sale";

        for (DocKind k : kKinds) {
            const DocumentKind& kind = documentKind(k);
            const auto headers = rowsByNumber(QStringLiteral("select dh, shbj, hjsl, hjje, yhe, %1, %2, qk from %3")
                                                  .arg(kind.due, kind.paid, kind.headerTable));
            const auto details =
                rowsByNumber(QStringLiteral("select dh, count(*), sum(%1), %2 from %3 group by dh")
                                 .arg(kind.detailAmount,
                                      kind.lineCost ? QStringLiteral("sum(cbje), sum(maoli)") : QStringLiteral("0, 0"),
                                      kind.detailTable));
            const auto payments = rowsByNumber(
                QStringLiteral("select dh, sum(je) from %1 where shbj = '已审核' group by dh").arg(kind.paymentTable));
            ASSERT_EQ(headers.size(), docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k; }).size())
                << kind.headerTable.toStdString();
            for (auto it = headers.begin(); it != headers.end(); ++it) {
                const QString& dh = it.key();
                SCOPED_TRACE(dh.toStdString());
                ASSERT_TRUE(docs_.contains(dh));
                const ModelDoc& d = docs_[dh];
                const QVector<QVariant>& h = it.value();
                auto money = [&](int i) { return Money::fromVariant(h[i]); };
                ASSERT_EQ(h[0].toString() == DocumentLists::kPosted, d.posted);
                ASSERT_EQ(h[1].toInt(), d.lines.size());
                ASSERT_EQ(money(2), d.total);
                ASSERT_EQ(money(3), d.yhe);
                ASSERT_EQ(money(4), d.total - d.yhe);
                ASSERT_EQ(money(5), d.paid);
                ASSERT_EQ(money(6), money(4) - money(5)) << "qk is not due - paid";
                // Posted: the detail rows carry its lines' amounts, costs and profits.
                Money amount, cost;
                for (const ModelLine& l : d.lines) amount += l.amount, cost += l.cost;
                const QVector<QVariant> detail = details.value(dh);
                if (!d.posted) {
                    ASSERT_TRUE(detail.isEmpty());
                    ASSERT_FALSE(payments.contains(dh));
                    continue;
                }
                ASSERT_EQ(detail.value(0).toInt(), d.lines.size());
                ASSERT_EQ(Money::fromVariant(detail.value(1)), kind.sign < 0 ? -amount : amount);
                if (kind.lineCost) {
                    ASSERT_EQ(Money::fromVariant(detail.value(2)), kind.sign < 0 ? -cost : cost);
                    ASSERT_EQ(Money::fromVariant(detail.value(3)), kind.sign < 0 ? cost - amount : amount - cost);
                }
                // The paid amount is the sum of its approved payment rows.
                const Money rows = Money::fromVariant(payments.value(dh).value(0));
                ASSERT_EQ(kind.sign < 0 ? -rows : rows, d.paid) << "paid is not its payment rows";
            }
            // No committed line, detail or payment row outlives its header.
            const QString headerless =
                QStringLiteral("select count(*) from %1 where dh like '%2%' and dh not in (select dh from %3)");
            ASSERT_EQ(count(headerless.arg(kind.lineTable, kind.prefix, kind.headerTable) + " and bj <> 'dz'"), 0);
            ASSERT_EQ(count(headerless.arg(kind.detailTable, kind.prefix, kind.headerTable)), 0);
            ASSERT_EQ(count(headerless.arg(kind.paymentTable, kind.prefix, kind.headerTable)), 0);
        }
    }

    void run(unsigned seed, int actions)
    {
        start(seed);
        for (int i = 0; i < actions; ++i) {
            SCOPED_TRACE(QStringLiteral("seed %1, action %2").arg(seed).arg(i).toStdString());
            ASSERT_NO_FATAL_FAILURE(act());
            ASSERT_NO_FATAL_FAILURE(check());
        }
    }

    // The run posted every kind and met every rule's refusal many times (`often` each in
    // 2,500 actions), and reached every other outcome.
    void expectCoverage(unsigned seed, int often)
    {
        QStringList many = {"line refused", "unapproval refused", "deletion refused", "payment refused",
                            "picker refused"};
        QStringList some = {"line added",
                            "unapproved",
                            "deleted held",
                            "paid",
                            "picker took",
                            "lookup found",
                            "lookup refused",
                            "recalled",
                            "gone",
                            "lines changed",
                            "return of an old sale refused",
                            "stock edited",
                            "stock deleted",
                            "stock deletion refused",
                            "stock row gone"};
        for (DocKind k : kKinds) {
            many << QStringLiteral("posted %1").arg(kindName(k)) << QStringLiteral("post refused %1").arg(kindName(k));
            some << QStringLiteral("deleted posted %1").arg(kindName(k));
        }
        for (const QString& o : many) EXPECT_GE(tally_.value(o), often) << "seed " << seed << ": " << o.toStdString();
        for (const QString& o : some) EXPECT_GT(tally_.value(o), 0) << "seed " << seed << ": " << o.toStdString();
        QStringList seen;
        for (auto it = tally_.begin(); it != tally_.end(); ++it)
            seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        std::printf("seed %u: %s\n", seed, qPrintable(seen.join(", ")));
    }

    void tally(const QString& what) { ++tally_[what]; }

    std::mt19937 rng_;
    const QDate today_ = QDate(2024, 3, 15);
    QMap<DocKind, Window> windows_;
    QMap<QString, ModelDoc> docs_;
    QSet<QString> deleted_;
    QMap<QString, bool> stock_;
    QMap<QString, Money> cost_;  // of each handset in stock, and the last it had
    QVector<Move> moves_;
    QSet<qint64> usedIds_;  // of every movement posted, undone or not
    QMap<QString, int> tally_;
    QObject owner_;
    std::unique_ptr<Dataset> stockRows_;  // the stock table's rows as last queried
};

class LedgerModelSeeds : public LedgerModelTest, public ::testing::WithParamInterface<unsigned> {};

// Each seed a fresh shop: the suite's two seeds run 5,000 actions. LEDGER_SEED and
// LEDGER_ACTIONS replay one run in their place.
TEST_P(LedgerModelSeeds, EveryActionKeepsEachHandsetInOnePlaceAndTheMoneyRight)
{
    unsigned seed = GetParam();
    int actions = 2500;
    if (qEnvironmentVariableIsSet("LEDGER_SEED") && !qEnvironmentVariableIsSet("LEDGER_LONG"))
        seed = qEnvironmentVariableIntValue("LEDGER_SEED");
    if (qEnvironmentVariableIsSet("LEDGER_ACTIONS")) actions = qEnvironmentVariableIntValue("LEDGER_ACTIONS");
    std::printf("ledger model: seed %u, %d actions\n", seed, actions);
    ASSERT_NO_FATAL_FAILURE(run(seed, actions));
    expectCoverage(seed, actions / 50);
}
INSTANTIATE_TEST_SUITE_P(Seeds, LedgerModelSeeds, ::testing::Values(20261217u, 7u));

// LEDGER_LONG=n runs n more seeds, from LEDGER_SEED (default 1).
std::vector<unsigned> longSeeds()
{
    const int n = qEnvironmentVariableIntValue("LEDGER_LONG");
    const unsigned first = qEnvironmentVariableIsSet("LEDGER_SEED") ? qEnvironmentVariableIntValue("LEDGER_SEED") : 1u;
    std::vector<unsigned> seeds;
    for (int i = 0; i < n; ++i) seeds.push_back(first + unsigned(i));
    return seeds;
}
INSTANTIATE_TEST_SUITE_P(Long, LedgerModelSeeds, ::testing::ValuesIn(longSeeds()));
