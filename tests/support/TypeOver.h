#pragma once
#include "support/Keyboard.h"

#include <QString>
#include <QWidget>

namespace Keyboard {

// Moves the focus into `field` by Tab (out by Tab and back by Shift+Tab when it stands
// there already), which selects its text, and types `text` over it.
inline ::testing::AssertionResult typeOver(QWidget* field, const QString& text)
{
    const bool there = focused(field);
    if (there) key(Qt::Key_Tab);
    if (auto r = tabTo(field, there); !r) return r;
    return type(field, text);
}

}  // namespace Keyboard
