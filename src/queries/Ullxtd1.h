#pragma once
#include "queries/GuiDocumentBrowser.h"

// "浏览销售退货单": one sales return with its lines, stepping through its list.
class TFllxtd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllxtd1(QWidget* parent = nullptr);
};

extern QPointer<TFllxtd1> Fllxtd1;
