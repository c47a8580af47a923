#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The statements of the daily paths: opening and entering a document, holding and
// posting it, recalling a held one, the return pickers and the dated document lists.
// Each is listed here by the function that its path takes its text from, so that a
// check can ask the planner how each one finds its rows.
struct DailyStatement {
    QString name;  // "abandon cgglc 1"
    QString sql;
};
QVector<DailyStatement> dailyStatements();

// The tables that grow with every document: a full scan of one gets slower every year.
const QStringList& growingTables();
