#include "support/CoreFixture.h"

#include "data/Dataset.h"
#include "documents/Ledger.h"
#include "documents/Posting.h"
#include "finance/Finance.h"
#include "queries/DocumentLists.h"
#include "queries/DocumentUndo.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <random>

using namespace Documents;

// A seeded random run of what the entry windows, the document lists and the payment
// dialog do, through the functions they call, checked after every action against a
// plain model of where each handset is. LEDGER_SEED and LEDGER_ACTIONS replay a run.
namespace {

const DocKind kKinds[] = {DocKind::Purchase, DocKind::PurchaseReturn, DocKind::Sales, DocKind::SalesReturn};
const QStringList kSerials = {"M1", "M2", "M3", "M4", "M5", "M6"};
const Money kPrice = Money::fromDouble(100);

bool comesIn(DocKind k) { return k == DocKind::Purchase || k == DocKind::SalesReturn; }
bool buys(DocKind k) { return k == DocKind::Purchase || k == DocKind::PurchaseReturn; }

struct ModelDoc {
    DocKind kind;
    QString party;
    QStringList serials;   // committed lines
    bool posted = false;
    Money paid;
};

struct Move {
    QString serial;
    DocKind kind;
    QString dh;
    QString party;
};

// One entry window per kind: the document in it and its live lines.
struct Window {
    DocMode mode = DocMode::New;
    QString dh;
    QString party;
    QVector<QPair<qint64, QString>> lines;
};

}  // namespace

class LedgerModelTest : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        for (DocKind k : kKinds) startNew(k);
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <class T>
    const T& any(const QList<T>& items) { return items[pick(items.size())]; }
    QString anyParty(DocKind k)
    {
        return any(buys(k) ? QStringList{"甲厂", "乙厂"} : QStringList{"客甲", "客乙"});
    }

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
    // The rule a post must keep, judged by the movements that remain.
    bool mayPost(DocKind k, const QString& party, const QStringList& serials) const
    {
        if (QSet<QString>(serials.begin(), serials.end()).size() != serials.size()) return false;
        for (const QString& s : serials) {
            const bool in = stock_.value(s);
            const auto last = lastMove(s);
            switch (k) {
            case DocKind::Purchase:
                if (in) return false;
                break;
            case DocKind::Sales:
                if (!in) return false;
                break;
            case DocKind::PurchaseReturn: {
                const auto bought = lastPurchase(s);
                if (!in || !bought || bought->party != party) return false;
                break;
            }
            case DocKind::SalesReturn:
                if (in || !last || last->kind != DocKind::Sales) return false;
                break;
            }
        }
        return true;
    }
    bool holdsLatest(const QString& dh) const
    {
        for (const QString& s : docs_[dh].serials)
            if (lastMove(s).value_or(Move{}).dh != dh) return false;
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
    bool openInWindow(const QString& dh) const
    {
        for (const Window& w : windows_)
            if (w.mode == DocMode::Edit && w.dh == dh) return true;
        return false;
    }

    // --- the actions --------------------------------------------------------------

    // Half the time a handset the document may move now, else any: documents that
    // post and documents that are refused both come often.
    QString pickSerial(DocKind k, const QString& party)
    {
        QStringList fit;
        for (const QString& s : kSerials)
            if (mayPost(k, party, {s})) fit << s;
        return fit.isEmpty() || pick(2) == 0 ? any(kSerials) : any(fit);
    }

    void startNew(DocKind k)
    {
        const DocumentKind& kind = documentKind(k);
        Window& w = windows_[k];
        w = Window{};
        w.dh = *DocNumber::next(kind.prefix, today_, lastNumberOfDay(db(), kind, today_));
        w.party = anyParty(k);
    }

    void addLine(DocKind k)
    {
        Window& w = windows_[k];
        const QString serial = pickSerial(k, w.party);
        bool onDocument = false;
        for (const auto& l : w.lines) onDocument |= l.second == serial;
        LineValues v;
        v.item = {{"ck", "一号库"}, {"pp", "华星 X1"}, {"txm", serial}, {"dw", "部"}, {"jj", 80.0}};
        v.price = kPrice;
        v.cost = Money::fromDouble(80);
        try {
            const qint64 id = Documents::addLine(db(), documentKind(k), w.dh, v);
            ASSERT_FALSE(onDocument) << "a serial twice on one document";
            w.lines.push_back({id, serial});
        } catch (const Ledger::Refused& r) {
            ASSERT_TRUE(onDocument) << r.text().toStdString();
        }
        tally(onDocument ? "line refused" : "line added");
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
        if (w.lines.isEmpty()) return;
        QStringList serials;
        for (const auto& l : w.lines) serials << l.second;
        const Money total = Money::fromDouble(100.0 * serials.size());
        const Money paid = std::array{Money(), Money::fromDouble(50), total}[pick(3)];
        SaveRequest r;
        r.header = {w.dh, "2024-03-15", w.party, "张三", "", Money(), total, paid, serials.size(), total};
        r.mode = w.mode;
        r.how = how;
        r.today = today_;
        const bool allowed = how == SaveKind::Hold || mayPost(k, w.party, serials);
        try {
            Documents::save(db(), documentKind(k), r);
            ASSERT_TRUE(allowed) << "posted against the ledger: " << serials.join(',').toStdString();
        } catch (const Ledger::Refused& e) {
            ASSERT_FALSE(allowed) << e.text().toStdString();
            tally(QStringLiteral("post refused %1").arg(int(k)));
            return;   // the window stays as it was
        }
        docs_[w.dh] = ModelDoc{k, w.party, serials, how == SaveKind::Post, paid};
        deleted_.remove(w.dh);
        if (how == SaveKind::Post) {
            tally(QStringLiteral("posted %1").arg(int(k)));
            for (const QString& s : serials) {
                moves_.push_back({s, k, w.dh, w.party});
                stock_[s] = comesIn(k);
            }
        }
        startNew(k);
    }

    void recall(DocKind k)
    {
        const QStringList held = docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k && !d.posted; });
        if (held.isEmpty()) return;
        const QString dh = any(held);
        const DocumentKind& kind = documentKind(k);
        abandon(db(), kind);
        Window& w = windows_[k];
        w = Window{DocMode::Edit, dh, docs_[dh].party, {}};
        const RowSet rs = db().query(linesSQL(kind, DocMode::Edit), linesParams(dh));
        for (const auto& row : rs.rows)
            w.lines.push_back({row[rs.fields.indexOf("id")].toLongLong(), row[rs.fields.indexOf("txm")].toString()});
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

    void unapprove(DocKind k)
    {
        const QStringList posted = docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k && d.posted; });
        if (posted.isEmpty()) return;
        const QString dh = any(posted);
        const bool allowed = holdsLatest(dh);
        const auto refusal = Documents::unapprove(db(), documentKind(k), *headersAt(k, dh));
        ASSERT_EQ(!refusal, allowed) << dh.toStdString() << " " << refusal.value_or("").toStdString();
        tally(allowed ? "unapproved" : "unapproval refused");
        if (!allowed) return;
        dropMoves(dh);
        for (const QString& s : docs_[dh].serials) stock_[s] = !comesIn(k);
        docs_[dh].posted = false;
    }

    void deleteDocument(DocKind k)
    {
        const QStringList all = docsWhere([&](const QString& dh, const ModelDoc& d) { return d.kind == k && !openInWindow(dh); });
        if (all.isEmpty()) return;
        const QString dh = any(all);
        const bool allowed = !docs_[dh].posted || holdsLatest(dh);
        const auto refusal = Documents::deleteDocument(db(), documentKind(k), *headersAt(k, dh));
        ASSERT_EQ(!refusal, allowed) << dh.toStdString() << " " << refusal.value_or("").toStdString();
        tally(allowed ? "deleted" : "deletion refused");
        if (!allowed) return;
        dropMoves(dh);   // its handsets stay where they are
        docs_.remove(dh);
        deleted_.insert(dh);
    }

    void pay()
    {
        const bool purchase = pick(2) == 0;
        const DocKind k = purchase ? DocKind::Purchase : DocKind::Sales;
        QStringList numbers = docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k; });
        for (const QString& dh : deleted_)
            if (kindOfNumber(dh) == k) numbers << dh;
        if (numbers.isEmpty()) return;
        const QString dh = any(numbers);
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

    void act()
    {
        const DocKind k = kKinds[pick(4)];
        const int roll = pick(100);
        if (roll < 34) addLine(k);
        else if (roll < 39) deleteLine(k);
        else if (roll < 42) windows_[k].party = anyParty(k);   // the party changed after lines were added
        else if (roll < 50) save(k, SaveKind::Hold);
        else if (roll < 66) save(k, SaveKind::Post);
        else if (roll < 73) recall(k);
        else if (roll < 75) {
            abandon(db(), documentKind(k));
            startNew(k);
        } else if (roll < 85) unapprove(k);
        else if (roll < 92) deleteDocument(k);
        else pay();
    }

    // --- the checks ---------------------------------------------------------------

    int count(const QString& sql, const QVariantMap& p = {}) { return db().scalar(sql, p).toInt(); }

    void check()
    {
        ASSERT_EQ(count("select count(*) from (select txm from kcfx group by txm having count(*) > 1)"), 0)
            << "a handset held by two stock rows";
        for (const QString& s : kSerials)
            ASSERT_EQ(count("select count(*) from kcfx where txm = :t", {{"t", s}}), stock_.value(s) ? 1 : 0)
                << "stock of " << s.toStdString();
        for (DocKind k : kKinds) {
            const DocumentKind& kind = documentKind(k);
            const RowSet headers =
                db().query(QStringLiteral("select dh, shbj, hjsl, %1 from %2").arg(kind.paid, kind.headerTable));
            ASSERT_EQ(headers.rows.size(), docsWhere([&](const QString&, const ModelDoc& d) { return d.kind == k; }).size())
                << kind.headerTable.toStdString();
            for (const auto& h : headers.rows) {
                const QString dh = h[0].toString();
                ASSERT_TRUE(docs_.contains(dh)) << dh.toStdString();
                const ModelDoc& d = docs_[dh];
                const bool posted = h[1].toString() == DocumentLists::kPosted;
                ASSERT_EQ(posted, d.posted) << dh.toStdString();
                const QVariantMap p = {{"dh", dh}};
                const int details = count(QStringLiteral("select count(*) from %1 where dh = :dh").arg(kind.detailTable), p);
                ASSERT_EQ(details, posted ? h[2].toInt() : 0) << dh.toStdString();
                ASSERT_EQ(Money::fromVariant(h[3]), d.paid) << dh.toStdString();
                const Money rows = Money::fromVariant(
                    db().scalar(QStringLiteral("select coalesce(sum(je), 0) from %1 where dh = :dh").arg(kind.paymentTable), p));
                ASSERT_EQ(rows, posted ? (kind.sign < 0 ? -d.paid : d.paid) : Money()) << dh.toStdString();
            }
            // No committed line, detail or payment row outlives its header.
            const QString headerless =
                QStringLiteral("select count(*) from %1 where dh like '%2%' and dh not in (select dh from %3)");
            ASSERT_EQ(count(headerless.arg(kind.lineTable, kind.prefix, kind.headerTable) + " and bj <> 'dz'"), 0);
            ASSERT_EQ(count(headerless.arg(kind.detailTable, kind.prefix, kind.headerTable)), 0);
            ASSERT_EQ(count(headerless.arg(kind.paymentTable, kind.prefix, kind.headerTable)), 0);
        }
    }

    void tally(const QString& what) { ++tally_[what]; }

    std::mt19937 rng_;
    const QDate today_ = QDate(2024, 3, 15);
    QMap<DocKind, Window> windows_;
    QMap<QString, ModelDoc> docs_;
    QSet<QString> deleted_;
    QMap<QString, bool> stock_;
    QVector<Move> moves_;
    QMap<QString, int> tally_;
    QObject owner_;
};

TEST_F(LedgerModelTest, EveryActionKeepsEachHandsetInOnePlace)
{
    const unsigned seed = qEnvironmentVariableIsSet("LEDGER_SEED") ? qEnvironmentVariableIntValue("LEDGER_SEED") : 20261217u;
    const int actions = qEnvironmentVariableIsSet("LEDGER_ACTIONS") ? qEnvironmentVariableIntValue("LEDGER_ACTIONS") : 2500;
    rng_.seed(seed);
    for (int i = 0; i < actions; ++i) {
        SCOPED_TRACE(QStringLiteral("seed %1, action %2").arg(seed).arg(i).toStdString());
        ASSERT_NO_FATAL_FAILURE(act());
        ASSERT_NO_FATAL_FAILURE(check());
    }
    // The run reached both outcomes of every rule.
    for (const char* outcome : {"line added", "line refused", "unapproved", "unapproval refused", "deleted",
                                "deletion refused", "paid", "payment refused"})
        EXPECT_GT(tally_.value(outcome), 0) << outcome;
    for (DocKind k : kKinds) {
        EXPECT_GT(tally_.value(QStringLiteral("posted %1").arg(int(k))), 0) << int(k);
        EXPECT_GT(tally_.value(QStringLiteral("post refused %1").arg(int(k))), 0) << int(k);
    }
}
