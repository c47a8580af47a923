#include "finance/GuiBrowseDocument.h"

// The document browser window is not part of the program yet; when it is, this opens
// (or brings to the front) the browser of the document's side and hands it `document`.
void showInDocumentBrowser(const Finance::BrowsedDocument&) {}
