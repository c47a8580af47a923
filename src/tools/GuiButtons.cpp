/*
 * Builds named buttons: a captioned push button and a "…" tool button that takes no keyboard
 * focus. Both leave the tooltip unset when the hint is empty.
 */
#include "tools/GuiButtons.h"

#include <QPushButton>
#include <QToolButton>

QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

QToolButton* choiceButton(const QString& name, QWidget* parent, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("…"));
    if (!hint.isEmpty()) b->setToolTip(hint);
    // With NoFocus, Tab and Enter move between the edits and skip the choice button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
