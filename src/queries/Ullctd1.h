#pragma once
#include "queries/GuiDocumentBrowser.h"

class TFllctd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllctd1(QWidget* parent = nullptr);
};

extern QPointer<TFllctd1> Fllctd1;
