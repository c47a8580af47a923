#pragma once
#include "finance/Finance.h"

class Dataset;

// "查单" of the payables and receivables: the purchase or the sales browser on the
// current header row, stepping through the list's rows.
void showInDocumentBrowser(Finance::Side side, Dataset* headers);
