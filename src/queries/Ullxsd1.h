#pragma once
#include "queries/GuiDocumentBrowser.h"

class TFllxsd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllxsd1(QWidget* parent = nullptr);
};

extern QPointer<TFllxsd1> Fllxsd1;
