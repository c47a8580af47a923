#pragma once
#include <QStringList>

class Database;

// What the payment rows and the documents must agree on: a posted document's paid
// amount is the sum of its approved payment rows (the returns' refunds are negative
// rows, so theirs is the sum negated), every document's amount owed is due - paid,
// and an approved row counts for a posted document or for none.
namespace Finance {

// One text for each document of the four kinds that breaks this, and for each number
// whose approved rows count for no posted document; empty when everything adds up.
QStringList settlementFaults(Database& db);

}  // namespace Finance
