/*
 * Tests the document core without windows: plain money text, daily document numbers, the checks
 * made before a save, and how save posts each of the four kinds. The PostingTest fixture builds a
 * handset line with handset(), adds it with addLine into its kind's line table, and builds a
 * SaveRequest with request(), which reads the stored line count itself. A hold commits the lines
 * from dz to yz and writes the header. A post also writes the detail rows (cgfx or xsfx), moves
 * stock in kcfx and writes the payment row (fkfx or skfx). abandon restores a recalled document's
 * lines as they were. Most refusals are thrown as Refusal, and the tests compare table contents
 * before and after to show a refusal writes nothing.
 */
#include "support/CoreFixture.h"

#include "Printers.h"

#include "data/Dataset.h"
#include "data/Schema.h"
#include "documents/Ledger.h"
#include "documents/Posting.h"
#include "documents/SalesReturn.h"
#include "queries/DocumentUndo.h"

using namespace Documents;

// Totals and amount edits show amounts in the plain currency text.
TEST(PlainAmountTest, NoThousandsSeparatorNoTrailingZeros)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1500.50", "1500.5"}, {"12", "12"}, {"0.00", "0"}, {"-0.57", "-0.57"}, {"1234567.1234", "1234567.1234"},
        {".05", "0.05"}};
    // Money::parse returns an optional, unwrapped here. toPlainString drops trailing zeros and has
    // no thousands separator, and ".05" gains its leading zero.
    for (const auto& c : cases) EXPECT_EQ(Money::parse(c.in)->toPlainString().toStdString(), c.out) << c.in;
    // roundLongAmount rounds to two decimals only when a text has more: "12.345" becomes "12.35",
    // "12.3" is kept, and "." comes back unchanged.
    EXPECT_EQ(roundLongAmount("12.345"), "12.35");
    EXPECT_EQ(roundLongAmount("12.3"), "12.3");
    EXPECT_EQ(roundLongAmount("."), ".");
}

TEST(DocNumberTest, SequencePerDayUpToTheLimit)
{
    const QDate day(2024, 3, 15);
    const struct {
        const char* previous;
        const char* next;  // nullptr: the daily limit
    } cases[] = {
        {"", "CGD20240315001"},
        {"CGD20240315008", "CGD20240315009"},
        {"CGD20240315009", "CGD20240315010"},
        {"CGD20240315098", "CGD20240315099"},
        {"CGD20240315099", "CGD20240315100"},
        {"CGD20240315998", "CGD20240315999"},
        {"CGD20240314041", "CGD20240315042"},  // a window left open past midnight
        {"CGD20240315999", nullptr},
    };
    for (const auto& c : cases) {
        // The next number is the prefix, the day as yyyyMMdd and a three-digit counter one past
        // the previous number's counter. An empty previous starts at 001. A previous number dated
        // the 14th still carries its counter on, 041 to 042 under the 15th. After 999 there is no
        // number.
        const auto n = DocNumber::next(QStringLiteral("CGD"), day, QString::fromLatin1(c.previous));
        if (c.next)
            EXPECT_EQ(n.value_or(QString()).toStdString(), c.next) << c.previous;
        else
            EXPECT_FALSE(n.has_value()) << c.previous;
    }
}

TEST(DocumentChecksTest, RefusalsInTheirOrder)
{
    // checkSave returns an optional Refusal that holds the message text and the name of the edit
    // to focus.
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    auto m = [](const char* text) { return Money::parse(text).value(); };
    // In order the fields are dh, date, party, jsr, bz, write-off yhe 0, total hjje 900, paid 900,
    // hjsl 1 and due 900, which passes for both kinds.
    const DocumentHeader ok{"CGD20240315001", "2024-03-15", "甲厂",   "张三", "",
                            m("0"),           m("900"),     m("900"), 1,      m("900")};
    const struct {
        const DocumentKind* kind;
        std::function<void(DocumentHeader&)> change;
        int lines;
        SaveKind how;
        const char* text;   // nullptr: passes
        const char* field;  // the edit that gets the focus
    } cases[] = {
        {&cg, [](DocumentHeader&) {}, 1, SaveKind::Post, nullptr, ""},
        {&cg,
         [](DocumentHeader& h) {
             // With both the employee and the party blank, the employee is reported first; an
             // all-space name counts as blank.
             h.jsr = "  ";
             h.party = "";
         },
         0, SaveKind::Post, "经办人不可为空！", "jsr"},
        {&cg, [](DocumentHeader& h) { h.party = " "; }, 0, SaveKind::Hold, "厂商不可为空！", "ghs"},
        {&xs, [](DocumentHeader& h) { h.party = ""; }, 1, SaveKind::Hold, "客户不可为空！", "kh"},
        {&cg, [](DocumentHeader&) {}, 0, SaveKind::Post, "明细不可为空！", ""},
        {&cg,
         [&](DocumentHeader& h) {
             // With a zero total, any write-off is refused first, then any paid amount. When all
             // three are zero, a hold passes.
             h.hjje = m("0");
             h.yhe = m("5");
         },
         1, SaveKind::Post, "总金额为零，抹零额只可为零！", "yhe"},
        {&cg, [&](DocumentHeader& h) { h.hjje = h.due = m("0"); }, 1, SaveKind::Post, "总金额为零，实付额只可为零！",
         "sfe"},
        {&cg, [&](DocumentHeader& h) { h.hjje = h.due = h.paid = m("0"); }, 1, SaveKind::Hold, nullptr, ""},
        {&cg, [&](DocumentHeader& h) { h.yhe = m("900.01"); }, 1, SaveKind::Post, "抹零额不可大于总金额！", "yhe"},
        {&cg, [&](DocumentHeader& h) { h.paid = m("900.001"); }, 1, SaveKind::Post, "实付额不可大于应付额！", "sfe"},
        // With a write-off the paid amount is held to the amount due, not to the total.
        {&cg,
         [&](DocumentHeader& h) {
             // The total is 1300 with 100 written off, so 1200 is due. Paid 1250 is under the
             // total but over the amount due, so it is refused.
             h.hjje = m("1300");
             h.yhe = m("100");
             h.due = m("1200");
             h.paid = m("1250");
         },
         1, SaveKind::Post, "实付额不可大于应付额！", "sfe"},
        {&xs,
         [&](DocumentHeader& h) {
             h.hjje = m("1300");
             h.yhe = m("100");
             h.due = m("1200");
             h.paid = m("1250");
         },
         1, SaveKind::Hold, "收款单据，实收额不可大于应收额！", "sse"},
        {&cg,
         [&](DocumentHeader& h) {
             h.hjje = m("1300");
             h.yhe = m("100");
             h.due = m("1200");
             h.paid = m("1200");
         },
         1, SaveKind::Post, nullptr, ""},
        {&xs, [&](DocumentHeader& h) { h.paid = m("901"); }, 1, SaveKind::Post, "实收额不可大于应收额！", "sse"},
        {&xs, [&](DocumentHeader& h) { h.paid = m("901"); }, 1, SaveKind::Hold, "收款单据，实收额不可大于应收额！",
         "sse"},
        {&xs, [&](DocumentHeader& h) { h.yhe = m("901"); }, 1, SaveKind::Hold, "收款单据，抹零额不可大于总金额！",
         "yhe"},
    };
    int i = 0;
    for (const auto& c : cases) {
        DocumentHeader h = ok;
        c.change(h);
        const auto r = checkSave(*c.kind, h, c.lines, c.how);
        if (!c.text) {
            // The case index is printed, since the cases carry no name.
            EXPECT_FALSE(r.has_value()) << i << " " << r.value_or(Refusal{}).text.toStdString();
        } else {
            ASSERT_TRUE(r.has_value()) << i;
            EXPECT_EQ(r->text.toStdString(), c.text) << i;
            EXPECT_EQ(r->field.toStdString(), c.field) << i;
        }
        ++i;
    }
    // Printing tests neither employee nor party, and names the post's texts.
    DocumentHeader h = ok;
    // checkPrint passes with employee and party blank. It keeps the post's amount and line checks,
    // with the text that has no hold prefix.
    h.jsr = h.party = "";
    EXPECT_FALSE(checkPrint(cg, h, 1).has_value());
    h.paid = m("901");
    EXPECT_EQ(checkPrint(xs, h, 1).value_or(Refusal{}).text, QStringLiteral("实收额不可大于应收额！"));
    EXPECT_EQ(checkPrint(cg, h, 0).value_or(Refusal{}).text, QStringLiteral("明细不可为空！"));
}

class PostingTest : public CoreFixture {
protected:
    static LineValues handset(const QString& txm, const QString& price, const QString& jj = QString())
    {
        LineValues v;
        // jj falls back to the price, and the fixed xjpf, xjls, jet and yspz values reappear in
        // the expected detail and stock rows.
        v.item = {{"ck", "一号库"}, {"pp", "华星 X1"}, {"txm", txm}, {"dw", "部"},    {"jj", jj.isEmpty() ? price : jj},
                  {"xjpf", "1100"}, {"xjls", "1200"},  {"slt", "5"}, {"jet", "0.02"}, {"yspz", "黑色"},
                  {"bzsm", "新机"}};
        v.price = *Money::parse(price);
        v.cost = *Money::parse(jj.isEmpty() ? price : jj);
        return v;
    }
    // A save of document `dh` whose lines come to `total`; its count of lines as stored.
    SaveRequest request(const QString& dh, const QString& total, const QString& paid, SaveKind how,
                        Mode mode = Mode::Add)
    {
        // The count covers all four line tables and leaves out rows marked ds, so hjsl matches the
        // lines of dh as stored.
        const qint64 lines = count(
            "select count(*) from (select dh, bj from cgglc union all select dh, bj from ctglc"
            " union all select dh, bj from xsglc union all select dh, bj from xtglc)"
            " where dh = :dh and bj <> 'ds'",
            {{"dh", dh}});
        SaveRequest r;
        // yhe is zero and due equals the total. today is the 15th while the header date is the
        // 10th, so kdrq and rq can be told apart in the stored rows.
        r.header = {
            dh,    "2024-03-10",        "甲厂", "张三", "备注", Money(), *Money::parse(total), *Money::parse(paid),
            lines, *Money::parse(total)};
        r.mode = mode;
        r.how = how;
        r.operatorName = "系统管理员";
        r.today = QDate(2024, 3, 15);
        return r;
    }
    // Saves the document `dh` of `k` to `party`, nothing paid.
    void saveAs(const DocumentKind& k, const QString& dh, const QString& total, const QString& party,
                SaveKind how = SaveKind::Post, Mode mode = Mode::Add)
    {
        SaveRequest r = request(dh, total, "0", how, mode);
        r.header.party = party;
        save(db(), k, r);
    }
    // The sales detail row of the sale `dh`, as the return picker passes it on.
    QVariantMap saleRow(const QString& dh)
    {
        const RowSet rs = db().query("select * from xsfx where dh = :dh", {{"dh", dh}});
        QVariantMap row;
        // rows.value(0) gives empty values when dh has no sale, so the map then holds the field
        // names with null values.
        for (int c = 0; c < rs.fields.size(); ++c) row[rs.fields[c]] = rs.rows.value(0).value(c);
        return row;
    }
    int count(const QString& sql, const QVariantMap& p = {}) { return db().scalar(sql, p).toInt(); }
    void stock(const QString& txm, const QString& jj)
    {
        db().exec("insert into kcfx (ck, pp, txm, jj, kcsl, kcje) values ('二号库', '旧型号', :t, :j, 1, :j)",
                  {{"t", txm}, {"j", jj}});
    }
};

TEST_F(PostingTest, NumbersComeFromTheEntryDayOfTheHeaders)
{
    // Three headers have kdrq on the 15th, one of them numbered for the 14th. The rq value is the
    // same for all and plays no part.
    for (auto [dh, kdrq] : {std::pair{"CGD20240315001", "2024-03-15"}, std::pair{"CGD20240315003", "2024-03-15"},
                            std::pair{"CGD20240314016", "2024-03-14"}, std::pair{"CGD20240314017", "2024-03-15"}})
        db().exec("insert into cgglz (dh, kdrq, rq) values (:d, :k, '2024-01-01')", {{"d", dh}, {"k", kdrq}});
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    // The answer is 003, the highest number dated the 15th among the headers entered that day. The
    // 14th-numbered header is not returned though it was entered on the 15th.
    EXPECT_EQ(lastNumberOfDay(db(), cg, QDate(2024, 3, 15)), "CGD20240315003");
    EXPECT_EQ(lastNumberOfDay(db(), cg, QDate(2024, 3, 16)), "");
    // No sales header exists, so the sales prefix gives an empty text.
    EXPECT_EQ(lastNumberOfDay(db(), documentKind(DocKind::Sales), QDate(2024, 3, 15)), "");
}

TEST_F(PostingTest, PurchasePostWritesDetailNewStockPaymentAndCommitsTheLines)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    // 1000.005 is stored as 1000.01, so the lines come to 1800.01.
    addLine(db(), cg, "CGD20240315001", handset("A", "1000.005"));
    addLine(db(), cg, "CGD20240315001", handset("B", "800"));
    const qint64 other = addLine(db(), cg, "CGD20240315002", handset("C", "5"));
    save(db(), cg, request("CGD20240315001", "1800.01", "1500", SaveKind::Post));

    // The header records the operator as zhidan, today as kdrq and the request's date as rq. qk is
    // 1800.01 - 1500 = 300.01.
    EXPECT_EQ(rowTexts("select shbj, zhidan, kdrq, rq, ghs, hjsl, hjje, yhe, yfe, sfe, qk, jsr, bz from cgglz"),
              QStringList{"已审核|系统管理员|2024-03-15|2024-03-10|甲厂|2|1800.01|0|1800.01|1500|300.01|张三|备注"});
    EXPECT_EQ(rowTexts("select txm, cgsl, cgjg, cgje, jj, xjls, jet, ghs, jsr, dh, rq from cgfx order by id"),
              (QStringList{"A|1|1000.01|1000.01|1000.01|1200|0.02|甲厂|张三|CGD20240315001|2024-03-10",
                           "B|1|800|800|800|1200|0.02|甲厂|张三|CGD20240315001|2024-03-10"}));
    // A new handset enters stock at its purchase price.
    EXPECT_EQ(rowTexts("select txm, ck, pp, jj, xjpf, kcsl, kcje, yspz from kcfx order by txm"),
              (QStringList{"A|一号库|华星 X1|1000.01|1100|1|1000.01|黑色", "B|一号库|华星 X1|800|1100|1|800|黑色"}));
    // The payment row records the 1500 paid under the supplier, with 采购入库 as its note.
    EXPECT_EQ(rowTexts("select shbj, rq, dh, ghs, je, jsr, bz from fkfx"),
              QStringList{"已审核|2024-03-10|CGD20240315001|甲厂|1500|张三|采购入库"});
    EXPECT_EQ(rowTexts("select bj from cgglc where dh = 'CGD20240315001'"), (QStringList{"yz", "yz"}));
    // Only the saved document's lines are committed.
    EXPECT_EQ(db().scalar("select bj from cgglc where id = :i", {{"i", other}}).toString(), "dz");
}

TEST_F(PostingTest, HoldWritesTheHeaderAndCommitsOnly)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    addLine(db(), cg, "CGD20240315001", handset("A", "1000"));
    save(db(), cg, request("CGD20240315001", "1000", "1000", SaveKind::Hold));
    // A hold records nothing owed, so qk is 0, though 1000 was paid, and writes no detail, stock
    // or payment row.
    EXPECT_EQ(rowTexts("select shbj, qk from cgglz"), QStringList{"未审核|0"});
    EXPECT_EQ(
        count("select count(*) from cgfx") + count("select count(*) from kcfx") + count("select count(*) from fkfx"),
        0);
    EXPECT_EQ(rowTexts("select bj from cgglc"), QStringList{"yz"});
    // A number that is taken is never saved twice.
    addLine(db(), cg, "CGD20240315001", handset("B", "10"));
    // Saving again in Add mode under a number that already has a header throws Refusal.
    EXPECT_THROW(save(db(), cg, request("CGD20240315001", "10", "0", SaveKind::Hold)), Refusal);
}

TEST_F(PostingTest, AFailedPostLeavesNothingWritten)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    addLine(db(), cg, "CGD20240315001", handset("A", "1000"));
    addLine(db(), cg, "CGD20240315001", handset("B", "800"));
    // The trigger makes the payment insert fail inside save, so everything save wrote before it
    // must roll back.
    db().exec("create trigger refuse before insert on fkfx begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(save(db(), cg, request("CGD20240315001", "1800", "100", SaveKind::Post)), DbError);
    EXPECT_EQ(
        count("select count(*) from cgglz") + count("select count(*) from cgfx") + count("select count(*) from kcfx"),
        0);
    // The lines stay uncommitted, dz, so the document can be saved again once the store is
    // writable.
    EXPECT_EQ(rowTexts("select bj from cgglc"), (QStringList{"dz", "dz"}));
}

// The other kinds post through the same code: signs, stock direction, cost columns.
TEST_F(PostingTest, ReturnsAndSalesPostWithTheirSignsAndStockEffect)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    addLine(db(), cg, "CGD20240315001", handset("R", "700"));
    addLine(db(), cg, "CGD20240315001", handset("S", "750"));
    save(db(), cg, request("CGD20240315001", "1450", "0", SaveKind::Post));
    const DocumentKind& ct = documentKind(DocKind::PurchaseReturn);
    // R is returned for 650 against its cost of 700, so the detail row has cgsl -1 and cgje -650.
    addLine(db(), ct, "CTD20240315001", handset("R", "650", "700"));
    save(db(), ct, request("CTD20240315001", "650", "150", SaveKind::Post));
    EXPECT_EQ(rowTexts("select txm, cgsl, cgjg, cgje, ghs, dh from cgfx where cgsl < 0"),
              QStringList{"R|-1|650|-650|甲厂|CTD20240315001"});
    EXPECT_EQ(rowTexts("select je, bz from fkfx"), QStringList{"-150|采购退货"});
    // The return's qk is 650 - 150 = 500, and its payment row is -150.
    EXPECT_EQ(rowTexts("select qk from ctglz"), QStringList{"500"});

    const DocumentKind& xs = documentKind(DocKind::Sales);
    addLine(db(), xs, "XSD20240315001", handset("S", "900", "750"));
    save(db(), xs, request("XSD20240315001", "900", "0", SaveKind::Post));
    // maoli is 900 - 750 = 150. The customer kh is the request's default party 甲厂. Paid is 0, so
    // no receipt row is written.
    EXPECT_EQ(rowTexts("select txm, xssl, xsjg, xsje, cbje, maoli, kh from xsfx order by id"),
              QStringList{"S|1|900|900|750|150|甲厂"});
    EXPECT_EQ(count("select count(*) from skfx"), 0);
    // S left stock on the sale and R on the supplier return, so no stock row is left.
    EXPECT_EQ(count("select count(*) from kcfx"), 0);

    const DocumentKind& xt = documentKind(DocKind::SalesReturn);
    addLine(db(), xt, "XTD20240315001", handset("S", "1000", "800"));
    save(db(), xt, request("XTD20240315001", "1000", "300", SaveKind::Post));
    // A sales return reverses every sign: -1000 taken back, -800 cost, -200 profit.
    EXPECT_EQ(rowTexts("select xssl, xsjg, xsje, cbje, maoli, dh from xsfx where dh like 'XTD%'"),
              QStringList{"-1|1000|-1000|-800|-200|XTD20240315001"});
    // S comes back into stock at the return line's cost, 800, not at its purchase cost of 750.
    EXPECT_EQ(rowTexts("select txm, jj, kcsl, kcje from kcfx"), QStringList{"S|800|1|800"});
    EXPECT_EQ(rowTexts("select je, bz from skfx"), QStringList{"-300|销售退货"});
}

// A post numbers its detail rows past every id either detail table holds or held, in the
// order of its lines, also when other documents' lines stand between them.
TEST_F(PostingTest, DetailRowsFollowTheLinesPastEveryEarlierMovement)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    // xsfx already holds id 40, so the purchase's cgfx ids must start above it even though cgfx is
    // empty.
    db().exec("insert into xsfx (id, txm, dh) values (40, 'OLD', 'XSD20240101001')");
    addLine(db(), cg, "CGD20240315001", handset("C", "100"));
    addLine(db(), cg, "CGD20240315002", handset("X", "100"));
    const qint64 dropped = addLine(db(), cg, "CGD20240315001", handset("Y", "100"));
    addLine(db(), cg, "CGD20240315001", handset("A", "100"));
    // Y is deleted before save, so it is not posted, and X belongs to another number; only C, A
    // and B post, in the order they were added.
    deleteLine(db(), cg, Mode::Add, dropped);
    addLine(db(), cg, "CGD20240315001", handset("B", "100"));
    save(db(), cg, request("CGD20240315001", "300", "0", SaveKind::Post));
    EXPECT_EQ(rowTexts("select txm from cgfx order by id"), (QStringList{"C", "A", "B"}));
    EXPECT_GT(count("select min(id) from cgfx"), 40);
    EXPECT_EQ(rowTexts("select txm from kcfx order by rowid"), (QStringList{"C", "A", "B"}));

    // The sale comes after the purchase, and after an undone movement's id too.
    db().exec("delete from xsfx where id = 40");
    db().exec("insert into cgfx (id, txm, dh) values (1000, 'GONE', 'CGD20240101001')");
    db().exec("delete from cgfx where id = 1000");
    addLine(db(), xs, "XSD20240315001", handset("B", "150", "100"));
    addLine(db(), xs, "XSD20240315001", handset("C", "150", "100"));
    save(db(), xs, request("XSD20240315001", "300", "0", SaveKind::Post));
    EXPECT_EQ(rowTexts("select txm from xsfx order by id"), (QStringList{"B", "C"}));
    EXPECT_GT(count("select min(id) from xsfx"), 1000);
    // B and C are sold, so A is the only stock row left.
    EXPECT_EQ(rowTexts("select txm from kcfx"), QStringList{"A"});
}

TEST_F(PostingTest, LineStatesOfARecalledDocumentSurviveAnAbandon)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const QString dh = "CGD20240315001";
    const qint64 a = addLine(db(), cg, dh, handset("A", "100"));
    const qint64 b = addLine(db(), cg, dh, handset("B", "200"));
    save(db(), cg, request(dh, "300", "0", SaveKind::Hold));
    const QString lines = "select txm, bj, cgjg from cgglc order by id";
    const QStringList held = rowTexts(lines);

    auto editInWindow = [&] {
        // In Edit mode a committed line is only marked on delete, a change leaves the committed
        // row for a copy, and a line added in this session goes at once.
        deleteLine(db(), cg, Mode::Edit, a);  // committed: marked
        const qint64 c = addLine(db(), cg, dh, handset("C", "50"));
        changeLine(db(), cg, Mode::Edit, b, handset("B", "250"));  // committed: kept, copy changed
        const qint64 d = addLine(db(), cg, dh, handset("D", "60"));
        deleteLine(db(), cg, Mode::Edit, d);  // added now: gone at once
        return c;
    };
    editInWindow();
    // After the edits, B and C count as lines: A is marked and D is gone.
    EXPECT_EQ(lineCount(db(), cg, dh, Mode::Edit), 2);
    abandon(db(), cg);
    // abandon restores every line exactly as the hold left it, the marked A and the unchanged B
    // included.
    EXPECT_EQ(rowTexts(lines), held);

    editInWindow();
    save(db(), cg, request(dh, "300", "0", SaveKind::Hold, Mode::Edit));
    // Saving the edit instead drops A, keeps C and the changed B committed, and rewrites the
    // header with today's kdrq and the new total.
    EXPECT_EQ(rowTexts(lines), (QStringList{"C|yz|50", "B|yz|250"}));
    EXPECT_EQ(rowTexts("select shbj, kdrq, hjje from cgglz"), QStringList{"未审核|2024-03-15|300"});

    // In a new document a deleted line is simply gone, a changed one rewritten in place.
    const qint64 e = addLine(db(), cg, "CGD20240315002", handset("E", "1"));
    // In Add mode a change keeps the line's id.
    EXPECT_EQ(changeLine(db(), cg, Mode::Add, e, handset("E", "2")), e);
    deleteLine(db(), cg, Mode::Add, e);
    EXPECT_EQ(count("select count(*) from cgglc where dh = 'CGD20240315002'"), 0);
}

// Posting checks every handset against where it is now, whatever was checked when its
// line was entered; a refusal writes nothing.
TEST_F(PostingTest, PostingRefusesWhatTheLedgerForbids)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& ct = documentKind(DocKind::PurchaseReturn);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    const DocumentKind& xt = documentKind(DocKind::SalesReturn);
    auto post = [&](const DocumentKind& k, const QString& dh, const QStringList& serials, const QString& party) {
        for (const QString& s : serials) addLine(db(), k, dh, handset(s, "100"));
        SaveRequest r = request(dh, QString::number(100 * serials.size()), "50", SaveKind::Post);
        r.header.party = party;
        save(db(), k, r);
    };
    // After these posts, A and the returned C are in stock; B is sold; C's latest movement is the
    // return.
    post(cg, "CGD20240315001", {"A", "B", "C"}, "甲厂");
    post(xs, "XSD20240315001", {"B", "C"}, "客甲");
    post(xt, "XTD20240315001", {"C"}, "客乙");

    const struct {
        const DocumentKind* kind;
        QStringList serials;
        const char* party;
        const char* refusal;
    } cases[] = {
        {&cg, {"A"}, "乙厂", "串码A：请重新录入，库存表里已存在该串码！（单据CGD20240315001）"},
        {&xs, {"B"}, "客乙", "串码B：该商品已不在库存，请重新选择！（单据XSD20240315001）"},
        {&xs, {"D"}, "客乙", "串码D：该商品已不在库存，请重新选择！"},
        {&cg, {"E", "A"}, "乙厂", "串码A：请重新录入，库存表里已存在该串码！（单据CGD20240315001）"},
        {&xs, {"C", "B"}, "客乙", "串码B：该商品已不在库存，请重新选择！（单据XSD20240315001）"},
        {&ct, {"B"}, "甲厂", "串码B：该商品已不在库存，请重新选择！（单据XSD20240315001）"},
        {&ct, {"A"}, "乙厂", "串码A：该商品不是从本厂商采购的，请重新选择！（单据CGD20240315001）"},
        {&xt, {"C"}, "客乙", "串码C：该商品仍在库存中，不可退货！（单据XTD20240315001）"},
        {&xt, {"D"}, "客乙", "串码D：该商品没有售出，不可退货！"},
        {&xt, {"B", "D"}, "客乙", "串码D：该商品没有售出，不可退货！"},  // any line refuses the whole
    };
    const QStringList tables = {"kcfx", "cgfx", "xsfx", "fkfx", "skfx", "cgglz", "ctglz", "xsglz", "xtglz"};
    auto snapshot = [&] {
        QStringList s;
        for (const QString& t : tables) s << rowTexts("select * from " + t);
        return s;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Every case saves under number 009 of its kind's prefix, and abandon after the case
        // removes its uncommitted lines before the next one.
        const QString dh = c.kind->prefix + "20240315009";
        for (const QString& s : c.serials) addLine(db(), *c.kind, dh, handset(s, "100"));
        // The snapshot is taken after the lines are added and leaves out the line tables, so it
        // compares only the headers and the ledger tables.
        const QStringList before = snapshot();
        SaveRequest r = request(dh, QString::number(100 * c.serials.size()), "0", SaveKind::Post);
        r.header.party = c.party;
        try {
            save(db(), *c.kind, r);
            ADD_FAILURE() << "posted";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.text, c.refusal);
        }
        EXPECT_EQ(snapshot(), before);
        abandon(db(), *c.kind);
    }
    // The same handsets move where the ledger lets them.
    post(ct, "CTD20240315001", {"A"}, "甲厂");
    post(xt, "XTD20240315002", {"B"}, "客乙");
    post(cg, "CGD20240315002", {"A"}, "乙厂");
    EXPECT_EQ(rowTexts("select txm from kcfx order by txm"), (QStringList{"A", "B", "C"}));
}

// A serial stands once on a document: adding it again, or changing another line to it,
// is refused; a line keeps its own serial when its price changes.
TEST_F(PostingTest, ASerialStandsOnceOnADocument)
{
    const DocumentKind& xs = documentKind(DocKind::Sales);
    const QString dh = "XSD20240315001";
    const qint64 a = addLine(db(), xs, dh, handset("A", "100"));
    addLine(db(), xs, dh, handset("B", "100"));
    addLine(db(), xs, "XSD20240315002", handset("C", "100"));  // another document's serial
    const QStringList before = rowTexts("select * from xsglc");
    // The serial is compared trimmed, so " A " counts as A and is refused.
    EXPECT_THROW(addLine(db(), xs, dh, handset(" A ", "100")), Refusal);
    try {
        changeLine(db(), xs, Mode::Add, a, handset("B", "120"));
        ADD_FAILURE() << "changed";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.text, "串码B：本单明细里已存在该串码！");
    }
    // The refused change leaves A's line as it was.
    EXPECT_EQ(rowTexts("select * from xsglc"), before);
    // Changing only the price of A's own line keeps its serial and its id.
    EXPECT_EQ(changeLine(db(), xs, Mode::Add, a, handset("A", "120")), a);
    // C stands on another document, which does not stop it here.
    addLine(db(), xs, dh, handset("C", "100"));

    // In a recalled document a deleted line frees its serial.
    save(db(), xs, request(dh, "320", "0", SaveKind::Hold));
    // The document is recalled in Edit mode; A's deleted line no longer blocks its serial, while
    // B's committed line still does.
    deleteLine(db(), xs, Mode::Edit, a);
    EXPECT_NO_THROW(addLine(db(), xs, dh, handset("A", "90")));
    EXPECT_THROW(addLine(db(), xs, dh, handset("B", "90")), Refusal);
}

// A sales return line takes back one named sale, which must still be its handset's latest
// movement: when it is chosen, when it is found by serial and when it is posted.
TEST_F(PostingTest, AReturnTakesBackOnlyTheHandsetsLatestSale)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    const DocumentKind& xt = documentKind(DocKind::SalesReturn);
    addLine(db(), cg, "CGD20240315001", handset("T3", "500"));
    saveAs(cg, "CGD20240315001", "500", "甲厂");
    addLine(db(), xs, "XSD20240315001", handset("T3", "700", "500"));
    saveAs(xs, "XSD20240315001", "700", "王五");
    const QVariantMap first = saleRow("XSD20240315001");
    // Sold once: found by serial, and a held return names that sale.
    EXPECT_EQ(SalesReturn::lookUp(db(), "T3").sale.value_or(QVariantMap()).value("id"), first.value("id"));
    // The held return XTD20240315001 names the first sale before a second return of that same sale
    // posts.
    SalesReturn::addLineFromSale(db(), "XTD20240315001", first);
    saveAs(xt, "XTD20240315001", "700", "王五", SaveKind::Hold);
    // Meanwhile it comes back on another return and goes to 赵六.
    SalesReturn::addLineFromSale(db(), "XTD20240315002", first);
    saveAs(xt, "XTD20240315002", "700", "王五");
    addLine(db(), xs, "XSD20240315002", handset("T3", "900", "500"));
    saveAs(xs, "XSD20240315002", "900", "赵六");
    const QVariantMap second = saleRow("XSD20240315002");

    // After the posted return and the sale to 赵六, the first sale is refused, and only the latest
    // sale may be taken back.
    EXPECT_EQ(SalesReturn::refusalOf(db(), first).value_or(Refusal{}).text, "该商品已退货，请重新选择！");
    EXPECT_FALSE(SalesReturn::refusalOf(db(), second).has_value());
    // A return's own xsfx row is refused as a sale to take back.
    EXPECT_EQ(SalesReturn::refusalOf(db(), saleRow("XTD20240315002")).value_or(Refusal{}).text,
              "该商品已退货，请重新选择！");
    // Naming the old sale is refused both through addLineFromSale and through a plain line whose
    // reverses holds its id, and no line is stored.
    EXPECT_THROW(SalesReturn::addLineFromSale(db(), "XTD20240315003", first), Refusal);
    LineValues named = handset("T3", "700", "500");
    named.reverses = first.value("id");
    EXPECT_THROW(addLine(db(), xt, "XTD20240315003", named), Refusal);
    EXPECT_EQ(count("select count(*) from xtglc where dh = 'XTD20240315003'"), 0);

    // The held return of the first sale is refused, whatever it was when held.
    const QStringList tables = {"kcfx", "xsfx", "skfx", "xtglz", "xtglc"};
    auto snapshot = [&] {
        QStringList out;
        for (const QString& t : tables) out << rowTexts("select * from " + t);
        return out;
    };
    const QStringList before = snapshot();
    try {
        save(db(), xt, [&] {
            SaveRequest r = request("XTD20240315001", "700", "0", SaveKind::Post, Mode::Edit);
            r.header.party = "王五";
            return r;
        }());
        ADD_FAILURE() << "the first sale refunded twice";
    } catch (const Refusal& e) {
        // The held return, valid when held, is refused at post time, and the message names the
        // handset's latest movement, the sale to 赵六.
        EXPECT_EQ(e.text, "串码T3：该商品已退货，请重新选择！（单据XSD20240315002）");
    }
    EXPECT_EQ(snapshot(), before);

    // The latest sale comes back at its own price.
    SalesReturn::addLineFromSale(db(), "XTD20240315003", second);
    saveAs(xt, "XTD20240315003", "900", "赵六");
    // The return takes back 900, the second sale's price, under 赵六.
    EXPECT_EQ(rowTexts("select txm, xssl, xsje, kh from xsfx where dh = 'XTD20240315003'"),
              QStringList{"T3|-1|-900|赵六"});
    // xsid records the sale each posted return reverses: the first return names the first sale,
    // the last one names the second.
    EXPECT_EQ(rowTexts("select xsid from xtglc where dh in (select dh from xtglz where shbj = '已审核') order by id"),
              (QStringList{first.value("id").toString(), second.value("id").toString()}));
}

// A held line keeps the cost it was entered with; the handset may leave stock and come
// back at another cost before its sale or return is posted. It leaves at what it costs then.
TEST_F(PostingTest, AHandsetLeavesStockAtWhatItCostsWhenPosted)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& ct = documentKind(DocKind::PurchaseReturn);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    addLine(db(), cg, "CGD20240315001", handset("P", "1000"));
    addLine(db(), cg, "CGD20240315001", handset("Q", "600"));
    addLine(db(), cg, "CGD20240315001", handset("R", "700"));
    saveAs(cg, "CGD20240315001", "2300", "甲厂");
    // Held with the costs the stock rows had then.
    addLine(db(), xs, "XSD20240315001", handset("P", "1500", "1000"));
    addLine(db(), xs, "XSD20240315001", handset("Q", "800", "600"));
    saveAs(xs, "XSD20240315001", "2300", "王五", SaveKind::Hold);
    addLine(db(), ct, "CTD20240315002", handset("R", "700"));
    saveAs(ct, "CTD20240315002", "700", "甲厂", SaveKind::Hold);
    // P and R go back to 甲厂; P is bought again from 乙厂 for less, R from 甲厂 for more.
    addLine(db(), ct, "CTD20240315001", handset("P", "1000"));
    addLine(db(), ct, "CTD20240315001", handset("R", "700"));
    saveAs(ct, "CTD20240315001", "1700", "甲厂");
    addLine(db(), cg, "CGD20240315002", handset("P", "900"));
    saveAs(cg, "CGD20240315002", "900", "乙厂");
    addLine(db(), cg, "CGD20240315003", handset("R", "750"));
    saveAs(cg, "CGD20240315003", "750", "甲厂");

    // At post time P's cost is taken from stock, 900, so maoli is 1500 - 900 = 600. Q's cost is
    // unchanged, so its maoli is 800 - 600 = 200.
    saveAs(xs, "XSD20240315001", "2300", "王五", SaveKind::Post, Mode::Edit);
    saveAs(ct, "CTD20240315002", "700", "甲厂", SaveKind::Post, Mode::Edit);
    EXPECT_EQ(rowTexts("select txm, jj, cbje, maoli from xsfx order by id"),
              (QStringList{"P|900|900|600", "Q|600|600|200"}));
    // The held lines are rewritten with the same costs, so line and detail rows agree.
    EXPECT_EQ(rowTexts("select txm, jj, cbje, maoli from xsglc order by id"),
              (QStringList{"P|900|900|600", "Q|600|600|200"}));
    // The return's price is what the clerk agreed with the supplier; its cost is R's now.
    EXPECT_EQ(rowTexts("select txm, jj, cgjg from cgfx where dh = 'CTD20240315002'"), QStringList{"R|750|700"});
    EXPECT_EQ(rowTexts("select txm, jj, ctjg from ctglc where dh = 'CTD20240315002'"), QStringList{"R|750|700"});
    EXPECT_EQ(count("select count(*) from kcfx"), 0);
    // Undone, the return puts R back at that cost.
    Dataset headers(&db(), "headers");
    headers.setSQL("select * from ctglz where dh = 'CTD20240315002'");
    headers.open();
    // unapprove gives no refusal here, and undoing the return puts R back into stock at 750.
    ASSERT_FALSE(unapprove(db(), ct, headers));
    EXPECT_EQ(rowTexts("select txm, jj, kcje from kcfx"), QStringList{"R|750|750"});
}

// Purchase, purchase return, then a customer "return" of the handset: never sold since it
// came in, it cannot come back from a customer; nor can an earlier sale of it.
TEST_F(PostingTest, AHandsetSentBackToTheSupplierCannotComeBackFromACustomer)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& ct = documentKind(DocKind::PurchaseReturn);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    const DocumentKind& xt = documentKind(DocKind::SalesReturn);
    auto post = [&](const DocumentKind& k, const QString& dh, const QString& party) {
        addLine(db(), k, dh, handset("H", "500"));
        SaveRequest r = request(dh, "500", "0", SaveKind::Post);
        r.header.party = party;
        save(db(), k, r);
    };
    post(cg, "CGD20240315001", "乙厂");
    post(ct, "CTD20240315001", "乙厂");
    // H went back to its supplier without being sold, so lookUp finds no sale.
    EXPECT_FALSE(SalesReturn::lookUp(db(), "H").sale.has_value());
    try {
        post(xt, "XTD20240315001", "客甲");
        ADD_FAILURE() << "returned by a customer";
    } catch (const Refusal& e) {
        // The refusal names the supplier return, H's latest movement.
        EXPECT_EQ(e.text, "串码H：该商品没有售出，不可退货！（单据CTD20240315001）");
    }
    // The refused return's lines are dropped before the next posts, which reuse the same serial.
    abandon(db(), xt);

    // Bought again, sold, returned by the customer and sent back: the sale is gone by.
    post(cg, "CGD20240315002", "乙厂");
    post(xs, "XSD20240315001", "客甲");
    const QVariant sale = db().scalar("select id from xsfx where dh = 'XSD20240315001'");
    post(xt, "XTD20240315002", "客甲");
    post(ct, "CTD20240315002", "乙厂");
    const RowSet rs = db().query("select * from xsfx where dh = 'XSD20240315001'");
    QVariantMap row;
    for (int c = 0; c < rs.fields.size(); ++c) row[rs.fields[c]] = rs.rows[0][c];
    // After the sale was returned and H sent back, the sale is refused as a sale to take back.
    EXPECT_EQ(SalesReturn::refusalOf(db(), row).value_or(Refusal{}).text, "该商品已退货，请重新选择！");
    LineValues named = handset("H", "500");
    named.reverses = sale;
    EXPECT_THROW(addLine(db(), xt, "XTD20240315003", named), Refusal);
    // The refused line changed nothing: H is out of stock, and the only negative sales row is
    // XTD20240315002's.
    EXPECT_EQ(rowTexts("select txm from kcfx"), QStringList{});
    EXPECT_EQ(count("select count(*) from xsfx where xssl < 0"), 1);
}

// A save goes under the window's number only while that number is the window's document,
// and only with the lines the window shows; the header's totals come from those lines.
TEST_F(PostingTest, ASaveTakesItsTotalsFromTheStoredLinesTheWindowShows)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const QString dh = "CGD20240315001";
    const qint64 a = addLine(db(), cg, dh, handset("A", "100"));
    const qint64 b = addLine(db(), cg, dh, handset("B", "200.5"));
    auto refusalOf = [&](const SaveRequest& r) -> QString {
        try {
            save(db(), cg, r);
        } catch (const Refusal& e) {
            return e.text;
        }
        return {};
    };
    const struct {
        const char* what;
        std::function<void(SaveRequest&)> change;
    } changed[] = {
        {"a line the window does not show", [&](SaveRequest& r) { r.shownLines = QVector<qint64>{a}; }},
        {"a line the store lacks",
         [&](SaveRequest& r) {
             r.shownLines = QVector<qint64>{a, b, b + 1};
         }},
        {"a count of lines not stored", [](SaveRequest& r) { r.header.hjsl = 3; }},
        {"an amount not stored", [](SaveRequest& r) { r.header.hjje = r.header.hjje + Money::fromDouble(1); }},
    };
    for (const auto& c : changed) {
        SCOPED_TRACE(c.what);
        SaveRequest r = request(dh, "300.5", "100", SaveKind::Post);
        c.change(r);
        // Each mismatch throws kLinesChanged, and nothing is written to the header, detail, stock
        // or payment tables.
        EXPECT_EQ(refusalOf(r), kLinesChanged);
        EXPECT_EQ(count("select count(*) from cgglz") + count("select count(*) from cgfx") +
                      count("select count(*) from kcfx") + count("select count(*) from fkfx"),
                  0);
    }
    // Shown in another order, the same lines post; the amount due follows the lines.
    SaveRequest r = request(dh, "300.5", "100", SaveKind::Post);
    // The order of shownLines does not matter.
    r.shownLines = QVector<qint64>{b, a};
    r.header.yhe = Money::fromDouble(0.5);
    // The due amount sent is ignored: it is worked out as 300.5 - 0.5 = 300, and qk as 300 - 100 =
    // 200.
    r.header.due = Money::fromDouble(999);
    EXPECT_EQ(refusalOf(r), "");
    EXPECT_EQ(rowTexts("select hjsl, hjje, yhe, yfe, sfe, qk from cgglz"), QStringList{"2|300.5|0.5|300|100|200"});

    // The number is the window's no more: taken by another document, or gone from the list.
    addLine(db(), cg, dh, handset("C", "5"));
    // C was added under the number that has just been posted, so a new hold under it is refused as
    // a number in use.
    EXPECT_EQ(refusalOf(request(dh, "5", "0", SaveKind::Hold)), "单号CGD20240315001已被使用，请重新开单！");
    const QString held = "CGD20240315002";
    addLine(db(), cg, held, handset("D", "10"));
    save(db(), cg, request(held, "10", "0", SaveKind::Hold));
    addLine(db(), cg, held, handset("E", "10"));  // recalled, a line added
    // The recalled header is marked 已审核 behind the window's back, so an Edit-mode post under it is
    // refused as gone.
    db().exec("update cgglz set shbj = '已审核' where dh = :dh", {{"dh", held}});
    EXPECT_EQ(refusalOf(request(held, "20", "0", SaveKind::Post, Mode::Edit)), "单号CGD20240315002的单据已不存在！");
    db().exec("delete from cgglz where dh = :dh", {{"dh", held}});
    // With the header deleted outright, the save throws Gone.
    EXPECT_THROW(save(db(), cg, request(held, "20", "0", SaveKind::Post, Mode::Edit)), Gone);
    EXPECT_EQ(goneRefusal(db(), cg, held, Mode::Edit).value_or(Refusal{}).text, "单号CGD20240315002的单据已不存在！");
    // goneRefusal reports a missing document only in Edit mode; in Add mode a missing header is
    // expected.
    EXPECT_FALSE(goneRefusal(db(), cg, held, Mode::Add).has_value());
    // Only the first post's handsets are in stock.
    EXPECT_EQ(rowTexts("select txm from kcfx order by txm"), (QStringList{"A", "B"}));
}

// A file written before return lines named their sales: the upgrade names them as the
// picker found them, and a held line whose sale went by is refused when posted.
TEST_F(PostingTest, AnOlderFilesReturnLinesNameTheirSales)
{
    const DocumentKind& cg = documentKind(DocKind::Purchase);
    const DocumentKind& xs = documentKind(DocKind::Sales);
    const DocumentKind& xt = documentKind(DocKind::SalesReturn);
    addLine(db(), cg, "CGD20240315001", handset("T", "500"));
    saveAs(cg, "CGD20240315001", "500", "甲厂");
    addLine(db(), xs, "XSD20240315001", handset("T", "700", "500"));
    saveAs(xs, "XSD20240315001", "700", "王五");
    SalesReturn::addLineFromSale(db(), "XTD20240315001", saleRow("XSD20240315001"));
    // 王五's held return names the first sale, which later stops being T's latest sale.
    saveAs(xt, "XTD20240315001", "700", "王五", SaveKind::Hold);  // 王五's return, held
    SalesReturn::addLineFromSale(db(), "XTD20240315002", saleRow("XSD20240315001"));
    saveAs(xt, "XTD20240315002", "700", "王五");
    addLine(db(), xs, "XSD20240315002", handset("T", "900", "500"));
    saveAs(xs, "XSD20240315002", "900", "赵六");
    SalesReturn::addLineFromSale(db(), "XTD20240315003", saleRow("XSD20240315002"));
    saveAs(xt, "XTD20240315003", "900", "赵六", SaveKind::Hold);  // 赵六's, held
    const QString first = saleRow("XSD20240315001").value("id").toString();
    const QString second = saleRow("XSD20240315002").value("id").toString();

    // As an older program left it: no column, version 0.
    const QString columns =
        "id, dh, bj, ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, xtsl, xtjg, xtje, cbje, maoli";
    db().exec(
        "create table old (id INTEGER PRIMARY KEY AUTOINCREMENT, dh TEXT, bj TEXT, ck TEXT, pp TEXT, txm TEXT,"
        " dw TEXT, jj REAL, xjpf REAL, xjls REAL, slt REAL, jet REAL, yspz TEXT, bzsm TEXT, xtsl INTEGER,"
        " xtjg REAL, xtje REAL, cbje REAL, maoli REAL)");
    db().exec(QString("insert into old (%1) select %1 from xtglc").arg(columns));
    db().exec("drop table xtglc");
    db().exec("alter table old rename to xtglc");
    // user_version 0 makes upgrade treat the file as an older program's.
    db().exec("pragma user_version = 0");
    ASSERT_TRUE(Schema::upgrade(db()));
    EXPECT_EQ(Schema::fileVersion(db()), Schema::currentVersion());
    // The upgrade names each return line's sale: the held return of the first sale gets 0, the
    // posted return gets the first sale, and 赵六's held return gets the second.
    EXPECT_EQ(rowTexts("select dh, xsid from xtglc order by dh"),
              (QStringList{"XTD20240315001|0", "XTD20240315002|" + first, "XTD20240315003|" + second}));
    // A second upgrade finds the current version and changes nothing.
    ASSERT_TRUE(Schema::upgrade(db()));  // once upgraded, a start changes nothing
    EXPECT_EQ(Schema::fileVersion(db()), Schema::currentVersion());

    try {
        saveAs(xt, "XTD20240315001", "700", "王五", SaveKind::Post, Mode::Edit);
        ADD_FAILURE() << "王五 refunded twice";
    } catch (const Refusal& e) {
        // With xsid 0, the held line is still refused at post time, and the message names T's
        // latest movement.
        EXPECT_EQ(e.text, "串码T：该商品已退货，请重新选择！（单据XSD20240315002）");
    }
    // 赵六's held return posts, and T is in stock again.
    saveAs(xt, "XTD20240315003", "900", "赵六", SaveKind::Post, Mode::Edit);
    EXPECT_EQ(rowTexts("select txm from kcfx"), QStringList{"T"});
}
