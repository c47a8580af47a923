#pragma once
#include "finance/Finance.h"

// "查单" of the payables and receivables: shows the document in the document browser
// (the purchase or the sales browser by the document's side), which is given the
// header fields and runs the line query itself.
void showInDocumentBrowser(const Finance::BrowsedDocument& document);
