/*
 * Checks that un-approving or deleting a posted document reverses exactly what posting wrote, and
 * that document lists build their filter conditions correctly. The fixture opens a kind's header
 * list as a list window would and positions it on one document. It snapshots the stock table kcfx
 * together with the kind's detail and payment tables, and reads a header's approval, totals, due,
 * paid and owing columns as one joined string. Each test writes documents through the fixture's
 * write helper and compares snapshots taken before and after unapprove, save or deleteDocument.
 * Both undo and delete are handed that positioned list dataset, and tests also check that its row
 * reflects the result.
 */
#include "support/CoreFixture.h"

#include "Ledger.h"
#include "documents/Printers.h"

#include "queries/DocumentLists.h"
#include "queries/DocumentUndo.h"

using namespace Documents;

class UnapprovalTest : public CoreFixture {
protected:
    // The kind's headers, positioned on document `dh`, as a list holds them.
    Dataset* headersAt(DocKind kind, const QString& dh)
    {
        // The dataset is created with owner_ as its owner and then given the list's own row
        // select, ordered by id so the scan below is deterministic.
        Dataset* ds = DM1->query(documentKind(kind).headerQuery, &owner_);
        ds->setSQL(DocumentLists::selectRows(documentKind(kind)) + " order by id");
        ds->open();
        // A linear scan leaves the dataset on the first row whose dh matches, because callers act
        // on its current row.
        for (ds->first(); !ds->eof(); ds->next())
            if (ds->text("dh") == dh) return ds;
        // On a miss the failure is recorded but the dataset is still returned, positioned at eof,
        // so the test goes on and fails on its own expectations.
        ADD_FAILURE() << "no document " << dh.toStdString();
        return ds;
    }
    // These are the tables a posting writes: the shared stock table plus the kind's own detail and
    // payment tables.
    QStringList postingTables(const DocumentKind& k) { return {"kcfx", k.detailTable, k.paymentTable}; }
    QMap<QString, QStringList> snapshot(const QStringList& tables)
    {
        QMap<QString, QStringList> s;
        // Keying by table name makes two snapshots comparable with ==.
        for (const QString& t : tables) s[t] = contentOf(db(), t);
        return s;
    }
    QString header(const DocumentKind& k, const QString& dh)
    {
        // The due and paid column names differ per kind, so they come from the DocumentKind.
        const RowSet rs = db().query(
            QString("select shbj, hjsl, hjje, %1, %2, qk from %3 where dh = :d").arg(k.due, k.paid, k.headerTable),
            {{"d", dh}});
        QStringList cells;
        // With no matching header, rows.value(0) is an empty row and the result is "", which the
        // deletion check relies on.
        for (const QVariant& v : rs.rows.value(0)) cells << v.toString();
        return cells.join(u'|');
    }
    QObject owner_;
};

// Each kind: what the posting wrote to stock, detail and payments is undone exactly;
// the header goes back to held with its amounts, the lines stay committed. Deleting the
// posted document undoes it alike and takes its header and lines.
TEST_F(UnapprovalTest, UndoesEachKindsPostingExactly)
{
    // Each case lists the documents that must exist first. For example, a sales return needs its
    // handsets bought and then sold before it can take them back.
    const struct {
        DocKind kind;
        const char* dh;
        QList<Doc> before;  // what brought the handsets where the document finds them
    } cases[] = {
        {DocKind::Purchase, "CGD20240310001", {}},
        {DocKind::PurchaseReturn, "CTD20240310001", {{DocKind::Purchase, "CGD20240309001", {"A", "B", "Z"}, "800"}}},
        {DocKind::Sales, "XSD20240310001", {{DocKind::Purchase, "CGD20240309001", {"A", "B", "Z"}, "800"}}},
        {DocKind::SalesReturn,
         "XTD20240310001",
         {{DocKind::Purchase, "CGD20240309001", {"A", "B", "Z"}, "800"},
          {DocKind::Sales, "XSD20240309001", {"A", "B", "Z"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dh);
        const DocumentKind& k = documentKind(c.kind);
        for (const Doc& d : c.before) write(db(), d);
        // An unrelated handset in stock, whose row the undo must leave alone.
        putInStock(db(), "OTHER");
        // Another document's rows of the same tables stay.
        write(db(), {c.kind, QString(c.dh).replace("001", "009"), {"Z"}, "300", "300"});
        const auto before = snapshot(postingTables(k));
        const QStringList linesBefore = contentOf(db(), k.lineTable);

        const Doc doc{c.kind, c.dh, {"A", "B"}, "1000", "1500"};
        write(db(), doc);
        const auto posted = snapshot(postingTables(k));
        // Posting must change something, or the later equality with the baseline would prove
        // nothing.
        ASSERT_NE(posted, before);
        // A payment entered later in finance goes too.
        db().exec(
            QString("insert into %1 (rq, dh, je, shbj) values ('2024-03-12', :d, 100, '已审核')").arg(k.paymentTable),
            {{"d", c.dh}});
        const QString postedHeader = header(k, c.dh);
        const QStringList lines = contentOf(db(), k.lineTable);

        Dataset* rows = headersAt(c.kind, c.dh);
        // An empty optional means the undo went through; a value would be the Refusal.
        EXPECT_FALSE(unapprove(db(), k, *rows).has_value());
        EXPECT_EQ(snapshot(postingTables(k)), before);
        // Only the approval state changes, from 已审核 to 未审核. The totals, due, paid and owing
        // amounts stay as posted.
        EXPECT_EQ(header(k, c.dh), QString(postedHeader).replace("已审核", "未审核"));
        EXPECT_EQ(rows->text("shbj"), "未审核");  // the list's row shows it
        EXPECT_EQ(contentOf(db(), k.lineTable), lines);
        // This shows the committed lines really belong to this document and not to the baseline.
        EXPECT_NE(lines, linesBefore);

        // Recalled and posted again, it writes what its first posting wrote.
        SaveRequest again;
        // The header is rebuilt from the list row and posted again in Edit mode with a fixed date.
        // It must reproduce the first posting's rows; the later payment is not expected back.
        again.header = headerOf(*rows, k);
        again.mode = Mode::Edit;
        again.how = SaveKind::Post;
        again.today = QDate(2024, 3, 15);
        save(db(), k, again);
        EXPECT_EQ(snapshot(postingTables(k)), posted);

        // Deleted, it is undone the same way first, then its header and lines go.
        EXPECT_FALSE(deleteDocument(db(), k, *headersAt(c.kind, c.dh)).has_value());
        EXPECT_EQ(snapshot(postingTables(k)), before);
        EXPECT_EQ(contentOf(db(), k.lineTable), linesBefore);
        EXPECT_EQ(header(k, c.dh), "");

        // Every detail, payment, stock, header and line table is emptied so that the next kind
        // starts from nothing.
        for (const char* t : {"kcfx", "cgfx", "xsfx", "fkfx", "skfx", "cgglz", "cgglc", "ctglz", "ctglc", "xsglz",
                              "xsglc", "xtglz", "xtglc"})
            db().exec(QStringLiteral("delete from ") + t);
    }
}

// Setup: B is bought and then sold on; H is only held; S is sold and then returned. The cases that
// follow must be refused with their messages and must change nothing.
TEST_F(UnapprovalTest, RefusesWhatCannotBeUndone)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    write(db(), {DocKind::Purchase, "CGD20240310001", {"A", "B"}});
    write(db(), {DocKind::Purchase, "CGD20240310002", {"H"}, "1000", "0", SaveKind::Hold});
    write(db(), {DocKind::Sales, "XSD20240310001", {"B"}, "1500"});  // B sold on
    putInStock(db(), "S");
    write(db(), {DocKind::Sales, "XSD20240310002", {"S"}, "1500"});
    write(db(), {DocKind::SalesReturn, "XTD20240310001", {"S"}, "1500"});  // S came back

    const struct {
        const DocumentKind* kind;
        const char* dh;
        const char* refusal;
    } cases[] = {
        {&cg, "CGD20240310001", "串码B：本单之后该商品已有其他单据，不可反审！（单据XSD20240310001）"},
        {&xs, "XSD20240310002", "串码S：本单之后该商品已有其他单据，不可反审！（单据XTD20240310001）"},
        {&cg, "CGD20240310002", "本单据已经反审！"},
    };
    // These are all the tables the refused operations could touch.
    const QStringList all = {"kcfx", "cgfx", "xsfx", "fkfx", "skfx", "cgglz", "xsglz", "xtglz"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dh);
        // unapprovalRefusal only checks. value_or(Refusal{}) turns "no refusal" into an empty
        // text, so a missing refusal shows up as a text mismatch.
        EXPECT_EQ(unapprovalRefusal(db(), *c.kind, c.dh).value_or(Refusal{}).text, c.refusal);
        const auto before = snapshot(all);
        Dataset* rows = headersAt(c.kind->id, c.dh);
        EXPECT_EQ(unapprove(db(), *c.kind, *rows).value_or(Refusal{}).text, c.refusal);
        EXPECT_EQ(snapshot(all), before);
    }
    // Once the return is undone, the sale may be.
    Dataset* rows = headersAt(DocKind::SalesReturn, "XTD20240310001");
    // Undoing the return removes the only later document for S, so the sale it followed is no
    // longer refused.
    EXPECT_FALSE(unapprove(db(), documentKind(DocKind::SalesReturn), *rows).has_value());
    EXPECT_FALSE(unapprovalRefusal(db(), xs, "XSD20240310002").has_value());
    // A second un-approval is refused.
    EXPECT_EQ(unapprove(db(), documentKind(DocKind::SalesReturn), *rows).value_or(Refusal{}).text, "本单据已经反审！");
}

// A database error part-way through must leave every table, and the list row, as posted.
TEST_F(UnapprovalTest, AFailureLeavesTheDocumentPosted)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    write(db(), {DocKind::Purchase, "CGD20240310001", {"A", "B"}, "1000", "500"});
    const QStringList all = {"kcfx", "cgfx", "fkfx", "cgglz"};
    const auto before = snapshot(all);
    // The trigger aborts any delete on fkfx, so unapprove throws DbError once it reaches the
    // payments.
    db().exec("create trigger refuse before delete on fkfx begin select raise(abort, 'disk full'); end");
    Dataset* rows = headersAt(DocKind::Purchase, "CGD20240310001");
    EXPECT_THROW(unapprove(db(), cg, *rows), DbError);
    // No table shows the part of the undo done before the failure.
    EXPECT_EQ(snapshot(all), before);
    EXPECT_EQ(rows->text("shbj"), "已审核");

    // The second trigger blocks the detail table as well, so deleteDocument fails on its undo step
    // and the row stays in the list.
    db().exec("create trigger refuse2 before delete on cgfx begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(deleteDocument(db(), cg, *rows), DbError);
    EXPECT_EQ(snapshot(all), before);
    EXPECT_EQ(rows->recordCount(), 1);
}

// Deletion removes header, lines, detail and payment rows, held or posted; a posted
// document's handsets go back where they were before it, so the ledger judges by what
// remains.
TEST_F(UnapprovalTest, DeletionPutsTheHandsetsBackAndTakesThePayments)
{
    // Setup: H1 is bought from 乙厂 with 400 paid and returned to 乙厂. It is then bought again from
    // 甲厂 together with H2. A return of Q is only held.
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& ct = documentKind(DocKind::PurchaseReturn);
    write(db(), {DocKind::Purchase, "CGD20240310001", {"H1"}, "1000", "400", SaveKind::Post, "乙厂"});
    write(db(), {DocKind::PurchaseReturn, "CTD20240310001", {"H1"}, "1000", "1000", SaveKind::Post, "乙厂"});
    write(db(), {DocKind::Purchase, "CGD20240310002", {"H1", "H2"}, "900", "900", SaveKind::Post, "甲厂"});
    write(db(), {DocKind::PurchaseReturn, "CTD20240310002", {"Q"}, "700", "0", SaveKind::Hold});
    const QStringList stock = contentOf(db(), "kcfx");

    Dataset* rows = headersAt(DocKind::Purchase, "CGD20240310002");
    // Deleting the second purchase removes its row from the two-purchase list, leaving one row. H1
    // goes back to "returned to 乙厂" and H2 disappears, so stock ends up empty.
    EXPECT_FALSE(deleteDocument(db(), cg, *rows).has_value());
    EXPECT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(contentOf(db(), "kcfx"), QStringList{});
    // Only the deleted purchase's payment goes. The earlier purchase's 400 and the return's -1000
    // remain.
    EXPECT_EQ(rowTexts("select dh, je from fkfx order by id"),
              (QStringList{"CGD20240310001|400", "CTD20240310001|-1000"}));
    // H1 is back with 乙厂, who took it back already: a second return to 乙厂 is refused.
    addLine(db(), ct, "CTD20240310003", LineValues{handsetItem("H1"), *Money::parse("1000"), Money(), {}});
    SaveRequest r;
    r.header = {"CTD20240310003", "2024-03-11",          "乙厂",  "张三", "",
                Money(),          *Money::parse("1000"), Money(), 1,      *Money::parse("1000")};
    r.how = SaveKind::Post;
    r.today = QDate(2024, 3, 15);
    // Saving must throw a Refusal naming the return that already took H1; reaching the next line
    // means it did not.
    try {
        save(db(), ct, r);
        ADD_FAILURE() << "returned to 乙厂 twice";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.text, "串码H1：该商品已不在库存，请重新选择！（单据CTD20240310001）");
    }
    // The unsaved return's lines are discarded so they do not affect the later checks.
    abandon(db(), ct);
    // The purchase return goes: H1 is in stock again as 乙厂 sold it.
    EXPECT_FALSE(deleteDocument(db(), ct, *headersAt(DocKind::PurchaseReturn, "CTD20240310001")).has_value());
    EXPECT_EQ(rowTexts("select txm from kcfx"), QStringList{"H1"});
    EXPECT_EQ(rowTexts("select dh from fkfx"), QStringList{"CGD20240310001"});
    // A held return has no postings, so deleting it removes only its header and lines.
    EXPECT_FALSE(deleteDocument(db(), ct, *headersAt(DocKind::PurchaseReturn, "CTD20240310002")).has_value());
    EXPECT_EQ(db().scalar("select count(*) from ctglz").toInt() + db().scalar("select count(*) from ctglc").toInt(), 0);
    EXPECT_EQ(db().scalar("select group_concat(dh) from (select distinct dh from cgfx order by dh)").toString(),
              "CGD20240310001");
    EXPECT_NE(stock, contentOf(db(), "kcfx"));

    // A deleted number leaves nothing behind for the next document that takes it.
    write(db(), {DocKind::Purchase, "CGD20240310002", {"C"}, "500", "0"});
    EXPECT_EQ(db().scalar("select sfe from cgglz where dh = 'CGD20240310002'").toInt(), 0);
    EXPECT_EQ(db().scalar("select count(*) from fkfx where dh = 'CGD20240310002'").toInt(), 0);
}

// The party, employee and number LIKE conditions are always present, as the empty filter shows,
// while the rest appear only when set. Values are bound as :c0, :c1 and so on in clause order. For
// example, party " 甲%" becomes "% 甲\%%": the leading space is kept, the typed % is escaped with a
// backslash, and the value is wrapped in wildcards. An unset employee binds "%%". owingOnly adds
// qk <> 0 with no parameter.
TEST(DocumentListsTest, ConditionsInTheirOrderWithBoundValues)
{
    const DocumentKind& xs = documentKind(DocKind::Sales);
    DocumentLists::Filter f;
    f.party = " 甲%";
    f.approval = "已审核";
    f.type = "批发";
    f.from = QDate(2024, 3, 1);
    f.to = QDate(2024, 3, 1);
    f.owingOnly = true;
    const Conditions c = DocumentLists::conditions(xs, f);
    EXPECT_EQ(c.where(),
              "where kh like :c0 escape '\\' and jsr like :c1 escape '\\' and dh like :c2 escape '\\' and "
              "+shbj = :c3 and bz = :c4 and rq >= :c5 and rq <= :c6 and qk <> 0");
    EXPECT_EQ(c.params().value("c0").toString(), "% 甲\\%%");
    EXPECT_EQ(c.params().value("c1").toString(), "%%");
    EXPECT_EQ(c.params().value("c5").toString(), "2024-03-01");
    EXPECT_EQ(DocumentLists::conditions(xs, {}).where(),
              "where kh like :c0 escape '\\' and jsr like :c1 escape '\\' and dh like :c2 escape '\\'");
    // The document kind is read from the number's prefix, and an unknown prefix gives no kind.
    EXPECT_EQ(kindOfNumber("XTD20240310001"), DocKind::SalesReturn);
    EXPECT_FALSE(kindOfNumber("ABC").has_value());
}
