/*
 * Fills a new database with a sample phone shop inside one transaction that is committed at the
 * end. writeSampleShop sets the shop's details, adds code lists through names, suppliers and
 * customers through party, and staff with a second operator. It then records eight documents
 * through write, followed by other income and expense rows. write builds every row of a document
 * from itemOf, which turns a serial's last two digits into a handset through handset and
 * warehouse. A Doc constant supplies the table and column names for each of the four kinds of
 * document.
 */
#include "Sample.h"

#include "data/Database.h"

#include <QStringList>
#include <QVariantMap>

namespace {

struct Handset {
    QString txm;
    QString pp;
    double jj, xjpf, xjls, slt, jet;
    QString yspz;
};

// The shop's handsets, by the last two digits of their serials.
Handset handset(int n)
{
    // The number is padded to two digits, so 7 ends the serial in 07. Serials 1–6, 7–10, 11–12 and
    // 13 or more each get their own model and prices; a number of 0 or less falls into the first
    // branch.
    const QString txm = QStringLiteral("8612345678900%1").arg(n, 2, 10, QLatin1Char('0'));
    if (n <= 6) return {txm, "华星 X1", 1800, 2000, 2199, 20, 0.01, "黑色 8G+128G"};
    if (n <= 10) return {txm, "蓝海 A5", 1200, 1350, 1499, 15, 0.01, "白色 8G+128G"};
    if (n <= 12) return {txm, "青禾 M3", 900, 1000, 1099, 10, 0, "金色 6G+64G"};
    return {txm, "华星 X2 Pro", 3000, 3300, 3599, 30, 0.02, "黑色 12G+256G"};
}

// Serials divisible by three (3, 6, 9, 12) are kept at 柜台; all others go to 一号库.
QString warehouse(int n) { return n % 3 == 0 ? QStringLiteral("柜台") : QStringLiteral("一号库"); }

QVariantMap itemOf(int n)
{
    const Handset h = handset(n);
    // The keys match the placeholders in kItemVals, so a single map binds both the line insert and
    // the detail insert.
    return {{"ck", warehouse(n)}, {"pp", h.pp},   {"txm", h.txm}, {"dw", "部"},     {"jj", h.jj}, {"xjpf", h.xjpf},
            {"xjls", h.xjls},     {"slt", h.slt}, {"jet", h.jet}, {"yspz", h.yspz}, {"bzsm", ""}};
}

// Both lists must keep the same names in the same order as each other and as the keys of itemOf.
const char* kItemCols = "ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm";
const char* kItemVals = ":ck, :pp, :txm, :dw, :jj, :xjpf, :xjls, :slt, :jet, :yspz, :bzsm";

struct Line {
    int n;
    double price;
};

// One document of a kind, as the entry windows leave it after a hold or a post.
struct Doc {
    const char* header;  // header table
    const char* lines;   // line table
    const char* p;       // quantity/price/amount prefix of the lines
    const char* party;   // ghs or kh
    const char* due;
    const char* paid;
    bool cost;             // lines carry cost and gross profit
    int sign;              // sign of the detail rows
    const char* detail;    // cgfx or xsfx
    const char* payments;  // fkfx or skfx
    const char* payWhat;   // remark of the payment row
};

// A sign of -1 on the returns makes their detail quantities, amounts, costs, profits and payments
// negative.
const Doc kPurchase{"cgglz", "cgglc", "cg", "ghs", "yfe", "sfe", false, 1, "cgfx", "fkfx", "采购入库"};
const Doc kPurchaseReturn{"ctglz", "ctglc", "ct", "ghs", "yte", "ste", false, -1, "cgfx", "fkfx", "采购退货"};
const Doc kSale{"xsglz", "xsglc", "xs", "kh", "yse", "sse", true, 1, "xsfx", "skfx", "销售出库"};
const Doc kSalesReturn{"xtglz", "xtglc", "xt", "kh", "yte", "ste", true, -1, "xsfx", "skfx", "销售退货"};

void write(Database& db, const Doc& d, const QString& dh, const QString& rq, const QString& party, const QString& jsr,
           const QString& bz, const QList<Line>& lines, double paid, bool post)
{
    double total = 0;
    for (const Line& l : lines) {
        QVariantMap v = itemOf(l.n);
        v["dh"] = dh;
        v["price"] = l.price;
        // Every line is one unit: quantity 1, and both price and amount set to the line's price.
        // Cost and gross profit columns are added only for the sale kinds.
        QString sql = QStringLiteral(
                          "insert into %1 (dh, bj, %2, %3sl, %3jg, %3je%4) values (:dh, 'yz', %5, 1, "
                          ":price, :price%6)")
                          .arg(d.lines, kItemCols, d.p, d.cost ? ", cbje, maoli" : "", kItemVals,
                               d.cost ? ", :cost, :profit" : "");
        // Line rows hold unsigned values, using jj as the cost. Serial 1 sold at 2199 gives cost
        // 1800 and profit 399.
        v["cost"] = v["jj"];
        v["profit"] = l.price - v["jj"].toDouble();
        db.exec(sql, v);
        total += l.price;
        // A held document stops here, so it writes no detail, stock or payment rows.
        if (!post) continue;
        const int s = d.sign;
        // Signed copies for the detail row: serial 7 returned at 1499 gives quantity -1, amount
        // -1499, cost -1200 and profit -299.
        v["qty"] = s;
        v["amount"] = s * l.price;
        v["cost"] = s * v["jj"].toDouble();
        v["profit"] = s * (l.price - v["jj"].toDouble());
        v["party"] = party;
        v["jsr"] = jsr;
        v["rq"] = rq;
        if (QLatin1String(d.detail) == QLatin1String("cgfx"))
            db.exec(QStringLiteral("insert into cgfx (%1, cgsl, cgjg, cgje, ghs, jsr, dh, rq) values (%2, :qty, "
                                   ":price, :amount, :party, :jsr, :dh, :rq)")
                        .arg(kItemCols, kItemVals),
                    v);
        else
            db.exec(QStringLiteral("insert into xsfx (%1, xssl, xsjg, xsje, cbje, maoli, kh, jsr, dh, rq) values "
                                   "(%2, :qty, :price, :amount, :cost, :profit, :party, :jsr, :dh, :rq)")
                        .arg(kItemCols, kItemVals),
                    v);
        // Handsets come in on purchases and sales returns, and go out on the other two.
        const bool comesIn = (d.sign > 0) == (QLatin1String(d.detail) == QLatin1String("cgfx"));
        // The four kinds work out as: purchase 1 and cgfx gives true; purchase return gives false;
        // sale 1 and xsfx gives false; sales return -1 and xsfx gives true.
        if (comesIn) {
            v["kcje"] = v["jj"];
            db.exec(QStringLiteral("insert into kcfx (%1, kcsl, kcje) values (%2, 1, :kcje)").arg(kItemCols, kItemVals),
                    v);
        } else {
            // An outgoing handset is removed by its serial. A returned one is inserted again as a
            // new row, as serial 7 is.
            db.exec(QStringLiteral("delete from kcfx where txm = :txm"), {{"txm", v["txm"]}});
        }
    }
    // The header is dated and made on the same day, with no discount and the whole total due. The
    // unpaid part is total minus paid: the first purchase is 10800 with 8000 paid, leaving 2800
    // owed.
    db.exec(QStringLiteral("insert into %1 (dh, rq, kdrq, %2, hjsl, hjje, yhe, %3, %4, qk, jsr, bz, shbj, zhidan) "
                           "values (:dh, :rq, :rq, :party, :n, :total, 0, :total, :paid, :qk, :jsr, :bz, :shbj, "
                           "'系统管理员')")
                .arg(d.header, d.party, d.due, d.paid),
            {{"dh", dh},
             {"rq", rq},
             {"party", party},
             {"n", int(lines.size())},
             {"total", total},
             {"paid", paid},
             {"qk", total - paid},
             {"jsr", jsr},
             {"bz", bz},
             {"shbj", post ? "已审核" : "未审核"}});
    // The payment row carries the document's sign, so the purchase return of 1200 records -1200.
    if (post && paid != 0)
        db.exec(QStringLiteral("insert into %1 (rq, dh, %2, je, jsr, bz, shbj) values (:rq, :dh, :party, :je, "
                               ":jsr, :bz, '已审核')")
                    .arg(d.payments, d.party),
                {{"rq", rq}, {"dh", dh}, {"party", party}, {"je", d.sign * paid}, {"jsr", jsr}, {"bz", d.payWhat}});
}

void names(Database& db, const char* table, const QStringList& values)
{
    // The table and its single column share a name, as with ck (ck).
    for (const QString& v : values)
        db.exec(QStringLiteral("insert into %1 (%1) values (:v)").arg(QLatin1String(table)), {{"v", v}});
}

void party(Database& db, const char* table, const QStringList& f)
{
    // f must hold at least seven fields in the order mc, lxr, lxdh, lxdz, yb, yhmc, yhzh; the fax
    // and remark are left empty.
    db.exec(
        QStringLiteral("insert into %1 (mc, lxr, lxdh, lxcz, lxdz, yb, yhmc, yhzh, bz) values "
                       "(:mc, :lxr, :lxdh, '', :lxdz, :yb, :yhmc, :yhzh, '')")
            .arg(QLatin1String(table)),
        {{"mc", f[0]}, {"lxr", f[1]}, {"lxdh", f[2]}, {"lxdz", f[3]}, {"yb", f[4]}, {"yhmc", f[5]}, {"yhzh", f[6]}});
}

}  // namespace

void writeSampleShop(Database& db)
{
    Transaction t(db);
    // The update has no condition, so it sets these values on every row of danwei.
    db.exec(
        QStringLiteral("update danwei set mczc = '星河手机店', mcdy = '星河手机店', lxr = '王强', "
                       "dh = '0571-88886666', cz = '0571-88886667', dz = '杭州市文一路88号', "
                       "bz3 = '本店手机自售出之日起保修一年。', bz4 = '谢谢惠顾，欢迎再次光临！'"));
    names(db, "ck", {"一号库", "柜台"});
    names(db, "pp", {"华星 X1", "华星 X2 Pro", "蓝海 A5", "青禾 M3"});
    names(db, "ys", {"黑色", "白色", "金色"});
    names(db, "pz", {"6G+64G", "8G+128G", "12G+256G"});
    party(db, "ghs",
          {"深圳华星通讯有限公司", "陈经理", "0755-26001234", "深圳市南山区科技园", "518000", "招商银行深圳分行",
           "6225880012345678"});
    party(db, "ghs",
          {"广州蓝海数码批发部", "刘先生", "020-83005678", "广州市越秀区西湖路", "510000", "工商银行广州分行",
           "6222020012345678"});
    party(db, "kh", {"李明", "李明", "13800001111", "杭州市西湖区", "310000", "", ""});
    party(db, "kh",
          {"城东通讯店", "赵老板", "13900002222", "杭州市上城区", "310000", "农业银行杭州分行", "6228480012345678"});
    party(db, "kh", {"王芳", "王芳", "13700003333", "杭州市拱墅区", "310000", "", ""});
    const QStringList staff[] = {{"张伟", "男", "店长", "门店", "13600001111", "3500"},
                                 {"李娜", "女", "营业员", "门店", "13600002222", "2800"},
                                 {"周杰", "男", "营业员", "门店", "13600003333", "2800"}};
    for (const QStringList& s : staff)
        db.exec(QStringLiteral("insert into yg (xm, xb, zw, bm, dh, dz, jbgz, sfz, bz) values "
                               "(:xm, :xb, :zw, :bm, :dh, '杭州市', :jbgz, '', '')"),
                {{"xm", s[0]}, {"xb", s[1]}, {"zw", s[2]}, {"bm", s[3]}, {"dh", s[4]}, {"jbgz", s[5].toDouble()}});
    db.exec(QStringLiteral("insert into yhsz (yhmc, yhmm) values ('李娜', '123')"));
    // The second operator gets exactly four rights, covering sales documents and queries.
    for (const char* key : {"销售出库", "销售退货", "销售查询", "库存查询"})
        db.exec(QStringLiteral("insert into quanxian (yh, qx) values ('李娜', :qx)"), {{"qx", key}});

    const QString hx = QStringLiteral("深圳华星通讯有限公司");
    const QString lh = QStringLiteral("广州蓝海数码批发部");
    // The order of the documents matters for stock: purchases bring in serials 1–12 before the
    // sales and the purchase return remove 1, 7, 2, 3 and 8, and before the return puts 7 back.
    write(db, kPurchase, "CGD20261210001", "2026-12-10", hx, "张伟", "",
          {{1, 1800}, {2, 1800}, {3, 1800}, {4, 1800}, {5, 1800}, {6, 1800}}, 8000, true);
    // Four at 1200 plus two at 900 makes 6600, paid in full.
    write(db, kPurchase, "CGD20261211001", "2026-12-11", lh, "张伟", "",
          {{7, 1200}, {8, 1200}, {9, 1200}, {10, 1200}, {11, 900}, {12, 900}}, 6600, true);
    write(db, kSale, "XSD20261212001", "2026-12-12", "李明", "李娜", "零售", {{1, 2199}, {7, 1499}}, 3698, true);
    write(db, kPurchaseReturn, "CTD20261213001", "2026-12-13", lh, "张伟", "屏幕有坏点", {{8, 1200}}, 1200, true);
    // Two at 2000 makes 4000; with 3000 paid, 1000 is left owing by the customer.
    write(db, kSale, "XSD20261214001", "2026-12-14", "城东通讯店", "张伟", "批发", {{2, 2000}, {3, 2000}}, 3000, true);
    write(db, kSalesReturn, "XTD20261214001", "2026-12-14", "李明", "李娜", "七天无理由退货", {{7, 1499}}, 1499, true);
    // Held documents change no stock, so serial 4 stays in stock and serials 13 and 14 never enter
    // it.
    write(db, kSale, "XSD20261215001", "2026-12-15", "王芳", "李娜", "零售", {{4, 2199}}, 2199, false);
    write(db, kPurchase, "CGD20261215001", "2026-12-15", hx, "张伟", "", {{13, 3000}, {14, 3000}}, 0, false);

    db.exec(
        QStringLiteral("insert into szxm (lb, xm) values ('收入', '旧机回收'), ('收入', '贴膜服务'), "
                       "('支出', '房租'), ('支出', '水电费')"));
    db.exec(
        QStringLiteral("insert into szfx (rq, lb, xm, se, ze, jsr, bz) values "
                       "('2026-12-01', '支出', '房租', 0, 3000, '张伟', '十二月房租'), "
                       "('2026-12-12', '收入', '贴膜服务', 60, 0, '李娜', ''), "
                       "('2026-12-14', '支出', '水电费', 0, 420.5, '张伟', '')"));
    // Nothing written above is committed until this point.
    t.commit();
}
