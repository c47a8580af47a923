#pragma once
#include <QString>

// How a picker hands the chosen value to its caller's field.
enum class WriteMode { Replace, Append };

// The field's new text: the value alone, or the old text followed directly by it.
inline QString applyChoice(WriteMode mode, const QString& old, const QString& value)
{
    return mode == WriteMode::Append ? old + value : value;
}
