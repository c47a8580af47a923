/*
 * Writes rows straight into cgfx, xsfx and kcfx for the query tests. Each row comes from a struct
 * whose fields all have defaults, so a test names only what it changes. addCg and addXs derive the
 * price column from je, addXs also derives maoli, and addKc always writes a stock quantity of 1.
 */
#pragma once
#include "data/Database.h"

#include <QStringList>

// Detail and stock rows written straight into their tables, as posting leaves them.
struct CgRow {
    QString rq = "2024-03-15";
    QString pp = "华为P60";
    int sl = 1;
    double je = 1000;
    QString ghs = "甲公司";
    QString ck = "一号库";
    QString dw = "部";
    QString txm = "861000000000001";
    QString dh = "CGD20240315001";
    QString jsr = "张三";
};

struct XsRow {
    QString rq = "2024-03-15";
    QString pp = "华为P60";
    int sl = 1;
    double je = 1500;
    double cb = 1000;
    QString kh = "零售客户";
    QString ck = "一号库";
    QString jsr = "李四";
    double slt = 0;
    double jet = 0;
    QString dw = "部";
    QString txm = "861000000000001";
    QString dh = "XSD20240315001";
};

struct KcRow {
    QString pp = "华为P60";
    QString txm = "861000000000001";
    QString ck = "一号库";
    double jj = 1000;
    double kcje = 1000;
    double xjpf = 1200;
    double xjls = 1500;
    double slt = 10;
    double jet = 0.01;
    QString yspz = "黑色8G";
    QString bzsm = {};
    QString dw = "部";
};

// The price column is je with its sign flipped when the quantity is negative: sl -1 with je 1000
// gives jg -1000, while cgje stays 1000.
inline void addCg(Database& db, const CgRow& r)
{
    db.exec(
        "insert into cgfx (rq,pp,cgsl,cgjg,cgje,ghs,ck,dw,txm,dh,jsr) "
        "values (:rq,:pp,:sl,:jg,:je,:ghs,:ck,:dw,:txm,:dh,:jsr)",
        {{"rq", r.rq},
         {"pp", r.pp},
         {"sl", r.sl},
         {"jg", r.sl < 0 ? -r.je : r.je},
         {"je", r.je},
         {"ghs", r.ghs},
         {"ck", r.ck},
         {"dw", r.dw},
         {"txm", r.txm},
         {"dh", r.dh},
         {"jsr", r.jsr}});
}

// maoli is je minus cb, so the defaults give 1500-1000=500. The price follows the same sign rule
// as addCg.
inline void addXs(Database& db, const XsRow& r)
{
    db.exec(
        "insert into xsfx (rq,pp,xssl,xsjg,xsje,cbje,maoli,kh,ck,jsr,slt,jet,dw,txm,dh) "
        "values (:rq,:pp,:sl,:jg,:je,:cb,:ml,:kh,:ck,:jsr,:slt,:jet,:dw,:txm,:dh)",
        {{"rq", r.rq},
         {"pp", r.pp},
         {"sl", r.sl},
         {"jg", r.sl < 0 ? -r.je : r.je},
         {"je", r.je},
         {"cb", r.cb},
         {"ml", r.je - r.cb},
         {"kh", r.kh},
         {"ck", r.ck},
         {"jsr", r.jsr},
         {"slt", r.slt},
         {"jet", r.jet},
         {"dw", r.dw},
         {"txm", r.txm},
         {"dh", r.dh}});
}

// kcsl is always 1, and kcje is taken from the struct rather than from jj.
inline void addKc(Database& db, const KcRow& r)
{
    db.exec(
        "insert into kcfx (ck,pp,txm,dw,jj,xjpf,xjls,slt,jet,yspz,bzsm,kcsl,kcje) "
        "values (:ck,:pp,:txm,:dw,:jj,:pf,:ls,:slt,:jet,:yspz,:bzsm,1,:kcje)",
        {{"ck", r.ck},
         {"pp", r.pp},
         {"txm", r.txm},
         {"dw", r.dw},
         {"jj", r.jj},
         {"pf", r.xjpf},
         {"ls", r.xjls},
         {"slt", r.slt},
         {"jet", r.jet},
         {"yspz", r.yspz},
         {"bzsm", r.bzsm},
         {"kcje", r.kcje}});
}
