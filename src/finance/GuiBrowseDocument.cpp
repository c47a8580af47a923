/*
 * Opens the purchase or sales document browser over the given header rows.
 */
#include "finance/GuiBrowseDocument.h"

#include "queries/GuiDocumentBrowser.h"

void showInDocumentBrowser(Finance::Side side, Dataset* headers)
{
    browseDocument(side == Finance::Side::Purchase ? DocKind::Purchase : DocKind::Sales, headers);
}
