#pragma once
#include "queries/GuiDocumentBrowser.h"

// "浏览销售出库单": one sales document with its lines, stepping through its list.
class TFllxsd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllxsd1(QWidget* parent = nullptr);
};

extern QPointer<TFllxsd1> Fllxsd1;
